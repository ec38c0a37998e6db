#pragma once

#include "core/services/sqlite/sql_runner.h"
#include "core/table/counted_rows_table_model.h"
#include "core/table/sql_paged_rows.h"

#include <QList>
#include <QString>
#include <QVariantMap>

#include <functional>
#include <memory>
#include <optional>

// Which voucher register: the payments' and the receipts' are twins over
// their own tables.
enum class VoucherRegisterKind { Payment, Receipt };

// A voucher register read as it is shown, newest first (payments by
// creation time, receipts by voucher date, then id), narrowed in SQL by
// payment method and payee/payer kind: a count from the vouchers' kept
// tally and the page of rows on screen (SqlPagedRows), so the register
// never holds the whole table, however far it is scrolled. A row reads the
// columns its cells show, kept as values; its map is made when it is asked
// for (the rows painted), and a print reads the whole voucher by its id.
class VoucherRegisterModel : public CountedRowsTableModel {
    Q_OBJECT
public:
    using RowBuilder = std::function<TableRow(const QVariantMap& voucher)>;

    VoucherRegisterModel(VoucherRegisterKind kind, RowBuilder build, QObject* parent = nullptr);

    // "all" or a stored value; starts again from the first row.
    void setFilters(const QString& paymentMethod, const QString& partyKind);
    // Reads the count and the first rows again (after a delete or a save).
    void reload();

    VoucherRegisterKind kind() const { return m_kind; }
    // The voucher shown at a row, or nullptr past the rows (valid until
    // another row is asked for).
    const QVariantMap* voucherAt(int row) const;
    // The voucher with this id as the register reads it, or nullptr.
    const QVariantMap* voucherById(const QString& id) const;
    QString lastError() const { return m_error; }

    // The register's rows under the filters ("all" for none).
    static SqlRowsQuery rowsQuery(VoucherRegisterKind kind, const QString& paymentMethod, const QString& partyKind);

private:
    VoucherRegisterKind m_kind;
    RowBuilder m_build;
    QString m_method = QStringLiteral("all");
    QString m_party = QStringLiteral("all");
    SqlPagedRows<QVariantList> m_rows;
    // Names the kept values; made on the first page read.
    std::shared_ptr<std::optional<SqlRunner::RowReader>> m_reader;
    mutable QVariantMap m_at;
    mutable QVariantMap m_byId;
    QString m_error;
};

// The names a voucher's paper prints for its cash box and its bank, as
// stored in Arabic; empty for an empty or unknown id, or a database that
// cannot be read (the paper then prints the line blank).
QString voucherTreasuryName(const QString& treasuryId);
QString voucherBankName(const QString& bankId);
