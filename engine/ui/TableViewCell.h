#pragma once

#include <cstddef>

#include "engine/scene/Node.h"

namespace engine {
namespace ui {

// One row of a table view, anchored at its bottom-left corner. The table places it and, once
// it has scrolled out of sight, keeps it for its data source to fill again for another index.
class TableViewCell : public Node {
public:
    static constexpr std::size_t kNoIndex = static_cast<std::size_t>(-1);

    static TableViewCell* create();

    // The row it shows; kNoIndex while it waits for reuse.
    std::size_t getIdx() const { return idx_; }
    void setIdx(std::size_t idx) { idx_ = idx; }
    void reset() { idx_ = kNoIndex; }

private:
    std::size_t idx_ = kNoIndex;
};

}  // namespace ui
}  // namespace engine
