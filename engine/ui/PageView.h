#pragma once

#include <functional>
#include <vector>

#include "engine/ui/ScrollView.h"

namespace engine {
namespace ui {

// Pages side by side, one in view at a time. A drag of more than a sixth of a page turns to
// the next page in that direction, a shorter one springs back. The page-changed event fires
// once each time the view comes to rest on a page other than the last one it reported, whether
// a drag, scrollToPage or setCurrentPageIndex brought it there.
class PageView : public ScrollView {
public:
    enum class EventType { Turning };
    using PageCallback = std::function<void(PageView* sender, EventType type)>;

    static PageView* create();
    bool init() override;

    // Pages take the view's size.
    void addPage(Widget* page);
    void insertPage(Widget* page, int index);
    void removePageAtIndex(int index);
    void removeAllPages();
    const std::vector<Widget*>& getPages() const { return pages_; }
    Widget* getPage(int index) const;
    int getPageCount() const { return static_cast<int>(pages_.size()); }

    // The page it shows, or is on its way to.
    int getCurrentPageIndex() const { return current_; }
    void scrollToPage(int index, float seconds = 0.3f);
    void setCurrentPageIndex(int index);

    void addPageEventListener(PageCallback callback) { onPage_ = std::move(callback); }

protected:
    void onDragEnded(bool dragged) override;
    void onSettled() override;
    void onSizeChanged() override;

private:
    void layoutPages();
    int clampIndex(int index) const;

    std::vector<Widget*> pages_;
    int current_ = 0;
    int reported_ = 0;
    PageCallback onPage_;
};

}  // namespace ui
}  // namespace engine
