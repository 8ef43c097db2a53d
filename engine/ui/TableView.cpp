#include "engine/ui/TableView.h"

#include <algorithm>

namespace engine {
namespace ui {

TableView* TableView::create(TableViewDataSource* source, const Size& size) {
    TableView* table = createAndInit<TableView>();
    if (!table) return nullptr;
    table->setDataSource(source);
    table->setContentSize(size);
    return table;
}

void TableView::reloadData() {
    while (!shown_.empty()) sendAway(shown_.begin()->second.get());
    offsets_.assign(1, 0.f);
    const std::size_t count = source_ ? source_->numberOfCellsInTableView(this) : 0;
    for (std::size_t i = 0; i < count; ++i)
        offsets_.push_back(offsets_.back() + source_->tableCellSizeForIndex(this, i).height);
    loaded_ = true;
    // Shows the top, which lays the rows out.
    setInnerContainerSize(Size(contentSize_.width, offsets_.back()));
    layoutCells();
}

void TableView::onSizeChanged() {
    ScrollView::onSizeChanged();
    if (loaded_) reloadData();
}

void TableView::onScrolled() {
    layoutCells();
}

std::pair<std::size_t, std::size_t> TableView::getVisibleRange() const {
    const std::size_t count = getCellCount();
    if (count == 0) return {0, 0};
    // The band of the content in view, measured down from the content's top.
    const float bottomY = -getInnerContainerPosition().y;
    const float top = getInnerContainerSize().height - (bottomY + contentSize_.height);
    const float bottom = top + contentSize_.height;
    // Rows whose bottom is below the band's top and whose top is above its bottom.
    const auto firstBottom = std::upper_bound(offsets_.begin() + 1, offsets_.end(), top);
    const auto lastTop = std::lower_bound(offsets_.begin(), offsets_.begin() + count, bottom);
    const std::size_t first = static_cast<std::size_t>(firstBottom - (offsets_.begin() + 1));
    const std::size_t last = static_cast<std::size_t>(lastTop - offsets_.begin());
    return {std::min(first, last), last};
}

void TableView::layoutCells() {
    if (!loaded_ || !source_) return;
    const auto [first, last] = getVisibleRange();
    std::vector<TableViewCell*> gone;
    for (const auto& [index, cell] : shown_)
        if (index < first || index >= last) gone.push_back(cell.get());
    for (TableViewCell* cell : gone) sendAway(cell);
    for (std::size_t i = first; i < last; ++i)
        if (!shown_.count(i)) showCell(i);
}

void TableView::showCell(std::size_t index) {
    TableViewCell* cell = source_->tableCellAtIndex(this, index);
    if (!cell) return;
    const RefPtr<TableViewCell> keep(cell);
    const Size size = source_->tableCellSizeForIndex(this, index);
    cell->setIdx(index);
    cell->setContentSize(size);
    cell->setPosition(0.f, getInnerContainerSize().height - offsets_[index + 1]);
    cell->setVisible(true);
    if (cell->getParent() != getInnerContainer()) {
        cell->removeFromParentAndCleanup(false);
        addChild(cell);
    }
    shown_[index] = cell;
}

void TableView::sendAway(TableViewCell* cell) {
    const RefPtr<TableViewCell> keep(cell);
    shown_.erase(cell->getIdx());
    cell->reset();
    // The row under a finger stays a child, unseen, until the finger lifts.
    if (cell == touched_.get()) {
        cell->setVisible(false);
        return;
    }
    // Kept as it is (actions paused, not stopped) for the next index.
    removeChild(cell, false);
    waiting_.push_back(cell);
}

void TableView::updateCellAtIndex(std::size_t index) {
    auto it = shown_.find(index);
    if (it == shown_.end()) return;
    sendAway(it->second.get());
    showCell(index);
}

TableViewCell* TableView::cellAtIndex(std::size_t index) const {
    auto it = shown_.find(index);
    return it == shown_.end() ? nullptr : it->second.get();
}

TableViewCell* TableView::dequeueCell() {
    if (waiting_.empty()) return nullptr;
    TableViewCell* cell = waiting_.back().get();
    // The table takes it back in showCell; until then the frame's pool keeps it.
    cell->retain();
    cell->autorelease();
    waiting_.pop_back();
    return cell;
}

// ---- the row under the finger ----

TableViewCell* TableView::cellHolding(Node* node) const {
    for (Node* n = node; n; n = n->getParent())
        if (n->getParent() == getInnerContainer()) return dynamic_cast<TableViewCell*>(n);
    return nullptr;
}

void TableView::interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch) {
    if (type == TouchEventType::Began) touched_ = cellHolding(sender);
    ScrollView::interceptTouchEvent(type, sender, touch);
    if (type == TouchEventType::Ended || type == TouchEventType::Canceled) letGoOfTouchedCell();
}

void TableView::letGoOfTouchedCell() {
    const RefPtr<TableViewCell> cell = std::move(touched_);
    // Sent away while held: it goes to wait now.
    if (cell && cell->getIdx() == TableViewCell::kNoIndex) sendAway(cell.get());
}

}  // namespace ui
}  // namespace engine
