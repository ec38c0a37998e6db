/*
 * Runs SQL with values bound by position and turns results into maps, lists or single values, and
 * failures into text a user can read. The one-shot helpers go through forwardQuery and finish the
 * statement before they return, while Batch keeps one prepared statement for many rows. A
 * statement that Batch cannot prepare or run leaves as an Error worded by describe, and
 * refusalWords gets those words back from the exception. RowReader learns a result's columns once
 * and then fills a copy of an empty row for each record.
 */
#include "core/services/sqlite/sql_runner.h"

#include "core/services/sqlite/bound_query.h"
#include "core/services/sqlite/closed_period_guard.h"

#include "core/localization/bidi_text.h"
#include "core/localization/my_translation.h"
#include "core/services/backup/backup_types.h"
#include "core/services/sqlite_service.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QStorageInfo>

#include <QSqlError>
#include <QSqlRecord>

#include <algorithm>
#include <optional>
#include <cerrno>
#include <cstring>

#include <cstdio>

namespace SqlRunner {

RowReader::RowReader(const QSqlQuery& q) {
    const QSqlRecord rec = q.record();
    m_width = rec.count();
    for (int i = 0; i < rec.count(); ++i) m_columns.append({rec.fieldName(i), i});
    // The second half of the order puts the later of two columns with the same name first, because
    // std::unique keeps the first of a run. Columns id, name, id sort to (id,2), (id,0), (name,1),
    // and (id,2), (name,1) remain.
    std::sort(m_columns.begin(), m_columns.end(), [](const auto& a, const auto& b) {
        return a.first < b.first || (a.first == b.first && a.second > b.second);
    });
    m_columns.erase(std::unique(m_columns.begin(), m_columns.end(),
                                [](const auto& a, const auto& b) { return a.first == b.first; }),
                    m_columns.end());
    // The names arrive in ascending order, so the end is the right hint for each insert. filled
    // depends on this map and m_columns holding the same keys in the same order.
    for (const auto& [name, index] : m_columns) m_empty.insert(m_empty.cend(), name, QVariant());
}

// Walks the map and m_columns in step and never looks a key up. A change to the order or the
// number of entries in either one would put values under the wrong names without any error.
template <class ValueAt>
QVariantMap RowReader::filled(const ValueAt& valueAt) const {
    QVariantMap row = m_empty;
    // begin() makes the row's own copy of the tree; its keys run in the
    // order of m_columns.
    auto it = row.begin();
    for (const auto& [name, index] : m_columns) {
        *it = valueAt(index);
        ++it;
    }
    return row;
}

QVariantMap RowReader::read(const QSqlQuery& q) const {
    return filled([&q](int index) { return q.value(index); });
}

// Keeps the columns that share a name too, unlike the map: the positions in m_columns refer to the
// full result, so dropping one here would shift those after it.
QVariantList RowReader::values(const QSqlQuery& q) const {
    QVariantList out;
    out.reserve(m_width);
    for (int i = 0; i < m_width; ++i) out.append(q.value(i));
    return out;
}

// QList::value gives an invalid QVariant for a position past the end, so a list shorter than the
// result yields empty entries, not a failure.
QVariantMap RowReader::read(const QVariantList& values) const {
    return filled([&values](int index) { return values.value(index); });
}

// The comparison is case-sensitive, and a name that came twice gives its last position, the same
// column that read uses.
int RowReader::indexOf(const QString& name) const {
    for (const auto& [columnName, index] : m_columns)
        if (columnName == name) return index;
    return -1;
}

// The query must already stand on a row. The columns are read anew on each call, so a loop over
// many rows is better served by rows or by one RowReader.
QVariantMap row(const QSqlQuery& q) { return RowReader(q).read(q); }

QList<QVariantMap> rows(QSqlQuery& q) {
    const RowReader reader(q);
    QList<QVariantMap> out;
    while (q.next()) out.append(reader.read(q));
    return out;
}

QVariantList rowList(QSqlQuery& q) {
    const RowReader reader(q);
    QVariantList out;
    while (q.next()) out.append(reader.read(q));
    return out;
}

QString describe(const QSqlError& error) {
    const QString own = error.databaseText().trimmed();
    // SQLITE_READONLY and its extended codes (a file or folder the user may
    // not write, a read-only medium): the user is told what and where, not
    // SQLite's words.
    const int code = error.nativeErrorCode().toInt();
    // An extended code keeps its primary code in the low byte: 1032 & 0xff is 8, just as plain 8
    // is. A code that is not a number becomes 0 and matches none of these cases, which leaves the
    // decision to the text.
    if ((code & 0xff) == 8 || own.contains(QLatin1String("readonly database")))
        return readOnlyDatabaseText(SqliteService::databasePath());
    // SQLITE_FULL: the disk holding the file has no room left (or the file
    // reached its page limit); waiting or retrying changes nothing.
    if ((code & 0xff) == 13 || isDiskFull(own)) {
        const QString path = SqliteService::databasePath();
        return diskFullText(QFileInfo(path).absolutePath(), databaseWriteNeed(path));
    }
    // SQLITE_BUSY and SQLITE_LOCKED with their extended codes: another
    // program (or a connection of this one) held the file's write lock for
    // longer than the write waits. Nothing went in; the same write goes
    // through once it lets go.
    if ((code & 0xff) == 5 || (code & 0xff) == 6 || own.contains(QLatin1String("database is locked")) ||
        own.contains(QLatin1String("database table is locked")))
        return busyDatabaseText();
    // A closed period is recognised by the database's text and not by a number, so this test has
    // to come before that text is handed back as it stands.
    if (ClosedPeriodGuard::isRefusalCode(own)) return ClosedPeriodGuard::codeRefusalText();
    return own.isEmpty() ? error.text() : own;
}

// The cast looks at the object's real type, so the caller must catch by reference; a copy made as
// std::exception would no longer be an Error and would give an empty string.
QString refusalWords(const std::exception& failure) {
    if (const auto* refused = dynamic_cast<const Error*>(&failure)) return refused->message();
    return {};
}

namespace {

// The value bound to the write's account column, when it has one bound by "?".
std::optional<QVariant> boundAccountOf(const QString& sql, const QVariantList& values) {
    // Each bracketed list ends at the first closing bracket, so a nested SELECT cuts the VALUES
    // list short. The size check below then usually finds the two lists unequal and gives up,
    // because a column can no longer be paired with its mark.
    static const QRegularExpression insert(
        QStringLiteral(R"(^\s*INSERT\s+(?:OR\s+\w+\s+)?INTO\s+\w+\s*\(([^)]*)\)\s*VALUES\s*\(([^)]*)\))"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression update(QStringLiteral(R"(\b(\w*account_id)\s*=\s*\?)"),
                                           QRegularExpression::CaseInsensitiveOption);
    // Takes the exact name or a name with the suffix after an underscore: debit_account_id passes,
    // subaccount_id does not.
    const auto isAccount = [](const QString& column) {
        const QString c = column.trimmed().toLower();
        return c == QLatin1String("account_id") || c.endsWith(QLatin1String("_account_id"));
    };
    if (const QRegularExpressionMatch m = insert.match(sql); m.hasMatch()) {
        const QStringList columns = m.captured(1).split(u',');
        const QStringList marks = m.captured(2).split(u',');
        if (columns.size() != marks.size()) return std::nullopt;
        int bound = 0;
        for (int i = 0; i < columns.size(); ++i) {
            const bool mark = marks.at(i).trimmed() == QLatin1String("?");
            // Only a "?" uses up a bound value; a literal does not. For (kind, account_id, amount)
            // VALUES ('x', ?, ?), bound is still 0 at account_id, so values[0] is returned. The
            // test must come before the increment, or it would return the next column's value.
            if (mark && isAccount(columns.at(i)) && bound < values.size()) return values.at(bound);
            if (mark) ++bound;
        }
        return std::nullopt;
    }
    if (!sql.trimmed().startsWith(QLatin1String("UPDATE"), Qt::CaseInsensitive)) return std::nullopt;
    const QRegularExpressionMatch m = update.match(sql);
    if (!m.hasMatch()) return std::nullopt;
    // The marks to the left of the column give its index. In UPDATE t SET note = ?, account_id = ?
    // WHERE id = ? there is one before it, so the account is values[1].
    const qsizetype before = sql.left(m.capturedStart()).count(u'?');
    return before < values.size() ? std::optional<QVariant>(values.at(before)) : std::nullopt;
}

// 787 is SQLite's extended code for a foreign key refusal, 19 + 3 * 256. The text covers a driver
// that reports only the primary 19, which other constraints share.
bool isForeignKeyRefusal(const QSqlError& error) {
    return error.nativeErrorCode().toInt() == 787 ||
           error.databaseText().contains(QLatin1String("FOREIGN KEY constraint failed"), Qt::CaseInsensitive);
}

}  // namespace

QString missingAccountText(const QVariant& accountId) {
    const QString id = accountId.toString();
    return translateDatabase(QStringLiteral("الحساب رقم %1 غير موجود في دليل الحسابات (ربما حُذف)، فلم يُحفظ شيء. اختر حساباً آخر.")
                                 .arg(ltrIsolate(id)),
                             QStringLiteral("Account #%1 is not in the chart of accounts (it may have been deleted), so "
                                            "nothing was saved. Choose another account.")
                                 .arg(id));
}

// SQLite does not say which foreign key failed, so the account is looked up before it is blamed.
// When it exists, is null or cannot be looked up, the general wording is used, since some other
// reference may be the cause.
QString describe(const QSqlError& error, const QString& sql, const QVariantList& values) {
    if (isForeignKeyRefusal(error)) {
        const std::optional<QVariant> account = boundAccountOf(sql, values);
        if (account && !account->isNull()) {
            QSqlQuery q(SqliteService::db());
            q.prepare(QStringLiteral("SELECT COUNT(*) FROM accounts WHERE id = ?"));
            q.addBindValue(*account);
            if (q.exec() && q.next() && q.value(0).toInt() == 0) return missingAccountText(*account);
        }
    }
    return describe(error);
}

qint64 databaseWriteNeed(const QString& path) {
    qint64 journal = 0;
    // QFileInfo::size is 0 for a file that does not exist, so both names can be added without
    // asking which journal mode is in use. A 6 MiB log gives 4 + 6 = 10 MiB.
    for (const char* suffix : {"-wal", "-journal"}) journal += QFileInfo(path + QLatin1String(suffix)).size();
    return kDatabaseRoom + journal;
}

QString readOnlyDatabaseText(const QString& path) {
    return translateDatabase("لا يمكن الكتابة في ملف قاعدة البيانات، فلم يُحفظ شيء. تأكّد أن الملف ومجلده غير مقفلين "
                             "للقراءة فقط وأنهما لهذا المستخدم:\n",
                             "The database file cannot be written, so nothing was saved. Check that the file and its "
                             "folder are not read-only and belong to this user:\n") +
           ltrIsolate(QDir::toNativeSeparators(path));
}

QString busyDatabaseText() {
    return translateDatabase("برنامج آخر يكتب في ملف البيانات الآن، فلم يُحفظ شيء. انتظر لحظة ثم أعد المحاولة.",
                             "Another program is writing to the data file right now, so nothing was saved. Wait a "
                             "moment and try again.");
}

QString diskFullText(const QString& folder, qint64 needed, DiskFolder which) {
    // bytesAvailable is -1 when the folder's volume cannot be determined; the floor of 0 keeps a
    // negative size out of the message and out of the subtraction below.
    const qint64 free = std::max<qint64>(0, QStorageInfo(folder).bytesAvailable());
    const QString text =
        which == DiskFolder::Data
            ? translateDatabase("القرص الذي يحمل مجلد البيانات ممتلئ (المتاح عليه %1)، فلم يُحفظ شيء. أفرغ عليه %2 على "
                                "الأقل ثم أعد المحاولة. المجلد:\n",
                                "The disk that holds the data folder is full (%1 free on it), so nothing was saved. "
                                "Free at least %2 on it and try again. The folder:\n")
            : translateDatabase("القرص الذي يحمل مجلد النسخ الاحتياطية ممتلئ (المتاح عليه %1)، فلم تُنشأ النسخة. أفرغ "
                                "عليه %2 على الأقل ثم أعد المحاولة. المجلد:\n",
                                "The disk that holds the backups folder is full (%1 free on it), so no backup was made. "
                                "Free at least %2 on it and try again. The folder:\n");
    // Space is measured now, not when the write failed, so it may already exceed the need. Half
    // the need is the least that is asked for: with 10 MiB needed, 3 free asks for 7, 8 free asks
    // for 5 rather than 2, and 12 free still asks for 5. The folder is added after arg, so a "%1"
    // in its name stays as it is.
    return text
               .arg(formatBackupSize(free), formatBackupSize(std::max<qint64>(needed - free, needed / 2))) +
           ltrIsolate(QDir::toNativeSeparators(folder));
}

bool isDiskFullText(const QString& message) {
    // These must match the openings of diskFullText word for word, up to where the figures begin;
    // rewording one there means rewording it here. Both languages are tried, so a message made
    // before a change of language is still recognised.
    static const QStringList heads{
        QStringLiteral("القرص الذي يحمل مجلد البيانات ممتلئ"), QStringLiteral("القرص الذي يحمل مجلد النسخ الاحتياطية ممتلئ"),
        QStringLiteral("The disk that holds the data folder is full"),
        QStringLiteral("The disk that holds the backups folder is full")};
    for (const QString& head : heads)
        if (message.contains(head)) return true;
    return false;
}

QString diskFullHelpTitle() { return translateDatabase("القرص ممتلئ", "The disk is full"); }

QString diskFullHelpText() {
    return translateDatabase(
        "معنى الرسالة: القرص الذي يحفظ عليه البرنامج ملفاته لم تبقَ عليه مساحة، فلم يُحفظ ما طلبته ولم يتغيّر شيء. "
        "إعادة المحاولة لا تفيد قبل إفراغ مساحة عليه.\n\n"
        "لإفراغ مساحة على ذلك القرص:\n"
        "• احذف ما لا تحتاجه عليه، أو انقله إلى قرص آخر (التنزيلات، الفيديو، الملفات المؤقتة).\n"
        "• أفرغ سلة المحذوفات.\n"
        "• انقل النسخ الاحتياطية القديمة إلى قرص خارجي.\n"
        "ثم أعد المحاولة. تذكر الرسالة المساحة التي يلزم إفراغها والمجلد الذي على القرص.",
        "What it means: the disk the program keeps its files on has no room left, so what you asked for was not "
        "saved and nothing changed. Trying again does not help until room is freed on it.\n\n"
        "To free room on that disk:\n"
        "• Delete what you do not need on it, or move it to another disk (downloads, videos, temporary files).\n"
        "• Empty the recycle bin.\n"
        "• Move old backups to an external disk.\n"
        "Then try again. The message names how much to free and the folder on the disk.");
}

// The system's words depend on the process's locale, so they are asked for at run time and decoded
// from the local encoding instead of being written out.
bool isDiskFull(const QString& error) {
    return error.contains(QLatin1String("database or disk is full")) ||
           error.contains(QString::fromLocal8Bit(std::strerror(ENOSPC)));
}

// what() carries the message as UTF-8. The statement's line breaks and runs of spaces shrink to
// single spaces, so it fits on one log line.
Error::Error(const QString& message, const QString& statement)
    : std::runtime_error(message.toStdString()), m_message(message), m_statement(statement.simplified()) {}

void exec(const QSqlDatabase& db, const QString& sql, const QVariantList& values) {
    QSqlQuery q = forwardQuery(db, sql, values);
    q.finish();
}

// Only Error becomes false; any other exception still reaches the caller.
bool tryExec(const QSqlDatabase& db, const QString& sql, const QVariantList& values) {
    try {
        exec(db, sql, values);
        return true;
    } catch (const Error&) {
        return false;
    }
}

QVariant scalar(const QSqlDatabase& db, const QString& sql, const QVariantList& values) {
    QSqlQuery q = forwardQuery(db, sql, values);
    QVariant v;
    // The value is taken before finish, which gives up the current row.
    if (q.next()) v = q.value(0);
    q.finish();
    return v;
}

QVariantList column(const QSqlDatabase& db, const QString& sql, const QVariantList& values) {
    QSqlQuery q = forwardQuery(db, sql, values);
    QVariantList list;
    while (q.next()) list.append(q.value(0));
    q.finish();
    return list;
}

// The statement is prepared here, so the tables it names must already exist, and faulty SQL throws
// before any row is written.
Batch::Batch(const QSqlDatabase& db, const QString& sql) : m_sql(sql), m_query(std::make_unique<QSqlQuery>(db)) {
    if (!m_query->prepare(sql)) throw Error(describe(m_query->lastError()), sql);
}

void Batch::run(const QVariantList& values) {
    // Binding by position replaces the previous run's values. Each row must supply all of them,
    // since a shorter list would leave the last row's values in the remaining places.
    for (int i = 0; i < values.size(); ++i) m_query->bindValue(i, values.at(i));
    if (!m_query->exec()) throw Error(describe(m_query->lastError(), m_sql, values), m_sql);
    // Resets the statement so that it is not left active while the Batch lives on and other
    // statements run.
    m_query->finish();
}

bool tableExists(const QSqlDatabase& db, const QString& table) {
    // The name is compared case-sensitively, and views do not count.
    return scalar(db, QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type = 'table' AND name = ?"), {table})
               .toInt() > 0;
}

QStringList tableColumns(const QSqlDatabase& db, const QString& table) {
    QStringList names;
    for (const QVariant& v : column(db, QStringLiteral("SELECT name FROM pragma_table_info(?)"), {table}))
        names.append(v.toString());
    return names;
}

void console(const QString& line) {
    const QByteArray bytes = line.toUtf8() + '\n';
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stdout);
    // Flushed line by line, so progress shows at once even when the output is a pipe, which is
    // normally buffered in blocks.
    std::fflush(stdout);
}

}  // namespace SqlRunner
