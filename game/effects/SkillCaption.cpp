/*
 * Opens the screen-clear skill with a short staged caption laid over the battle. Entering the
 * scene does it all in one go: it clears the screen, darkens and slows the battle, builds the
 * pictures and starts the strike. After that two things run side by side: the per-frame update
 * streams the band, and actions move the role and the text. The role's action sequence is the
 * clock, since its last step removes the caption. Missing pictures are skipped, so they never hold
 * up the strike.
 */
#include "game/effects/SkillCaption.h"

#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Layout.h"
#include "game/battle/GameData.h"
#include "game/battle/PhysicsLayer.h"
#include "game/battle/UIController.h"
#include "game/effects/SkillSheets.h"
#include "game/persistence/GameTaskSystem.h"
#include "game/persistence/NewDataMgr.h"
#include "game/planes/MainPlane.h"
#include "game/planes/PlaneProtect.h"

using namespace engine;

namespace {

constexpr float kStripBelowMiddle = 120.f;
constexpr float kRoleScale = 1.2f;
// Where each role's picture hangs from its point in the strip.
constexpr Vec2 kRoleAnchors[] = {{0.5f, 0.5f}, {0.5f, 0.55f}, {0.5f, 0.25f}};
constexpr float kPictureScale = 4.f;
constexpr float kTextSlide = 0.1f;
constexpr float kTextHold = 1.f;
constexpr float kCaptionBelowText = 70.f;

// Roles count from 1 and the table from 0, so role 3 reads entry 2; a role outside 1 to 3 takes
// the first anchor.
Vec2 roleAnchor(int role) {
    return role >= 1 && role <= 3 ? kRoleAnchors[role - 1] : kRoleAnchors[0];
}

}  // namespace

SpecialSkillTips* SpecialSkillTips::create(int role) {
    return engine::createAndInit<SpecialSkillTips>(role);
}

bool SpecialSkillTips::init(int role) {
    if (!Layer::init()) return false;
    role_ = role;
    return true;
}

void SpecialSkillTips::onEnter() {
    Layer::onEnter();
    PlaneProtect::ClearScreen();
    if (PhysicsLayer* battle = UIController::getInstance()->getPhysicsLayer()) battle->ToBlack(kDarkSeconds);
    GameData::getInstance()->GameSlowDown(kSlowSeconds, false);

    // Must be set before the two builders and the update, which take their positions from it.
    window_ = Director::getInstance()->getWinSize();
    addRoleStrip();
    addCaptionPictures();
    scheduleUpdate();
    // Comes last, so the strike begins with the caption already in place.
    StartSpecialSkill(role_);
}

void SpecialSkillTips::addRoleStrip() {
    const float w = window_.width;
    ui::Layout* strip = ui::Layout::create();
    // Whatever of the enlarged role picture falls outside the strip is cut off.
    strip->setClippingEnabled(true);
    strip->setContentSize(window_);
    strip->setPosition(Vec2(0.f, window_.height * 0.5f - kStripBelowMiddle));
    addChild(strip, 1);

    Sprite* role = Sprite::create(effectassets::kRolePicture.at(role_));
    // Without its picture the caption still runs its time: the strike waits for nothing.
    Node* mover = role ? static_cast<Node*>(role) : Node::create();
    mover->setScale(kRoleScale);
    mover->setAnchorPoint(roleAnchor(role_));
    // Starts half a screen beyond the right edge, at the height of the strip's own origin.
    mover->setPosition(Vec2(w * 1.5f, 0.f));
    strip->addChild(mover);
    // The role rushes in, drifts, then rushes out. On a width of 640 it goes from 960 to 448, then
    // 320, then -64, in 0.05, 0.5 and 0.1 seconds, so the caption is removed after 0.65 seconds of
    // action time. Changing these times changes how long the caption lives.
    mover->runAction(Sequence::create(EaseSineIn::create(MoveBy::create(0.05f, Vec2(-0.8f * w, 0.f))),
                                      MoveBy::create(0.5f, Vec2(-0.2f * w, 0.f)),
                                      MoveBy::create(0.1f, Vec2(-0.6f * w, 0.f)),
                                      CallFunc::create([this] { removeMe(); })));
}

void SpecialSkillTips::addCaptionPictures() {
    const float w = window_.width, h = window_.height;
    // The two pieces are centred one screen width apart: one fills the screen while the other
    // waits to its left.
    const Vec2 bandPlaces[] = {{w * 0.5f, h * 0.5f}, {-w * 0.5f, h * 0.5f}};
    for (int i = 0; i < 2; ++i) {
        band_[i] = Sprite::create(effectassets::kCaptionBand.name());
        if (!band_[i]) continue;
        band_[i]->setScale(kPictureScale);
        band_[i]->setPosition(bandPlaces[i]);
        // The second piece is mirrored, so the edges that meet are the same edge of the picture.
        band_[i]->setFlippedX(i == 1);
        addChild(band_[i], -1);
    }
    if (Sprite* edge = Sprite::create(effectassets::kCaptionFrameDown.name())) {
        edge->setScale(kPictureScale);
        edge->setPosition(Vec2(w * 0.5f, h * 0.42f));
        addChild(edge, 1);
    }
    Sprite* text = Sprite::create(effectassets::kCaptionText.name());
    if (!text) return;
    // The text slides in from the left: from -0.3 of the width by 0.6 to 0.3.
    text->setPosition(Vec2(-w * 0.3f, h * 0.45f));
    addChild(text, 2);
    // The role's own strike name rides under the shared title.
    if (Sprite* name = Sprite::create(effectassets::kRoleStrikeName.at(role_))) {
        // As a child of the title the name moves with it, centred on the title's width and 70
        // below its bottom edge.
        name->setPosition(Vec2(text->getContentSize().width * 0.5f, -kCaptionBelowText));
        text->addChild(name);
    }
    text->runAction(Sequence::create(MoveBy::create(kTextSlide, Vec2(0.6f * w, 0.f)),
                                     DelayTime::create(kTextHold),
                                     MoveBy::create(kTextSlide, Vec2(-0.6f * w, 0.f))));
}

void SpecialSkillTips::update(float) {
    // Frames, not seconds: the band streams at the same pace through the slow motion.
    for (Sprite* band : band_) {
        if (!band) continue;
        Vec2 at = band->getPosition() + Vec2(kBandStep, 0.f);
        // A piece centred at 1.5 widths has left the screen on the right, so it goes back to the
        // waiting place on the left: on a width of 640, from 960 to -320.
        if (at.x >= window_.width * 1.5f) at.x = -window_.width * 0.5f;
        band->setPosition(at);
    }
}

// Counts the use for the tasks, then lets the plane begin its strike; without a task system or a
// plane that half is skipped.
void SpecialSkillTips::StartSpecialSkill(int) {
    if (GameTaskSystem* tasks = NewDataMgr::getInstance()->getGameTaskSystem())
        tasks->addTaskPropertyWithKey(GameProperty_SkillsUsed, 1);
    if (MainPlane* plane = GameData::getInstance()->getMainPlane()) plane->PlayDaZhao();
}

// Called by the last step of the role's actions; the caption may be destroyed here, so nothing may
// touch it afterwards.
void SpecialSkillTips::removeMe() {
    removeFromParent();
}
