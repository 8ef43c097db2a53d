/*
 * Turns the text of an armature file into an ArmatureData in one pass from parseArmatureData.
 * Bones are read first and reordered parents-first; animations follow, because their tracks refer
 * to bones by final index and their keyframes build on each bone's rest pose. Trouble with the
 * bones rejects the whole file, while smaller faults, such as a bad frame rate or a track for an
 * unknown bone, are logged and replaced or skipped. The result is built in a local object and
 * moved out only on success.
 */
#include "engine/armature/ArmatureParser.h"

#include <algorithm>
#include <map>

#include "engine/base/Log.h"
#include "engine/platform/Json.h"

namespace engine {

namespace {

// Cuts at the first dot after the last slash, so "ui/hero.v2.ExportJson" gives "hero".
std::string stemOf(const std::string& path) {
    auto slash = path.find_last_of('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    auto dot = name.find('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

// Keeps the trailing slash, so the result can be put straight in front of a relative name:
// "ui/hero.ExportJson" gives "ui/", and a bare file name gives an empty prefix.
std::string folderOf(const std::string& path) {
    auto slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// Names are matched exactly, case included; an unknown one falls back to linear instead of failing
// the file.
KeyframeEasing easingOf(const std::string& name) {
    static const std::map<std::string, KeyframeEasing> names = {{"linear", KeyframeEasing::Linear},
                                                                {"step", KeyframeEasing::Step},
                                                                {"easeIn", KeyframeEasing::EaseIn},
                                                                {"easeOut", KeyframeEasing::EaseOut},
                                                                {"easeInOut", KeyframeEasing::EaseInOut}};
    auto it = names.find(name);
    return it == names.end() ? KeyframeEasing::Linear : it->second;
}

BonePose restPoseOf(const JsonValue& bone) {
    BonePose p;
    p.position = Vec2(jsonFloat(bone, "x"), jsonFloat(bone, "y"));
    p.rotation = jsonFloat(bone, "rotation");
    // The uniform scale is only the default for each axis: scale 2 with scaleX 3 gives 3 across
    // and 2 up.
    const float scale = jsonFloat(bone, "scale", 1.f);
    p.scaleX = jsonFloat(bone, "scaleX", scale);
    p.scaleY = jsonFloat(bone, "scaleY", scale);
    p.opacity = clampValue(jsonFloat(bone, "opacity", 255.f), 0.f, 255.f);
    return p;
}

// Frames a second beyond any animation's: a higher rate is a broken file.
constexpr float kMostFrameRate = 1000.f;

// More frames than any display animation has: a longer range is a broken file, which would stall
// the game while it looked up every name.
constexpr int kMostDisplayFrames = 1000;

// Shortens an over-long frame range in place, keeping its start: 1 to 5000 becomes 1 to 1000,
// while 1 to 1000 passes unchanged. The difference is taken in long long because the two ends come
// from the file and could overflow an int. A range that ends before it starts passes through
// untouched.
void limitFrames(BoneData& bone, const std::string& file) {
    DisplayData& d = bone.display;
    if (d.kind != DisplayData::Kind::Frames ||
        static_cast<long long>(d.lastFrame) - d.firstFrame < kMostDisplayFrames)
        return;
    logWarning("armature %s: bone %s shows frames %d to %d; only the first %d are kept", file.c_str(),
               bone.name.c_str(), d.firstFrame, d.lastFrame, kMostDisplayFrames);
    d.lastFrame = d.firstFrame + kMostDisplayFrames - 1;
}

// Accepts a plain string as shorthand for an image with the default anchor and offset, or an
// object for the full form. A value of another type counts as no display.
DisplayData displayOf(const JsonValue& bone) {
    DisplayData d;
    const JsonValue* v = jsonMember(bone, "display");
    if (!v) return d;
    if (v->IsString()) {
        d.kind = DisplayData::Kind::Image;
        d.image = v->GetString();
        return d;
    }
    if (!v->IsObject()) return d;
    d.anchor = jsonVec2(*v, "anchor", d.anchor);
    d.offset = jsonVec2(*v, "offset");
    // "frames" wins when an object has both it and "image".
    if (jsonMember(*v, "frames")) {
        d.kind = DisplayData::Kind::Frames;
        d.image = jsonString(*v, "frames");
        d.firstFrame = jsonInt(*v, "first", 1);
        // Without "last" the range is the single frame "first".
        d.lastFrame = jsonInt(*v, "last", d.firstFrame);
        d.frameDelay = jsonFloat(*v, "delay", d.frameDelay);
    } else if (jsonMember(*v, "image")) {
        d.kind = DisplayData::Kind::Image;
        d.image = jsonString(*v, "image");
    }
    return d;
}

// The keyframe's offsets on top of the bone's rest pose.
Keyframe keyframeOf(const JsonValue& k, const BonePose& rest) {
    // Position and rotation add to the rest pose and scale multiplies it: a rest x of 10 with a
    // key x of 5 gives 15, and a rest scale of 2 with a key scale of 0.5 gives 1. Opacity is the
    // exception: a key's value replaces the rest opacity, which only fills in when the key has
    // none.
    Keyframe out;
    out.frame = jsonFloat(k, "frame");
    out.pose.position = rest.position + Vec2(jsonFloat(k, "x"), jsonFloat(k, "y"));
    out.pose.rotation = rest.rotation + jsonFloat(k, "rotation");
    const float scale = jsonFloat(k, "scale", 1.f);
    out.pose.scaleX = rest.scaleX * jsonFloat(k, "scaleX", scale);
    out.pose.scaleY = rest.scaleY * jsonFloat(k, "scaleY", scale);
    out.pose.opacity = clampValue(jsonFloat(k, "opacity", rest.opacity), 0.f, 255.f);
    out.easing = easingOf(jsonString(k, "easing", "linear"));
    return out;
}

// Orders bones so that every parent comes before its children; false on an unknown parent or
// a cycle.
bool orderBones(std::vector<BoneData>& bones, const std::vector<std::string>& parents,
                const std::string& file) {
    // The lookup by name relies on parseBones having refused repeated names. It is filled before
    // any parent is resolved, so a child may be listed before its parent.
    std::map<std::string, int> index;
    for (std::size_t i = 0; i < bones.size(); ++i) index[bones[i].name] = static_cast<int>(i);
    std::vector<int> parentOf(bones.size(), -1);
    for (std::size_t i = 0; i < bones.size(); ++i) {
        if (parents[i].empty()) continue;
        auto it = index.find(parents[i]);
        if (it == index.end()) {
            logWarning("armature %s: bone %s has an unknown parent %s", file.c_str(), bones[i].name.c_str(),
                       parents[i].c_str());
            return false;
        }
        parentOf[i] = it->second;
    }
    std::vector<int> order;
    std::vector<int> state(bones.size(), 0);  // 0 new, 1 on the path, 2 placed
    for (std::size_t start = 0; start < bones.size(); ++start) {
        std::vector<int> path;
        // Climbs from the bone towards its root, stopping early at an ancestor that is already
        // placed. Meeting a bone marked 1 means the climb has returned to its own path, since
        // earlier paths were all marked 2; a bone that is its own parent is caught the same way.
        for (int b = static_cast<int>(start); b >= 0 && state[b] != 2; b = parentOf[b]) {
            if (state[b] == 1) {
                logWarning("armature %s: the parents of bone %s form a cycle", file.c_str(),
                           bones[b].name.c_str());
                return false;
            }
            state[b] = 1;
            path.push_back(b);
        }
        // The path runs from child to root, so it is placed backwards. For hand, arm, body listed
        // in that order, each the child of the next, the order becomes body, arm, hand.
        for (auto it = path.rbegin(); it != path.rend(); ++it) {
            state[*it] = 2;
            order.push_back(*it);
        }
    }
    // Parent indices still refer to the file's order, so they are translated through this
    // old-to-new table. In the example above hand moves from 0 to 2 and its parent index changes
    // from 1 to 1, arm's from 2 to 0.
    std::vector<int> newIndex(bones.size());
    for (std::size_t i = 0; i < order.size(); ++i) newIndex[order[i]] = static_cast<int>(i);
    std::vector<BoneData> sorted;
    for (int old : order) {
        sorted.push_back(bones[old]);
        sorted.back().parent = parentOf[old] < 0 ? -1 : newIndex[parentOf[old]];
    }
    bones.swap(sorted);
    return true;
}

bool parseBones(const JsonValue& root, ArmatureData& out, const std::string& file) {
    const JsonValue* bones = jsonMember(root, "bones");
    if (!bones || !bones->IsArray() || bones->Empty()) {
        logWarning("armature %s has no bones", file.c_str());
        return false;
    }
    std::vector<std::string> parents;
    for (const JsonValue& b : bones->GetArray()) {
        BoneData bone;
        bone.name = jsonString(b, "name");
        // Tracks and parents refer to bones by name, so each name must be present and unique.
        // Looking in the bones read so far is enough to find a repeat.
        if (bone.name.empty() || out.boneIndex(bone.name) >= 0) {
            logWarning("armature %s: a bone without a name or with a repeated one (%s)", file.c_str(),
                       bone.name.c_str());
            return false;
        }
        bone.z = jsonInt(b, "z");
        bone.rest = restPoseOf(b);
        bone.display = displayOf(b);
        limitFrames(bone, file);
        out.bones.push_back(bone);
        // Grows in step with out.bones, so that entry i is the parent name of bone i when
        // orderBones pairs them.
        parents.push_back(jsonString(b, "parent"));
    }
    return orderBones(out.bones, parents, file);
}

// Must run after parseBones, since the indices stored in tracks would be wrong if the bones were
// reordered later. A file without animations is still a usable armature.
void parseAnimations(const JsonValue& root, ArmatureData& out, const std::string& file) {
    const JsonValue* animations = jsonMember(root, "animations");
    if (!animations || !animations->IsArray()) return;
    for (const JsonValue& a : animations->GetArray()) {
        ArmatureAnimationData anim;
        anim.name = jsonString(a, "name");
        anim.duration = std::max(0.f, jsonFloat(a, "duration"));
        anim.loop = jsonBool(a, "loop", true);
        if (const JsonValue* tracks = jsonMember(a, "tracks"); tracks && tracks->IsObject()) {
            for (const auto& member : tracks->GetObject()) {
                const std::string boneName = member.name.GetString();
                const int bone = out.boneIndex(boneName);
                // A track with no keyframes, or one that is not an array, is dropped here too, so
                // every stored track has at least one keyframe.
                if (bone < 0 || !member.value.IsArray() || member.value.Empty()) {
                    logWarning("armature %s, animation %s: track of an unknown bone %s skipped", file.c_str(),
                               anim.name.c_str(), boneName.c_str());
                    continue;
                }
                BoneTrack track;
                track.bone = bone;
                for (const JsonValue& k : member.value.GetArray())
                    track.keyframes.push_back(keyframeOf(k, out.bones[static_cast<std::size_t>(bone)].rest));
                // Keyframes may be listed in any order in the file; those sharing a frame keep
                // their file order.
                std::stable_sort(track.keyframes.begin(), track.keyframes.end(),
                                 [](const Keyframe& x, const Keyframe& y) { return x.frame < y.frame; });
                anim.tracks.push_back(std::move(track));
            }
        }
        if (const JsonValue* events = jsonMember(a, "events"); events && events->IsArray()) {
            for (const JsonValue& e : events->GetArray())
                anim.events.push_back({jsonFloat(e, "frame"), jsonString(e, "name")});
            // Events on the same frame likewise stay in file order.
            std::stable_sort(
                anim.events.begin(), anim.events.end(),
                [](const FrameEventData& x, const FrameEventData& y) { return x.frame < y.frame; });
        }
        out.animations.push_back(std::move(anim));
    }
}

}  // namespace

bool parseArmatureData(const std::string& text, const std::string& fileName, ArmatureData& out) {
    rapidjson::Document doc;
    if (!parseJson(text, doc, fileName)) return false;
    if (!doc.IsObject()) {
        logWarning("armature %s is not a JSON object", fileName.c_str());
        return false;
    }
    ArmatureData data;
    data.name = jsonString(doc, "name", stemOf(fileName));
    data.frameRate = jsonFloat(doc, "frameRate", 60.f);
    // Written as a negated range test so that a NaN also fails it. A rate of 0 or 1001 falls back
    // to 60, while 1000 is accepted.
    if (!(data.frameRate > 0.f && data.frameRate <= kMostFrameRate)) {
        if (jsonMember(doc, "frameRate"))
            logWarning("armature %s: a frame rate of %g; it plays at 60", fileName.c_str(), data.frameRate);
        data.frameRate = 60.f;
    }
    data.box = jsonRect(doc, "box");
    // Entries that are not strings are ignored.
    if (const JsonValue* sheets = jsonMember(doc, "spriteSheets"); sheets && sheets->IsArray())
        for (const JsonValue& s : sheets->GetArray())
            if (s.IsString()) data.spriteSheets.push_back(folderOf(fileName) + s.GetString());
    if (!parseBones(doc, data, fileName)) return false;
    parseAnimations(doc, data, fileName);
    // Reached only when everything needed was read, so a failed parse leaves the caller's object
    // as it was.
    out = std::move(data);
    return true;
}

}  // namespace engine
