/*
 * Runs the helpers of a scripted, recorded or replayed run in a fixed order before each game
 * frame, and closes the recording and the playback at the end. The constructor makes just the
 * helpers that the setup asks for, so a null pointer means that the feature is off.
 */
#include "RunSession.h"

#include "AutoPilot.h"
#include "ReplayPlayer.h"
#include "ReplayRecorder.h"
#include "engine/core/Director.h"
#include "game/battle/GameData.h"
#include "game/battle/UIController.h"
#include "game/persistence/GameTaskSystem.h"
#include "game/persistence/NewDataMgr.h"
#include "game/planes/MainPlane.h"

RunSession::RunSession(Setup setup)
    : setup_(std::move(setup)), script_(setup_.drags, setup_.keys, setup_.taps, controls_) {
    // The parameter has been moved from by now, so the body reads setup_.
    if (setup_.playback) player_ = std::make_unique<ReplayPlayer>(*setup_.playback);
    if (!setup_.recordPath.empty()) recorder_ = std::make_unique<ReplayRecorder>(setup_.recordStart);
    if (setup_.autoplay) pilot_ = std::make_unique<AutoPilot>();
}

// Defined here because the header only declares the helper classes, and unique_ptr needs the full
// types to delete them.
RunSession::~RunSession() = default;

void RunSession::beforeFrame(std::uint64_t frame) {
    // Checks first: they describe the state the previous frames left.
    if (recorder_) recorder_->beforeFrame();
    if (player_) player_->beforeFrame();
    script_.beforeFrame(frame);
    controls_.beforeFrame();
    // Looked up anew in each frame, as there may be no plane.
    MainPlane* plane = GameData::getInstance()->getMainPlane();
    if (setup_.god && plane) plane->setInvincibleAbsolutely(1);
    // Called for its effect: deaths must be taken in before the counter is cleared.
    planesLost();
    if (pilot_) pilot_->beforeFrame();
    if (setup_.endWithBattle && UIController::getInstance()->getLastResult().recorded)
        engine::Director::getInstance()->end();
}

int RunSession::planesLost() {
    GameTaskSystem* tasks = NewDataMgr::getInstance()->getGameTaskSystem();
    if (!tasks) return planesLost_;
    const int deaths = tasks->getTaskPropertyWithKey(GameProperty_Deaths);
    // A new day clears the counters: count on from there.
    if (deathsSeen_ >= 0 && deaths > deathsSeen_) planesLost_ += deaths - deathsSeen_;
    deathsSeen_ = deaths;
    return planesLost_;
}

bool RunSession::finish() {
    bool ok = true;
    // A failed recording does not keep the playback from being finished.
    if (recorder_ && !recorder_->finish(setup_.recordPath)) ok = false;
    if (player_ && !player_->finish()) ok = false;
    return ok;
}

bool RunSession::playbackDiffers() const {
    return player_ && player_->differs();
}
