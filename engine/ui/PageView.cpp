/*
 * A scroll view whose content is a row of pages, each as large as the view. pages_ holds their
 * order, and layoutPages works out sizes, places and scroll position from it after an insertion, a
 * removal or a resize. The end of a drag and the index setters both go through scrollToPage, which
 * records the wanted page in current_ and starts the scroll. When the motion ends, onSettled
 * compares current_ with reported_ to decide whether the listener is told.
 */
#include "engine/ui/PageView.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace ui {

namespace {
constexpr float kTurnShare = 1.f / 6.f;  // of a page's width
}

PageView* PageView::create() {
    return createAndInit<PageView>();
}

bool PageView::init() {
    // The base goes first, as it makes the inner container that the pages are added to.
    if (!ScrollView::init()) return false;
    setDirection(Direction::Horizontal);
    setInertiaScrollEnabled(false);
    return true;
}

int PageView::clampIndex(int index) const {
    // With no pages the upper bound stays 0 instead of falling to -1.
    return clampValue(index, 0, std::max(0, getPageCount() - 1));
}

Widget* PageView::getPage(int index) const {
    return index >= 0 && index < getPageCount() ? pages_[static_cast<std::size_t>(index)] : nullptr;
}

void PageView::addPage(Widget* page) {
    insertPage(page, getPageCount());
}

void PageView::insertPage(Widget* page, int index) {
    // A page already in the list is ignored, so a widget holds at most one place in the row.
    if (!page || std::find(pages_.begin(), pages_.end(), page) != pages_.end()) return;
    // The upper bound is the page count itself, one past the last page, which appends.
    index = clampValue(index, 0, getPageCount());
    pages_.insert(pages_.begin() + index, page);
    addChild(page);
    layoutPages();
}

void PageView::removePageAtIndex(int index) {
    Widget* page = getPage(index);
    if (!page) return;
    pages_.erase(pages_.begin() + index);
    removeChild(page);
    layoutPages();
}

void PageView::removeAllPages() {
    for (Widget* page : pages_) removeChild(page);
    pages_.clear();
    layoutPages();
}

void PageView::layoutPages() {
    const Size page = contentSize_;
    for (std::size_t i = 0; i < pages_.size(); ++i) {
        Widget* p = pages_[i];
        p->setContentSize(page);
        // Placed by their bottom-left corner, whatever their anchor.
        p->setPosition(page.width * static_cast<float>(i) + p->getAnchorPoint().x * page.width,
                       p->getAnchorPoint().y * page.height);
    }
    // The size has to come before the position, which is clamped to the range the size gives. With
    // three pages 300 wide the container is 900 wide, and page 2 is in view at x = -600.
    setInnerContainerSize(Size(page.width * static_cast<float>(pages_.size()), page.height));
    current_ = clampIndex(current_);
    setInnerContainerPosition(Vec2(-page.width * static_cast<float>(current_), 0.f));
}

void PageView::onSizeChanged() {
    ScrollView::onSizeChanged();
    layoutPages();
}

void PageView::scrollToPage(int index, float seconds) {
    // current_ changes at once, ahead of the motion. With zero seconds the scroll settles inside
    // this call, so the listener may run before it returns.
    current_ = clampIndex(index);
    startAutoScroll(Vec2(-contentSize_.width * static_cast<float>(current_), 0.f), seconds);
}

void PageView::setCurrentPageIndex(int index) {
    scrollToPage(index, 0.f);
}

void PageView::onDragEnded(bool dragged) {
    const float width = contentSize_.width;
    // Without a width there is nothing to divide by, and without pages nothing to turn to.
    if (width <= 0.f || pages_.empty()) {
        ScrollView::onDragEnded(dragged);
        return;
    }
    // The container moves left as later pages come into view, so its negated x is the distance
    // from the first page.
    const float offset = -getInnerContainerPosition().x;
    if (!dragged) {
        // Caught in the middle of a turn and let go: the nearest page.
        scrollToPage(static_cast<int>(std::lround(offset / width)));
        return;
    }
    // How far the drag moved the view from the page it began on.
    const int from = static_cast<int>(std::lround(-getInnerPositionAtPress().x / width));
    // With pages 300 wide the limit is 50. A drag that began on page 1 and ends at x = -360 gives
    // offset 360 and moved 60, so page 2; ending at -340 gives 40 and goes back to page 1. A
    // target before the first or after the last page is clamped by scrollToPage.
    const float moved = offset - width * static_cast<float>(from);
    int target = from;
    if (moved > width * kTurnShare) target = from + 1;
    if (moved < -width * kTurnShare) target = from - 1;
    scrollToPage(target);
}

void PageView::onSettled() {
    ScrollView::onSettled();
    if (current_ == reported_) return;
    // Stored before the callback runs, so a listener that jumps to another page is compared with
    // the page just reported.
    reported_ = current_;
    if (onPage_) onPage_(this, EventType::Turning);
}

}  // namespace ui
}  // namespace engine
