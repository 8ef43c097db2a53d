#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>

#include "engine/armature/ArmatureData.h"

namespace engine {

class Texture2D;

// The registry of armature descriptions, by armature name (the file's "name", else its stem).
// Registering a description also loads its sprite sheet: the picture and frame list given with
// it, and the sheets the file itself lists.
class ArmatureDataManager {
public:
    // Called once per asynchronous request, on the main thread and in request order, with the
    // share of the requests made so far (since the queue was last empty) that have completed,
    // 0 to 1. A file that fails to load completes all the same.
    using LoadCallback = std::function<void(float progress)>;

    static ArmatureDataManager* getInstance();

    // Reads the description now. False (and a log line) when it cannot be used.
    bool addArmatureFileInfo(const std::string& configFile);
    bool addArmatureFileInfo(const std::string& imageFile, const std::string& plistFile,
                             const std::string& configFile);
    // Reads the description (and decodes the picture) on worker threads.
    void addArmatureFileInfoAsync(const std::string& configFile, LoadCallback callback);
    void addArmatureFileInfoAsync(const std::string& imageFile, const std::string& plistFile,
                                  const std::string& configFile, LoadCallback callback);

    std::shared_ptr<const ArmatureData> getArmatureData(const std::string& name) const;
    // Forgets the armature a file registered (armatures already made keep their data).
    void removeArmatureFileInfo(const std::string& configFile);
    void removeAll();
    // Blocks until the worker has read every queued description (tests, shutdown); the
    // completions still arrive through the scheduler.
    void waitForAsyncLoads();

    ~ArmatureDataManager();

private:
    struct Request;

    ArmatureDataManager() = default;
    static std::shared_ptr<ArmatureData> readConfig(const std::string& configFile);
    void registerData(const std::string& configFile, std::shared_ptr<ArmatureData> data);
    void loadSheets(const std::string& plistFile, Texture2D* texture, const ArmatureData* data);
    void completeReady();
    void workerLoop();

    std::map<std::string, std::shared_ptr<const ArmatureData>> armatures_;
    std::map<std::string, std::string> nameOfFile_;

    // Main thread: requests in the order they were made.
    std::deque<std::shared_ptr<Request>> requests_;
    int batchTotal_ = 0;
    int batchDone_ = 0;

    // Worker: descriptions to read.
    std::thread worker_;
    std::mutex jobMutex_;
    std::condition_variable jobCv_;
    std::condition_variable idleCv_;
    std::deque<std::shared_ptr<Request>> jobs_;
    bool busy_ = false;
    bool quit_ = false;
};

}  // namespace engine
