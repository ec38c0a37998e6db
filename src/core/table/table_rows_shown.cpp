/*
 * Turns the accepted indexes into a table of flags, so the filter tests a row in constant time.
 */
#include "core/table/table_rows_shown.h"

#include "core/table/table_rows_model.h"

#include <memory>
#include <vector>

void showRowsAt(TableRowsModel* model, const QVector<int>& shown, int all) {
    if (shown.size() == all) {
        model->setFilter({});
        return;
    }
    // Shared because the filter outlives this call.
    auto keep = std::make_shared<std::vector<bool>>(size_t(all), false);
    for (int i : shown) (*keep)[size_t(i)] = true;
    model->setFilter([keep](const TableRow& r) {
        const int i = r.key.toInt();
        return i >= 0 && size_t(i) < keep->size() && (*keep)[size_t(i)];
    });
}
