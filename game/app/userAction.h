#pragma once

#include <string>

// Holds the device id the app shell passes at start-up.
class userAction {
public:
    static userAction* getInstance();

    void setDevicesId(const std::string& id) { devicesId_ = id; }
    const std::string& getDevicesId() const { return devicesId_; }

private:
    userAction() = default;
    std::string devicesId_;
};
