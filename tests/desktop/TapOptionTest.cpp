/*
 * Checks the two halves of a scripted tap: reading --tap values from a command line, and turning a
 * node name into a point on the screen. The parsing test sends its values through parseTaps, which
 * builds a real argument vector; the lookup test builds a small tree with node() and asks
 * findTapTarget where a tap would land.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CommandLine.h"
#include "TapTarget.h"
#include "engine/scene/Node.h"

namespace {

bool parseTaps(std::vector<std::string> values, CommandLine& cl) {
    // The first word takes the place of the program name, as in argv[0].
    std::vector<std::string> words = {"zuna"};
    for (const std::string& v : values) {
        words.push_back("--tap");
        words.push_back(v);
    }
    // Pointers are taken after words has its final size: a later push_back could reallocate and
    // leave the earlier ones dangling.
    std::vector<char*> argv;
    for (std::string& w : words) argv.push_back(w.data());
    std::string error;
    return cl.parse(static_cast<int>(argv.size()), argv.data(), error);
}

// Nodes are 100 x 40, so a centre lies 50 right of and 20 above the given position.
engine::Node* node(const std::string& name, engine::Vec2 at, engine::Node* parent, int z = 0) {
    engine::Node* n = engine::Node::create();
    n->setName(name);
    n->setContentSize(engine::Size(100, 40));
    n->setPosition(at);
    parent->addChild(n, z);
    return n;
}

}  // namespace

// Points, names and ancestor/name paths, each with its frame, kept in the order given.
TEST(TapOptionTest, TapsParseAsPointsOrNamesInOrder) {
    CommandLine cl;
    ASSERT_TRUE(parseTaps({"360,640.5,10", "ButtonFuHuo,200", "BuyFuHuo/Buttonclose,0"}, cl));
    ASSERT_EQ(cl.taps.size(), 3u);
    EXPECT_FALSE(cl.taps[0].named);
    EXPECT_FLOAT_EQ(cl.taps[0].x, 360.f);
    EXPECT_FLOAT_EQ(cl.taps[0].y, 640.5f);
    EXPECT_EQ(cl.taps[0].frame, 10u);
    EXPECT_TRUE(cl.taps[1].named);
    EXPECT_EQ(cl.taps[1].name, "ButtonFuHuo");
    EXPECT_EQ(cl.taps[1].ancestor, "");
    EXPECT_EQ(cl.taps[1].frame, 200u);
    EXPECT_EQ(cl.taps[2].ancestor, "BuyFuHuo");
    EXPECT_EQ(cl.taps[2].name, "Buttonclose");

    // "1,2,nan" lacks a numeric frame, and "a/b/c,5" has one ancestor too many.
    const std::vector<std::string> refused = {
        "",
        "360,640",
        "1,2,3,4",
        "ButtonFuHuo",
        "ButtonFuHuo,",
        ",5",
        "Button FuHuo,5",
        "a/b/c,5",
        "/ButtonFuHuo,5",
        "Button/,5",
        "ButtonFuHuo,-1",
        "ButtonFuHuo,1e3",
        "x,2,3",
        "1,2,nan",
    };
    for (const std::string& value : refused) {
        CommandLine refusedLine;
        EXPECT_FALSE(parseTaps({value}, refusedLine)) << "[" << value << "]";
    }
}

// A named tap lands on the centre of the node drawn on top among the visible ones of that name,
// under the ancestor when one is named.
TEST(TapOptionTest, ANamedTapFindsTheTopmostVisibleNode) {
    engine::RefPtr<engine::Node> root(engine::Node::create());
    engine::Node* widget = node("BuyFuHuo", engine::Vec2(100, 100), root.get(), 5);
    node("ButtonClose", engine::Vec2(10, 10), widget);
    engine::Node* menu = node("SettingLayer", engine::Vec2(0, 0), root.get(), 1);
    node("ButtonClose", engine::Vec2(300, 300), menu);
    engine::Node* hidden = node("Hidden", engine::Vec2(0, 0), root.get(), 9);
    node("ButtonClose", engine::Vec2(500, 500), hidden);
    // The button inside keeps its own visible flag, so the lookup has to take hidden ancestors
    // into account.
    hidden->setVisible(false);

    engine::Vec2 at;
    ASSERT_TRUE(findTapTarget(root.get(), "", "ButtonClose", at));
    EXPECT_FLOAT_EQ(at.x, 100 + 10 + 50);  // under the widget of z 5, not the hidden one of z 9
    EXPECT_FLOAT_EQ(at.y, 100 + 10 + 20);
    ASSERT_TRUE(findTapTarget(root.get(), "SettingLayer", "ButtonClose", at));
    // 300 + 50; naming the ancestor lets the button under z 1 win over the one under z 5.
    EXPECT_FLOAT_EQ(at.x, 350);
    EXPECT_FLOAT_EQ(at.y, 320);
    EXPECT_FALSE(findTapTarget(root.get(), "Hidden", "ButtonClose", at));
    EXPECT_FALSE(findTapTarget(root.get(), "", "ButtonFuHuo", at));
}
