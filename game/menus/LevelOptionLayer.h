#pragma once

#include <string>

#include "game/menus/MenuScreen.h"

namespace engine {
namespace ui {
class PageView;
}
}  // namespace engine

// The level selection: sixteen levels on four pages of four with their best grades, the chosen
// level's boss (name, three difficulty ratings, its animated figure), the start of the battle and
// the two packs. Levels above the highest unlocked one are grey and take no touch.
class LevelOptionLayer : public MenuScreen {
public:
    static constexpr const char* kName = "LevelOptionLayer";
    static constexpr int kZOrder = 500;
    static constexpr int kLevelCount = 16;
    static constexpr int kLevelsPerPage = 4;
    static constexpr int kPageCount = kLevelCount / kLevelsPerPage;
    // The markers hung on the chosen level.
    static constexpr const char* kStateMarker = "levelOptionState";
    static constexpr const char* kSparksMarker = "optionEff";
    static constexpr const char* kSparkleMarker = "animoNode";

    enum ButtonTag {
        ButtonTag_Back = 0,
        ButtonTag_Start = 1,
        ButtonTag_NewPack = 2,
        ButtonTag_TyrantPack = 3,
        ButtonTag_RightPage = 4,
        ButtonTag_LeftPage = 5,
    };

    static void showLayout(engine::Node* parent, int tag);

    // Makes the level (at most 16) the one the battle plays, marks it and shows its boss.
    void setOptionLevelBut(int level);
    // The arrows to the pages there are.
    void updateScrollPageButton();
    // The boss figure of the level, playing.
    void updateAnimWithLevel(int level);
    // The ring under the chosen level, by its page.
    static std::string getLevelStateRes(int level);
    // The goods information screen of a pack button (ButtonTag_NewPack or ButtonTag_TyrantPack).
    void showPackInfoWithTag(int tag);

    void onEnter() override;
    void callFuncButtonEvent(engine::ui::Widget* sender, int tag) override;
    void onMessageEvent(int code) override;

private:
    void initInterface();
    void initLevelButtons(int highestLevel);
    void markChosenLevel(int level);
    void showBossDetail(int level);
    void turnPage(int step);
    engine::ui::PageView* pager() const;
};
