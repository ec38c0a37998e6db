#pragma once

#include "core/table/kit_table_model.h"

#include <QList>
#include <QString>
#include <QVariantMap>

#include <functional>

// Which voucher register: the payments' and the receipts' are twins over
// their own tables.
enum class VoucherRegisterKind { Payment, Receipt };

// A voucher register read from SQLite a page at a time, newest first
// (payments by creation time, receipts by voucher date, then id), narrowed in
// SQL by payment method and payee/payer kind: the register grows without
// end, so the page never holds the whole table. Each page continues from the
// last row read (keyset), so the hundredth page costs what the first does.
class VoucherRegisterModel : public KitTableModel {
    Q_OBJECT
public:
    using RowBuilder = std::function<TableRow(const QVariantMap& voucher)>;
    static constexpr int kPageSize = 200;

    VoucherRegisterModel(VoucherRegisterKind kind, RowBuilder build, int pageSize = kPageSize, QObject* parent = nullptr);

    // "all" or a stored value; starts again from the first page.
    void setFilters(const QString& paymentMethod, const QString& partyKind);
    // Reads the first page again (after a delete or a save).
    void reload();

    VoucherRegisterKind kind() const { return m_kind; }
    // The voucher shown at a row, or nullptr past the loaded rows.
    const QVariantMap* voucherAt(int row) const;
    // The loaded voucher with this id, or nullptr.
    const QVariantMap* voucherById(const QString& id) const;
    QString lastError() const { return m_error; }

    const TableRow* rowAt(int row) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;

    // The statement of one page: the filters and the keyset bound, never written in.
    static QString pageSql(VoucherRegisterKind kind, bool byMethod, bool byParty, bool after, int limit);

private:
    QList<QVariantMap> readPage();

    VoucherRegisterKind m_kind;
    RowBuilder m_build;
    int m_pageSize;
    QString m_method = QStringLiteral("all");
    QString m_party = QStringLiteral("all");
    QList<QVariantMap> m_vouchers;
    QList<TableRow> m_rows;
    bool m_atEnd = false;
    QString m_error;
};
