#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>

#include "engine/base/Ref.h"
#include "engine/render/Texture2D.h"

namespace engine {

// Textures by file, loaded once. Asynchronous loads read and decode on a worker thread and
// complete on the main thread (through the scheduler), in the order they were asked for.
class TextureCache {
public:
    static TextureCache* getInstance();

    // Null (and one log line) when the file is missing or is not a picture.
    Texture2D* addImage(const std::string& path);
    Texture2D* addImage(Image image, const std::string& key);
    void addImageAsync(const std::string& path, std::function<void(Texture2D*)> callback);
    Texture2D* getTextureForKey(const std::string& path) const;
    void removeTexture(Texture2D* texture);
    void removeTextureForKey(const std::string& path);
    void removeAllTextures();
    // Drops the textures nobody but the cache holds.
    void removeUnusedTextures();
    std::size_t getTextureCount() const { return textures_.size(); }
    // Blocks until the worker has no queued file left (tests and shutdown).
    void waitForAsyncLoads();

    ~TextureCache();

private:
    TextureCache() = default;
    std::string keyFor(const std::string& path) const;
    void workerLoop();

    struct Job {
        std::string path;
        std::string key;
    };

    std::map<std::string, RefPtr<Texture2D>> textures_;
    std::map<std::string, std::vector<std::function<void(Texture2D*)>>> waiting_;

    std::thread worker_;
    std::mutex jobMutex_;
    std::condition_variable jobCv_;
    std::condition_variable idleCv_;
    std::deque<Job> jobs_;
    bool busy_ = false;
    bool quit_ = false;
};

}  // namespace engine
