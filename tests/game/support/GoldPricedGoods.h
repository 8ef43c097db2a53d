#pragma once

#include "game/config/CsvMgr.h"

// A goods row priced in gold beyond what the player has, put back as shipped when it goes.
class GoldPricedGoods {
public:
    GoldPricedGoods(int goodsId, int goldPrice)
        : row_(CsvMgr::GetInst()->GetCsvBuyList()->GetByID(goodsId)), shipped_(*row_) {
        row_->payType = 1;
        row_->goldPrice = goldPrice;
    }
    ~GoldPricedGoods() { *row_ = shipped_; }
    GoldPricedGoods(const GoldPricedGoods&) = delete;
    GoldPricedGoods& operator=(const GoldPricedGoods&) = delete;

private:
    csvBuyList_s* row_;
    csvBuyList_s shipped_;
};
