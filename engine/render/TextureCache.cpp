/*
 * Keeps one texture per resolved path and loads files either at once or through a single worker
 * thread. The worker takes jobs in order, reads and decodes them, then posts a closure to the
 * scheduler that creates the texture and calls the waiting callbacks. The textures_ and waiting_
 * maps have no lock, so they belong to the main thread; jobMutex_ guards just the queue and the
 * busy_ and quit_ flags.
 */
#include "engine/render/TextureCache.h"

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/Scheduler.h"
#include "engine/platform/FileUtils.h"

namespace engine {

TextureCache* TextureCache::getInstance() {
    static TextureCache cache;
    return &cache;
}

TextureCache::~TextureCache() {
    {
        // Setting quit_ under the lock keeps the worker from missing it between testing its
        // condition and going to sleep. Queued jobs are dropped, but a job already being decoded
        // finishes before join() returns.
        std::lock_guard<std::mutex> lock(jobMutex_);
        quit_ = true;
        jobs_.clear();
    }
    jobCv_.notify_all();
    if (worker_.joinable()) worker_.join();
}

// An unresolved path serves as its own key, so lookups for it stay consistent.
std::string TextureCache::keyFor(const std::string& path) const {
    std::string full = FileUtils::getInstance()->fullPathForFilename(path);
    return full.empty() ? path : full;
}

Texture2D* TextureCache::addImage(const std::string& path) {
    std::string key = keyFor(path);
    auto it = textures_.find(key);
    if (it != textures_.end()) return it->second.get();
    FileUtils* fu = FileUtils::getInstance();
    if (!fu->isFileExist(path)) {
        logWarning("picture not found: %s", path.c_str());
        return nullptr;
    }
    // Only the header is checked here. A file with a good header and damaged pixels is still
    // cached, and shows the magenta substitute once decoded.
    Texture2D* tex = Texture2D::createWithEncodedData(fu->getDataFromFile(path), path);
    if (!tex) {
        logWarning("not a picture: %s", path.c_str());
        return nullptr;
    }
    textures_[key] = tex;
    return tex;
}

// If the key is taken, the cached texture is returned and the given image is discarded.
Texture2D* TextureCache::addImage(Image image, const std::string& key) {
    auto it = textures_.find(key);
    if (it != textures_.end()) return it->second.get();
    Texture2D* tex = Texture2D::createWithImage(std::move(image), key);
    textures_[key] = tex;
    return tex;
}

void TextureCache::addImageAsync(const std::string& path, std::function<void(Texture2D*)> callback) {
    std::string key = keyFor(path);
    auto it = textures_.find(key);
    if (it != textures_.end()) {
        // Still completes on a later frame, like a real asynchronous load.
        Director::getInstance()->getScheduler()->performFunctionInMainThread([tex = it->second, callback] {
            if (callback) callback(tex.get());
        });
        return;
    }
    auto& waiters = waiting_[key];
    waiters.push_back(std::move(callback));
    // Three requests for one file before it completes make one job and three callbacks.
    if (waiters.size() > 1) return;  // already queued
    {
        std::lock_guard<std::mutex> lock(jobMutex_);
        jobs_.push_back({path, key});
        // The thread starts with the first asynchronous request, so purely synchronous use never
        // creates one.
        if (!worker_.joinable()) worker_ = std::thread(&TextureCache::workerLoop, this);
    }
    jobCv_.notify_one();
}

void TextureCache::workerLoop() {
    for (;;) {
        Job job;
        {
            std::unique_lock<std::mutex> lock(jobMutex_);
            jobCv_.wait(lock, [this] { return quit_ || !jobs_.empty(); });
            if (quit_) return;
            job = std::move(jobs_.front());
            jobs_.pop_front();
            // Set under the same lock as the pop, so waitForAsyncLoads() cannot see an empty queue
            // and an idle worker while this job is in hand.
            busy_ = true;
        }
        Bytes data = FileUtils::getInstance()->getDataFromFile(job.path);
        auto image = std::make_shared<Image>();
        bool ok = decodeImage(data.data(), data.size(), *image);
        // Sharing the image lets the closure be copied without copying pixels, and lets its const
        // body still move them out.
        Director::getInstance()->getScheduler()->performFunctionInMainThread([this, job, image, ok] {
            Texture2D* tex = nullptr;
            // A synchronous addImage() may have loaded this key in the meantime. That texture
            // wins, even if the decode here failed.
            auto existing = textures_.find(job.key);
            if (existing != textures_.end()) {
                tex = existing->second.get();
            } else if (ok) {
                tex = Texture2D::createWithImage(std::move(*image), job.path);
                textures_[job.key] = tex;
            } else {
                logWarning("picture not found or unreadable: %s", job.path.c_str());
            }
            // The list is taken out and its entry erased before any callback runs, so a callback
            // may request the same path again without changing the list being walked.
            auto waiters = std::move(waiting_[job.key]);
            waiting_.erase(job.key);
            for (auto& cb : waiters)
                if (cb) cb(tex);
        });
        {
            std::lock_guard<std::mutex> lock(jobMutex_);
            busy_ = false;
        }
        idleCv_.notify_all();
    }
}

// On return the completions have been posted to the scheduler, but their callbacks may not have
// run yet.
void TextureCache::waitForAsyncLoads() {
    std::unique_lock<std::mutex> lock(jobMutex_);
    idleCv_.wait(lock, [this] { return jobs_.empty() && !busy_; });
}

Texture2D* TextureCache::getTextureForKey(const std::string& path) const {
    auto it = textures_.find(keyFor(path));
    return it == textures_.end() ? nullptr : it->second.get();
}

// The map is ordered by key, so finding a texture by pointer means walking it. Erasing drops just
// the cache's own reference; other holders keep the texture.
void TextureCache::removeTexture(Texture2D* texture) {
    for (auto it = textures_.begin(); it != textures_.end(); ++it) {
        if (it->second.get() == texture) {
            textures_.erase(it);
            return;
        }
    }
}

void TextureCache::removeTextureForKey(const std::string& path) {
    auto it = textures_.find(keyFor(path));
    if (it == textures_.end()) return;
    textures_.erase(it);
}

void TextureCache::removeAllTextures() {
    textures_.clear();
}

void TextureCache::removeUnusedTextures() {
    for (auto it = textures_.begin(); it != textures_.end();) {
        // A count of 1 is the map's own reference.
        if (it->second->getReferenceCount() == 1) {
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
