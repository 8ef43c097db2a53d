/*
 * Looks a goods id up in the goods table and formats its price.
 */
#include "game/menus/GoodsPriceText.h"

#include "engine/base/Log.h"
#include "game/config/CsvMgr.h"

std::string goodsPriceText(int goodsId) {
    const csvBuyList_s* goods = CsvMgr::GetInst()->GetCsvBuyList()->GetByID(goodsId);
    if (!goods) {
        engine::logWarning("goods %d: no row in the goods table; its price is not shown", goodsId);
        return "";
    }
    // The cast drops any fraction: 12.8 is written as 12.
    return "￥" + std::to_string(static_cast<int>(goods->price));
}
