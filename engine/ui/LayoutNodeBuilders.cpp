/*
 * Makes the node for each layout kind out of its JSON object. createLayoutNode looks the kind up
 * in a table of functions, and the function it finds creates the node and sets what is particular
 * to that kind; the loader sets the shared properties afterwards. Panels, scroll views and page
 * views all go through applyPanel for background and clipping. finishLayoutNode is the second
 * step, to be called once the node has its size. The table is the one thing kept between calls,
 * and it does not change after it is built.
 */
#include "engine/ui/LayoutNodeBuilders.h"

#include <map>

#include "engine/base/Log.h"
#include "engine/particles/ParticleCache.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/PageView.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAtlas.h"

namespace engine {
namespace ui {

namespace {

using Builder = Node* (*)(const JsonValue& o, const std::string& file);

// Reads nothing from the object; the parameters are there to fit the Builder signature.
Node* buildNode(const JsonValue&, const std::string&) {
    return Node::create();
}

Node* buildSprite(const JsonValue& o, const std::string&) {
    Sprite* sprite = Sprite::create();
    const std::string picture = jsonString(o, "image");
    // The result is not needed: a missing picture is logged by the lookup and the sprite stays as
    // it was created. With an empty name the lookup is skipped altogether.
    if (!picture.empty()) loadPicture(sprite, picture);
    sprite->setFlippedX(jsonBool(o, "flipX"));
    sprite->setFlippedY(jsonBool(o, "flipY"));
    if (jsonBool(o, "additive")) sprite->setBlendFunc(BlendFunc::additive());
    return sprite;
}

Node* buildImageView(const JsonValue& o, const std::string&) {
    ImageView* view = ImageView::create();
    view->setCapInsets(jsonRect(o, "capInsets"));
    view->loadTexture(jsonString(o, "image"));
    return view;
}

// A title comes in two forms. A plain string, as in "title": "Play", sets the text and leaves the
// button's own font, size and colour alone. An object writes all four, so one without "fontSize"
// gets 24.
void applyTitle(Button* button, const JsonValue& o) {
    const JsonValue* title = jsonMember(o, "title");
    if (!title) return;
    if (title->IsString()) {
        button->setTitleText(title->GetString());
        return;
    }
    button->setTitleFontName(jsonString(*title, "font"));
    button->setTitleFontSize(jsonFloat(*title, "fontSize", 24.f));
    button->setTitleColor(jsonColor3(*title, "color"));
    button->setTitleText(jsonString(*title, "text"));
}

Node* buildButton(const JsonValue& o, const std::string&) {
    Button* button = Button::create();
    button->setCapInsets(jsonRect(o, "capInsets"));
    button->loadTextures(jsonString(o, "normal"), jsonString(o, "pressed"), jsonString(o, "disabled"));
    button->setPressedActionEnabled(jsonBool(o, "pressedZoom"));
    applyTitle(button, o);
    return button;
}

// A word other than "center" or "right" means left, so a misspelt value is not reported.
TextHAlignment hAlignOf(const std::string& s) {
    return s == "center" ? TextHAlignment::Center
                         : (s == "right" ? TextHAlignment::Right : TextHAlignment::Left);
}

// As above, with top as the answer for a word it does not know.
TextVAlignment vAlignOf(const std::string& s) {
    return s == "center" ? TextVAlignment::Center
                         : (s == "bottom" ? TextVAlignment::Bottom : TextVAlignment::Top);
}

Node* buildText(const JsonValue& o, const std::string&) {
    Text* text = Text::create();
    text->setFontName(jsonString(o, "font"));
    text->setFontSize(jsonFloat(o, "fontSize", 24.f));
    text->setTextColor(jsonColor4(o, "textColor", Color4B(255, 255, 255, 255)));
    text->setTextHorizontalAlignment(hAlignOf(jsonString(o, "hAlign")));
    text->setTextVerticalAlignment(vAlignOf(jsonString(o, "vAlign")));
    // The key alone switches the effect on: an empty object gives a black outline of size 1.
    if (const JsonValue* outline = jsonMember(o, "outline"))
        text->enableOutline(jsonColor4(*outline, "color", Color4B(0, 0, 0, 255)),
                            jsonInt(*outline, "size", 1));
    // An empty object gives a black shadow at opacity 160, offset 2 to the right and 2 down.
    if (const JsonValue* shadow = jsonMember(o, "shadow"))
        text->enableShadow(jsonColor4(*shadow, "color", Color4B(0, 0, 0, 160)),
                           jsonVec2(*shadow, "offset", {2, -2}));
    text->setString(jsonString(o, "text"));
    return text;
}

Node* buildTextAtlas(const JsonValue& o, const std::string&) {
    TextAtlas* atlas = TextAtlas::create();
    // Just the first byte of "startChar" counts. The check for an empty string keeps '0' as the
    // start where start[0] would give a null character.
    const std::string start = jsonString(o, "startChar", "0");
    atlas->setProperty(jsonString(o, "text"), jsonString(o, "charMap"), jsonInt(o, "itemWidth"),
                       jsonInt(o, "itemHeight"), start.empty() ? '0' : start[0]);
    return atlas;
}

Node* buildLoadingBar(const JsonValue& o, const std::string&) {
    LoadingBar* bar = LoadingBar::create();
    bar->loadTexture(jsonString(o, "image"));
    bar->setDirection(jsonString(o, "direction") == "right" ? LoadingBar::Direction::Right
                                                            : LoadingBar::Direction::Left);
    // A bar with no "percent" is shown full.
    bar->setPercent(jsonFloat(o, "percent", 100.f));
    return bar;
}

Node* buildCheckBox(const JsonValue& o, const std::string&) {
    CheckBox* box = CheckBox::create();
    // The order of the arguments is what matters here: normal box, selected box, cross, then the
    // disabled box and the disabled cross.
    box->loadTextures(jsonString(o, "background"), jsonString(o, "backgroundSelected"),
                      jsonString(o, "cross"), jsonString(o, "backgroundDisabled"),
                      jsonString(o, "crossDisabled"));
    box->setSelected(jsonBool(o, "selected"));
    return box;
}

// Takes the base type so that scroll views and page views, which are Layouts too, read the same
// keys as a plain panel.
void applyPanel(Layout* panel, const JsonValue& o) {
    // The fill is set up just when a colour is given; "backgroundOpacity" without
    // "backgroundColor" has no effect.
    if (jsonMember(o, "backgroundColor"))
        panel->setBackgroundColor(
            jsonColor3(o, "backgroundColor"),
            static_cast<uint8_t>(clampValue(jsonInt(o, "backgroundOpacity", 255), 0, 255)));
    const std::string image = jsonString(o, "backgroundImage");
    // Cap insets belong to the background picture, so they are read together with it and ignored
    // when there is none.
    if (!image.empty()) {
        panel->setBackgroundImage(image);
        panel->setBackgroundImageCapInsets(jsonRect(o, "capInsets"));
    }
    // Falls back to the panel's current setting: a plain panel starts unclipped, while
    // ScrollView::init has already turned clipping on, and a layout without the key must not undo
    // that.
    panel->setClippingEnabled(jsonBool(o, "clipping", panel->isClippingEnabled()));
}

Node* buildLayout(const JsonValue& o, const std::string&) {
    Layout* panel = Layout::create();
    applyPanel(panel, o);
    return panel;
}

Node* buildScrollView(const JsonValue& o, const std::string&) {
    ScrollView* view = ScrollView::create();
    applyPanel(view, o);
    const std::string dir = jsonString(o, "direction", "vertical");
    // Both a missing direction and an unknown word end up as vertical.
    view->setDirection(dir == "horizontal"
                           ? ScrollView::Direction::Horizontal
                           : (dir == "both" ? ScrollView::Direction::Both : ScrollView::Direction::Vertical));
    view->setBounceEnabled(jsonBool(o, "bounce", true));
    view->setInertiaScrollEnabled(jsonBool(o, "inertia", true));
    return view;
}

// Reads no direction, bounce or inertia: PageView::init picks horizontal without inertia, and the
// page turning measures along x, so a layout does not get to change them.
Node* buildPageView(const JsonValue& o, const std::string&) {
    PageView* view = PageView::create();
    applyPanel(view, o);
    return view;
}

Node* buildParticle(const JsonValue& o, const std::string& file) {
    const std::string plist = jsonString(o, "file");
    if (ParticleSystem* ps = ParticleCache::getInstance()->create(plist)) {
        const std::string type = jsonString(o, "positionType");
        // With none of these three words the particle system keeps the position type it was
        // created with.
        if (type == "free") ps->setPositionType(ParticlePositionType::Free);
        if (type == "relative") ps->setPositionType(ParticlePositionType::Relative);
        if (type == "grouped") ps->setPositionType(ParticlePositionType::Grouped);
        return ps;
    }
    logWarning("layout %s: particle %s left out", file.c_str(), plist.c_str());
    // A plain node rather than null, so the loader does not take "Particle" for an unknown kind,
    // and the name, position and children from the file still have a node to go to.
    return Node::create();
}

// The table is built on the first call, so it does not depend on the order in which static objects
// of different files are initialised. A new kind needs a builder and a row here; two names may
// share one builder, as "Layout" and "Panel" do.
const std::map<std::string, Builder>& builders() {
    static const std::map<std::string, Builder> table = {
        {"Node", buildNode},
        {"Sprite", buildSprite},
        {"ImageView", buildImageView},
        {"Button", buildButton},
        {"Text", buildText},
        {"TextAtlas", buildTextAtlas},
        {"LoadingBar", buildLoadingBar},
        {"CheckBox", buildCheckBox},
        {"Layout", buildLayout},
        {"Panel", buildLayout},
        {"ScrollView", buildScrollView},
        {"PageView", buildPageView},
        {"Particle", buildParticle},
    };
    return table;
}

}  // namespace

// Names must match exactly, case included: "button" is not found. Null is how the loader learns
// that the kind is unknown.
Node* createLayoutNode(const std::string& kind, const JsonValue& object, const std::string& file) {
    auto it = builders().find(kind);
    return it == builders().end() ? nullptr : it->second(object, file);
}

void finishLayoutNode(Node* node, const JsonValue& o) {
    // A page view is a ScrollView as well, but its inner size follows from the number of pages and
    // is worked out in layoutPages, so an "innerSize" in the file is not applied to it.
    if (auto* scroll = dynamic_cast<ScrollView*>(node); scroll && !dynamic_cast<PageView*>(node)) {
        if (jsonMember(o, "innerSize")) scroll->setInnerContainerSize(jsonSize(o, "innerSize"));
    }
}

}  // namespace ui
}  // namespace engine
