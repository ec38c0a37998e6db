#pragma once

#include "data/data_source/remote/vouchers/voucher_rows.h"
#include "core/table/kit_table_model.h"

#include <QHash>
#include <QList>
#include <QVariantMap>

#include <functional>
#include <map>

// The shown vouchers of a list loaded whole: positions in the loaded vouchers,
// each turned into a table row only when the view first draws it.
class LoadedVoucherListModel : public KitTableModel {
    Q_OBJECT
public:
    using RowBuilder = std::function<TableRow(const QVariantMap& voucher)>;
    explicit LoadedVoucherListModel(RowBuilder build, QObject* parent = nullptr)
        : KitTableModel(parent), m_build(std::move(build)) {}

    // rows outlives the model's use of it; shown: positions in rows.
    void setVouchers(const VoucherRows* rows, QList<int> shown);
    // The drawn rows again (a row's look changed: printing, language).
    void rebuildRows();
    const QList<int>& shown() const { return m_shown; }
    QVariantMap voucherAt(int row) const;
    const QVariantMap* voucherById(const QString& id) const;

    const TableRow* rowAt(int row) const override;
    int rowCount(const QModelIndex& parent = {}) const override;

private:
    RowBuilder m_build;
    const VoucherRows* m_rows = nullptr;
    QList<int> m_shown;
    mutable QHash<int, TableRow> m_built;
    // Vouchers handed out by id; a node map keeps their addresses.
    mutable std::map<int, QVariantMap> m_maps;
};
