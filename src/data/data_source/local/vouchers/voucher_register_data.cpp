#include "data/data_source/local/vouchers/voucher_register_data.h"

#include "core/services/sqlite/sql_runner.h"
#include "core/services/sqlite_service.h"

#include <QSqlQuery>

VoucherRegisterModel::VoucherRegisterModel(VoucherRegisterKind kind, RowBuilder build, int pageSize, QObject* parent)
    : KitTableModel(parent), m_kind(kind), m_build(std::move(build)), m_pageSize(pageSize) {
    reload();
}

QString VoucherRegisterModel::pageSql(VoucherRegisterKind kind, bool byMethod, bool byParty, bool after, int limit) {
    const bool payment = kind == VoucherRegisterKind::Payment;
    const QString table = payment ? QStringLiteral("payment_vouchers") : QStringLiteral("receipt_vouchers");
    const QString order = payment ? QStringLiteral("COALESCE(created_at, '')") : QStringLiteral("COALESCE(voucher_date, '')");
    const QString party = payment ? QStringLiteral("payment_to") : QStringLiteral("payment_from");
    QStringList where;
    if (byMethod) where << QStringLiteral("payment_method = ?");
    if (byParty) where << party + QStringLiteral(" = ?");
    if (after) where << QStringLiteral("(%1 < ? OR (%1 = ? AND id < ?))").arg(order);
    QString sql = QStringLiteral("SELECT * FROM ") + table;
    if (!where.isEmpty()) sql += QStringLiteral(" WHERE ") + where.join(QStringLiteral(" AND "));
    return sql + QStringLiteral(" ORDER BY %1 DESC, id DESC LIMIT %2").arg(order).arg(limit);
}

void VoucherRegisterModel::setFilters(const QString& paymentMethod, const QString& partyKind) {
    m_method = paymentMethod.isEmpty() ? QStringLiteral("all") : paymentMethod;
    m_party = partyKind.isEmpty() ? QStringLiteral("all") : partyKind;
    reload();
}

void VoucherRegisterModel::reload() {
    beginResetModel();
    m_vouchers.clear();
    m_rows.clear();
    m_atEnd = false;
    m_error.clear();
    const QList<QVariantMap> page = readPage();
    for (const QVariantMap& v : page) {
        m_vouchers.append(v);
        m_rows.append(m_build ? m_build(v) : TableRow{v.value(QStringLiteral("id")), {}});
    }
    endResetModel();
}

QList<QVariantMap> VoucherRegisterModel::readPage() {
    QList<QVariantMap> out;
    if (m_atEnd) return out;
    const QSqlDatabase db = SqliteService::db();
    if (!db.isOpen()) {
        m_error = SqliteService::lastError();
        m_atEnd = true;
        return out;
    }
    const bool byMethod = m_method != QLatin1String("all");
    const bool byParty = m_party != QLatin1String("all");
    const bool after = !m_vouchers.isEmpty();
    QVariantList values;
    if (byMethod) values << m_method;
    if (byParty) values << m_party;
    if (after) {
        const QVariantMap& last = m_vouchers.constLast();
        const QString key = last.value(m_kind == VoucherRegisterKind::Payment ? QStringLiteral("created_at")
                                                                               : QStringLiteral("voucher_date"))
                                .toString();
        values << key << key << last.value(QStringLiteral("id"));
    }
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!q.prepare(pageSql(m_kind, byMethod, byParty, after, m_pageSize))) {
        m_error = SqlRunner::describe(q.lastError());
        m_atEnd = true;
        return out;
    }
    for (const QVariant& v : values) q.addBindValue(v);
    if (!q.exec()) {
        m_error = SqlRunner::describe(q.lastError());
        m_atEnd = true;
        return out;
    }
    out = SqlRunner::rows(q);
    if (out.size() < m_pageSize) m_atEnd = true;
    return out;
}

const QVariantMap* VoucherRegisterModel::voucherAt(int row) const {
    return row >= 0 && row < m_vouchers.size() ? &m_vouchers.at(row) : nullptr;
}

const QVariantMap* VoucherRegisterModel::voucherById(const QString& id) const {
    for (const QVariantMap& v : m_vouchers)
        if (v.value(QStringLiteral("id")).toString() == id) return &v;
    return nullptr;
}

const TableRow* VoucherRegisterModel::rowAt(int row) const {
    return row >= 0 && row < m_rows.size() ? &m_rows.at(row) : nullptr;
}

int VoucherRegisterModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(m_rows.size()); }

bool VoucherRegisterModel::canFetchMore(const QModelIndex& parent) const { return !parent.isValid() && !m_atEnd; }

void VoucherRegisterModel::fetchMore(const QModelIndex& parent) {
    if (parent.isValid() || m_atEnd) return;
    const QList<QVariantMap> page = readPage();
    if (page.isEmpty()) return;
    beginInsertRows({}, int(m_rows.size()), int(m_rows.size() + page.size() - 1));
    for (const QVariantMap& v : page) {
        m_vouchers.append(v);
        m_rows.append(m_build ? m_build(v) : TableRow{v.value(QStringLiteral("id")), {}});
    }
    endInsertRows();
}
