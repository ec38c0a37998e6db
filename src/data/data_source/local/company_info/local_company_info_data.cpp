/*
 * Reads and writes the company rows and keeps the mailbox password out of the table. A write
 * follows a fixed order inside one UnitOfWork: choose the secret's name, put the reference in
 * place of the clear text, write the row, store the secret, commit. A failure on the way throws
 * before the commit. Reads come in two kinds: companyRecord reveals the password, while the raw
 * rows keep the reference and the record for papers carries no password at all.
 */
#include "data/data_source/local/company_info/local_company_info_data.h"

#include <QFile>

#include "core/functions/json_read.h"

#include "core/services/sqlite/bound_query.h"
#include "core/services/sqlite/open_local_database.h"
#include "core/services/sqlite/sql_runner.h"
#include "core/services/sqlite/statement_cache.h"
#include "core/services/sqlite/unit_of_work.h"
#include "core/services/sqlite_service.h"
#include "data/data_source/local/company_info/company_email_password.h"
#include "data/data_source/local/local_row_columns.h"

#include <QSqlQuery>
#include <QStringList>
#include <QUuid>

namespace {

// The columns a write may name; the caller's keys only choose among them.
const QStringList kCompanyWritableColumns = {
    QStringLiteral("name_ar"),    QStringLiteral("name_en"),     QStringLiteral("address"),
    QStringLiteral("phone"),      QStringLiteral("return_date"), QStringLiteral("tax_number"),
    QStringLiteral("email"),      QStringLiteral("gmail_email"), QStringLiteral("email_password"),
    QStringLiteral("email_smtp"), QStringLiteral("logo"),
};
const QString kCompanyPasswordColumn = QStringLiteral("email_password");

// MIN over an empty table still gives one row, holding NULL, so a null result means that there is
// no company yet.
QVariant lowestCompanyId(const QSqlDatabase& db) {
    return SqlRunner::scalar(db, QStringLiteral("SELECT MIN(id) FROM company_info"));
}

// Puts the reference to name in place of the clear password of row and
// gives back the clear text to store once the row is written (nothing when
// the row carries no password).
std::optional<QString> takeCompanyPassword(QVariantMap& row, const QString& name) {
    // A missing key is not an empty password: without the key, neither the column nor the secret
    // is touched, while an empty text is passed on to be stored like any other. The clear text
    // must be read before the insert below overwrites it.
    if (!row.contains(kCompanyPasswordColumn)) return std::nullopt;
    const QString clear = row.value(kCompanyPasswordColumn).toString();
    row.insert(kCompanyPasswordColumn, CompanyEmailPassword::referenceTo(name));
    return clear;
}

// Seals the password after its row was written and before the unit of work
// commits: a store that refuses throws, and the row is undone with it.
void sealCompanyPassword(const std::optional<QString>& clear, const QString& name) {
    if (!clear) return;
    if (!CompanyEmailPassword::store(name, *clear))
        throw SqlRunner::Error(QStringLiteral("the mailbox password could not be stored in the secret store"));
}

}  // namespace

QList<QVariantMap> LocalCompanyInfoData::getData() const {
    QSqlQuery q(openLocalDatabase());
    SqlRunner::runForward(q, QStringLiteral("SELECT * FROM company_info ORDER BY id"));
    return SqlRunner::rows(q);
}

QVariantMap LocalCompanyInfoData::companyRow(const QSqlDatabase& db) {
    // Read before every sale: prepared once per connection.
    static SqlStatementCache statements;
    QSqlQuery& q = statements.run(db, QStringLiteral("SELECT * FROM company_info ORDER BY id LIMIT 1"), {});
    QVariantMap row;
    if (q.next()) row = SqlRunner::row(q);
    // Resets the cached statement once the row is copied out; otherwise its read would stay open
    // on the connection until the next run.
    q.finish();
    return row;
}

QVariantMap LocalCompanyInfoData::companyRow() const { return companyRow(openLocalDatabase()); }

bool LocalCompanyInfoData::hasCompanyRow(const QSqlDatabase& db) {
    static SqlStatementCache statements;
    // EXISTS gives one row in every case, 1 or 0, so the value has to be tested and not only the
    // presence of a row.
    QSqlQuery& q = statements.run(db, QStringLiteral("SELECT EXISTS (SELECT 1 FROM company_info)"), {});
    const bool found = q.next() && q.value(0).toInt() == 1;
    q.finish();
    return found;
}

bool LocalCompanyInfoData::completeForInvoices(const QVariantMap& row) {
    // A missing key, a null and a text of spaces all count as not filled. With name_ar empty,
    // name_en "Shop" and tax_number "300" the row is complete; with tax_number "  " it is not.
    const auto filled = [&](const char* key) { return !row.value(QString::fromLatin1(key)).toString().trimmed().isEmpty(); };
    return (filled("name_ar") || filled("name_en")) && filled("tax_number");
}

QVariantMap LocalCompanyInfoData::readableCompanyRow() {
    try {
        // The caller gets the same empty map for an empty table and for a failed read, and cannot
        // tell them apart.
        return companyRow(SqliteService::db());
    } catch (const SqlRunner::Error&) {
        return {};
    }
}

std::optional<CompanyInfoModel> LocalCompanyInfoData::readableCompanyRecord() {
    return paperRecordOf(readableCompanyRow());
}

QImage LocalCompanyInfoData::logoOf(const QString& path) {
    if (path.isEmpty()) return {};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    // The format is recognised from the bytes and not from the file's suffix; content that cannot
    // be decoded gives a null image, as a missing file does.
    return QImage::fromData(file.readAll());
}

std::optional<CompanyInfoModel> LocalCompanyInfoData::paperRecordOf(const QVariantMap& row) {
    if (row.isEmpty()) return std::nullopt;
    try {
        CompanyInfoModel m = CompanyInfoModel::fromJson(row);
        // Removes even the reference, so nothing about the mailbox's secret travels with a record
        // meant for printing.
        m.emailPassword.reset();
        return m;
    } catch (const JsonRead::RecordReadError&) {
        return std::nullopt;
    }
}

std::optional<CompanyInfoModel> LocalCompanyInfoData::companyRecord() const {
    const QVariantMap row = companyRow();
    if (row.isEmpty()) return std::nullopt;
    // Unlike paperRecordOf, a row that cannot be converted is not turned into an empty result
    // here: the exception reaches the caller.
    CompanyInfoModel m = CompanyInfoModel::fromJson(row);
    if (m.emailPassword) m.emailPassword = CompanyEmailPassword::reveal(*m.emailPassword);
    return m;
}

qint64 LocalCompanyInfoData::addData(const QVariantMap& input) const {
    QSqlDatabase db = openLocalDatabase();
    UnitOfWork work(db);
    if (!work.isOpen()) throw SqlRunner::Error(work.lastError());
    QVariantMap row = input;
    // A row added to an empty table becomes the company record.
    const bool first = lowestCompanyId(db).isNull();
    // The name must be known before the insert, because the reference is part of the inserted row.
    // The row's id does not exist yet at that point, so a row that is not the first gets a random
    // UUID in its name. The emptiness of the table also has to be read before the insert fills it.
    const QString name = first ? QString::fromLatin1(CompanyEmailPassword::kCompanySecret)
                               : QStringLiteral("email_password_") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    const std::optional<QString> clear = takeCompanyPassword(row, name);
    const LocalRowColumns written = LocalRowColumns::of(row, kCompanyWritableColumns);
    QSqlQuery q(db);
    SqlRunner::runForward(q, written.insertSql(QStringLiteral("company_info")), written.values);
    const qint64 id = q.lastInsertId().toLongLong();
    sealCompanyPassword(clear, name);
    if (!work.commit()) throw SqlRunner::Error(work.lastError());
    return id;
}

int LocalCompanyInfoData::editData(const QVariantMap& input) const {
    QSqlDatabase db = openLocalDatabase();
    UnitOfWork work(db);
    if (!work.isOpen()) throw SqlRunner::Error(work.lastError());
    QVariantMap row = input;
    // Without an id in the input this is a null value; "id = NULL" matches no row, so the edit
    // then changes nothing and returns 0.
    const QVariant id = row.value(QStringLiteral("id"));
    QString name;
    std::optional<QString> clear;
    if (row.contains(kCompanyPasswordColumn)) {
        const QVariant lowest = lowestCompanyId(db);
        // Compared as text, since the id in the input may be a string while the database gives a
        // number: "1" and 1 are the same row.
        if (!lowest.isNull() && lowest.toString() == id.toString()) {
            name = QString::fromLatin1(CompanyEmailPassword::kCompanySecret);
        } else {
            // A row that is not the company record keeps the secret name it already refers to.
            // With id 7, "secret-store:email_password_ab" gives email_password_ab again, while a
            // clear password gives no name and leads to email_password_row_7. A reference to the
            // company's own secret is also replaced by that name, so this edit cannot overwrite
            // the company's password.
            const QString stored = SqlRunner::scalar(db, QStringLiteral("SELECT email_password FROM company_info WHERE id = ?"),
                                                     {id}).toString();
            name = CompanyEmailPassword::secretName(stored);
            if (name.isEmpty() || name == QLatin1String(CompanyEmailPassword::kCompanySecret))
                name = QStringLiteral("email_password_row_") + id.toString();
        }
        clear = takeCompanyPassword(row, name);
    }
    QStringList sets;
    QVariantList values;
    // Sets the id to the value the WHERE clause looks for, so it does not renumber the row. It
    // also keeps the SET list from being empty when the map holds nothing but the id.
    if (row.contains(QStringLiteral("id"))) {
        sets.append(QStringLiteral("id = ?"));
        values.append(id);
    }
    const LocalRowColumns written = LocalRowColumns::of(row, kCompanyWritableColumns);
    sets += written.assignments();
    values += written.values;
    // The placeholders are bound by position: the values of the SET list first, the id of the
    // WHERE clause last.
    values.append(id);
    QSqlQuery q(db);
    SqlRunner::runForward(
        q, QStringLiteral("UPDATE company_info SET %1 WHERE id = ?").arg(sets.join(QStringLiteral(", "))), values);
    const int changed = q.numRowsAffected();
    // When no row matched there is no column to hold the reference, so no secret is written for
    // it.
    if (changed > 0) sealCompanyPassword(clear, name);
    if (!work.commit()) throw SqlRunner::Error(work.lastError());
    return changed;
}
