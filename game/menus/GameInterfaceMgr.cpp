/*
 * Keeps the requested screens as a stack of tags whose last entry is the one shown; closing it
 * pops the tag and shows the entry below. The screen nodes are not stored here but found under the
 * parent by tag, so a screen must be added there under its queue tag. The task bar and the role
 * menu learn of changes by message.
 */
#include "game/menus/GameInterfaceMgr.h"

#include <algorithm>

#include "engine/scene/Node.h"
#include "game/app/CProtocolManager.h"
#include "game/app/MessageNames.h"
#include "game/menus/InterfaceScreens.h"

GameInterfaceMgr* GameInterfaceMgr::getInstance() {
    static GameInterfaceMgr* instance = new GameInterfaceMgr();
    return instance;
}

void GameInterfaceMgr::setParentNode(engine::Node* parent) {
    parent_ = parent;
}

void GameInterfaceMgr::addInterfaceToList(int tag, bool show, void* data) {
    // A tag already queued ends the call: it does not move to the top, and its data is not kept.
    if (std::find(queue_.begin(), queue_.end(), tag) != queue_.end()) return;
    queue_.push_back(tag);
    // Without show the tag only waits: after 1897 and then 1894 are added this way,
    // showNextInterface brings up 1894, and closing that brings up 1897.
    if (!show) return;
    userData_ = data;
    showNextInterface();
}

void GameInterfaceMgr::showNextInterface() {
    if (queue_.empty()) return;
    curTag_ = queue_.back();
    interfacescreens::show(parent_.get(), curTag_);
    CProtocolManager::sendNotificationMsg(msg::kToTaskbar, curTag_ == InterfaceTag_LevelOption
                                                               ? EProtocolID_TaskbarHide
                                                               : EProtocolID_TaskbarShow);
}

void GameInterfaceMgr::closeCurInterface() {
    if (queue_.empty()) return;
    // The node goes before the pop, because its tag is read from the end of the queue.
    removeScreenNode(queue_.back());
    queue_.pop_back();
    CProtocolManager::sendNotificationMsg(msg::kToRole, EProtocolID_RefreshRole);
    if (!queue_.empty()) {
        showNextInterface();
        return;
    }
    curTag_ = InterfaceTag_None;
    CProtocolManager::sendNotificationMsg(msg::kToTaskbar, EProtocolID_TaskbarShow);
}

void GameInterfaceMgr::closeAllInterface() {
    for (int tag : queue_) removeScreenNode(tag);
    queue_.clear();
    curTag_ = InterfaceTag_None;
}

void GameInterfaceMgr::removeScreenNode(int tag) {
    if (engine::Node* parent = parent_.get()) parent->removeChildByTag(tag);
}
