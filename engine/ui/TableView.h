#pragma once

#include <cstddef>
#include <map>
#include <utility>
#include <vector>

#include "engine/ui/ScrollView.h"
#include "engine/ui/TableViewCell.h"

namespace engine {
namespace ui {

class TableView;

// What a table view shows: how many rows, how tall each is, and the row for an index, which is
// best a row the table hands back (dequeueCell) filled again, else a new one.
class TableViewDataSource {
public:
    virtual ~TableViewDataSource() = default;
    virtual std::size_t numberOfCellsInTableView(TableView* table) = 0;
    virtual Size tableCellSizeForIndex(TableView* table, std::size_t index) = 0;
    virtual TableViewCell* tableCellAtIndex(TableView* table, std::size_t index) = 0;
};

// A vertical list of rows, row 0 at the top, dragged, flicked and bounced like any scroll view.
// Only the rows in view are children; a row that scrolls out waits for the data source to take
// it again for another index, so a long list costs a screenful of rows. The row under a finger
// stays (hidden once out of view) until the finger lifts: its widgets carry the drag to the view.
// The data source is not owned and must outlive the table or be unset first.
class TableView : public ScrollView {
public:
    static TableView* create(TableViewDataSource* source, const Size& size);

    void setDataSource(TableViewDataSource* source) { source_ = source; }
    TableViewDataSource* getDataSource() const { return source_; }

    // Asks the data source for everything again and shows the top.
    void reloadData();
    // Asks the data source for the row at index again, in the same place; nothing when the row
    // is out of view.
    void updateCellAtIndex(std::size_t index);
    // The row in view at index; null when it is out of view.
    TableViewCell* cellAtIndex(std::size_t index) const;
    // A row that left the view, for the data source to fill again; null when none waits.
    TableViewCell* dequeueCell();

    std::size_t getCellCount() const { return offsets_.empty() ? 0 : offsets_.size() - 1; }
    // The rows in view: [first, last).
    std::pair<std::size_t, std::size_t> getVisibleRange() const;

    void interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch) override;

protected:
    void onScrolled() override;
    void onSizeChanged() override;

private:
    void layoutCells();
    void showCell(std::size_t index);
    void sendAway(TableViewCell* cell);
    TableViewCell* cellHolding(Node* node) const;
    void letGoOfTouchedCell();

    TableViewDataSource* source_ = nullptr;
    bool loaded_ = false;
    // The top of each row below the content's top, and the content's height last.
    std::vector<float> offsets_;
    std::map<std::size_t, RefPtr<TableViewCell>> shown_;
    std::vector<RefPtr<TableViewCell>> waiting_;
    RefPtr<TableViewCell> touched_;
};

}  // namespace ui
}  // namespace engine
