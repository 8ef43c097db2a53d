// The content checker's look at what the code names: every entry of the asset manifest.
#include <rapidjson/document.h>

#include "engine/armature/ArmatureData.h"
#include "engine/armature/ArmatureParser.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Json.h"
#include "engine/render/FrameAnimation.h"
#include "game/config/AssetManifest.h"
#include "game/config/ContentChecker.h"

using assets::Entry;
using assets::Kind;

namespace {

// Keeps the slash so that a file name can be appended: "ui/a.plist" gives "ui/". A path without a
// slash gives an empty string, which stands for the root.
std::string directoryOf(const std::string& path) {
    std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// The keys of a layout node that name a picture (a sprite frame or a file).
const char* const kPictureKeys[] = {"image",
                                    "normal",
                                    "pressed",
                                    "disabled",
                                    "charMap",
                                    "background",
                                    "backgroundSelected",
                                    "cross",
                                    "backgroundDisabled",
                                    "crossDisabled",
                                    "backgroundImage"};

// Gathers a node and everything below it into one flat set of names, pictures and files. A value
// that is no object is skipped.
void collectNodes(const engine::JsonValue& node, ContentChecker::LayoutContents& into) {
    if (!node.IsObject()) return;
    into.nodes.insert(engine::jsonString(node, "name"));
    for (const char* key : kPictureKeys) {
        std::string picture = engine::jsonString(node, key);
        if (!picture.empty()) into.pictures.insert(picture);
    }
    // Only particle nodes contribute their "file".
    if (engine::jsonString(node, "type") == "Particle") into.files.insert(engine::jsonString(node, "file"));
    // Child nodes can sit under either key, and both are followed.
    for (const char* key : {"children", "pages"}) {
        const engine::JsonValue* list = engine::jsonMember(node, key);
        if (!list || !list->IsArray()) continue;
        for (const auto& child : list->GetArray()) collectNodes(child, into);
    }
}

// It is enough that one of the armature's animations fires the event.
bool hasEvent(const engine::ArmatureData& data, const std::string& name) {
    for (const auto& animation : data.animations)
        for (const auto& event : animation.events)
            if (event.name == name) return true;
    return false;
}

}  // namespace

// Runs after the data checks, so an asset that both the data and the code need stays recorded
// under its user in the data.
void ContentChecker::checkManifest() {
    for (const Entry* entry : assets::registered()) checkEntry(*entry);
}

// Records a gap under the kind of entry that names it, unless the same name is already recorded.
void ContentChecker::lack(const std::string& what, const Entry& entry) {
    missing_.emplace(what, std::string("the code, as a ") + assets::kindName(entry.kind()));
}

// Sends each entry to the check for its kind. Pictures and sounds must exist under their exact
// path; layouts, sheets, particles and armatures are also opened, to check what they refer to in
// turn.
void ContentChecker::checkEntry(const Entry& entry) {
    switch (entry.kind()) {
        case Kind::Picture:
        case Kind::Sound:
            for (const auto& name : entry.names())
                if (!files_.count(name)) lack(name, entry);
            break;
        case Kind::Layout:
            if (!files_.count(entry.name())) lack(entry.name(), entry);
            // Null only when the layout file is absent, which the line above has already recorded.
            if (const LayoutContents* contents = layoutContents(entry.name())) {
                for (const auto& picture : contents->pictures)
                    needPicture(picture, "the layout " + entry.name());
                for (const auto& file : contents->files) needFile(file, "the layout " + entry.name());
            }
            break;
        case Kind::Sheet:
            for (const auto& name : entry.names()) checkSheet(name);
            break;
        case Kind::Particle:
            for (const auto& name : entry.names()) checkParticle(name);
            break;
        case Kind::Frame:
            for (const auto& name : entry.names()) checkFrame(entry, name);
            break;
        case Kind::LayoutNode:
            checkLayoutNode(entry);
            break;
        case Kind::Armature:
            for (const auto& name : entry.names()) {
                const assets::ArmatureFiles files = assets::armatureFiles(name);
                for (const std::string* file : {&files.picture, &files.frames, &files.description})
                    if (!files_.count(*file)) lack(*file, entry);
                // Called for what it reports while parsing; the result stays cached for the bones,
                // animations and events checked by checkArmaturePart.
                armatureData(name);  // its name and pictures
            }
            break;
        case Kind::Bone:
        case Kind::Animation:
        case Kind::FrameEvent:
            checkArmaturePart(entry);
            break;
    }
}

// A frame without an owner may come from any atlas or be a file. One with an owner must be in a
// sheet of that owner, and a single sheet holding it is enough.
void ContentChecker::checkFrame(const Entry& frame, const std::string& name) {
    if (!frame.owner()) {
        if (!frames_.count(name) && !files_.count(name)) lack(name, frame);
        return;
    }
    for (const auto& sheet : frame.owner()->names()) {
        auto found = sheetFrames_.find(sheet);
        if (found != sheetFrames_.end() && found->second.count(name)) return;
    }
    // The owner's pattern is part of the key, so the same frame name lacking under two different
    // owners gives two lines.
    lack(frame.owner()->pattern() + " frame " + name, frame);
}

void ContentChecker::checkSheet(const std::string& plist) {
    if (!files_.count(plist)) {
        missing_.emplace(plist, "the code, as a sprite sheet");
        return;
    }
    engine::ValueMap dict = engine::FileUtils::getInstance()->getValueMapFromFile(plist);
    if (engine::valueForKey(dict, "frames").asValueMap().empty())
        problem(plist + ": a sprite sheet without frames");
    std::string texture =
        engine::valueForKey(engine::valueForKey(dict, "metadata").asValueMap(), "textureFileName").asString();
    // A texture named in the metadata lies beside the sheet. Without that name the sheet's own
    // path is used with .png: "ui/a.plist" needs "ui/a.png".
    texture = texture.empty() ? plist.substr(0, plist.rfind('.')) + ".png" : directoryOf(plist) + texture;
    if (!files_.count(texture)) missing_.emplace(texture, "the sprite sheet " + plist);
}

void ContentChecker::checkParticle(const std::string& plist) {
    if (!files_.count(plist)) {
        missing_.emplace(plist, "the code, as a particle file");
        return;
    }
    engine::ValueMap dict = engine::FileUtils::getInstance()->getValueMapFromFile(plist);
    // The presence of "maxParticles" is what marks the file as a particle file.
    if (engine::valueForKey(dict, "maxParticles").isNull())
        problem(plist + ": a particle file without emitter");
    const std::string texture = engine::valueForKey(dict, "textureFileName").asString();
    // The texture may lie beside the plist, at a path from the root, or be a frame of an atlas. A
    // file that names no texture passes.
    if (texture.empty() || files_.count(directoryOf(plist) + texture) || files_.count(texture) ||
        frames_.count(texture))
        return;
    missing_.emplace(directoryOf(plist) + texture, "the particle file " + plist);
}

// Reads each layout once and keeps the result, so its problems are reported once however many
// nodes are asked for. The pointer stays valid while other layouts are added, since a std::map
// does not move its elements.
const ContentChecker::LayoutContents* ContentChecker::layoutContents(const std::string& file) {
    auto found = layouts_.find(file);
    if (found != layouts_.end()) return &found->second;
    if (!files_.count(file)) return nullptr;  // reported as a missing layout
    // Stored before parsing, so an unreadable layout is remembered with empty contents and is not
    // parsed again.
    LayoutContents& contents = layouts_[file];
    rapidjson::Document document;
    const engine::JsonValue* root = nullptr;
    if (engine::parseJson(engine::FileUtils::getInstance()->getStringFromFile(file), document, file))
        root = document.IsObject() ? engine::jsonMember(document, "root") : nullptr;
    if (!root || !root->IsObject()) {
        problem(file + ": not a layout (no \"root\" node)");
        return &contents;
    }
    collectNodes(*root, contents);
    // The sheet list stands beside "root" in the document, not inside the node tree.
    if (const engine::JsonValue* sheets = engine::jsonMember(document, "spriteSheets");
        sheets && sheets->IsArray())
        for (const auto& sheet : sheets->GetArray())
            if (sheet.IsString()) contents.files.insert(sheet.GetString());
    return &contents;
}

void ContentChecker::checkLayoutNode(const Entry& node) {
    const std::string& layout = node.owner()->name();
    const LayoutContents* contents = layoutContents(layout);
    // An absent layout file is reported as such, without a line for each of its nodes.
    if (!contents) return;
    for (const auto& name : node.names())
        if (!contents->nodes.count(name)) lack(layout + " node " + name, node);
}

// Parses an armature's description once, checks its name and pictures, and keeps it. Later calls
// return the stored result, including null for one that could not be read.
const engine::ArmatureData* ContentChecker::armatureData(const std::string& stem) {
    auto found = armatures_.find(stem);
    if (found != armatures_.end()) return found->second.get();
    // A reference to the new slot, which holds null until parsing succeeds; the early returns
    // leave it so, and the failure is not reported twice.
    std::shared_ptr<engine::ArmatureData>& data = armatures_[stem];
    const std::string file = assets::armatureFiles(stem).description;
    if (!files_.count(file)) return nullptr;  // reported as a missing armature
    auto parsed = std::make_shared<engine::ArmatureData>();
    if (!engine::parseArmatureData(engine::FileUtils::getInstance()->getStringFromFile(file), file,
                                   *parsed)) {
        problem(file + ": not an armature");
        return nullptr;
    }
    // A different name is reported, but the data is still kept so that its bones and animations
    // can be checked.
    if (parsed->name != assets::armatureName(stem))
        problem(file + ": registers the armature \"" + parsed->name + "\", the code creates \"" +
                assets::armatureName(stem) + "\"");
    checkArmaturePictures(file, *parsed);
    data = std::move(parsed);
    return data.get();
}

void ContentChecker::checkArmaturePictures(const std::string& file, const engine::ArmatureData& data) {
    const std::string user = "the armature " + file;
    for (const auto& sheet : data.spriteSheets) needFile(sheet, user);
    for (const auto& bone : data.bones) {
        const engine::DisplayData& display = bone.display;
        if (display.kind == engine::DisplayData::Kind::Image) needPicture(display.image, user);
        if (display.kind != engine::DisplayData::Kind::Frames) continue;
        // Both ends are included: frames 1 to 3 ask for three pictures. The wide counter lets the
        // loop end even when the last frame is the largest int.
        for (long long i = display.firstFrame; i <= display.lastFrame; ++i)
            needPicture(engine::frameNameForIndex(display.image, static_cast<int>(i)), user);
    }
}

// The owner can stand for several armatures, and each of them that can be read must have the part.
void ContentChecker::checkArmaturePart(const Entry& part) {
    for (const auto& stem : part.owner()->names()) {
        const engine::ArmatureData* data = armatureData(stem);
        if (!data) continue;
        const std::string file = assets::armatureFiles(stem).description;
        // A negative boneIndex means the armature has no bone of that name.
        if (part.kind() == Kind::Bone && data->boneIndex(part.name()) < 0)
            lack(file + " bone " + part.name(), part);
        if (part.kind() == Kind::FrameEvent && !hasEvent(*data, part.name()))
            lack(file + " frame event " + part.name(), part);
        if (part.kind() != Kind::Animation) continue;
        for (int index : part.indices().values()) {
            // Animations are named by position from 0, so with three of them index 2 passes and 3
            // is reported.
            if (index < 0 || index >= static_cast<int>(data->animations.size()))
                lack(file + " animation " + std::to_string(index), part);
        }
    }
}
