#pragma once

#include <deque>
#include <string>

#include "engine/base/WeakRef.h"
#include "engine/scene/Layer.h"

// The tutorial overlay: it darkens the screen around one button, points at it with a bubble of
// text, and goes on a touch (after any follow-up texts). While it is up the store's guide-showing
// flag is set, which keeps the main menu's back key off; in battle its last touch resumes the
// battle.
class HelpFeqLayer : public engine::Layer {
public:
    static constexpr const char* kName = "HelpFeqLayer";
    static constexpr int kZOrder = 1200;
    enum HelpFeqType {
        HelpFeq_SignIn = 0,
        HelpFeq_ChuJi = 1,
        HelpFeq_ChuJi2 = 2,
        HelpFeq_WeaponColours = 3,
        HelpFeq_UseHudun = 4,
        HelpFeq_UseDazhao = 5,
        HelpFeq_Upgrade1 = 6,
        HelpFeq_Upgrade2 = 7,
        HelpFeq_Upgrade3 = 8,
        HelpFeq_Card1 = 9,
        HelpFeq_Card1Again = 11,
        HelpFeq_Card1_1 = 12,
        HelpFeq_Card1_2 = 13,
        HelpFeq_Card1_3 = 14,
        HelpFeq_Card2_1 = 15,
        HelpFeq_Card2_2 = 16,
        HelpFeq_Card2_3 = 17,
        HelpFeq_Card2_4 = 18,
    };

    // Shows a step over the main menu's screens or the battle HUD; elsewhere there is nothing to
    // show it on, and it is logged.
    static HelpFeqLayer* showHelpFeq(int type, engine::Node* guided);
    static HelpFeqLayer* create(engine::Node* guided, int type, bool showArrows);
    void onEnter() override;

    int getType() const { return type_; }
    engine::Node* getGuidedNode() const { return guided_.get(); }
    const std::deque<int>& getFollowUps() const { return followUps_; }
    // "" for a type without one.
    static std::string textKeyOf(int type);

    // What a touch on the overlay does.
    void onTouch();
    // The last touch of a step, on the guided node, closes the step and reaches the node too;
    // every other touch is the overlay's, on release.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

private:
    void buildLayout(engine::Node* root);
    void darkenAround(const engine::Rect& hole);
    void pointAt(engine::Node* root, const engine::Rect& target);
    void showText(int type);
    void close();

    int type_ = 0;
    engine::WeakRef<engine::Node> guided_;
    bool showArrows_ = false;
    bool inverted_ = false;
    engine::Vec2 arrowAt_;
    engine::Rect hole_;
    std::deque<int> followUps_;
    engine::Node* root_ = nullptr;
    bool closing_ = false;
};
