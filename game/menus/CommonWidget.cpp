/*
 * Loads the message box once in init and reuses that tree: setContent and setCloseButtonState look
 * their nodes up by name under root_ at each call and skip a node the layout lacks. Both buttons
 * lead to onButton, which picks one of the stored callbacks by tag and then takes the box off its
 * parent. The callbacks are read at the press, so they can be set at any moment before it.
 */
#include "game/menus/CommonWidget.h"

#include "engine/ui/Button.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/NodeSearch.h"
#include "engine/ui/Text.h"
#include "game/app/AppAssets.h"
#include "game/menus/CommonLayer.h"
#include "game/menus/MenuAssets.h"
#include "game/menus/ShownScreens.h"

using namespace engine;

bool CommonWidget::init() {
    if (!Layer::init()) return false;
    setName(kName);
    // Built at once so that the texts can be set before the box is shown.
    root_ = ui::LayoutLoader::load(menuassets::kWidgetLayout.name());
    if (!root_) return false;
    addChild(root_);
    const std::pair<const assets::LayoutNode*, int> buttons[] = {
        {&menuassets::kWidgetClose, ButtonTag_Close}, {&menuassets::kWidgetConfirm, ButtonTag_Btn1}};
    for (const auto& [name, tag] : buttons) {
        auto* button = ui::findNodeByName<ui::Button>(root_, name->name());
        if (!button) continue;
        button->setTag(tag);
        // The tag is copied into the lambda, since the loop's own binding is gone by the time a
        // finger comes.
        CommonLayer::setButtonAction(
            button, [this, tag = tag] { onButton(tag); }, appassets::kButtonBackSound.name());
    }
    return true;
}

void CommonWidget::onEnter() {
    Layer::onEnter();
    shownscreens::record(kName);
}

void CommonWidget::setContent(const char* text1, const char* text2) {
    const std::pair<const assets::LayoutNode*, const char*> lines[] = {{&menuassets::kWidgetTips, text1},
                                                                       {&menuassets::kWidgetTips2, text2}};
    for (const auto& [name, text] : lines) {
        if (!text) continue;
        if (auto* label = ui::findNodeByName<ui::Text>(root_, name->name())) label->setString(text);
    }
}

void CommonWidget::setCloseButtonState(bool shown) {
    auto* close = ui::findNodeByName<ui::Button>(root_, menuassets::kWidgetClose.name());
    if (!close) return;
    close->setVisible(shown);
    close->setEnabled(shown);
}

void CommonWidget::onButton(int tag) {
    // A callback may close the box itself, and removeFromParent may drop the last reference; this
    // one keeps the box and the running callback alive to the end.
    RefPtr<CommonWidget> self(this);
    const Callback* callbacks[] = {&onExit_, &onBtn1_, &onBtn2_};
    // The array follows the values of ButtonTag, so tag 1 runs onBtn1_. An empty callback or a tag
    // outside 0 to 2 runs nothing, and the box still closes.
    if (tag >= ButtonTag_Close && tag <= ButtonTag_Btn2 && *callbacks[tag]) (*callbacks[tag])();
    removeFromParent();
}
