#pragma once

#include "core/table/kit_table_model.h"

#include <QHash>
#include <QList>
#include <QVariantMap>

#include <functional>

// The shown vouchers of an online list: the server's rows as they came, each
// turned into a table row only when the view first draws it.
class OnlineVoucherListModel : public KitTableModel {
    Q_OBJECT
public:
    using RowBuilder = std::function<TableRow(const QVariantMap& voucher)>;
    explicit OnlineVoucherListModel(RowBuilder build, QObject* parent = nullptr)
        : KitTableModel(parent), m_build(std::move(build)) {}

    void setVouchers(QList<QVariantMap> vouchers);
    // The drawn rows again (a row's look changed: printing, language).
    void rebuildRows();
    const QList<QVariantMap>& vouchers() const { return m_vouchers; }
    const QVariantMap* voucherById(const QString& id) const;

    const TableRow* rowAt(int row) const override;
    int rowCount(const QModelIndex& parent = {}) const override;

private:
    RowBuilder m_build;
    QList<QVariantMap> m_vouchers;
    mutable QHash<int, TableRow> m_built;
};
