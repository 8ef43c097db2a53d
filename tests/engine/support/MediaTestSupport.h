/*
 * Shared support for tests that load media or inspect drawing. TempResources points the engine's
 * file lookup at a throwaway folder, EngineTest wraps the engine fixture with log and cache
 * handling, and RecordingRenderer stores draw calls instead of drawing them. The solid picture
 * helpers fill the global caches, which EngineTest empties again in TearDown.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/Scheduler.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"
#include "tests/engine/EngineFixture.h"

namespace mediatest {

// A fresh Resources folder for one test; the previous root comes back afterwards.
class TempResources {
public:
    TempResources() {
        char pattern[] = "/tmp/zuna-media-XXXXXX";
        dir_ = ::mkdtemp(pattern);
        // Read before the root is replaced; otherwise the destructor would restore the temporary
        // folder.
        previous_ = engine::FileUtils::getInstance()->getResourceRoot();
        engine::FileUtils::getInstance()->setResourceRoot(dir_);
    }
    ~TempResources() {
        engine::FileUtils::getInstance()->setResourceRoot(previous_);
        std::string cmd = "rm -rf '" + dir_ + "'";
        (void)std::system(cmd.c_str());
    }
    // The full path of a file in the folder, its own folder created.
    std::string prepare(const std::string& relative) const {
        std::string path = dir_ + "/" + relative;
        // The path contains at least the slash added above, so a bare file name works too and
        // yields the folder itself.
        auto slash = path.find_last_of('/');
        std::string mk = "mkdir -p '" + path.substr(0, slash) + "'";
        (void)std::system(mk.c_str());
        return path;
    }
    void write(const std::string& relative, const std::string& content) const {
        // The temporary stream closes at the end of the statement, so the content is written out
        // before the caller loads the file. Writing the same name again replaces the old content.
        std::ofstream(prepare(relative), std::ios::binary) << content;
    }
    const std::string& dir() const { return dir_; }

private:
    std::string dir_;
    std::string previous_;
};

// The engine fixture, with warnings collected afresh and the picture caches emptied after.
class EngineTest : public EngineFixture {
protected:
    // A derived fixture that overrides this calls it first, before it fills the caches or counts
    // warnings.
    void SetUp() override {
        engine::clearLoggedWarnings();
        engine::setLogQuiet(true);
        EngineFixture::SetUp();
    }
    void TearDown() override {
        // The base fixture goes down before the caches are emptied, and quiet logging ends last so
        // that it covers both.
        EngineFixture::TearDown();
        engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
        engine::TextureCache::getInstance()->removeAllTextures();
        engine::setLogQuiet(false);
    }
    // One frame of any length.
    static void longFrame(float seconds) {
        // Fixed stepping is off just for this frame, so that the loop goes by the given seconds.
        // It is on afterwards, whatever it was before.
        director()->setFixedStep(false);
        director()->mainLoop(seconds);
        director()->setFixedStep(true);
    }
};

// Keeps what was drawn.
class RecordingRenderer : public engine::Renderer {
public:
    struct Quad {
        engine::Texture2D* texture;
        engine::Rect source;
        engine::Size size;
        engine::AffineTransform transform;
        engine::Color4B color;
        engine::BlendFunc blend;
    };
    struct Mesh {
        engine::Texture2D* texture;
        std::vector<engine::Vertex> vertices;
        int indexCount;
        engine::BlendFunc blend;
    };
    // Starts the record anew, so the lists describe the latest frame. lastClip is not reset: when
    // clips is 0 it may still hold a request from an earlier frame.
    void beginFrame(const engine::Color4B&) override {
        quads.clear();
        meshes.clear();
        clips = 0;
    }
    void endFrame() override {}
    void drawTexture(engine::Texture2D* texture, const engine::Rect& source, const engine::Size& size,
                     const engine::AffineTransform& transform, const engine::Color4B& color,
                     const engine::BlendFunc& blend, bool, bool) override {
        quads.push_back({texture, source, size, transform, color, blend});
    }
    // Copies the vertices, so the record does not depend on the caller's buffer after the call. Of
    // the indices just the count is kept.
    void drawTriangles(engine::Texture2D* texture, const engine::Vertex* vertices, int vertexCount,
                       const int*, int indexCount, const engine::BlendFunc& blend) override {
        meshes.push_back(
            {texture, std::vector<engine::Vertex>(vertices, vertices + vertexCount), indexCount, blend});
    }
    // Counts pushes, not nesting depth, since popClip takes nothing off.
    void pushClip(const engine::ClipRequest& request) override {
        ++clips;
        lastClip = request;
    }
    void popClip() override {}

    std::vector<Quad> quads;
    std::vector<Mesh> meshes;
    int clips = 0;
    engine::ClipRequest lastClip;
};

// A solid picture registered under `key` in the texture cache.
engine::Texture2D* solidTexture(const std::string& key, int w, int h,
                                engine::Color4B color = {255, 255, 255, 255});
// The same, also registered as a sprite frame named `key`.
engine::SpriteFrame* solidFrame(const std::string& key, int w, int h,
                                engine::Color4B color = {255, 255, 255, 255});

}  // namespace mediatest
