#pragma once

#include <initializer_list>
#include <string>
#include <vector>

// The one list of every asset name the code uses. Each name is a named constant; defining the
// constant registers it, and the content checker (tools/check_content) reads the list and reports
// every file, frame, layout node, bone, animation and frame event that the Resources tree lacks,
// before anyone runs the game.
//
// How to name an asset:
//   1. Put the constant in your folder's catalogue header, `game/<folder>/<Folder>Assets.h`
//      (namespace `<folder>assets`), as an `inline const`, e.g. in game/weapons/WeaponAssets.h:
//
//        inline const assets::Picture kSurroundBall{"ammo/surround/surround_%d.png",
//                                                   assets::Indices::range(1, 3)};
//        inline const assets::Sheet kPhoenixSheet{"animation/FengHuang/FengHuang.plist"};
//        inline const assets::Frame kPhoenixFrame{kPhoenixSheet, "FengHuang_%02d.png",
//                                                 assets::Indices::range(1, 12)};
//        inline const assets::Frame kSparkFrame{"spark_%d.png", {0, 1, 2}};  // in any sheet, or a file
//        inline const assets::Sound kLaserSound{"Music/Music_Laser.ogg"};
//        inline const assets::Particle kLaserSparks{"particla/laser/sparks.plist"};
//        inline const assets::Layout kShopLayout{"ccsRes/ShopLayer.csb"};
//        inline const assets::LayoutNode kShopClose{kShopLayout, "ButtonClose"};
//        inline const assets::LayoutNode kShopSlot{kShopLayout, "ImgSlot%d", assets::Indices::range(1, 4)};
//        // Dragon0.png, Dragon0.plist and Dragon.ExportJson, registered as "Dragon":
//        inline const assets::Armature kDragon{"animation/Dragon/Dragon"};
//        inline const assets::Bone kDragonHead{kDragon, "head"};
//        inline const assets::Animation kDragonMoves{kDragon, {0, 1, 2}};
//        inline const assets::FrameEvent kDragonFire{kDragon, "fire"};
//
//   2. Use the constant, never the literal: `Sprite::create(kSurroundBall.at(n))`,
//      `findNodeByName(root, kShopClose.name())`, `playWithIndex(1)` where kDragonMoves lists 1,
//      `getFramesAnimation(kSparkFrame.prefix(), ...)` for frames named by a prefix.
//      A Picture is a file loaded by its path; a Frame is a sprite frame looked up by name.
//   3. A new catalogue header is picked up by the checker by its file name; nothing else to do.
//
// Patterns: every "%d" or "%0Nd" in a name is the same number; the checker writes the name out for
// each of the entry's indices. A pattern without indices stands for numbers only the data knows
// (a plane type, a bullet picture index): the tables and level files are checked for those.
// Constants are made during static initialisation: read their names from functions only. A global
// may hold a constant's address, never its text (Clang may initialise that global first, whatever
// the order of the includes).
namespace assets {

enum class Kind {
    Picture,     // an image file, by path
    Sheet,       // a frame list (".plist") and its texture
    Frame,       // a sprite frame inside a sheet (of a given sheet, or of any)
    Sound,       // a music or effect file
    Particle,    // a particle ".plist"
    Layout,      // a layout under "ccsRes/"
    LayoutNode,  // a node the code finds by name in a layout
    Armature,    // an armature's picture, frame list and ".ExportJson"
    Bone,        // a bone the code asks an armature for
    Animation,   // animation indices the code plays
    FrameEvent,  // a frame event the code listens for
};

// The numbers a pattern is written out with.
class Indices {
public:
    Indices() = default;
    Indices(std::initializer_list<int> values) : values_(values) {}
    static Indices range(int first, int last);

    const std::vector<int>& values() const { return values_; }
    bool contains(int value) const;

private:
    std::vector<int> values_;
};

// A name or a pattern of names, registered while it lives. Entries are never copied: the
// registry and the entries that belong to one keep its address.
class Entry {
public:
    Entry(const Entry&) = delete;
    Entry& operator=(const Entry&) = delete;
    ~Entry();

    Kind kind() const { return kind_; }
    // The name as written, "%d" and all.
    const std::string& pattern() const { return pattern_; }
    const Indices& indices() const { return indices_; }
    // The sheet of a frame, the layout of a node, the armature of a bone, animation or event; null
    // for the others (and for a frame that may be in any sheet).
    const Entry* owner() const { return owner_; }

    bool isPattern() const { return isPattern_; }
    // The name of an entry that is no pattern.
    const std::string& name() const { return pattern_; }
    const char* c_str() const { return pattern_.c_str(); }
    // The pattern with every "%d" / "%0Nd" written as `index`.
    std::string at(int index) const;
    // The pattern with every conversion replaced by `text` (an index the data gives as text).
    std::string with(const std::string& text) const;
    // The pattern before its first number: the prefix of a frame animation "<prefix>%d.png".
    std::string prefix() const;
    // Every name the entry stands for: the name, or the pattern at each index (none when only
    // the data knows the indices).
    std::vector<std::string> names() const;

protected:
    Entry(Kind kind, const char* pattern, Indices indices, const Entry* owner);

private:
    Kind kind_;
    std::string pattern_;
    Indices indices_;
    const Entry* owner_;
    bool isPattern_;
};

// Every living entry, in the order they were made.
const std::vector<const Entry*>& registered();
// "picture", "layout node", ... for messages.
const char* kindName(Kind kind);

struct Picture : Entry {
    explicit Picture(const char* path, Indices indices = {}) : Entry(Kind::Picture, path, indices, nullptr) {}
};

struct Sheet : Entry {
    explicit Sheet(const char* plist, Indices indices = {}) : Entry(Kind::Sheet, plist, indices, nullptr) {}
};

// A frame of the given sheet, or (without a sheet) of any sheet the game loads or a file of
// that name.
struct Frame : Entry {
    explicit Frame(const char* name, Indices indices = {}) : Entry(Kind::Frame, name, indices, nullptr) {}
    Frame(const Sheet& sheet, const char* name, Indices indices = {})
        : Entry(Kind::Frame, name, indices, &sheet) {}
};

struct Sound : Entry {
    explicit Sound(const char* path, Indices indices = {}) : Entry(Kind::Sound, path, indices, nullptr) {}
};

struct Particle : Entry {
    explicit Particle(const char* plist, Indices indices = {})
        : Entry(Kind::Particle, plist, indices, nullptr) {}
};

struct Layout : Entry {
    explicit Layout(const char* file) : Entry(Kind::Layout, file, {}, nullptr) {}
};

struct LayoutNode : Entry {
    LayoutNode(const Layout& layout, const char* name, Indices indices = {})
        : Entry(Kind::LayoutNode, name, indices, &layout) {}
};

// The files of an armature whose path stem is given.
struct ArmatureFiles {
    std::string picture;      // stem + "0.png"
    std::string frames;       // stem + "0.plist"
    std::string description;  // stem + ".ExportJson"
};
ArmatureFiles armatureFiles(const std::string& stem);
// The name an armature is registered under: the last part of its stem.
std::string armatureName(const std::string& stem);

// An armature by the path stem of its files; a pattern of stems for a family of armatures.
struct Armature : Entry {
    explicit Armature(const char* stem, Indices indices = {})
        : Entry(Kind::Armature, stem, indices, nullptr) {}
    ArmatureFiles files() const { return armatureFiles(name()); }
    std::string armatureName() const { return assets::armatureName(name()); }
    ArmatureFiles filesAt(int index) const { return armatureFiles(at(index)); }
    std::string armatureNameAt(int index) const { return assets::armatureName(at(index)); }
};

// A bone of an armature (of every armature of a family).
struct Bone : Entry {
    Bone(const Armature& armature, const char* name) : Entry(Kind::Bone, name, {}, &armature) {}
};

// The animation indices the code plays on an armature.
struct Animation : Entry {
    Animation(const Armature& armature, Indices indices) : Entry(Kind::Animation, "", indices, &armature) {}
};

struct FrameEvent : Entry {
    FrameEvent(const Armature& armature, const char* name) : Entry(Kind::FrameEvent, name, {}, &armature) {}
};

}  // namespace assets
