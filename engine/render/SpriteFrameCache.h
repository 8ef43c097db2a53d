#pragma once

#include <map>
#include <set>
#include <string>

#include "engine/render/SpriteFrame.h"

namespace engine {

// Named frames, mostly from atlas property lists ("frames" plus "metadata", the usual packer
// formats 0 to 3).
class SpriteFrameCache {
public:
    static SpriteFrameCache* getInstance();

    // The texture is the plist's "metadata.textureFileName" next to the plist, or the plist's
    // name with ".png". Returns false (and logs) when nothing could be loaded.
    bool addSpriteFramesWithFile(const std::string& plist);
    bool addSpriteFramesWithFile(const std::string& plist, const std::string& textureFile);
    // False, and the sheet left unloaded so that it can be tried again, without a texture.
    bool addSpriteFramesWithFile(const std::string& plist, Texture2D* texture);
    bool isSpriteFramesWithFileLoaded(const std::string& plist) const {
        return loadedFiles_.count(plist) != 0;
    }
    void addSpriteFrame(SpriteFrame* frame, const std::string& name);
    // Null when there is no such frame.
    SpriteFrame* getSpriteFrameByName(const std::string& name) const;
    void removeSpriteFrameByName(const std::string& name);
    void removeSpriteFramesFromFile(const std::string& plist);
    void removeSpriteFrames();
    std::size_t getFrameCount() const { return frames_.size(); }

    ~SpriteFrameCache();

private:
    SpriteFrameCache() = default;

    std::map<std::string, RefPtr<SpriteFrame>> frames_;
    std::map<std::string, std::set<std::string>> framesOfFile_;
    std::set<std::string> loadedFiles_;
};

}  // namespace engine
