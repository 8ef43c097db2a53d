/*
 * Holds the default purchase that grants nothing, and the gold charge made by goods row id.
 */
#include "game/persistence/GoodsPurchase.h"

#include "engine/base/Log.h"
#include "game/config/CsvMgr.h"
#include "game/persistence/NewDataMgr.h"

bool GoodsPurchase::buyGoodsWithKey(int goodsId, int count, bool free) {
    engine::logWarning("goods %d x%d%s: there is no goods system yet; nothing bought", goodsId, count,
                       free ? " (free)" : "");
    return false;
}

void payGoldForGoods(int goodsId) {
    const csvBuyList_s* goods = CsvMgr::GetInst()->GetCsvBuyList()->GetByID(goodsId);
    if (!goods) {
        engine::logWarning("goods %d: no row in the goods table; nothing charged", goodsId);
        return;
    }
    // The price goes in as a negative change: 500 gold and a price of 200 leave 300.
    NewDataMgr::getInstance()->addGoodsNumWithID(GoodsID_Gold, -goods->goldPrice, true);
}
