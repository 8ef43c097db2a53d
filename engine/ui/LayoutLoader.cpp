/*
 * Turns a JSON layout into a tree of nodes. load fetches the text, loadFromString parses it and
 * registers the sprite sheets it lists, then buildNode works down from the root object. For each
 * object buildNode makes the node, sets the shared properties, then those that depend on its size,
 * and last adds the children, each built by buildNode in turn. The sheets have to come before the
 * root, because picture names are looked up among the sprite frames while the nodes are being
 * made.
 */
#include "engine/ui/LayoutLoader.h"

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/LayoutNodeBuilders.h"
#include "engine/ui/PageView.h"
#include "engine/ui/Widget.h"

namespace engine {
namespace ui {

namespace {

// Anchor, size and the two cascade flags are touched just when their key is present, so a kind
// keeps what its own creation set. The other properties are written for each node, from the file
// or from a fallback.
void applyCommon(Node* node, const JsonValue& o) {
    node->setName(jsonString(o, "name"));
    node->setTag(jsonInt(o, "tag", Node::kInvalidTag));
    if (jsonMember(o, "anchor")) node->setAnchorPoint(jsonVec2(o, "anchor"));
    // A sprite's size is its picture's.
    if (jsonMember(o, "size") && !dynamic_cast<Sprite*>(node)) node->setContentSize(jsonSize(o, "size"));
    node->setPosition(jsonVec2(o, "position"));
    // "scale" serves as the fallback for either axis: with scale 2 and scaleX 3 the node gets 3
    // across and 2 up.
    const float scale = jsonFloat(o, "scale", 1.f);
    node->setScale(jsonFloat(o, "scaleX", scale), jsonFloat(o, "scaleY", scale));
    node->setRotation(jsonFloat(o, "rotation"));
    node->setVisible(jsonBool(o, "visible", true));
    // Clamped while still an int, since the cast alone would turn 300 into 44.
    node->setOpacity(static_cast<uint8_t>(clampValue(jsonInt(o, "opacity", 255), 0, 255)));
    node->setColor(jsonColor3(o, "color"));
    node->setLocalZOrder(jsonInt(o, "z"));
    if (jsonMember(o, "cascadeColor")) node->setCascadeColorEnabled(jsonBool(o, "cascadeColor"));
    if (jsonMember(o, "cascadeOpacity")) node->setCascadeOpacityEnabled(jsonBool(o, "cascadeOpacity"));
    // The fallback for "touchable" is the widget's present state, so a scroll view, which turns
    // touch on in its init, stays touchable when the key is left out.
    if (auto* w = dynamic_cast<Widget*>(node)) {
        w->setTouchEnabled(jsonBool(o, "touchable", w->isTouchEnabled()));
        w->setEnabled(jsonBool(o, "enabled", true));
        w->setBright(jsonBool(o, "bright", true));
        w->setSwallowTouches(jsonBool(o, "swallowTouches", true));
    }
}

void addChildren(Node* node, const JsonValue& o, const std::string& file) {
    if (const JsonValue* pages = jsonMember(o, "pages"); pages && pages->IsArray()) {
        // Null when the node is not a page view; its pages are then logged and added as ordinary
        // children.
        auto* pageView = dynamic_cast<PageView*>(node);
        for (const JsonValue& p : pages->GetArray()) {
            Node* page = LayoutLoader::buildNode(p, file);
            auto* widget = dynamic_cast<Widget*>(page);
            if (pageView && widget) {
                pageView->addPage(widget);
            } else if (page) {
                logWarning("layout %s: a page that is not a panel, or pages outside a page view",
                           file.c_str());
                node->addChild(page, page->getLocalZOrder());
            }
        }
    }
    if (const JsonValue* children = jsonMember(o, "children"); children && children->IsArray())
        for (const JsonValue& c : children->GetArray())
            if (Node* child = LayoutLoader::buildNode(c, file))
                node->addChild(child, child->getLocalZOrder());
}

}  // namespace

Node* LayoutLoader::buildNode(const JsonValue& o, const std::string& file) {
    if (!o.IsObject()) {
        logWarning("layout %s: a node that is not a JSON object is skipped", file.c_str());
        return nullptr;
    }
    const std::string kind = jsonString(o, "type", "Node");
    Node* node = createLayoutNode(kind, o, file);
    // Null means the kind is not in the builders' table. The plain node made instead still takes
    // the common properties and the children below.
    if (!node) {
        logWarning("layout %s: unknown kind %s (node %s) loaded as a plain node", file.c_str(), kind.c_str(),
                   jsonString(o, "name").c_str());
        node = Node::create();
    }
    // The size set here must be in place before finishLayoutNode, because a scroll view raises its
    // inner size to at least its own.
    applyCommon(node, o);
    finishLayoutNode(node, o);
    addChildren(node, o, file);
    return node;
}

Node* LayoutLoader::loadFromString(const std::string& json, const std::string& nameForLog) {
    rapidjson::Document doc;
    if (!parseJson(json, doc, nameForLog)) return nullptr;
    const JsonValue* root = jsonMember(doc, "root");
    if (!root || !root->IsObject()) {
        logWarning("layout %s has no root node", nameForLog.c_str());
        return nullptr;
    }
    // Layouts may share sheets, so one that is already loaded is not read again. Entries that are
    // not strings are passed over.
    if (const JsonValue* sheets = jsonMember(doc, "spriteSheets"); sheets && sheets->IsArray()) {
        SpriteFrameCache* frames = SpriteFrameCache::getInstance();
        for (const JsonValue& s : sheets->GetArray())
            if (s.IsString() && !frames->isSpriteFramesWithFileLoaded(s.GetString()))
                frames->addSpriteFramesWithFile(s.GetString());
    }
    return buildNode(*root, nameForLog);
}

Node* LayoutLoader::load(const std::string& file) {
    FileUtils* files = FileUtils::getInstance();
    if (!files->isFileExist(file)) {
        logWarning("layout not found: %s", file.c_str());
        return nullptr;
    }
    return loadFromString(files->getStringFromFile(file), file);
}

}  // namespace ui
}  // namespace engine
