#pragma once

#include <vector>

#include "engine/base/WeakRef.h"

namespace engine {
class Node;
}

// The queue of menu screens: the newest request is shown on top, closing it reveals the one
// before. It outlives scenes; the main menu makes itself the parent the screens are shown on,
// and the parent reads as null once that menu is gone.
class GameInterfaceMgr {
public:
    enum InterfaceTag {
        InterfaceTag_None = 1888,
        InterfaceTag_TaskList = 1889,
        InterfaceTag_Shop = 1890,
        InterfaceTag_Upgrade = 1891,
        InterfaceTag_CardOption = 1892,
        InterfaceTag_SignIn = 1894,
        InterfaceTag_LevelOption = 1895,
        InterfaceTag_Vip = 1896,
        InterfaceTag_VipPresenting = 1897,
        InterfaceTag_ResultSuccess = 1898,
        InterfaceTag_ResultFail = 1899,
    };

    static GameInterfaceMgr* getInstance();

    void setParentNode(engine::Node* parent);
    engine::Node* getParentNode() const { return parent_.get(); }
    int getCurInterfaceTag() const { return curTag_; }
    void setCurInterfaceTag(int tag) { curTag_ = tag; }
    int getCurInterfaceNum() const { return static_cast<int>(queue_.size()); }
    const std::vector<int>& getQueuedInterfaces() const { return queue_; }
    void* getUserData() const { return userData_; }

    // Queues a screen unless its tag is queued already; with show set, keeps the data and shows
    // the top of the queue.
    void addInterfaceToList(int tag, bool show, void* data);
    // Makes the last queued screen the current one, shows it on the parent and tells the task
    // bar; a tag without a screen is made current and shows nothing.
    void showNextInterface();
    void closeCurInterface();
    // Drops every queued screen without a message.
    void closeAllInterface();

private:
    GameInterfaceMgr() = default;
    void removeScreenNode(int tag);

    engine::WeakRef<engine::Node> parent_;
    int curTag_ = InterfaceTag_None;
    std::vector<int> queue_;
    void* userData_ = nullptr;
};
