// Frame costs of armatures (12 bones, every bone keyed) and particle systems (200 live
// particles each) at 10, 50 and 200 instances: the update of a frame (scheduler, playback or
// emission) and its draw with the software backend. "s_per_instance" divides by the count.

#include <benchmark/benchmark.h>

#include <memory>

#include "SoftwareTarget.h"

#include "engine/armature/Armature.h"
#include "engine/backend/sdl/SdlRenderer.h"
#include "engine/core/Director.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"

using namespace engine;

namespace {

constexpr float kFrame = 1.f / 60.f;

// Returns the texture already cached under the key, if there is one, so repeated scene builds
// share it; w and h are then ignored. Otherwise every byte, alpha included, is set to 200, which
// gives a translucent grey that has to be blended when drawn.
Texture2D* solid(const std::string& key, int w, int h) {
    if (Texture2D* t = TextureCache::getInstance()->getTextureForKey(key)) return t;
    Image img;
    img.width = w;
    img.height = h;
    img.pixels.assign(static_cast<std::size_t>(w) * h * 4, 200);
    return TextureCache::getInstance()->addImage(std::move(img), key);
}

// A body with two arms of five bones each and a head: 12 bones, all animated over 60 frames.
std::shared_ptr<ArmatureData> twelveBones() {
    Texture2D* tex = solid("bench/part.png", 24, 12);
    SpriteFrameCache::getInstance()->addSpriteFrame(SpriteFrame::create(tex, Rect(0, 0, 24, 12)),
                                                    "bench/part.png");
    auto data = std::make_shared<ArmatureData>();
    data->name = "bench";
    // Appends a bone and returns its index, which the caller passes on as the parent of later
    // bones, so a parent comes before its children in the list. The z is the list size before the
    // push: body 0, head 1, then the arm bones 2 to 11.
    auto addBone = [&](const std::string& name, int parent, Vec2 at) {
        BoneData b;
        b.name = name;
        b.parent = parent;
        b.z = static_cast<int>(data->bones.size());
        b.rest.position = at;
        b.display.kind = DisplayData::Kind::Image;
        b.display.image = "bench/part.png";
        data->bones.push_back(b);
        return static_cast<int>(data->bones.size()) - 1;
    };
    const int body = addBone("body", -1, Vec2());
    addBone("head", body, Vec2(0, 20));
    // Each new arm bone becomes the parent of the next, so an arm is a chain five deep and not
    // five children of the body. The names run arm-1 to arm-5 on one side and arm1 to arm5 on the
    // other.
    for (int side : {-1, 1}) {
        int parent = body;
        for (int i = 0; i < 5; ++i)
            parent = addBone("arm" + std::to_string(side * (i + 1)), parent, Vec2(side * 20.f, 0));
    }
    ArmatureAnimationData anim;
    anim.name = "wave";
    anim.duration = 60;
    // Needs the finished bone list: each track refers to its bone by index and copies that bone's
    // rest pose into its keys.
    for (std::size_t b = 0; b < data->bones.size(); ++b) {
        BoneTrack track;
        track.bone = static_cast<int>(b);
        // The rotation goes 0, 20, 0 at frames 0, 30 and 60. The first and last poses are equal,
        // so a repeat starts where the last one ended, and the last key falls on the duration of
        // 60. The exact float comparison works because f is taken from these very literals.
        for (float f : {0.f, 30.f, 60.f}) {
            Keyframe k;
            k.frame = f;
            k.pose = data->bones[b].rest;
            k.pose.rotation = f == 30.f ? 20.f : 0.f;
            k.easing = KeyframeEasing::EaseInOut;
            track.keyframes.push_back(k);
        }
        anim.tracks.push_back(track);
    }
    // Gives the frame event callback installed in buildScene something to be called for, halfway
    // through the animation.
    anim.events.push_back({30.f, "shoot"});
    data->animations.push_back(anim);
    return data;
}

// 200 particles a second, each living exactly one second, settle at 200 alive, which is also the
// cap. A lifeVar other than 0 would make the live count waver and the cost per instance with it.
ParticleConfig twoHundredParticles() {
    ParticleConfig c;
    c.totalParticles = 200;
    c.emissionRate = 200.f;
    c.life = 1.f;
    c.lifeVar = 0.f;
    c.speed = 80.f;
    c.angleVar = 180.f;
    c.startSize = 12.f;
    c.endSize = 2.f;
    c.startSpinVar = 90.f;
    c.endColor = Color4F(1, 0.3f, 0, 0);
    c.gravity = Vec2(0, -40);
    c.blend = BlendFunc::additive();
    c.texture = solid("bench/spark.png", 16, 16);
    c.textureRect = Rect(0, 0, 16, 16);
    return c;
}

// Scatters instances without a random generator, so every run gets the same layout. x stays within
// 40 to 679 and y within 40 to 1239, inside the 720 x 1280 target; i = 7 gives (79, 317).
Vec2 placeOf(int i) {
    return {static_cast<float>((i * 97) % 640 + 40), static_cast<float>((i * 211) % 1200 + 40)};
}

// A scene of n instances, already run long enough for every particle pool to be full.
void buildScene(int n, bool armatures) {
    Director* d = Director::getInstance();
    d->reset();
    d->setFixedStep(true);
    // With no renderer set, the mainLoop calls of the warm-up and of runUpdate have nothing to
    // draw into. runDraw passes its own renderer to drawScene instead.
    d->setRenderer(nullptr);
    Scene* scene = Scene::create();
    // Built once and handed to all armatures of the scene, so the instances share one skeleton and
    // one set of keyframes.
    std::shared_ptr<ArmatureData> data = armatures ? twelveBones() : nullptr;
    const ParticleConfig config = twoHundredParticles();
    for (int i = 0; i < n; ++i) {
        Node* node = nullptr;
        if (armatures) {
            Armature* a = Armature::createWithData(data);
            a->getAnimation()->setFrameEventCallback([](Armature*, const std::string&, int) {});
            // The second argument cycles through 1, 1.25 and 1.5 by i % 3, so that neighbouring
            // armatures are not all played alike.
            a->getAnimation()->playWithIndex(0, 1.f + (i % 3) * 0.25f);
            node = a;
        } else {
            node = ParticleSystem::createWithConfig(config);
        }
        node->setPosition(placeOf(i));
        scene->addChild(node);
    }
    d->runWithScene(scene);
    // 90 frames are 1.5 seconds, longer than the one second a particle lives, so emission and
    // expiry are in balance before anything is timed.
    for (int f = 0; f < 90; ++f) d->mainLoop(kFrame);
}

// The counter multiplies n by the iterations, divides by the elapsed time and inverts the result,
// which leaves time / (n * iterations). With 50 instances, 100 iterations taking 0.5 s print 100u.
void perInstance(benchmark::State& state, int n) {
    // Seconds per instance, printed with an SI prefix (1.2u is 1.2 microseconds).
    state.counters["s_per_instance"] = benchmark::Counter(
        static_cast<double>(n), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// The scene is built and warmed up before the timed loop. Each iteration then moves it on by one
// frame, so animation and emission go on through the whole measurement.
void runUpdate(benchmark::State& state, bool armatures) {
    const int n = static_cast<int>(state.range(0));
    buildScene(n, armatures);
    Director* d = Director::getInstance();
    for (auto _ : state) d->mainLoop(kFrame);
    perInstance(state, n);
    d->reset();
}

// No mainLoop runs between iterations, so each one draws the same still state and the update cost
// stays out of the result.
void runDraw(benchmark::State& state, bool armatures) {
    const int n = static_cast<int>(state.range(0));
    buildScene(n, armatures);
    // Must be declared before the renderer: locals are destroyed in reverse order, so the
    // SdlRenderer goes before the SDL renderer and surface it was built on.
    SoftwareTarget target;
    SdlRenderer renderer(target.renderer, 720, 1280, Size(720, 1280));
    Director* d = Director::getInstance();
    for (auto _ : state) d->drawScene(renderer);
    perInstance(state, n);
    d->reset();
}

void BM_ArmatureUpdate(benchmark::State& state) {
    runUpdate(state, true);
}
void BM_ArmatureDraw(benchmark::State& state) {
    runDraw(state, true);
}
void BM_ParticlesUpdate(benchmark::State& state) {
    runUpdate(state, false);
}
void BM_ParticlesDraw(benchmark::State& state) {
    runDraw(state, false);
}

}  // namespace

BENCHMARK(BM_ArmatureUpdate)->Arg(10)->Arg(50)->Arg(200)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ArmatureDraw)->Arg(10)->Arg(50)->Arg(200)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ParticlesUpdate)->Arg(10)->Arg(50)->Arg(200)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ParticlesDraw)->Arg(10)->Arg(50)->Arg(200)->Unit(benchmark::kMicrosecond);
