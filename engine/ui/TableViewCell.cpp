#include "engine/ui/TableViewCell.h"

namespace engine {
namespace ui {

TableViewCell* TableViewCell::create() {
    return createAndInit<TableViewCell>();
}

}  // namespace ui
}  // namespace engine
