#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/ui/Button.h"
#include "engine/ui/TableView.h"
#include "tests/engine/support/MediaTestSupport.h"

namespace {

using namespace engine::ui;
using engine::Size;
using engine::Vec2;

// Rows 300 x 100, each with a button in its middle and its text in the row's name; counts the
// rows it had to make.
class Rows : public TableViewDataSource {
public:
    std::vector<std::string> texts;
    int made = 0;
    std::vector<std::size_t> filled;
    std::vector<std::size_t> clicked;

    std::size_t numberOfCellsInTableView(TableView*) override { return texts.size(); }
    Size tableCellSizeForIndex(TableView*, std::size_t) override { return Size(300, 100); }
    TableViewCell* tableCellAtIndex(TableView* table, std::size_t index) override {
        TableViewCell* row = table->dequeueCell();
        if (!row) {
            ++made;
            row = TableViewCell::create();
            Button* button = Button::create("b.png");
            button->setPosition(150, 50);
            button->addClickEventListener([this, row](Widget*) { clicked.push_back(row->getIdx()); });
            row->addChild(button);
        }
        row->setName(texts[index]);
        filled.push_back(index);
        return row;
    }
};

class TableViewTest : public mediatest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        mediatest::solidFrame("b.png", 80, 80);
        for (int i = 0; i < 20; ++i) rows.texts.push_back("row" + std::to_string(i));
        // 20 rows of 100 in a view 250 tall, its bottom-left corner at (100, 100).
        table = TableView::create(&rows, Size(300, 250));
        table->setPosition(100, 100);
        scene()->addChild(table);
        table->reloadData();
    }
    static engine::EventDispatcher* input() { return engine::Director::getInstance()->getEventDispatcher(); }
    // A slow drag, one frame a step.
    void drag(const Vec2& from, const Vec2& to, int steps, bool lift = true) {
        input()->touchBegan(1, from);
        for (int i = 1; i <= steps; ++i) {
            input()->touchMoved(1, Vec2::lerp(from, to, static_cast<float>(i) / steps));
            step(1);
        }
        if (lift) input()->touchEnded(1, to);
    }
    using Range = std::pair<std::size_t, std::size_t>;
    std::string textAt(std::size_t index) const {
        TableViewCell* row = table->cellAtIndex(index);
        return row ? row->getName() : "<not in view>";
    }
    // Where a row's bottom-left corner is on the screen.
    Vec2 onScreen(std::size_t index) const { return table->cellAtIndex(index)->convertToWorldSpace(Vec2()); }

    Rows rows;
    TableView* table = nullptr;
};

TEST_F(TableViewTest, OnlyTheRowsInViewExistAndScrolledOutRowsAreReused) {
    // Rows 0 and 1 whole and row 2 in part, row 0 at the top.
    EXPECT_EQ(table->getVisibleRange(), (Range{0, 3}));
    EXPECT_EQ(rows.made, 3);
    EXPECT_EQ(onScreen(0), Vec2(100, 250));
    EXPECT_EQ(onScreen(2), Vec2(100, 50));

    // Down the whole list, 50 at a time: every row is filled, hardly any is made.
    std::vector<bool> seen(20, false);
    for (float y = -1750.f; y <= 0.f; y += 50.f) {
        table->setInnerContainerPosition(Vec2(0, y));
        EXPECT_LE(table->getInnerContainer()->getChildrenCount(), 4u);
        const Range range = table->getVisibleRange();
        for (std::size_t i = range.first; i < range.second; ++i) {
            seen[i] = true;
            EXPECT_EQ(textAt(i), "row" + std::to_string(i));
        }
    }
    EXPECT_EQ(seen, std::vector<bool>(20, true));
    EXPECT_LE(rows.made, 4);
    EXPECT_EQ(table->getVisibleRange(), (Range{17, 20}));
    EXPECT_EQ(onScreen(19), Vec2(100, 100));  // the last row at the bottom of the view
}

TEST_F(TableViewTest, AReloadRefillsTheSameRowsAndAnUpdateRefillsOneInPlace) {
    table->setInnerContainerPosition(Vec2(0, -1500));
    const int made = rows.made;
    for (std::string& text : rows.texts) text += "b";
    table->reloadData();
    EXPECT_EQ(table->getVisibleRange(), (Range{0, 3}));  // back at the top
    EXPECT_EQ(textAt(0), "row0b");
    EXPECT_EQ(textAt(2), "row2b");
    EXPECT_EQ(rows.made, made);

    rows.texts[1] = "changed";
    rows.texts[0] = "not asked";
    rows.filled.clear();
    TableViewCell* before = table->cellAtIndex(1);
    table->updateCellAtIndex(1);
    table->updateCellAtIndex(12);  // out of view: nothing to do
    EXPECT_EQ(rows.filled, (std::vector<std::size_t>{1}));
    EXPECT_EQ(table->cellAtIndex(1), before);
    EXPECT_EQ(textAt(1), "changed");
    EXPECT_EQ(textAt(0), "row0b");
    EXPECT_EQ(onScreen(1), Vec2(100, 150));

    // Fewer rows than the view holds: they stay at the top, the others wait.
    rows.texts.resize(2);
    table->reloadData();
    EXPECT_EQ(table->getVisibleRange(), (Range{0, 2}));
    EXPECT_EQ(table->getInnerContainer()->getChildrenCount(), 2u);
    EXPECT_EQ(onScreen(0), Vec2(100, 250));
}

TEST_F(TableViewTest, ADragMovesTheRowsWithTheFingerAndBouncesBackAtTheEnd) {
    drag(Vec2(200, 150), Vec2(200, 300), 30, false);  // up by 150, held still before lifting
    step(30);
    input()->touchEnded(1, Vec2(200, 300));
    stepSeconds(1.f);
    EXPECT_EQ(table->getVisibleRange(), (Range{1, 4}));
    EXPECT_NEAR(onScreen(1).y, 300.f, 0.5f);
    EXPECT_EQ(textAt(3), "row3");

    // Pulled down past the top: the rows follow reluctantly, then spring back.
    drag(Vec2(200, 300), Vec2(200, 100), 30, false);
    EXPECT_NEAR(onScreen(0).y, 225.f, 0.5f);
    input()->touchEnded(1, Vec2(200, 100));
    stepSeconds(1.f);
    EXPECT_EQ(onScreen(0), Vec2(100, 250));
}

TEST_F(TableViewTest, ATapClicksTheRowsButtonAndADragOverItScrollsInstead) {
    table->setInnerContainerPosition(Vec2(0, -1520));  // rows 2 to 4 in view, row 3 in the middle
    const Vec2 button = onScreen(3) + Vec2(150, 50);
    input()->touchBegan(1, button);
    input()->touchEnded(1, button);
    EXPECT_EQ(rows.clicked, (std::vector<std::size_t>{3}));

    // A drag from the top row's button carries that row out of view; the drag goes on.
    rows.clicked.clear();
    const Vec2 top = onScreen(2) + Vec2(150, 50);
    drag(top, top + Vec2(0, 200), 40, false);
    EXPECT_EQ(table->cellAtIndex(2), nullptr);
    EXPECT_NEAR(table->getInnerContainerPosition().y, -1320.f, 0.5f);
    input()->touchEnded(1, top + Vec2(0, 200));
    EXPECT_TRUE(rows.clicked.empty());
    stepSeconds(2.f);
    // The row that was held is back among those waiting: the next rows reuse it.
    const int made = rows.made;
    table->setInnerContainerPosition(Vec2(0, -1750));
    EXPECT_EQ(rows.made, made);
    EXPECT_EQ(table->getInnerContainer()->getChildrenCount(), 3u);
}

}  // namespace
