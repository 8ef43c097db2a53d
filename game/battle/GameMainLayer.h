#pragma once

// Names kept from the game's own vocabulary (DaZhao, HuDun, FuHuo, helpFeq, updata): see docs/glossary.md.

#include <optional>

#include "engine/scene/Layer.h"
#include "game/battle/BattleAssets.h"

namespace engine {
namespace ui {
class Button;
class TextAtlas;
class Widget;
}  // namespace ui
}  // namespace engine

// The battle's heads-up display: lives, score, gold, distance, and the two consumables the
// player fires in battle, shields and the screen-clear skill, with the pause, shield, skill and
// pack buttons. It keeps the battle's working counts of shields and skills and settles them with
// the store when the battle ends; lives are the store's own, changed at once.
class GameMainLayer : public engine::Layer {
public:
    static constexpr const char* kPassSucceedNode = "NodePassSuccee";
    // Every battle starts with at least this many lives.
    static constexpr int kMinLivesAtStart = 2;
    // Up to this many lives show as icons; more show as one icon and a number.
    static constexpr int kLifeIcons = battleassets::kHudLifeIcons;
    static constexpr float kSkillCooldown = 5.f;
    static constexpr float kPauseDelay = 0.15f;

    static GameMainLayer* create() { return engine::createAndInit<GameMainLayer>(); }
    void onEnter() override;
    void onExit() override;
    // Loads the layout and binds its buttons; the counts come from the store.
    void initInterface();

    // ---- counts ----
    void consumeLife() { changeLifeNum(-1); }
    // Changes the store's lives, saved at once.
    void changeLifeNum(int n);
    void changeHudunNUm(int n);
    // A shield broke in battle.
    void consumeHudun();
    void changeDazhaoNum(int n);
    void consumeDazhao();
    bool shieldIsEnough() const { return shields_ > 0; }
    bool skillIsEnough() const { return skills_ > 0; }
    int getShields() const { return shields_; }
    int getSkills() const { return skills_; }
    // Lives, shields, skills and their marks.
    void updateGoodsNum();
    void updateUIScore(int total);
    // Shows the battle's gold; the amount just added is not shown.
    void updateUIGold(int added);
    void updataGamedistance(int distance);
    // Settles the store's shields and skill charges: a win keeps the battle's counts, anything
    // else only takes away what was used, never below zero. Goods bought during the battle are
    // kept either way.
    void setUserItemNumWhenGameEnd(bool won);

    // ---- what the buttons start ----
    // The player plane's shield: a shielded plane breaks its shield and gets a new one.
    void startHuDun();
    void addHuDun();
    // The screen-clear skill; nothing without a player plane.
    void startDaZhao();
    // The skill's cooldown after its effect: the skill button comes back 5 s later.
    void startDaZhaoSD();
    void setDaZhaoState(bool usable);
    // The four buttons stop answering (the level's last plane is gone).
    void setPropEnabled();

    // Pauses the battle and opens the settings over the HUD.
    void GamePause();
    // GamePause 0.15 s later, timed on the node.
    void DelayPuse(engine::Node* node);
    // The player is out of lives.
    void showBuyFuHuoWidget();
    void SetRealDead(bool dead) { realDead_ = dead; }
    bool getRealDead() const { return realDead_; }

    // The "+1" over a button when a pickup adds a shield or a skill.
    void showAddShieldEffect();
    void showAddSkillEffect();

    // Tutorial steps, called by the level runner in the tutorial level.
    void helpFeqHuDun();
    void helpFeqDaZhao();
    void helpFeqCard();

    // Goods granted during the battle ("to MainLayer").
    void onMessageEvent(int code);

    // The level-passed animation: four glowing pictures, two light strokes, then the group
    // slides away.
    void playPassSucceed();
    void callFuncGuang1(engine::Node* picture);
    void callFuncNodeMove();

    engine::Node* getRoot() const { return root_; }

private:
    void bindButtons();
    void onPauseButton();
    void onShieldButton();
    void onSkillButton();
    void onPackButton();
    // Pauses the battle under the goods information screen in that mode.
    void offerGoods(int mode);
    void showAddEffect(engine::ui::Widget* button);
    // Adds to the battle's counts the shields and skill charges the store gained since it last
    // looked: what was bought during the battle, whatever the goods held.
    void takeGoodsBoughtInBattle();
    // A tutorial step that hands a button to the player.
    void unlockGuidedButton(engine::ui::Button* button);

    engine::Node* root_ = nullptr;
    bool realDead_ = false;
    int shields_ = 0;
    int skills_ = 0;
    int shieldsUsed_ = 0;
    int skillsUsed_ = 0;
    // The store's counts when the HUD last took them in.
    int storeShieldsSeen_ = 0;
    int storeSkillsSeen_ = 0;

    // Layout nodes, children of root_.
    engine::ui::Button* buttonMenu_ = nullptr;
    engine::ui::Button* buttonDaZhao_ = nullptr;
    engine::ui::Button* buttonHuDun_ = nullptr;
    engine::ui::Button* buttonPack_ = nullptr;
    engine::ui::TextAtlas* lifeNum_ = nullptr;
    engine::Node* lifeIcons_[kLifeIcons] = {};
    engine::ui::TextAtlas* dazhaoNum_ = nullptr;
    engine::ui::TextAtlas* hudunNum_ = nullptr;
    engine::Node* dazhaoAdd_ = nullptr;
    engine::Node* hudunAdd_ = nullptr;
    engine::Node* dazhaoTipsFlash_ = nullptr;
    engine::Node* hudunTipsFlash_ = nullptr;
    engine::ui::TextAtlas* gold_ = nullptr;
    engine::ui::TextAtlas* score_ = nullptr;
    engine::ui::TextAtlas* distance_ = nullptr;
    std::optional<int> shownDistance_;  // the number on the distance label
    engine::Node* kmIcon_ = nullptr;
};
