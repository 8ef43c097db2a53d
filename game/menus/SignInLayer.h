#pragma once

#include "game/menus/MenuScreen.h"

// The daily sign-in: six day cards with the days already collected marked as taken, the big
// seventh day, and a button that collects the next day's reward. It is offered once a day;
// closing it without collecting gives the day up.
class SignInLayer : public MenuScreen {
public:
    static constexpr const char* kName = "SignInLayer";
    static constexpr int kZOrder = 1000;
    // The day cards drawn with their own reward; from the seventh on every day gives the drawn one.
    static constexpr int kDayCards = 6;
    enum ButtonTag { ButtonTag_Close = 0, ButtonTag_GetReward = 1 };

    static void showLayout(engine::Node* parent, int tag) { showOn<SignInLayer>(parent, tag, kZOrder); }

    // Announces the next day's reward on the running scene, then grants it and counts the day.
    static void addToRewardTips();

    void onEnter() override;
    void callFuncButtonEvent(engine::ui::Widget* sender, int tag) override;

private:
    void markTakenDays(int taken);
    void markToday(int taken);
    void collect(engine::ui::Widget* button);
};
