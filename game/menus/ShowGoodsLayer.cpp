/*
 * Shows what one goods item holds and passes the purchase on to the goods system. The mode, set
 * before the screen enters, picks a row of kModes; onEnter takes the goods id from it, fillLines
 * gathers the lines from the goods table or the pack contents, and updateInerface sizes the panel
 * to them. Lines must therefore be gathered before the panel is laid out. The close button goes
 * through closeLayer, which may start the battle countdown, while the goods system closes the
 * screen with a message.
 */
#include "game/menus/ShowGoodsLayer.h"

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/NodeSearch.h"
#include "engine/ui/Text.h"
#include "game/app/AppAssets.h"
#include "game/app/CProtocolManager.h"
#include "game/app/GameSceneMgr.h"
#include "game/app/MessageNames.h"
#include "game/battle/GameMainLayer.h"
#include "game/battle/UIController.h"
#include "game/config/CsvMgr.h"
#include "game/menus/BuyFuHuo.h"
#include "game/menus/MenuAssets.h"
#include "game/menus/PauseLayer.h"
#include "game/persistence/GameBuySystem.h"
#include "game/persistence/NewDataMgr.h"

using namespace engine;

namespace {

// What sets one mode apart: the goods id to look up and buy, the title picture, and whether the
// item is a pack with several lines or a bundle with a single one.
struct ModeGoods {
    int goodsId;
    const assets::Picture* title;  // null: the layout's own
    int lineKind;                  // 0: the pack's contents
};
// Indexed by mode, so the rows must keep the order of ShowGoodsLayer::Mode: mode 4 is the fifth
// row, goods 1301.
const ModeGoods kModes[] = {
    {901, nullptr, 0},
    {1001, &menuassets::kOverflowPackTitle, 0},
    {1101, &menuassets::kTyrantPackTitle, 0},
    {1201, &menuassets::kBuyGoldTitle, ShowGoodsLayer::Item_Gold},
    {1301, &menuassets::kBuyShieldTitle, ShowGoodsLayer::Item_Shield},
    {1401, &menuassets::kBuySkillTitle, ShowGoodsLayer::Item_DaZhao},
};
// Taken from the table, so a new row widens the accepted mode range by itself.
constexpr int kModeCount = static_cast<int>(sizeof kModes / sizeof kModes[0]);

// Panel geometry: 100 per line on a base of 300, lines 90 apart from 190 below the top.
constexpr float kPanelWidth = 600.f;
constexpr float kBaseHeight = 300.f;
constexpr float kHeightPerLine = 100.f;
constexpr float kFirstLineBelowTop = 190.f;
constexpr float kLineGap = 90.f;
constexpr float kCentreX = 300.f;
const Color3B kNameColour(97, 74, 37);
const Color3B kAmountColour(121, 67, 7);
constexpr const char* kLineFont = "Marker Felt";

// A mode outside the table falls back to row 0, so the result always refers to a real row.
const ModeGoods& modeGoods(int mode) {
    return kModes[mode >= 0 && mode < kModeCount ? mode : 0];
}

// A node the layout lacks is passed over, and the rest of the screen is still laid out.
void place(Node* root, const assets::LayoutNode& name, const Vec2& at) {
    if (Node* node = ui::findNodeByName(root, name.name())) node->setPosition(at);
}

// May return null when the label cannot be created; callers test the result before placing it.
ui::Text* lineText(const std::string& text, float size, const Color3B& colour) {
    ui::Text* label = ui::Text::create(text, kLineFont, size);
    if (label) label->setTextColor(Color4B(colour.r, colour.g, colour.b, 255));
    return label;
}

}  // namespace

// Call before the screen is added, since onEnter reads the mode once. A mode out of range, such as
// 6 or -1, becomes Mode_NewPack.
void ShowGoodsLayer::setShowInfoType(int mode, int value) {
    mode_ = mode >= 0 && mode < kModeCount ? mode : Mode_NewPack;
    value_ = value;
}

// The screen comes back without a parent and may be null. Its name lets others find it with
// getChildByName.
ShowGoodsLayer* ShowGoodsLayer::getShowGoodsInfoLayer() {
    ShowGoodsLayer* screen = createAndInit<ShowGoodsLayer>();
    if (screen) screen->setName(kName);
    return screen;
}

void ShowGoodsLayer::onEnter() {
    MenuScreen::onEnter();
    observe(msg::kToGoodsInfo);
    if (root_) return;
    if (!loadLayout(menuassets::kGoodsLayout)) {
        // Without its buttons the screen could never be closed; it goes once it has entered.
        scheduleOnce([this](float) { closeLayer(); }, 0.f, "close");
        return;
    }
    setEventForNode(menuassets::kGoodsClose, ButtonTag_Close, ButtonSound::Back);
    setEventForNode(menuassets::kGoodsBuy, ButtonTag_Buy, ButtonSound::Back);
    // The id has to be set before updateInerface, which looks the price up by it.
    goodsId_ = modeGoods(mode_).goodsId;
    fillLines();
    updateInerface();
}

void ShowGoodsLayer::onMessageEvent(int code) {
    if (code == EProtocolID_GoodsInfoClose) removeFromParent();
}

void ShowGoodsLayer::callFuncButtonEvent(ui::Widget*, int tag) {
    if (tag == ButtonTag_Close) closeLayer();
    if (tag == ButtonTag_Buy) buyGoods();
}

// A bundle gives exactly one line, from its row in the goods table; a pack gives one line for each
// part it holds. When the data is missing the list stays empty, and the panel is laid out at its
// base height of 300.
void ShowGoodsLayer::fillLines() {
    lines_.clear();
    const ModeGoods& goods = modeGoods(mode_);
    if (goods.lineKind != 0) {
        const csvBuyList_s* row = CsvMgr::GetInst()->GetCsvBuyList()->GetByID(goods.goodsId);
        if (!row) {
            logWarning("goods %d: no row in the goods table; the goods screen shows nothing", goods.goodsId);
            return;
        }
        addItemInfoToList(goods.lineKind, row->goodsNum, row->goodsName);
        return;
    }
    const GameBuySystem* buying = NewDataMgr::getInstance()->getGameBuySystem();
    const PackGoodsInfo* pack = buying ? buying->getPackGoodsInfoWithKey(goods.goodsId) : nullptr;
    if (!pack) {
        logWarning("pack %d: no pack contents; the goods screen shows nothing", goods.goodsId);
        return;
    }
    // The order here is the order on the panel. Parts with amount 0 are dropped: a pack with gold,
    // shield and life but no skill gives three lines and a panel 600 high.
    const ItemLine parts[] = {
        {Item_Gold, pack->gold, "金币"},
        {Item_DaZhao, pack->dazhao, "必杀"},
        {Item_Shield, pack->hudun, "护盾"},
        {Item_Life, pack->life, "生命"},
    };
    for (const ItemLine& part : parts)
        if (part.amount != 0) addItemInfoToList(part.kind, part.amount, part.name);
}

void ShowGoodsLayer::addItemInfoToList(int kind, int amount, const std::string& name) {
    lines_.push_back({kind, amount, name});
}

// An unknown kind gives an empty path.
std::string ShowGoodsLayer::getGoodsImgPathWithType(int kind) {
    switch (kind) {
        case Item_Gold:
            return menuassets::kGoldIcon.name();
        case Item_Shield:
            return menuassets::kShieldIcon.name();
        case Item_DaZhao:
            return menuassets::kSkillIcon.name();
        case Item_Life:
            return menuassets::kLifeIcon.name();
        default:
            return "";
    }
}

// An empty result tells updateInerface to leave the title image as the layout has it.
std::string ShowGoodsLayer::getTitleImgPathWithType(int mode) {
    const assets::Picture* title = modeGoods(mode).title;
    return title ? title->name() : "";
}

// Adds new icons and texts to the panel without removing earlier ones, so it should run once per
// screen, after fillLines.
void ShowGoodsLayer::updateInerface() {
    auto* panel = ui::findNodeByName<ui::Layout>(root_, menuassets::kGoodsPanel.name());
    if (!panel) {
        logWarning("%s has no node %s", menuassets::kGoodsLayout.name().c_str(),
                   menuassets::kGoodsPanel.name().c_str());
        return;
    }
    const int n = static_cast<int>(lines_.size());
    // One line gives 400, four lines give 700.
    const float h = kHeightPerLine * n + kBaseHeight;
    const Size visible = Director::getInstance()->getVisibleSize();
    panel->setContentSize(Size(kPanelWidth, h));
    // The panel's y is half its height above the middle of the view: in a view 1280 high, a panel
    // of 700 goes to 640 + 350 = 990. The casts keep the position on whole units.
    panel->setPosition(
        Vec2(static_cast<int>(visible.width / 2), static_cast<int>(visible.height / 2 + h / 2)));

    const std::string title = getTitleImgPathWithType(mode_);
    if (!title.empty())
        if (auto* image = ui::findNodeByName<ui::ImageView>(root_, menuassets::kGoodsTitle.name()))
            image->loadTexture(title);
    // h is the panel's top edge measured from its bottom, so what is placed relative to h moves up
    // as lines are added, while the buy button stays at 120.
    place(root_, menuassets::kGoodsTitleBg, Vec2(kCentreX, h));
    place(root_, menuassets::kGoodsPack, Vec2(kCentreX, h + 50.f));
    // The packs are modes 0 to 2, so this comparison depends on them staying first in the enum.
    if (Node* pack = ui::findNodeByName(root_, menuassets::kGoodsPack.name()))
        pack->setVisible(mode_ <= Mode_TyrantPack);
    place(root_, menuassets::kGoodsBuy, Vec2(kCentreX, 120.f));

    if (Node* priceBg = ui::findNodeByName(root_, menuassets::kGoodsPriceBg.name())) {
        // Hidden first, so the price background shows only when the goods have a row with a price
        // other than zero.
        priceBg->setVisible(false);
        const csvBuyList_s* row = CsvMgr::GetInst()->GetCsvBuyList()->GetByID(goodsId_);
        if (row && row->price != 0.f) {
            priceBg->setPosition(Vec2(kCentreX, h - 100.f));
            priceBg->setVisible(true);
            if (auto* price = ui::findNodeByName<ui::Text>(root_, menuassets::kGoodsPrice.name()))
                price->setString(std::to_string(static_cast<int>(row->price)));
        }
    }

    for (int i = 0; i < n; ++i) {
        const ItemLine& line = lines_[i];
        // With four lines h is 700 and the lines sit at 510, 420, 330 and 240. With one line h is
        // 400 and it sits at 210. The last line is at 200 + 10n, so it stays above the buy button
        // at 120.
        const float y = h - kFirstLineBelowTop - kLineGap * i;
        if (Sprite* icon = Sprite::create(getGoodsImgPathWithType(line.kind))) {
            icon->setPosition(Vec2(140.f, y));
            panel->addChild(icon);
        }
        if (ui::Text* name = lineText(line.name, 38.f, kNameColour)) {
            name->setPosition(Vec2(240.f, y));
            panel->addChild(name);
        }
        if (ui::Text* amount = lineText("X" + std::to_string(line.amount), 36.f, kAmountColour)) {
            // Anchored at its left edge, so amounts of any length start at the same x and grow to
            // the right.
            amount->setAnchorPoint(Vec2(0.f, 0.5f));
            amount->setPosition(Vec2(340.f, y));
            panel->addChild(amount);
        }
    }
}

// Only asks for the purchase and leaves the screen up; EProtocolID_GoodsInfoClose is what takes it
// down afterwards.
void ShowGoodsLayer::buyGoods() {
    NewDataMgr::getInstance()->getGameBuySystem()->buyGoodsWithKey(goodsId_, 1, false);
}

void ShowGoodsLayer::closeLayer() {
    // Under a revive offer the battle has no plane to resume: the offer stays in charge.
    GameMainLayer* hud = UIController::getInstance()->getMainUILayer();
    // Without a HUD this is false, and the scene test below then decides alone.
    const bool reviveOffered = hud && hud->getChildByName(BuyFuHuo::kName);
    if (GameSceneMgr::getInstance()->getCurScen() == GameSceneType_Battle && !reviveOffered)
        PauseLayer::addToRunningScene(PauseLayer::ActivateTag_None);
    // Comes last because removal may destroy this screen.
    removeFromParent();
}
