/*
 * Loads armature files, at once or in the background, and keeps the parsed data by armature name.
 * A background request enters two queues: jobs_, from which one worker thread reads and parses,
 * and requests_, which fixes the order of finishing. Parsed data returns through the scheduler's
 * main-thread call, and completeReady finishes requests from the front once data and texture are
 * both there. jobMutex_ covers jobs_, busy_ and quit_; the maps and requests_ are used without a
 * lock, so the worker must not touch them.
 */
#include "engine/armature/ArmatureDataManager.h"

#include "engine/armature/ArmatureParser.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/Scheduler.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"

namespace engine {

// One background load. Data and texture may arrive in either order, and flags mark the arrival
// because null data is also a finished result.
struct ArmatureDataManager::Request {
    std::string configFile;
    std::string imageFile;
    std::string plistFile;
    LoadCallback callback;
    std::shared_ptr<ArmatureData> data;  // null when the file could not be used
    RefPtr<Texture2D> texture;           // kept while the request waits
    bool dataReady = false;
    bool textureReady = false;
};

ArmatureDataManager* ArmatureDataManager::getInstance() {
    static ArmatureDataManager manager;
    return &manager;
}

ArmatureDataManager::~ArmatureDataManager() {
    {
        // Setting quit_ under the lock keeps the worker from missing it between testing its
        // condition and going to sleep. Queued jobs are dropped, and join waits for the one in
        // hand.
        std::lock_guard<std::mutex> lock(jobMutex_);
        quit_ = true;
        jobs_.clear();
    }
    jobCv_.notify_all();
    if (worker_.joinable()) worker_.join();
}

std::shared_ptr<ArmatureData> ArmatureDataManager::readConfig(const std::string& configFile) {
    FileUtils* files = FileUtils::getInstance();
    if (!files->isFileExist(configFile)) {
        logWarning("armature file not found: %s", configFile.c_str());
        return nullptr;
    }
    auto data = std::make_shared<ArmatureData>();
    if (!parseArmatureData(files->getStringFromFile(configFile), configFile, *data)) return nullptr;
    return data;
}

// With null data the plist's sheet is still loaded and only the sheets the data would name are
// left out.
void ArmatureDataManager::loadSheets(const std::string& plistFile, Texture2D* texture,
                                     const ArmatureData* data) {
    SpriteFrameCache* frames = SpriteFrameCache::getInstance();
    if (!plistFile.empty() && !frames->isSpriteFramesWithFileLoaded(plistFile)) {
        if (texture) {
            frames->addSpriteFramesWithFile(plistFile, texture);
        } else {
            frames->addSpriteFramesWithFile(plistFile);
        }
    }
    if (!data) return;
    for (const std::string& sheet : data->spriteSheets)
        if (!frames->isSpriteFramesWithFileLoaded(sheet)) frames->addSpriteFramesWithFile(sheet);
}

void ArmatureDataManager::registerData(const std::string& configFile, std::shared_ptr<ArmatureData> data) {
    // Comes first because the next line moves data away. A later file with the same armature name
    // replaces the entry, while armatures already built keep the data they share.
    nameOfFile_[configFile] = data->name;
    armatures_[data->name] = std::move(data);
}

bool ArmatureDataManager::addArmatureFileInfo(const std::string& configFile) {
    return addArmatureFileInfo("", "", configFile);
}

bool ArmatureDataManager::addArmatureFileInfo(const std::string& imageFile, const std::string& plistFile,
                                              const std::string& configFile) {
    Texture2D* texture = imageFile.empty() ? nullptr : TextureCache::getInstance()->addImage(imageFile);
    std::shared_ptr<ArmatureData> data = readConfig(configFile);
    // The sheets come first: the data is only worth having with its pictures.
    loadSheets(plistFile, texture, data.get());
    if (!data) return false;
    registerData(configFile, std::move(data));
    return true;
}

void ArmatureDataManager::addArmatureFileInfoAsync(const std::string& configFile, LoadCallback callback) {
    addArmatureFileInfoAsync("", "", configFile, std::move(callback));
}

void ArmatureDataManager::addArmatureFileInfoAsync(const std::string& imageFile, const std::string& plistFile,
                                                   const std::string& configFile, LoadCallback callback) {
    auto request = std::make_shared<Request>();
    request->configFile = configFile;
    request->imageFile = imageFile;
    request->plistFile = plistFile;
    request->callback = std::move(callback);
    // Queued before the image load starts, so a callback that comes at once finds the request in
    // place.
    requests_.push_back(request);
    ++batchTotal_;

    if (imageFile.empty()) {
        request->textureReady = true;
    } else {
        TextureCache::getInstance()->addImageAsync(imageFile, [this, request](Texture2D* texture) {
            request->texture = texture;
            request->textureReady = true;
            completeReady();
        });
    }
    {
        std::lock_guard<std::mutex> lock(jobMutex_);
        jobs_.push_back(request);
        if (!worker_.joinable()) worker_ = std::thread(&ArmatureDataManager::workerLoop, this);
    }
    jobCv_.notify_one();
}

void ArmatureDataManager::workerLoop() {
    for (;;) {
        std::shared_ptr<Request> request;
        {
            std::unique_lock<std::mutex> lock(jobMutex_);
            jobCv_.wait(lock, [this] { return quit_ || !jobs_.empty(); });
            if (quit_) return;
            request = jobs_.front();
            jobs_.pop_front();
            // Set under the same lock as the pop; otherwise waitForAsyncLoads could see an empty
            // queue while a file is still being read.
            busy_ = true;
        }
        // Read outside the lock, so adding a request does not have to wait for the file.
        std::shared_ptr<ArmatureData> data = readConfig(request->configFile);
        Director::getInstance()->getScheduler()->performFunctionInMainThread([this, request, data] {
            request->data = data;
            request->dataReady = true;
            completeReady();
        });
        {
            std::lock_guard<std::mutex> lock(jobMutex_);
            busy_ = false;
        }
        idleCv_.notify_all();
    }
}

void ArmatureDataManager::completeReady() {
    // Finishes strictly in the order of asking: a ready request waits behind an unfinished one. A
    // request whose file could not be used still counts and calls back.
    while (!requests_.empty() && requests_.front()->dataReady && requests_.front()->textureReady) {
        std::shared_ptr<Request> request = requests_.front();
        requests_.pop_front();
        loadSheets(request->plistFile, request->texture, request->data.get());
        if (request->data) registerData(request->configFile, request->data);
        ++batchDone_;
        const float progress = static_cast<float>(batchDone_) / static_cast<float>(batchTotal_);
        // Reset before the callback, so a load requested there begins a new batch. Four requests
        // queued together report 0.25, 0.5, 0.75 and 1.
        if (requests_.empty()) batchDone_ = batchTotal_ = 0;
        if (request->callback) request->callback(progress);
    }
}

// Waits for reading and parsing only. Each result is handed to the scheduler before busy_ is
// cleared, but it is registered only when the main thread runs that function, and textures are not
// waited for.
void ArmatureDataManager::waitForAsyncLoads() {
    std::unique_lock<std::mutex> lock(jobMutex_);
    idleCv_.wait(lock, [this] { return jobs_.empty() && !busy_; });
}

std::shared_ptr<const ArmatureData> ArmatureDataManager::getArmatureData(const std::string& name) const {
    auto it = armatures_.find(name);
    return it == armatures_.end() ? nullptr : it->second;
}

// Armatures in use keep the data alive through their own shared pointers; only the lookup by name
// goes.
void ArmatureDataManager::removeArmatureFileInfo(const std::string& configFile) {
    auto it = nameOfFile_.find(configFile);
    if (it == nameOfFile_.end()) return;
    armatures_.erase(it->second);
    nameOfFile_.erase(it);
}

void ArmatureDataManager::removeAll() {
    armatures_.clear();
    nameOfFile_.clear();
}

}  // namespace engine
