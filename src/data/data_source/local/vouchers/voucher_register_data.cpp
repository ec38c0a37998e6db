/*
 * Feeds the voucher registers from SQL: rowsQuery turns the kind and the two filters into one
 * query description, reload hands it to the paged rows and publishes the count, and voucherAt
 * turns a kept row of values into a named map when a cell or the row builder asks. Changing a
 * filter always goes through reload, which drops the row reader and the picked voucher of the
 * previous query. Read errors end up in lastError or as a null pointer or empty name, not as
 * exceptions from SqlRunner.
 */
#include "data/data_source/local/vouchers/voucher_register_data.h"

#include "core/services/sqlite/bound_query.h"
#include "core/services/sqlite/schema_additions.h"
#include "core/services/sqlite/sql_runner.h"
#include "core/services/sqlite_service.h"

#include <QSqlQuery>

#include <memory>
#include <optional>

VoucherRegisterModel::VoucherRegisterModel(VoucherRegisterKind kind, RowBuilder build, QObject* parent)
    : CountedRowsTableModel(parent), m_kind(kind), m_build(std::move(build)) {
    reload();
}

// Builds the page query and the count query side by side. For payments with method "cash" and
// party "all", the rows get "v.payment_method = ?", the tally gets "t.payment_method = ?", and
// both bind the single value "cash".
SqlRowsQuery VoucherRegisterModel::rowsQuery(VoucherRegisterKind kind, const QString& paymentMethod,
                                             const QString& partyKind) {
    const bool payment = kind == VoucherRegisterKind::Payment;
    const QString party = payment ? QStringLiteral("payment_to") : QStringLiteral("payment_from");
    QStringList rows, tally;
    // One list serves both statements, so a filter must add its condition to rows and tally and
    // its value here in the same order.
    QVariantList values;
    if (paymentMethod != QLatin1String("all")) {
        rows << QStringLiteral("v.payment_method = ?");
        tally << QStringLiteral("t.payment_method = ?");
        values << paymentMethod;
    }
    if (partyKind != QLatin1String("all")) {
        rows << QStringLiteral("v.%1 = ?").arg(party);
        tally << QStringLiteral("t.%1 = ?").arg(party);
        values << partyKind;
    }
    const QString and_ = QStringLiteral(" AND ");
    return SqlRowsQuery{
        // What a row's cells show, the key first.
        .columns = payment ? QStringLiteral("v.id, v.voucher_number, v.voucher_date, v.amount, v.payment_method, v.payment_to, "
                                            "v.expense_type, v.payee_name")
                           : QStringLiteral("v.id, v.voucher_number, v.voucher_date, v.amount, v.payment_method, v.payment_from, "
                                            "v.payer_name"),
        .from = QStringLiteral("FROM %1 v").arg(payment ? QStringLiteral("payment_vouchers") : QStringLiteral("receipt_vouchers")),
        .key = QStringLiteral("v.id"),
        .where = rows.join(and_),
        .values = values,
        .newestFirst = true,
        .order = payment ? QStringLiteral("COALESCE(v.created_at, '')") : QStringLiteral("COALESCE(v.voucher_date, '')"),
        .countSql = QStringLiteral("SELECT COALESCE(SUM(t.row_count), 0) FROM %1 t")
                        .arg(QLatin1String(payment ? SchemaAdditions::kPaymentVoucherTallyTable
                                                   : SchemaAdditions::kReceiptVoucherTallyTable)) +
                    (tally.isEmpty() ? QString() : QStringLiteral(" WHERE ") + tally.join(and_)),
        .countValues = values,
        .filtersIndexed = false};
}

// An empty filter means no filter. rowsQuery knows only "all" for that and would compare an empty
// text with the column.
void VoucherRegisterModel::setFilters(const QString& paymentMethod, const QString& partyKind) {
    m_method = paymentMethod.isEmpty() ? QStringLiteral("all") : paymentMethod;
    m_party = partyKind.isEmpty() ? QStringLiteral("all") : partyKind;
    reload();
}

// Clearing m_byId empties the map behind a pointer that voucherById returned earlier, so such a
// pointer should not be kept across a reload.
void VoucherRegisterModel::reload() {
    m_error.clear();
    m_byId.clear();
    const QSqlDatabase db = SqliteService::db();
    if (!db.isOpen()) {
        m_error = SqliteService::lastError();
        m_rows.clear();
        setRows(0, {});
        return;
    }
    // Every page holds the same columns: their names are read once.
    auto reader = std::make_shared<std::optional<SqlRunner::RowReader>>();
    // The page callback holds its own share of the reader, so it stays valid for the query it was
    // made with even after a later reload puts a new one in m_reader.
    m_reader = reader;
    m_rows.setQuery(
        db, rowsQuery(m_kind, m_method, m_party),
        [reader](const QSqlQuery& q) {
            if (!*reader) reader->emplace(q);
            return (*reader)->values(q);
        },
        [](const QVariantList& v) { return v.value(0).toLongLong(); });
    // The size is asked for before the error, so a failure while counting is seen here and shows
    // as zero rows with m_error set.
    const qsizetype count = m_rows.size();
    m_error = m_rows.lastError();
    setRows(m_error.isEmpty() ? int(count) : 0, [this](int row) {
        // Runs for a row when the table wants its cells. A row that cannot be read gives an empty
        // TableRow, and without a builder the row carries its id alone.
        const QVariantMap* v = voucherAt(row);
        if (!v) return TableRow{};
        return m_build ? m_build(*v) : TableRow{v->value(QStringLiteral("id")), {}};
    });
}

// Overwrites m_at on each successful call, so two rows cannot be compared through two returned
// pointers; copy the first map before asking for the second.
const QVariantMap* VoucherRegisterModel::voucherAt(int row) const {
    if (row < 0 || row >= rowCount()) return nullptr;
    const QVariantList& v = m_rows.at(row);
    // The check comes after at(), because reading the first page is what fills the reader.
    if (v.isEmpty() || !m_reader || !*m_reader) return nullptr;
    m_at = (*m_reader)->read(v);
    return &m_at;
}

const QVariantMap* VoucherRegisterModel::voucherById(const QString& id) const {
    // The one voucher read again by its id: the row it was picked on may
    // have left the kept page meanwhile.
    const QString table = m_kind == VoucherRegisterKind::Payment ? QStringLiteral("payment_vouchers")
                                                                  : QStringLiteral("receipt_vouchers");
    try {
        QSqlQuery q = SqlRunner::forwardQuery(SqliteService::db(), QStringLiteral("SELECT * FROM %1 WHERE id = ?").arg(table), {id});
        if (!q.next()) return nullptr;
        // Holds every column of the table, unlike voucherAt's map, which has just the columns
        // listed in rowsQuery. It has its own member, so reading rows does not overwrite it.
        m_byId = SqlRunner::row(q);
    } catch (const SqlRunner::Error&) {
        return nullptr;
    }
    return &m_byId;
}

namespace {

// Looks up one text by id. An unknown id gives an invalid value whose text is empty, the same
// answer as a failed read.
QString storedName(const QString& sql, const QString& id) {
    if (id.isEmpty()) return {};
    try {
        return SqlRunner::scalar(SqliteService::db(), sql, {id}).toString();
    } catch (const std::exception&) {
        return {};
    }
}

}  // namespace

QString voucherTreasuryName(const QString& treasuryId) {
    return storedName(QStringLiteral("SELECT name_ar FROM treasuries WHERE id = ?"), treasuryId);
}

QString voucherBankName(const QString& bankId) {
    return storedName(QStringLiteral("SELECT bank_name_ar FROM banks WHERE id = ?"), bankId);
}
