/*
 * Checks the layout loader against one JSON document that holds a node of each kind, and checks
 * the name search that the tests rely on. The fixture registers the pictures, writes the document
 * to a temporary folder, loads it and attaches the result to the scene; the tests then look nodes
 * up by name and compare them with their entries in the document. Broken documents are written by
 * their own test, and the search order is tested on a small tree built by hand.
 */
#include <gtest/gtest.h>

#include "engine/particles/ParticleCache.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/NodeSearch.h"
#include "engine/ui/PageView.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAtlas.h"
#include "tests/engine/support/MediaTestSupport.h"

namespace {

using namespace engine::ui;
using engine::Node;
using engine::Size;
using engine::Vec2;

// One of every kind, as a screen would use them.
const char* kEveryKind = R"({
  "format": "zuna-layout", "version": 1,
  "root": {"type": "Layout", "name": "Root", "size": [720, 1280], "children": [
    {"type": "Node", "name": "NodeHolder", "tag": 7, "position": [10, 20], "scale": 2, "rotation": 30,
     "visible": false, "opacity": 128, "color": [80, 80, 80], "z": 3},
    {"type": "Sprite", "name": "SpriteKmIco", "image": "ui/icon.png", "anchor": [0, 1], "flipX": true},
    {"type": "ImageView", "name": "ImgLife1", "image": "ui/icon.png", "scaleX": 0.5, "scaleY": 1.5},
    {"type": "ImageView", "name": "ImgStretched", "image": "ui/panel.png", "size": [300, 90],
     "capInsets": [10, 10, 12, 12]},
    {"type": "Button", "name": "ButtonBack", "tag": 0, "position": [60, 1220],
     "normal": "ui/button.png", "pressed": "ui/button_down.png", "disabled": "ui/button_off.png",
     "title": {"text": "Back", "font": "Arial", "fontSize": 30, "color": [255, 255, 0]}},
    {"type": "Text", "name": "TextBossName", "text": "Iron Man", "font": "Arial", "fontSize": 28,
     "textColor": [134, 23, 15]},
    {"type": "TextAtlas", "name": "AtlasLabelGold", "text": "1234", "charMap": "ui/digits.png",
     "itemWidth": 10, "itemHeight": 20, "startChar": "0"},
    {"type": "LoadingBar", "name": "LoadingBarHp", "image": "ui/bar.png", "percent": 40, "direction": "right"},
    {"type": "CheckBox", "name": "CheckBoxMusic", "background": "ui/box.png", "cross": "ui/cross.png",
     "selected": true},
    {"type": "Panel", "name": "PanelTips", "size": [200, 100], "backgroundColor": [0, 0, 0],
     "backgroundOpacity": 100, "backgroundImage": "ui/panel.png", "clipping": true, "touchable": true},
    {"type": "ScrollView", "name": "ScrollTasks", "size": [640, 400], "innerSize": [640, 1000],
     "children": [{"type": "Button", "name": "ButtonGet", "normal": "ui/button.png", "position": [320, 950]}]},
    {"type": "PageView", "name": "PageViewRole", "size": [720, 600], "pages": [
      {"type": "Layout", "name": "Page1"}, {"type": "Layout", "name": "Page2"}, {"type": "Layout", "name": "Page3"}]},
    {"type": "Particle", "name": "ParticleMF", "file": "fx/none.plist", "position": [5, 5]},
    {"type": "Gizmo", "name": "Odd", "children": [{"type": "Node", "name": "InsideOdd"}]}
  ]}
})";

// Loads the document anew for each test, so a test may change nodes, as the TextAtlas check does,
// without affecting another.
class LayoutLoaderTest : public mediatest::EngineTest {
protected:
    // The pictures are registered before the load, because widgets take their sizes from them. The
    // panel and digits pictures are registered as textures without a sprite frame, the others as
    // both, so both kinds of lookup are exercised. A failed assertion here keeps the test body
    // from running.
    void SetUp() override {
        EngineTest::SetUp();
        // Drops particle data left by earlier tests, so that the missing particle file is really
        // looked for.
        engine::ParticleCache::getInstance()->clear();
        mediatest::solidFrame("ui/icon.png", 30, 30);
        mediatest::solidTexture("ui/panel.png", 40, 40);
        mediatest::solidFrame("ui/button.png", 100, 40);
        mediatest::solidFrame("ui/button_down.png", 100, 40);
        mediatest::solidFrame("ui/button_off.png", 100, 40);
        mediatest::solidTexture("ui/digits.png", 100, 20);
        mediatest::solidFrame("ui/bar.png", 200, 10);
        mediatest::solidFrame("ui/box.png", 40, 40);
        mediatest::solidFrame("ui/cross.png", 20, 20);
        res.write("ccsRes/Every.csb", kEveryKind);
        root = LayoutLoader::load("ccsRes/Every.csb");
        ASSERT_NE(root, nullptr);
        scene()->addChild(root);
    }
    // Reports a missing name, or a node of another type, under the name asked for, and still
    // returns null.
    template <typename T>
    T* find(const std::string& name) {
        T* n = findNodeByName<T>(root, name);
        EXPECT_NE(n, nullptr) << name;
        return n;
    }
    // Constructed before SetUp and destroyed after TearDown, so the folder outlasts the loaded
    // tree's use in the test.
    mediatest::TempResources res;
    Node* root = nullptr;
};

TEST_F(LayoutLoaderTest, CommonPropertiesOfEveryNode) {
    EXPECT_EQ(root->getName(), "Root");
    EXPECT_EQ(root->getContentSize(), Size(720, 1280));
    Node* n = find<Node>("NodeHolder");
    EXPECT_EQ(n->getTag(), 7);
    EXPECT_EQ(n->getPosition(), Vec2(10, 20));
    // The single "scale" of 2 sets both axes; ImgLife1 below sets each axis by its own key.
    EXPECT_FLOAT_EQ(n->getScaleX(), 2.f);
    EXPECT_FLOAT_EQ(n->getScaleY(), 2.f);
    EXPECT_FLOAT_EQ(n->getRotation(), 30.f);
    EXPECT_FALSE(n->isVisible());
    EXPECT_EQ(n->getOpacity(), 128);
    EXPECT_EQ(n->getColor(), engine::Color3B(80, 80, 80));
    EXPECT_EQ(n->getLocalZOrder(), 3);

    auto* sprite = find<engine::Sprite>("SpriteKmIco");
    EXPECT_EQ(sprite->getContentSize(), Size(30, 30));
    EXPECT_EQ(sprite->getAnchorPoint(), Vec2(0, 1));
    EXPECT_TRUE(sprite->isFlippedX());

    auto* life = find<ImageView>("ImgLife1");
    EXPECT_EQ(life->getContentSize(), Size(30, 30));  // the picture's size
    // The entry gives no anchor, so this is the default for an ImageView: its centre.
    EXPECT_EQ(life->getAnchorPoint(), Vec2(0.5f, 0.5f));
    EXPECT_FLOAT_EQ(life->getScaleX(), 0.5f);
    EXPECT_FLOAT_EQ(life->getScaleY(), 1.5f);
    auto* stretched = find<ImageView>("ImgStretched");
    EXPECT_EQ(stretched->getContentSize(), Size(300, 90));  // the given size wins
    EXPECT_EQ(stretched->getPictureNode()->getCapInsets(), engine::Rect(10, 10, 12, 12));
}

TEST_F(LayoutLoaderTest, KindPropertiesOfEveryWidget) {
    auto* back = find<Button>("ButtonBack");
    EXPECT_EQ(back->getTag(), 0);
    // The entry has no "touchable" key: a button takes touches by default.
    EXPECT_TRUE(back->isTouchEnabled());
    // No size is given, so the button takes that of its normal picture, 100 by 40.
    EXPECT_EQ(back->getContentSize(), Size(100, 40));
    EXPECT_EQ(back->getTitleText(), "Back");
    ASSERT_NE(back->getTitleLabel(), nullptr);
    EXPECT_FLOAT_EQ(back->getTitleLabel()->getFontSize(), 30.f);
    // Colours in the document have three parts; the alpha is filled in as 255.
    EXPECT_EQ(back->getTitleLabel()->getTextColor(), engine::Color4B(255, 255, 0, 255));

    auto* name = find<Text>("TextBossName");
    EXPECT_EQ(name->getString(), "Iron Man");
    EXPECT_FLOAT_EQ(name->getFontSize(), 28.f);
    EXPECT_EQ(name->getTextColor(), engine::Color4B(134, 23, 15, 255));
    // The exact width depends on the font, so the test asks just that the text was measured.
    EXPECT_GT(name->getContentSize().width, 0.f);

    auto* gold = find<TextAtlas>("AtlasLabelGold");
    EXPECT_EQ(gold->getString(), "1234");
    // Four characters of 10 by 20 make 40 by 20. After the change to "56" the width must shrink to
    // 2 * 10 = 20.
    EXPECT_EQ(gold->getContentSize(), Size(40, 20));
    gold->setString("56");
    EXPECT_EQ(gold->getContentSize(), Size(20, 20));

    auto* bar = find<LoadingBar>("LoadingBarHp");
    EXPECT_FLOAT_EQ(bar->getPercent(), 40.f);
    EXPECT_EQ(bar->getDirection(), LoadingBar::Direction::Right);

    auto* box = find<CheckBox>("CheckBoxMusic");
    EXPECT_TRUE(box->isSelected());
    // The size comes from the 40 by 40 background, not from the 20 by 20 cross.
    EXPECT_EQ(box->getContentSize(), Size(40, 40));

    auto* panel = find<Layout>("PanelTips");
    EXPECT_TRUE(panel->isClippingEnabled());
    EXPECT_TRUE(panel->isTouchEnabled());
    EXPECT_EQ(panel->getAnchorPoint(), Vec2(0, 0));
    ASSERT_NE(panel->getBackgroundColorNode(), nullptr);
    // The opacity of 100 belongs to the node that paints the background colour.
    EXPECT_EQ(panel->getBackgroundColorNode()->getOpacity(), 100);
    ASSERT_NE(panel->getBackgroundImage(), nullptr);
    // The 40 by 40 picture is stretched to the size of the panel.
    EXPECT_EQ(panel->getBackgroundImage()->getContentSize(), Size(200, 100));

    auto* scroll = find<ScrollView>("ScrollTasks");
    EXPECT_EQ(scroll->getInnerContainerSize(), Size(640, 1000));
    // Clipping is on although the entry does not ask for it.
    EXPECT_TRUE(scroll->isClippingEnabled());
    // Children in the document go into the inner container, so that they move with the scrolling.
    EXPECT_EQ(find<Button>("ButtonGet")->getParent(), scroll->getInnerContainer());
    // The view is 400 high and the content 1000, so showing the top puts the container at 400 -
    // 1000 = -600.
    EXPECT_EQ(scroll->getInnerContainerPosition(), Vec2(0, -600));  // the top in view

    auto* pages = find<PageView>("PageViewRole");
    // Fatal on a mismatch, since the lines below index into the pages.
    ASSERT_EQ(pages->getPageCount(), 3);
    EXPECT_EQ(pages->getPage(1)->getName(), "Page2");
    // The pages give no size of their own and take that of the page view.
    EXPECT_EQ(pages->getPage(1)->getContentSize(), Size(720, 600));
    // Pages stand side by side: index 2 starts at 2 * 720 = 1440.
    EXPECT_EQ(pages->getPage(2)->getPosition(), Vec2(1440, 0));
}

TEST_F(LayoutLoaderTest, BadPartsAreSkippedButTheirNamesStayFindable) {
    // The particle file is missing and "Gizmo" is no kind: both become plain nodes.
    Node* particle = find<Node>("ParticleMF");
    // The common properties are applied even though the particle itself could not be made.
    EXPECT_EQ(particle->getPosition(), Vec2(5, 5));
    // The children of an unknown kind are loaded as well.
    EXPECT_NE(find<Node>("InsideOdd"), nullptr);
    // One warning for each bad part at least; the count began before the load, in the base SetUp.
    EXPECT_GE(engine::loggedWarnings().size(), 2u);
}

// Each kind of failure must give null and exactly one warning, whether the file cannot be found,
// parsed or used.
TEST_F(LayoutLoaderTest, FilesThatAreNoLayoutGiveNothing) {
    struct Case {
        const char* why;
        const char* content;  // null: no such file
    } cases[] = {
        {"missing", nullptr},
        {"not JSON", "{\"root\": {"},
        {"no root", "{\"format\": \"zuna-layout\"}"},
        {"root not an object", "{\"root\": [1]}"},
    };
    for (const Case& c : cases) {
        // Cleared for each case, so that the count of 1 below belongs to this case alone.
        engine::clearLoggedWarnings();
        // The cases with content overwrite the same file. The null case asks for a name that is
        // never written.
        if (c.content) res.write("ccsRes/Bad.csb", c.content);
        EXPECT_EQ(LayoutLoader::load(c.content ? "ccsRes/Bad.csb" : "ccsRes/None.csb"), nullptr) << c.why;
        EXPECT_EQ(engine::loggedWarnings().size(), 1u) << c.why;
    }
}

TEST(FindNodeByName, SearchesBreadthFirst) {
    // Root
    //   A            B (named "Target", tag 2)
    //   A1           B1
    //   A11 ("Target", tag 1)
    Node* root = Node::create();
    Node* a = Node::create();
    Node* a1 = Node::create();
    Node* deep = Node::create();
    Node* b = Node::create();
    deep->setName("Target");
    deep->setTag(1);
    b->setName("Target");
    b->setTag(2);
    a1->addChild(deep);
    a->addChild(a1);
    // A goes in before B on purpose: a depth-first search would go down A and meet the deep
    // "Target" with tag 1 first.
    root->addChild(a);
    root->addChild(b);
    b->addChild(Node::create());
    // Level by level, B at depth 1 comes before A11 at depth 3, so the tag is 2.
    EXPECT_EQ(findNodeByName(root, "Target")->getTag(), 2);
    // The start node takes part in the search and, being at depth 0, wins over both others.
    root->setName("Target");
    EXPECT_EQ(findNodeByName(root, "Target"), root);
    EXPECT_EQ(findNodeByName(root, "Nobody"), nullptr);
    EXPECT_EQ(findNodeByName(nullptr, "Target"), nullptr);
    EXPECT_EQ(findNodeByName<Button>(root, "Target"), nullptr);  // found, but not a button
}

}  // namespace
