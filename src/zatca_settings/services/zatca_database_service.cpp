/*
 * Stores the e-invoicing settings, invoices, send queue and log in SQLite. A send starts with
 * beginSend, which writes the invoice and its queue row together, and ends with markSentAndDequeue
 * or recordSendFailure; later attempts that fail go through recordQueueFailure. Each of these
 * changes several tables in one unit of work, so invoice, queue, chain and log do not drift apart.
 * The two recover methods put rows left behind by an unfinished send back in the queue. Private
 * key and production secret go to the secret store, and the settings row keeps only references to
 * them.
 */
#include "zatca_settings/services/zatca_database_service.h"

#include "core/functions/app_clock.h"

#include "core/functions/kill_points.h"
#include "core/functions/console_print.h"
#include "core/services/secret_store.h"
#include "core/services/sqlite/bound_query.h"
#include "core/services/sqlite/sql_runner.h"
#include "core/services/sqlite/statement_cache.h"
#include "core/services/sqlite/unit_of_work.h"
#include "core/services/sqlite_service.h"
#include "core/functions/json_read.h"

#include <QDateTime>
#include <QSet>
#include <QSqlQuery>

#include <stdexcept>

namespace {

void zatcaPoint(const QString& name) {
    KillPoints::pass(KillPoints::Store::Einvoices, name);
}

// One statement cache for this whole file, created on first use. Its run() returns a reference to
// a query, which is why the readers below call finish() once they have their values.
SqlStatementCache& zatcaStatements() {
    static SqlStatementCache cache;
    return cache;
}

// Marks a column value as a reference; what follows the prefix is the name of the entry in the
// secret store.
constexpr QLatin1StringView kSecretPrefix("secret-store:");

// The clear text of a credential column: the store's text for a reference,
// an older clear value as it stands.
std::optional<QString> revealCredential(const QVariant& column) {
    if (column.isNull()) return std::nullopt;
    const QString v = column.toString();
    // A value without the prefix is already clear text and needs no lookup.
    if (!v.startsWith(kSecretPrefix)) return v;
    return SecretStore::instance().read(v.mid(kSecretPrefix.size()));
}

// Writes the secret first and returns the reference for the column. A refused write throws before
// the settings row is touched, so no reference is saved for a secret the store did not take. An
// absent value gives a null column without calling the store.
QVariant sealCredential(const std::optional<QString>& value, const QString& name) {
    if (!value) return {};
    if (!SecretStore::instance().write(name, *value))
        throw SqlRunner::Error(QStringLiteral("secret store refused the e-invoicing credentials"));
    return kSecretPrefix + name;
}

// Serves as the list of permitted column names and as the SELECT order. invoiceAt follows the list
// itself, so a new column needs adding here and in ZatcaInvoice, with no positions to renumber.
const QStringList& invoiceColumns() {
    static const QStringList c = {
        QStringLiteral("invoiceId"),     QStringLiteral("invoiceType"),      QStringLiteral("uuid"),
        QStringLiteral("icv"),           QStringLiteral("netAmount"),        QStringLiteral("vatAmount"),
        QStringLiteral("totalAmount"),   QStringLiteral("invoiceHash"),      QStringLiteral("xmlBase64"),
        QStringLiteral("jsonRequest"),   QStringLiteral("clearedInvoice"),   QStringLiteral("zatcaResponse"),
        QStringLiteral("validationStatus"), QStringLiteral("clearanceStatus"), QStringLiteral("status"),
        QStringLiteral("errorMessage"),  QStringLiteral("retryCount"),       QStringLiteral("createdAt"),
        QStringLiteral("sentAt"),        QStringLiteral("clearedAt")};
    return c;
}

// The order is part of the contract: queueItemAt reads these by fixed position, 1 for invoiceId up
// to 16 for createdAt, with id at 0. Inserting or moving a name here without changing those
// numbers would put values in the wrong fields.
const QStringList& queueColumns() {
    static const QStringList c = {
        QStringLiteral("invoiceId"),    QStringLiteral("invoiceType"),  QStringLiteral("jsonFilePath"),
        QStringLiteral("totalAmount"),  QStringLiteral("taxAmount"),    QStringLiteral("items"),
        QStringLiteral("customerName"), QStringLiteral("customerVatNumber"), QStringLiteral("customerAddress"),
        QStringLiteral("status"),       QStringLiteral("priority"),     QStringLiteral("retryCount"),
        QStringLiteral("maxRetries"),   QStringLiteral("errorMessage"), QStringLiteral("lastAttempt"),
        QStringLiteral("createdAt")};
    return c;
}

// INSERT of a record's map; the column names come from the record, checked
// against the table's fixed list.
qint64 insertRow(const QSqlDatabase& db, const QString& table, const QStringList& allowed, const QVariantMap& map) {
    QStringList names;
    QVariantList values;
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        // Column names are joined into the SQL text and cannot be bound like values, so each must
        // be on the fixed list before it is used.
        if (!allowed.contains(it.key())) throw SqlRunner::Error(QStringLiteral("unknown column ") + it.key());
        names.append(it.key());
        values.append(it.value());
    }
    // Names and values come from one pass over the map and so stay in step. A map with status and
    // priority gives "(priority,status) VALUES (?,?)", since QVariantMap iterates in key order.
    const QString sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                            .arg(table, names.join(QLatin1Char(',')),
                                 QStringList(names.size(), QStringLiteral("?")).join(QLatin1Char(',')));
    QSqlQuery& q = zatcaStatements().run(db, sql, values);
    return q.lastInsertId().toLongLong();
}

void updateRow(const QSqlDatabase& db, const QString& table, const QStringList& allowed, const QString& keyColumn,
               const QVariant& key, const QVariantMap& columns) {
    // With no columns the SET list would be empty and the statement invalid, so an empty map means
    // nothing to change.
    if (columns.isEmpty()) return;
    QStringList sets;
    QVariantList values;
    for (auto it = columns.cbegin(); it != columns.cend(); ++it) {
        if (!allowed.contains(it.key())) throw SqlRunner::Error(QStringLiteral("unknown column ") + it.key());
        sets.append(it.key() + QStringLiteral(" = ?"));
        values.append(it.value());
    }
    // The key goes in last because its placeholder, in the WHERE clause, comes after those of the
    // SET list.
    values.append(key);
    zatcaStatements().run(db, QStringLiteral("UPDATE %1 SET %2 WHERE %3 = ?").arg(table, sets.join(QLatin1Char(',')), keyColumn),
                          values);
}

// Replies and error messages may quote credentials, so they pass through maskSecrets before they
// reach the log table; an absent text stays null.
QVariant textOrNullValue(const std::optional<QString>& v) { return v ? QVariant(Console::maskSecrets(*v)) : QVariant(); }

// Runs on the caller's connection, so inside a unit of work the log line is committed or dropped
// with the rest. The time is taken here and not from the entry, and the request column gets no
// content.
void insertLog(const QSqlDatabase& db, const ZatcaLogEntry& e) {
    zatcaStatements().run(db,
                          QStringLiteral("INSERT INTO zatca_logs (invoiceId, action, status, request, response, "
                                         "errorMessage, createdAt) VALUES (?, ?, ?, ?, ?, ?, ?)"),
                          {e.invoiceId, e.action, e.status, QString(), textOrNullValue(e.response),
                           textOrNullValue(e.errorMessage), ZatcaTime::now()});
}

void commitOrThrow(UnitOfWork& work) {
    // Turns a failed commit into an exception, so that callers cannot go on as if the rows were
    // stored.
    if (!work.commit()) throw SqlRunner::Error(work.lastError());
}

// Reads invoice rows by column position (the list of the invoices screen).
QString invoiceSelect() {
    return QStringLiteral("SELECT id, ") + invoiceColumns().join(QLatin1Char(',')) + QStringLiteral(" FROM zatca_invoices");
}

ZatcaInvoice invoiceAt(const QSqlQuery& q) {
    QVariantMap row;
    row.insert(QStringLiteral("id"), q.value(0));
    const QStringList& c = invoiceColumns();
    // Position 0 holds the id that invoiceSelect puts in front, so column i of the list is found
    // at i + 1.
    for (int i = 0; i < c.size(); ++i) row.insert(c.at(i), q.value(i + 1));
    return ZatcaInvoice::fromJson(row);
}

bool queueTextIsIso(const QString& t) { return ZatcaTime::isIsoText(t); }

// The queue read runs to tens of thousands of rows: each record is filled
// straight from the query, with the same checks as ZatcaQueueItem::fromJson.
ZatcaQueueItem queueItemAt(const QSqlQuery& q) {
    const auto text = [&q](int i) -> std::optional<QString> {
        const QVariant v = q.value(i);
        if (v.isNull()) return std::nullopt;
        return v.toString();
    };
    const auto required = [&q](int i, const char* name) {
        const QVariant v = q.value(i);
        // The column must hold text: a number stored in invoiceId is refused and not converted.
        if (v.isNull() || v.typeId() != QMetaType::QString)
            throw JsonRead::RecordReadError(QStringLiteral("\"%1\" is required").arg(QLatin1String(name)));
        return v.toString();
    };
    const auto number = [&q](int i, const char* name) -> std::optional<double> {
        const QVariant v = q.value(i);
        if (v.isNull()) return std::nullopt;
        // An amount stored as text is an error, whereas a null amount is simply absent.
        if (!JsonRead::isNumber(v))
            throw JsonRead::RecordReadError(QStringLiteral("\"%1\" must be a number").arg(QLatin1String(name)));
        return JsonRead::safeDouble(v);
    };
    const auto integer = [&q](int i, qint64 fallback) {
        const QVariant v = q.value(i);
        // The fallback replaces a null only; a stored 0 is kept, so maxRetries 0 stays 0 and does
        // not become 3.
        return v.isNull() ? fallback : v.toLongLong();
    };
    ZatcaQueueItem r;
    r.id = q.value(0).toLongLong();
    r.invoiceId = required(1, "invoiceId");
    r.invoiceType = required(2, "invoiceType");
    r.jsonFilePath = required(3, "jsonFilePath");
    r.totalAmount = number(4, "totalAmount");
    r.taxAmount = number(5, "taxAmount");
    r.items = text(6);
    r.customerName = text(7);
    r.customerVatNumber = text(8);
    r.customerAddress = text(9);
    r.status = text(10).value_or(QStringLiteral("queued"));
    r.priority = integer(11, 0);
    r.retryCount = integer(12, 0);
    r.maxRetries = integer(13, 3);
    r.errorMessage = text(14);
    r.lastAttempt = text(15);
    // Optional but strict: null is accepted, while any stored text must have the ISO form, as
    // recoverStuckProcessing compares this column as text.
    if (r.lastAttempt && !queueTextIsIso(*r.lastAttempt))
        throw JsonRead::RecordReadError(QStringLiteral("\"lastAttempt\" is not a date-time"));
    r.createdAt = required(16, "createdAt");
    if (!queueTextIsIso(r.createdAt)) throw JsonRead::RecordReadError(QStringLiteral("\"createdAt\" is not a date-time"));
    return r;
}

}  // namespace

QVariantMap ZatcaStatistics::toMap() const {
    return {{QStringLiteral("total"), total},
            {QStringLiteral("sent"), sent},
            {QStringLiteral("pending"), pending},
            {QStringLiteral("failed"), failed},
            {QStringLiteral("queued"), queued}};
}

ZatcaDatabaseService::ZatcaDatabaseService(QSqlDatabase db) : m_db(std::move(db)) {}

// A connection given to the constructor wins; without a valid one the application's connection is
// looked up at each call.
QSqlDatabase ZatcaDatabaseService::database() const { return m_db.isValid() ? m_db : SqliteService::db(); }

// Works in place on settings that were already parsed. Clear text passes through unchanged unless
// it begins with the reference prefix.
void ZatcaDatabaseService::revealCredentials(ZatcaSettings& settings) {
    if (settings.privateKeyPem) settings.privateKeyPem = revealCredential(*settings.privateKeyPem);
    if (settings.productionSecret) settings.productionSecret = revealCredential(*settings.productionSecret);
}

// Reads a few columns first and reloads the full row, with its secret store lookups, only when one
// of the six marks has changed. The counter and previous hash move with the invoice chain, so they
// are not marks and are always taken from the fresh read. A change to any other column, such as
// city, is noticed only through updatedAt, so code that writes one must change updatedAt as well.
std::optional<ZatcaSettings> ZatcaDatabaseService::getSettings() const {
    const QSqlDatabase db = database();
    QSqlQuery& light = zatcaStatements().run(
        db,
        QStringLiteral("SELECT icvCounter, lastPih, updatedAt, isActive, certificatePem, privateKeyPem, productionSecret, "
                       "environment FROM zatca_settings WHERE id = 1 LIMIT 1"),
        {});
    if (!light.next()) {
        // Forget the remembered row too, or its settings could come back once a row with equal
        // marks exists again.
        m_lastRead.reset();
        return std::nullopt;
    }
    QVariantList marks;
    // Positions 2 to 7 are updatedAt, isActive, certificatePem, privateKeyPem, productionSecret
    // and environment; 0 and 1 are the chain values read below.
    for (int i = 2; i < 8; ++i) marks.append(light.value(i));
    const QVariant counter = light.value(0);
    const QVariant pih = light.value(1);
    // The values are copied out before this, since finish() ends the result set and frees the
    // cached statement for its next run.
    light.finish();
    if (m_lastRead && m_lastRead->marks == marks) {
        ZatcaSettings s = m_lastRead->settings;
        // Works on a copy of the remembered settings, so the remembered counter may be old without
        // harm: it is overwritten at each call.
        s.icvCounter = counter.isNull() ? 0 : counter.toLongLong();
        s.lastPih = pih.isNull() ? std::nullopt : std::optional<QString>(pih.toString());
        return s;
    }
    QSqlQuery& q = zatcaStatements().run(db, QStringLiteral("SELECT * FROM zatca_settings WHERE id = ? LIMIT 1"), {1});
    if (!q.next()) return std::nullopt;
    QVariantMap row = SqlRunner::row(q);
    q.finish();
    ZatcaSettings s = ZatcaSettings::fromJson(row);
    s.privateKeyPem = revealCredential(row.value(QStringLiteral("privateKeyPem")));
    s.productionSecret = revealCredential(row.value(QStringLiteral("productionSecret")));
    // The marks come from the first, earlier read. If the row changed between the two reads, they
    // are older than the settings, so the next call sees a difference and loads again.
    m_lastRead = LastRead{marks, s};
    return s;
}

// Writes every settings column, including icvCounter and lastPih, from the object given. The
// caller must therefore pass the current chain values, or the stored chain is set back to older
// ones.
void ZatcaDatabaseService::saveSettings(const ZatcaSettings& settings) const {
    // Dropped before anything is written, so the next getSettings reads the full row even if this
    // save throws halfway.
    m_lastRead.reset();
    QVariantMap row = settings.toJson();
    // toJson carries both credentials as clear text; these two inserts replace them with
    // references before any SQL values are collected.
    row.insert(QStringLiteral("privateKeyPem"), sealCredential(settings.privateKeyPem, kPrivateKeySecret));
    row.insert(QStringLiteral("productionSecret"), sealCredential(settings.productionSecret, kProductionSecret));
    row.insert(QStringLiteral("updatedAt"), ZatcaTime::now());
    // The whole row is replaced: a missing createdAt is written empty.
    if (row.value(QStringLiteral("createdAt")).isNull()) row.insert(QStringLiteral("createdAt"), QString());
    // toJson leaves out the id. Setting it to 1 makes OR REPLACE hit the single settings row and
    // not add another.
    row.insert(QStringLiteral("id"), 1);
    QStringList names;
    QVariantList values;
    for (auto it = row.cbegin(); it != row.cend(); ++it) {
        names.append(it.key());
        values.append(it.value());
    }
    SqlRunner::exec(database(),
                    QStringLiteral("INSERT OR REPLACE INTO zatca_settings (%1) VALUES (%2)")
                        .arg(names.join(QLatin1Char(',')), QStringList(names.size(), QStringLiteral("?")).join(QLatin1Char(','))),
                    values);
}

qint64 ZatcaDatabaseService::saveInvoice(const ZatcaInvoice& invoice) const {
    return insertRow(database(), QStringLiteral("zatca_invoices"), invoiceColumns(), invoice.toJson());
}

// An invoiceId that matches no row changes nothing and raises no error here.
void ZatcaDatabaseService::updateInvoice(const QString& invoiceId, const QVariantMap& columns) const {
    updateRow(database(), QStringLiteral("zatca_invoices"), invoiceColumns(), QStringLiteral("invoiceId"), invoiceId, columns);
}

QList<ZatcaInvoice> ZatcaDatabaseService::getAllInvoices() const {
    QSqlQuery q = SqlRunner::forwardQuery(database(), invoiceSelect() + QStringLiteral(" ORDER BY createdAt DESC LIMIT 500"));
    QList<ZatcaInvoice> out;
    while (q.next()) out.append(invoiceAt(q));
    return out;
}

std::optional<ZatcaInvoice> ZatcaDatabaseService::getInvoice(const QString& invoiceId) const {
    QSqlQuery q = SqlRunner::forwardQuery(database(), invoiceSelect() + QStringLiteral(" WHERE invoiceId = ?"), {invoiceId});
    if (!q.next()) return std::nullopt;
    return invoiceAt(q);
}

qint64 ZatcaDatabaseService::saveLog(const ZatcaLogEntry& entry) const {
    insertLog(database(), entry);
    // last_insert_rowid() belongs to the connection, so this has to run on the one that did the
    // insert and directly after it.
    return SqlRunner::scalar(database(), QStringLiteral("SELECT last_insert_rowid()")).toLongLong();
}

QList<QVariantMap> ZatcaDatabaseService::getLogs() const {
    // Entries logged within the same millisecond share a createdAt; the id then puts the later one
    // first.
    QSqlQuery q = SqlRunner::forwardQuery(database(), QStringLiteral("SELECT * FROM zatca_logs ORDER BY createdAt DESC, id DESC LIMIT 200"));
    return SqlRunner::rows(q);
}

ZatcaStatistics ZatcaDatabaseService::getStatistics() const {
    const QSqlDatabase db = database();
    ZatcaStatistics s;
    // One pass over the status index gives every invoice count.
    QSqlQuery& byStatus =
        zatcaStatements().run(db, QStringLiteral("SELECT status, COUNT(*) FROM zatca_invoices GROUP BY status"), {});
    while (byStatus.next()) {
        const QString status = byStatus.value(0).toString();
        const qint64 n = byStatus.value(1).toLongLong();
        // Added for every status, while the three fields below take only their own. With 5 sent, 2
        // failed and 1 of another status, total is 8 although the named counts add up to 7.
        s.total += n;
        if (status == QLatin1String("sent")) s.sent = n;
        else if (status == QLatin1String("pending")) s.pending = n;
        else if (status == QLatin1String("failed")) s.failed = n;
    }
    byStatus.finish();
    // Rows being processed still count as queued, since they leave the table only when the send
    // succeeds.
    QSqlQuery& queued = zatcaStatements().run(
        db, QStringLiteral("SELECT COUNT(*) FROM zatca_queue WHERE status IN ('queued', 'processing')"), {});
    s.queued = queued.next() ? queued.value(0).toLongLong() : 0;
    queued.finish();
    return s;
}

qint64 ZatcaDatabaseService::addToQueue(const ZatcaQueueItem& item) const {
    return insertRow(database(), QStringLiteral("zatca_queue"), queueColumns(), item.toJson());
}

// Higher priority goes first, and within one priority the oldest. A row that fails the checks in
// queueItemAt throws out of this call, so the caller gets no partial list.
QList<ZatcaQueueItem> ZatcaDatabaseService::getQueuedItems() const {
    QSqlQuery q = SqlRunner::forwardQuery(
        database(), QStringLiteral("SELECT id, ") + queueColumns().join(QLatin1Char(',')) +
                        QStringLiteral(" FROM zatca_queue WHERE status = 'queued' ORDER BY priority DESC, createdAt ASC"));
    QList<ZatcaQueueItem> out;
    while (q.next()) out.append(queueItemAt(q));
    return out;
}

void ZatcaDatabaseService::updateQueueItem(qint64 rowId, const QVariantMap& columns) const {
    updateRow(database(), QStringLiteral("zatca_queue"), queueColumns(), QStringLiteral("id"), rowId, columns);
    // Passed only after the update has run, so the named point stands for a row already marked as
    // processing.
    if (JsonRead::textOrNull(columns, QStringLiteral("status")).value_or(QString()) == QLatin1String("processing")) zatcaPoint(QStringLiteral("processing_marked"));
}

// Puts back rows that have been processing for more than 300 seconds or have no attempt time. The
// comparison is on text and holds because this format sorts in time order. At 10:10:00.000 the
// limit is 10:05:00.000: an attempt at 10:04:59.999 is put back, one at exactly 10:05:00.000 is
// left alone.
int ZatcaDatabaseService::recoverStuckProcessing() const {
    const QString limit = ZatcaTime::text(AppClock::now().addSecs(-300));
    QSqlQuery& q = zatcaStatements().run(
        database(),
        QStringLiteral("UPDATE zatca_queue SET status = 'queued' WHERE status = 'processing' AND "
                       "(lastAttempt IS NULL OR lastAttempt = '' OR lastAttempt < ?)"),
        {limit});
    return q.numRowsAffected();
}

// Records the intent to send before the request goes out, so an interrupted send leaves rows that
// the recover methods can find. If either insert throws, the commit is not reached. The returned
// queue row id is what markSentAndDequeue and recordSendFailure need to end the send.
qint64 ZatcaDatabaseService::beginSend(const ZatcaInvoice& invoice, const ZatcaQueueItem& queueRow) const {
    const QSqlDatabase db = database();
    UnitOfWork work(db);
    if (!work.isOpen()) throw SqlRunner::Error(work.lastError());
    insertRow(db, QStringLiteral("zatca_invoices"), invoiceColumns(), invoice.toJson());
    const qint64 rowId = insertRow(db, QStringLiteral("zatca_queue"), queueColumns(), queueRow.toJson());
    commitOrThrow(work);
    zatcaPoint(QStringLiteral("send_begun"));
    return rowId;
}

// Writes the outcome, the chain step, the removal from the queue and the log line as one unit.
// Done separately, a stop in between could leave a sent invoice still queued for another send, or
// a counter that does not match the last invoice. Without a chain step the counter and hash stay
// as they are. The remembered settings need no reset, because getSettings reads both chain columns
// afresh.
void ZatcaDatabaseService::markSentAndDequeue(const QString& invoiceId, const QVariantMap& invoiceColumnValues,
                                              qint64 queueRowId, const std::optional<ZatcaChainStep>& chain,
                                              const ZatcaLogEntry& log) const {
    const QSqlDatabase db = database();
    UnitOfWork work(db);
    if (!work.isOpen()) throw SqlRunner::Error(work.lastError());
    updateRow(db, QStringLiteral("zatca_invoices"), invoiceColumns(), QStringLiteral("invoiceId"), invoiceId,
              invoiceColumnValues);
    // Only the chain's two columns: a renewal saved while the request was
    // out keeps its credentials.
    if (chain)
        zatcaStatements().run(db, QStringLiteral("UPDATE zatca_settings SET icvCounter = ?, lastPih = ? WHERE id = 1"),
                              {chain->icv, chain->hash});
    zatcaStatements().run(db, QStringLiteral("DELETE FROM zatca_queue WHERE id = ?"), {queueRowId});
    insertLog(db, log);
    // The two points stand on either side of the commit: here the changes exist only inside the
    // open unit of work, at the next one they are stored.
    zatcaPoint(QStringLiteral("sent_written"));
    commitOrThrow(work);
    zatcaPoint(QStringLiteral("sent_committed"));
}

// Ends a first send that failed: the invoice becomes failed, and its queue row goes back to queued
// so getQueuedItems returns it again. retryCount is set to 1 and not added to, so attempts made
// from the queue belong in recordQueueFailure.
void ZatcaDatabaseService::recordSendFailure(const QString& invoiceId, qint64 queueRowId, const QString& failure,
                                             const ZatcaLogEntry& log) const {
    const QSqlDatabase db = database();
    UnitOfWork work(db);
    if (!work.isOpen()) throw SqlRunner::Error(work.lastError());
    updateRow(db, QStringLiteral("zatca_invoices"), invoiceColumns(), QStringLiteral("invoiceId"), invoiceId,
              {{QStringLiteral("status"), QStringLiteral("failed")},
               {QStringLiteral("errorMessage"), Console::maskSecrets(failure)},
               {QStringLiteral("retryCount"), 1}});
    zatcaStatements().run(db, QStringLiteral("UPDATE zatca_queue SET status = 'queued' WHERE id = ?"), {queueRowId});
    insertLog(db, log);
    commitOrThrow(work);
}

// The caller chooses the new status and retry count for both rows, as nothing is filled in here.
// An empty map leaves its row unchanged, but the log line is written all the same.
void ZatcaDatabaseService::recordQueueFailure(qint64 queueRowId, const QVariantMap& queueColumnValues,
                                              const QString& invoiceId, const QVariantMap& invoiceColumnValues,
                                              const ZatcaLogEntry& log) const {
    const QSqlDatabase db = database();
    UnitOfWork work(db);
    if (!work.isOpen()) throw SqlRunner::Error(work.lastError());
    updateRow(db, QStringLiteral("zatca_queue"), queueColumns(), QStringLiteral("id"), queueRowId, queueColumnValues);
    updateRow(db, QStringLiteral("zatca_invoices"), invoiceColumns(), QStringLiteral("invoiceId"), invoiceId,
              invoiceColumnValues);
    insertLog(db, log);
    commitOrThrow(work);
}

// Takes every invoice still pending as an interrupted send, so it must not run while such an
// invoice is on its way.
int ZatcaDatabaseService::recoverInterruptedSends() const {
    const QSqlDatabase db = database();
    UnitOfWork work(db);
    if (!work.isOpen()) throw SqlRunner::Error(work.lastError());
    // Has to come before the invoice update: the subquery finds its rows by the pending status,
    // which the next statement turns into failed. In the other order no queue row would match, and
    // these would stay in processing.
    SqlRunner::exec(db,
                    QStringLiteral("UPDATE zatca_queue SET status = 'queued' WHERE status = 'processing' AND invoiceId IN "
                                   "(SELECT invoiceId FROM zatca_invoices WHERE status = 'pending')"));
    const QSqlQuery q = SqlRunner::forwardQuery(
        db, QStringLiteral("UPDATE zatca_invoices SET status = 'failed', errorMessage = ?, retryCount = 1 WHERE status = 'pending'"),
        {kInterrupted});
    // Counts the invoices marked failed, not the queue rows put back, which can be fewer when some
    // were already queued.
    const int n = q.numRowsAffected();
    commitOrThrow(work);
    return n;
}
