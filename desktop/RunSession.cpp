#include "RunSession.h"

#include "AutoPilot.h"
#include "ReplayPlayer.h"
#include "ReplayRecorder.h"
#include "engine/core/Director.h"
#include "game/battle/GameData.h"
#include "game/battle/UIController.h"
#include "game/planes/MainPlane.h"

RunSession::RunSession(Setup setup) : setup_(std::move(setup)), scripted_(setup_.drags, setup_.taps) {
    if (setup_.playback) player_ = std::make_unique<ReplayPlayer>(*setup_.playback);
    if (!setup_.recordPath.empty()) recorder_ = std::make_unique<ReplayRecorder>(setup_.recordStart);
    if (setup_.autoplay) pilot_ = std::make_unique<AutoPilot>();
}

RunSession::~RunSession() = default;

void RunSession::beforeFrame(std::uint64_t frame) {
    // Checks first: they describe the state the previous frames left.
    if (recorder_) recorder_->beforeFrame();
    if (player_) player_->beforeFrame();
    scripted_.beforeFrame(frame);
    if (setup_.god) {
        if (MainPlane* plane = GameData::getInstance()->getMainPlane()) plane->setInvincibleAbsolutely(1);
    }
    if (pilot_) pilot_->beforeFrame();
    if (setup_.endWithBattle && UIController::getInstance()->getLastResult().recorded)
        engine::Director::getInstance()->end();
}

bool RunSession::finish() {
    bool ok = true;
    if (recorder_ && !recorder_->finish(setup_.recordPath)) ok = false;
    if (player_ && !player_->finish()) ok = false;
    return ok;
}

bool RunSession::playbackDiffers() const {
    return player_ && player_->differs();
}
