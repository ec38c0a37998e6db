/*
 * Answers requests about cash boxes and banks from the local database: turns a draft into the
 * column map LocalCashData expects, calls it for the asked kind, and hands the outcome to reply as
 * done, refused or empty. A LocalCashData is built for each call, since it holds nothing but the
 * kind. What lasts between calls is m_paged, which holds the query of the latest movement request
 * until the next one replaces it.
 */
#include "data/data_source/local/treasury/local_cash_store.h"

#include "core/class/crud_outcome.h"
#include "core/functions/money.h"
#include "core/localization/my_translation.h"
#include "core/services/error_log_service.h"
#include "core/services/sqlite/open_local_database.h"
#include "core/services/sqlite/sql_runner.h"
#include "data/data_source/local/treasury/cash_movement_writer.h"

#include <QDebug>

#include <exception>

namespace {

// A save the data source refused: its words, else the form's own.
StoreAnswer<> refusedOr(const QVariantMap& result, const char* fallback) {
    const QString message = result.value(QStringLiteral("message")).toString();
    return StoreAnswer<>::refused(message.isEmpty() ? txt(fallback) : message);
}

// An unset date gives an empty text, which the movement queries take as an open side.
QString day(const std::optional<QDate>& d) { return d ? d->toString(QStringLiteral("yyyy-MM-dd")) : QString(); }

}  // namespace

void LocalCashStore::list(CashKind kind, const std::optional<QString>&, StoreReply<QList<QVariantMap>> reply) {
    QList<QVariantMap> rows;
    try {
        for (const QVariant& row : LocalCashData(kind).getData()) rows.append(row.toMap());
    } catch (const std::exception& e) {
        // A failed read is logged and refused, not answered with an empty list, so the two can be
        // told apart.
        qWarning().noquote() << QStringLiteral("Error in getData: ") + QString::fromUtf8(e.what());
        ErrorLogService::logError(QStringLiteral("CashListController.getData"), QString::fromUtf8(e.what()));
        return reply(StoreAnswer<QList<QVariantMap>>::refused(QString::fromUtf8(e.what())));
    }
    // The file's list is read even when it holds no row.
    reply(StoreAnswer<QList<QVariantMap>>::done(std::move(rows)));
}

void LocalCashStore::remove(CashKind kind, const QString& id, StoreReply<> reply) {
    const QVariantMap result = LocalCashData(kind).deleteData(id);
    if (CrudOutcome::succeeded(result)) return reply(StoreAnswer<>::done());
    reply(StoreAnswer<>::refused(result.value(QStringLiteral("message")).toString()));
}

void LocalCashStore::assetAccounts(const std::optional<QString>&, StoreReply<QVariantList> reply) {
    try {
        // assetAccounts does not depend on the kind, so naming Treasury here serves banks as well.
        reply(StoreAnswer<QVariantList>::done(LocalCashData(CashKind::Treasury).assetAccounts()));
    } catch (const std::exception& e) {
        qWarning().noquote() << QStringLiteral("⚠️ خطأ في تحميل الحسابات: ") + QString::fromUtf8(e.what());
        reply(StoreAnswer<QVariantList>::refused(QString::fromUtf8(e.what())));
    }
}

// The keys are column names, and the name columns differ between the two kinds. account_id is
// present even when no account is chosen: its null value is what makes addData refuse a treasury,
// while a bank passes. addData starts current_balance at 0 itself and lets the movements raise it.
QVariantMap LocalCashStore::addValues(CashKind kind, const CashDraft& d) {
    const bool treasury = kind == CashKind::Treasury;
    QVariantMap v{{treasury ? QStringLiteral("name_ar") : QStringLiteral("bank_name_ar"), d.nameAr},
                  {treasury ? QStringLiteral("name_en") : QStringLiteral("bank_name_en"), d.nameEn},
                  {QStringLiteral("initial_balance"), Money::typed(d.openingBalance)},
                  {QStringLiteral("current_balance"), Money::typed(d.openingBalance)},
                  {QStringLiteral("description"), d.description},
                  {QStringLiteral("account_id"), d.accountId ? QVariant(*d.accountId) : QVariant()},
                  {QStringLiteral("is_active"), QStringLiteral("1")},
                  {QStringLiteral("is_default"), d.isDefault ? QStringLiteral("1") : QStringLiteral("0")},
                  {QStringLiteral("created_at"), CashMovementWriter::nowText()}};
    if (!treasury) {
        v.insert(QStringLiteral("account_number"), d.accountNumber);
        v.insert(QStringLiteral("iban"), d.iban);
        v.insert(QStringLiteral("swift_code"), d.swiftCode);
        v.insert(QStringLiteral("branch_name"), d.branchName);
        v.insert(QStringLiteral("account_type"), d.accountType);
    }
    return v;
}

// Starts from addValues and takes out what an edit must not rewrite: the balances, which change
// through movements, and the creation time. The id tells editData which row to update and keeps a
// bank's own account number from counting as taken. is_active replaces the "1" that addValues sets
// for a new row.
QVariantMap LocalCashStore::editValues(CashKind kind, const CashDraft& d) {
    QVariantMap v = addValues(kind, d);
    v.remove(QStringLiteral("initial_balance"));
    v.remove(QStringLiteral("current_balance"));
    v.remove(QStringLiteral("created_at"));
    v.insert(QStringLiteral("id"), d.id);
    v.insert(QStringLiteral("is_active"), d.active ? QStringLiteral("1") : QStringLiteral("0"));
    return v;
}

void LocalCashStore::add(CashKind kind, const CashDraft& draft, StoreReply<> reply) {
    const QVariantMap result = LocalCashData(kind).addData(addValues(kind, draft));
    if (CrudOutcome::succeeded(result)) return reply(StoreAnswer<>::done());
    reply(refusedOr(result, kind == CashKind::Treasury ? "2055" : "1981"));
}

void LocalCashStore::edit(CashKind kind, const CashDraft& draft, StoreReply<> reply) {
    const QVariantMap result = LocalCashData(kind).editData(editValues(kind, draft));
    if (CrudOutcome::succeeded(result)) return reply(StoreAnswer<>::done());
    reply(refusedOr(result, kind == CashKind::Treasury ? "2058" : "1983"));
}

void LocalCashStore::movements(CashKind kind, const CashMovementsAsked& asked, StoreReply<CashMovementsRead> reply) {
    m_paged.clear();
    const LocalCashData data(kind);
    const QString from = day(asked.from), to = day(asked.to);
    CashMovementsRead read;
    try {
        // Hands over the query, the row reader and the row's id as key. The rows stay with m_paged
        // to be read page by page; this method fills only the statistics of read.
        m_paged.setQuery(openLocalDatabase(), data.movementRows(asked.id, from, to), &LocalCashData::movementRow,
                         [](const CashMovementRow& r) { return r.id.toLongLong(); });
        // The size is asked first so that an error met while counting shows in lastError, and the
        // error is tested before the count: a failed count of 0 would otherwise be answered as an
        // empty box.
        const qsizetype count = m_paged.size();
        if (!m_paged.lastError().isEmpty()) throw SqlRunner::Error(m_paged.lastError());
        if (!count) return reply(StoreAnswer<CashMovementsRead>::empty());
        // Given the same id and dates as the rows, so the totals cover the whole range and not
        // just the pages read so far.
        read.statistics = data.movementStatistics(asked.id, from, to);
    } catch (const std::exception& e) {
        // A read that failed is not an empty box: no rows, no stale totals.
        m_paged.clear();
        ErrorLogService::logError(QStringLiteral("CashMovementsController.getData"), QString::fromUtf8(e.what()));
        return reply(StoreAnswer<CashMovementsRead>::refused(QString::fromUtf8(e.what())));
    }
    reply(StoreAnswer<CashMovementsRead>::done(std::move(read)));
}
