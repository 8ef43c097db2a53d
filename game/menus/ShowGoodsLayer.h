#pragma once

#include <string>
#include <vector>

#include "game/menus/MenuScreen.h"

// The goods information screen: a panel listing what one goods item holds, with its price and a
// buy button. Its mode says which item: 0 to 2 the packs 901, 1001 and 1101, 3 to 5 the gold,
// shield and skill bundles 1201, 1301 and 1401. The opener creates it, sets the mode and adds
// it; it builds itself on entering and closes when the goods system says the goods were granted.
class ShowGoodsLayer : public MenuScreen {
public:
    static constexpr const char* kName = "ShowGoodsLayer";
    enum Mode {
        Mode_NewPack = 0,
        Mode_OverflowPack = 1,
        Mode_TyrantPack = 2,
        Mode_Gold = 3,
        Mode_Shield = 4,
        Mode_DaZhao = 5,
    };
    // Kinds of a line.
    enum ItemKind { Item_Gold = 3, Item_Shield = 4, Item_DaZhao = 5, Item_Life = 6 };
    enum ButtonTag { ButtonTag_Close = 0, ButtonTag_Buy = 1 };

    struct ItemLine {
        int kind;
        int amount;
        std::string name;
    };

    static ShowGoodsLayer* getShowGoodsInfoLayer();
    void setShowInfoType(int mode, int value);
    int getShowInfoType() const { return mode_; }
    int getGoodsId() const { return goodsId_; }
    const std::vector<ItemLine>& getItemLines() const { return lines_; }

    void onEnter() override;
    void callFuncButtonEvent(engine::ui::Widget* sender, int tag) override;
    void onMessageEvent(int code) override;

    void addItemInfoToList(int kind, int amount, const std::string& name);
    static std::string getGoodsImgPathWithType(int kind);
    // Empty for mode 0, which keeps the layout's title.
    static std::string getTitleImgPathWithType(int mode);
    void updateInerface();

    void buyGoods();
    // In battle the countdown resumes it once the screen is gone.
    void closeLayer();

private:
    void fillLines();

    int mode_ = Mode_NewPack;
    int value_ = 1;
    int goodsId_ = 0;
    std::vector<ItemLine> lines_;
};
