/*
 * Fills the scroll container with a row of cells from a data source, one cell width per index.
 */
#include "ui/TableView.h"

namespace lw {

void TableView::reloadData(TableViewDataSource& source) {
    const int count = source.numberOfCells();
    const Size size = source.cellSize();
    container()->removeAllChildren();
    container()->setContentSize({size.width * static_cast<float>(count), size.height});
    for (int index = 0; index < count; ++index) {
        TableViewCell* cell = source.cellAt(index);
        if (!cell) continue;
        cell->setContentSize(size);
        cell->setPosition({size.width * static_cast<float>(index), 0});
        container()->addChild(cell);
    }
    // The new row may be shorter than the old one, so the offset is put through the limits again.
    setContentOffset(contentOffset());
}

}  // namespace lw
