#include "core/services/sqlite/schema_additions.h"

#include "core/services/sqlite/sql_runner.h"

namespace SchemaAdditions {

const QList<AddedIndex>& indexes() {
    static const QList<AddedIndex> list = {
        // A cart asks for one item's units and add-ons at every pick.
        {"ext_idx_items_units_items_id", "items_units", "items_id"},
        {"ext_idx_items_addons_items_id", "items_addons", "items_id"},
        // The scanner looks an item up by its exact barcode.
        {"ext_idx_items_barcode", "items", "barcode"},
        // Deleting a category cascades to its items by this column.
        {"ext_idx_items_categories_id", "items", "categories_id"},
        // Deleting an item checks that no purchase-order line names it.
        {"ext_idx_purchase_order_items_product_id", "purchase_order_items", "product_id"},
    };
    return list;
}

QStringList names() {
    QStringList out;
    for (const AddedIndex& i : indexes()) out.append(QString::fromLatin1(i.name));
    return out;
}

int ensure(const QSqlDatabase& db) {
    int missed = 0;
    for (const AddedIndex& i : indexes()) {
        // Names come from the fixed list above, never from input.
        const QString sql = QStringLiteral("CREATE INDEX IF NOT EXISTS %1 ON %2 (%3)")
                                .arg(QLatin1String(i.name), QLatin1String(i.table), QLatin1String(i.columns));
        if (!SqlRunner::tryExec(db, sql)) {
            ++missed;
            SqlRunner::console(QStringLiteral("⚠️ index not created: ") + QLatin1String(i.name));
        }
    }
    return missed;
}

}  // namespace SchemaAdditions
