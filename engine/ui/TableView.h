// A scroll view filled with a row of equal cells, which a data source supplies.
#pragma once

#include "ui/ScrollView.h"

namespace lw {

class TableViewCell : public Node {};

class TableViewDataSource {
public:
    virtual int numberOfCells() = 0;
    virtual Size cellSize() = 0;
    virtual TableViewCell* cellAt(int index) = 0;

protected:
    ~TableViewDataSource() = default;
};

class TableView : public ScrollView {
public:
    static TableView* create(Size viewSize) { return make<TableView>(viewSize); }

    using ScrollView::ScrollView;

    /// Replaces the cells by those of `source`.
    void reloadData(TableViewDataSource& source);
};

}  // namespace lw
