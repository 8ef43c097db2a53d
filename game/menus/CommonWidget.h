#pragma once

#include <functional>

#include "engine/scene/Layer.h"

// The two-button message box: a notice in two lines, a confirm button and a close button. Each
// button runs its callback, when one is set, and the box then goes.
class CommonWidget : public engine::Layer {
public:
    static constexpr const char* kName = "CommonWidget";
    enum ButtonTag { ButtonTag_Close = 0, ButtonTag_Btn1 = 1, ButtonTag_Btn2 = 2 };
    using Callback = std::function<void()>;

    static CommonWidget* create() { return engine::createAndInit<CommonWidget>(); }
    bool init() override;
    void onEnter() override;

    // A null text leaves its line as it is.
    void setContent(const char* text1, const char* text2);
    void setCloseButtonState(bool shown);
    void addBtn1ClickEventListener(Callback fn) { onBtn1_ = std::move(fn); }
    void addBtn2ClickEventListener(Callback fn) { onBtn2_ = std::move(fn); }
    void addBtnExitClickEventListener(Callback fn) { onExit_ = std::move(fn); }

    void onButton(int tag);

private:
    engine::Node* root_ = nullptr;
    Callback onExit_, onBtn1_, onBtn2_;
};
