/*
 * Writes, posts and reverses journal entries, and reads them back for the journal register. An
 * entry is added without touching balances; postJournalEntry later moves the accounts and sets
 * is_posted, and reverseJournalEntry, which needs that flag, writes a mirrored entry and moves the
 * accounts back. The register reads share one filter builder, one column list and one row mapper,
 * with lines fetched in bulk by journalLinesByEntry and attached per entry. Counts and totals come
 * from a tally table instead of the entries themselves.
 */
#include "data/data_source/local/accounts/local_accounts_data.h"

#include "data/data_source/local/accounts/ledger_balances.h"

#include "core/services/sqlite/schema_additions.h"
#include "core/services/sqlite/sql_runner.h"
#include "data/data_source/local/accounts/account_refusal.h"
#include "data/data_source/local/accounts/local_accounts_sql.h"
#include "core/functions/json_read.h"
#include "data/domain/posting/ledger_rules.h"
#include "data/domain/posting/local_journal_entry_helper.h"
#include "data/domain/posting/posting_error.h"
#include "data/domain/posting/posting_sql.h"

#include <QHash>
#include <QPair>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

#include <algorithm>

namespace {

// The journal's rows through the posting's one writer, its failures as the
// rest of this data source reports a database's.
qint64 writeJournalRows(const QVariantMap& entry, const LocalJournalEntryHelper::Lines& lines) {
    try {
        return LocalJournalEntryHelper::_insertEntryRows(LocalAccountsSql::db(), entry, lines);
    } catch (const PostingError& e) {
        // PostingError is turned into SqlRunner::Error so that callers of this class meet one type
        // for database failures. Refusals keep their own type, AccountRefusal.
        throw SqlRunner::Error(e.message());
    }
}

// A line's amount as the posting reads it: a stored value that is not a
// number (a missing one) stops the whole call.
double journalLineAmount(const QVariantMap& line, const QString& key) {
    const QVariant raw = line.value(key);
    const std::optional<double> value = JsonRead::finiteOrNull(raw);
    if (!value)
        throw SqlRunner::Error(QStringLiteral("FormatException: Invalid double (%1 = \"%2\")").arg(key, raw.toString()));
    return *value;
}

// Applies a line to its account by the account's nature, stamping the
// account; a line whose account is gone stops the whole call.
void moveJournalAccount(qint64 accountId, double debit, double credit) {
    bool moved = false;
    try {
        moved = LedgerRules::moveBalance(LocalAccountsSql::db(), accountId, debit, credit, PostingSql::nowText());
    } catch (const PostingError& e) {
        throw SqlRunner::Error(e.message());
    }
    if (!moved) throw AccountRefusal(QStringLiteral("الحساب غير موجود"));
}

// Shared first step of posting and reversing: later checks can read the entry's flags knowing that
// the row exists.
QVariantMap journalEntryOrRefuse(qint64 entryId) {
    const std::optional<QVariantMap> entry =
        LocalAccountsSql::firstRow(QStringLiteral("SELECT * FROM journal_entries WHERE id = ?"), {entryId});
    if (!entry) throw AccountRefusal(QStringLiteral("القيد غير موجود"));
    return *entry;
}

// The id settles the order of lines that share a line_number, so repeated reads give the same
// sequence.
QVariantList journalLinesOf(qint64 entryId) {
    return LocalAccountsSql::rows(
        QStringLiteral("SELECT * FROM journal_entry_lines WHERE journal_entry_id = ? ORDER BY line_number, id"),
        {entryId});
}

// Keeps a null column apart from a stored 0, which toLongLong alone would merge.
std::optional<qint64> registerInteger(const QSqlQuery& q, int column) {
    const QVariant v = q.value(column);
    if (v.isNull()) return std::nullopt;
    return v.toLongLong();
}

std::optional<QString> registerText(const QSqlQuery& q, int column) {
    const QVariant v = q.value(column);
    if (v.isNull()) return std::nullopt;
    return v.toString();
}

// created_by of a manual entry: the signed-in user's id.
QVariant journalCreator() { return PostingSql::creatorValue(QString()); }

}  // namespace

// Returns the new entry's id. The map is taken by value, so the number and creator set here do not
// reach the caller's copy. No account balance moves in this method; that is the work of
// postJournalEntry.
qint64 LocalAccountsData::addJournalEntry(QVariantMap entry, const QVariantList& lines) const {
    return LocalAccountsSql::inUnit([&] {
        // The number shown on the form was read before the save; another entry
        // may have taken it since, so the entry is numbered again here.
        entry.insert(QStringLiteral("entry_number"), LocalJournalEntryHelper::_generateEntryNumber());
        // A creator given by the caller stays; only a missing or null one is filled in.
        if (entry.value(QStringLiteral("created_by")).isNull()) entry.insert(QStringLiteral("created_by"), journalCreator());
        LocalJournalEntryHelper::Lines rows;
        for (const QVariant& l : lines) rows.append(l.toMap());
        const qint64 entryId = writeJournalRows(entry, rows);
        return entryId;
    });
}

// Posts a stored entry once: a second call is refused, since it would apply the same amounts to
// the accounts again. A null is_posted reads as 0 and counts as unposted. Returns the number of
// entry rows updated.
int LocalAccountsData::postJournalEntry(qint64 entryId) const {
    return LocalAccountsSql::inUnit([&] {
        const QVariantMap entry = journalEntryOrRefuse(entryId);
        if (entry.value(QStringLiteral("is_posted")).toInt() == 1) throw AccountRefusal(QStringLiteral("القيد مرحّل مسبقاً"));
        const QVariantList lines = journalLinesOf(entryId);

        // Every posting balances, the drafts of the form included.
        double debit = 0;
        double credit = 0;
        // The sums come from the stored lines, not from the entry's own total_debit and
        // total_credit. This pass also reads every amount before any account moves, so an
        // unreadable one stops the call early.
        for (const QVariant& l : lines) {
            debit += journalLineAmount(l.toMap(), QStringLiteral("debit"));
            credit += journalLineAmount(l.toMap(), QStringLiteral("credit"));
        }
        // Lines of 100 and 50 on the debit side against one credit of 150 pass; against a credit
        // of 140 the entry is refused, with its number and both sums handed to the message.
        if (!LedgerRules::balances(debit, credit))
            throw AccountRefusal(LocalJournalEntryHelper::unbalancedMessage(
                entry.value(QStringLiteral("entry_number")).toString(), debit, credit));

        // Balances move only in this second pass, once the whole entry is known to balance. An
        // account that appears on two lines is moved twice, once for each.
        for (const QVariant& l : lines) {
            const QVariantMap line = l.toMap();
            moveJournalAccount(line.value(QStringLiteral("account_id")).toLongLong(),
                               journalLineAmount(line, QStringLiteral("debit")),
                               journalLineAmount(line, QStringLiteral("credit")));
        }
        // The flag is set in the same unit as the balance moves. It is what postJournalEntry and
        // reverseJournalEntry later go by to know that the accounts already carry this entry.
        const int changed = LocalAccountsSql::write(
            QStringLiteral("UPDATE journal_entries SET is_posted = 1, updated_at = ? WHERE id = ?"),
            {PostingSql::nowText(), entryId});
        return changed;
    });
}

// Undoes a posted entry by adding a second one with the sides swapped, so the original and its
// lines stay on record. Returns the number of original rows marked as reversed.
int LocalAccountsData::reverseJournalEntry(qint64 entryId) const {
    return LocalAccountsSql::inUnit([&] {
        const QVariantMap entry = journalEntryOrRefuse(entryId);
        // An unposted entry has moved no balance, so mirroring it would shift the accounts by
        // amounts they never received.
        if (entry.value(QStringLiteral("is_posted")).toInt() != 1)
            throw AccountRefusal(QStringLiteral("يجب ترحيل القيد أولاً قبل عكسه"));
        // Without this check a second reversal would take the same amounts off the accounts again.
        if (entry.value(QStringLiteral("is_reversed")).toInt() == 1)
            throw AccountRefusal(QStringLiteral("القيد معكوس مسبقاً"));
        const QVariantList lines = journalLinesOf(entryId);

        // Each line goes back to the other side, on the cost center it undoes.
        LocalJournalEntryHelper::Lines rows;
        double debit = 0;
        double credit = 0;
        int number = 0;
        for (const QVariant& l : lines) {
            const QVariantMap line = l.toMap();
            const double lineDebit = journalLineAmount(line, QStringLiteral("debit"));
            const double lineCredit = journalLineAmount(line, QStringLiteral("credit"));
            // A line of debit 100, credit 0 becomes debit 0, credit 100 on the same account. Lines
            // are numbered afresh from 1, so gaps or repeats in the stored numbers are not carried
            // over.
            rows.append({{QStringLiteral("account_id"), line.value(QStringLiteral("account_id")).toLongLong()},
                         {QStringLiteral("debit"), lineCredit},
                         {QStringLiteral("credit"), lineDebit},
                         {QStringLiteral("description"), line.value(QStringLiteral("description"))},
                         {QStringLiteral("line_number"), ++number},
                         {QStringLiteral("cost_center_id"), line.value(QStringLiteral("cost_center_id"))}});
            debit += lineCredit;
            credit += lineDebit;
        }
        // Taken before the balance check because the refusal message names the entry by this
        // number.
        const QString reversalNumber = LocalJournalEntryHelper::_generateEntryNumber();
        if (!LedgerRules::balances(debit, credit))
            throw AccountRefusal(LocalJournalEntryHelper::unbalancedMessage(reversalNumber, debit, credit));

        // The header's totals are swapped like the lines. The entry is stored as already posted,
        // since the loop below moves its accounts directly; passing it to postJournalEntry
        // afterwards is refused.
        const qint64 reversalId = writeJournalRows(
            {{QStringLiteral("entry_number"), reversalNumber},
             {QStringLiteral("entry_date"), PostingSql::today()},
             {QStringLiteral("description"),
              QStringLiteral("عكس قيد: ") + entry.value(QStringLiteral("entry_number")).toString()},
             {QStringLiteral("reference_type"), QStringLiteral("manual")},
             {QStringLiteral("total_debit"), entry.value(QStringLiteral("total_credit"))},
             {QStringLiteral("total_credit"), entry.value(QStringLiteral("total_debit"))},
             {QStringLiteral("is_posted"), 1},
             {QStringLiteral("is_reversing_entry"), 1},
             {QStringLiteral("created_by"), journalCreator()}},
            rows);
        // The mirrored amounts go through the same balance move as a normal posting. They were
        // already checked by journalLineAmount when the rows were built, so the lenient reader is
        // enough here.
        for (const QVariantMap& row : rows)
            moveJournalAccount(row.value(QStringLiteral("account_id")).toLongLong(),
                               JsonRead::safeDouble(row.value(QStringLiteral("debit"))),
                               JsonRead::safeDouble(row.value(QStringLiteral("credit"))));
        // The original keeps is_posted = 1, because its effect is cancelled by the new entry and
        // not withdrawn. reversed_by links it to that entry.
        const int changed = LocalAccountsSql::write(
            QStringLiteral("UPDATE journal_entries SET is_reversed = 1, reversed_by = ?, updated_at = ? WHERE id = ?"),
            {reversalId, PostingSql::nowText(), entryId});
        return changed;
    });
}

QVariantMap LocalAccountsData::getAccountStatement(qint64 accountId, const QString& startDate,
                                                   const QString& endDate) const {
    return LedgerBalances::accountStatement(LocalAccountsSql::db(), accountId, startDate, endDate);
}

namespace {

// The order is a contract with journalRegisterRow, which reads by position from je.id at 0 to
// je.updated_at at 14. A column added or moved here must be changed there too. Queries using this
// list must name the entries table je.
const char* const kJournalEntryColumns =
    "je.id, je.entry_number, je.entry_date, je.description, je.reference_type, je.reference_id, je.total_debit, "
    "je.total_credit, je.is_posted, je.is_reversed, je.is_reversing_entry, je.reversed_by, je.created_by, "
    "je.created_at, je.updated_at";

// The lines of the entries `entries` picks ("l.journal_entry_id ..." with its
// values), grouped by entry and in line order, with their account and
// cost-center names from one read of each small table, not from a lookup per
// line. The lines are read in stored order (no sort in SQLite) and put in
// line order per entry afterwards, where they almost always are already.
QHash<qint64, QList<JournalEntryLineModel>> journalLinesByEntry(const QString& entries, const QVariantList& values) {
    const QSqlDatabase db = LocalAccountsSql::db();
    QSqlQuery lineQuery(db);
    // An empty condition reads the lines of every entry. The loop below reads these columns by
    // position, from l.id at 0 to l.created_at at 8.
    LocalAccountsSql::run(lineQuery,
                     QStringLiteral("SELECT l.id, l.journal_entry_id, l.account_id, l.debit, l.credit, l.description, "
                                    "l.line_number, l.cost_center_id, l.created_at FROM journal_entry_lines l") +
                         (entries.isEmpty() ? QString() : QStringLiteral(" WHERE ") + entries),
                     values);
    // Holds just the id, code and names, so the account attached to a line carries no balance,
    // type or other field.
    QHash<qint64, AccountModel> accounts;
    {
        QSqlQuery q(db);
        LocalAccountsSql::run(q, QStringLiteral("SELECT id, code, name_ar, name_en FROM accounts"), {});
        while (q.next()) {
            AccountModel a;
            a.id = q.value(0).toLongLong();
            a.code = registerText(q, 1);
            a.nameAr = registerText(q, 2);
            a.nameEn = registerText(q, 3);
            accounts.insert(*a.id, std::move(a));
        }
    }
    QHash<qint64, QPair<std::optional<QString>, std::optional<QString>>> centers;
    {
        QSqlQuery q(db);
        LocalAccountsSql::run(q, QStringLiteral("SELECT id, name_ar, name_en FROM cost_centers"), {});
        while (q.next()) centers.insert(q.value(0).toLongLong(), {registerText(q, 1), registerText(q, 2)});
    }
    QHash<qint64, QList<JournalEntryLineModel>> byEntry;
    // Remembers the list of the entry last seen, so a run of lines from one entry costs a single
    // hash lookup. The pointer stays valid because the hash grows only at byEntry[entryId], whose
    // result replaces it at once.
    QList<JournalEntryLineModel>* group = nullptr;
    qint64 groupId = -1;
    while (lineQuery.next()) {
        JournalEntryLineModel line;
        line.id = registerInteger(lineQuery, 0);
        line.journalEntryId = registerInteger(lineQuery, 1);
        line.accountId = registerInteger(lineQuery, 2);
        line.debit = JsonRead::safeDouble(lineQuery.value(3));
        line.credit = JsonRead::safeDouble(lineQuery.value(4));
        line.description = registerText(lineQuery, 5);
        line.lineNumber = registerInteger(lineQuery, 6);
        line.costCenterId = registerInteger(lineQuery, 7);
        // A line whose cost center no longer exists keeps its id and leaves both names unset.
        if (line.costCenterId) {
            const auto center = centers.constFind(*line.costCenterId);
            if (center != centers.cend()) {
                line.costCenterNameAr = center->first;
                line.costCenterNameEn = center->second;
            }
        }
        line.createdAt = registerText(lineQuery, 8);
        // A line with no account id, or with one not found in the chart, still gets an account
        // record holding only that id, so the line is kept in the register.
        const auto account = line.accountId ? accounts.constFind(*line.accountId) : accounts.cend();
        if (account != accounts.cend()) {
            line.account = *account;
        } else {
            AccountModel unknown;
            unknown.id = line.accountId;
            line.account = std::move(unknown);
        }
        const qint64 entryId = line.journalEntryId.value_or(0);
        // Entered again when an entry's lines are not stored side by side: for entries 1, 2, 1 the
        // third line finds the existing list of 1 and is added to it.
        if (!group || entryId != groupId) {
            group = &byEntry[entryId];
            groupId = entryId;
            if (group->isEmpty()) group->reserve(4);
        }
        group->append(std::move(line));
    }
    lineQuery.finish();
    for (QList<JournalEntryLineModel>& lines : byEntry) {
        // A line without a number sorts as 0, ahead of the line numbered 1.
        const auto byNumber = [](const JournalEntryLineModel& a, const JournalEntryLineModel& b) {
            return a.lineNumber.value_or(0) < b.lineNumber.value_or(0);
        };
        // Lists already in order cost one pass. Otherwise 1, 3, 2 becomes 1, 2, 3, and the stable
        // sort keeps lines with equal numbers in the order they were read.
        if (!std::is_sorted(lines.cbegin(), lines.cend(), byNumber))
            std::stable_sort(lines.begin(), lines.end(), byNumber);
    }
    return byEntry;
}

}  // namespace

// Expects the query to stand on a row selected with kJournalEntryColumns. Leaves the entry's lines
// unfilled; getJournalRegisterEntry and getJournalRegister attach them afterwards.
JournalEntryModel LocalAccountsData::journalRegisterRow(const QSqlQuery& q) {
    JournalEntryModel e;
    e.id = registerInteger(q, 0);
    e.entryNumber = registerText(q, 1);
    e.entryDate = registerText(q, 2);
    e.description = registerText(q, 3);
    e.referenceType = registerText(q, 4);
    e.referenceId = registerInteger(q, 5);
    e.totalDebit = JsonRead::safeDouble(q.value(6));
    e.totalCredit = JsonRead::safeDouble(q.value(7));
    e.isPosted = registerInteger(q, 8);
    e.isReversed = registerInteger(q, 9);
    e.isReversingEntry = registerInteger(q, 10);
    e.reversedBy = registerInteger(q, 11);
    e.createdBy = registerInteger(q, 12);
    e.createdAt = registerText(q, 13);
    e.updatedAt = registerText(q, 14);
    return e;
}

// Describes the register's query without running it. The tally table is given the alias je as
// well, so the conditions built for the entries fit the count unchanged, and the same values are
// bound to both. The count sums entry_count because one tally row stands for several entries.
SqlRowsQuery LocalAccountsData::journalRegisterRows(const JournalRegisterFilter& f) const {
    const LocalAccountsSql::JournalFilter filter =
        LocalAccountsSql::journalFilter(QStringLiteral("je."), f.startDate, f.endDate, f.referenceType, f.isPosted);
    // The count comes from the entries' tally under the same conditions.
    return SqlRowsQuery{.columns = QString::fromLatin1(kJournalEntryColumns),
                        .from = QStringLiteral("FROM journal_entries je"),
                        .key = QStringLiteral("je.id"),
                        .where = filter.conditions,
                        .values = filter.values,
                        .newestFirst = true,
                        .countSql = QStringLiteral("SELECT COALESCE(SUM(je.entry_count), 0) FROM ") +
                                    QLatin1String(SchemaAdditions::kJournalRegisterTotalsTable) +
                                    QStringLiteral(" je") + filter.where,
                        .countValues = filter.values};
}

LocalAccountsData::JournalRegisterTotals LocalAccountsData::journalRegisterTotals(const JournalRegisterFilter& f) const {
    // Summed from the entries' tally (a row per date, type and state), which
    // its triggers keep equal to the entries' own sums.
    const LocalAccountsSql::JournalFilter filter =
        LocalAccountsSql::journalFilter(QStringLiteral("je."), f.startDate, f.endDate, f.referenceType, f.isPosted);
    QSqlQuery q(LocalAccountsSql::db());
    // SUM over no rows is null in SQL, so COALESCE turns a filter that matches nothing into totals
    // of 0.
    LocalAccountsSql::run(q,
                          QStringLiteral("SELECT COALESCE(SUM(je.debit), 0), COALESCE(SUM(je.credit), 0) FROM ") +
                              QLatin1String(SchemaAdditions::kJournalRegisterTotalsTable) + QStringLiteral(" je") +
                              filter.where,
                          filter.values);
    JournalRegisterTotals out;
    if (q.next()) {
        out.debit = JsonRead::safeDouble(q.value(0));
        out.credit = JsonRead::safeDouble(q.value(1));
    }
    return out;
}

// Returns nullopt when no entry has this id. An entry without lines is still returned, with an
// empty list.
std::optional<JournalEntryModel> LocalAccountsData::getJournalRegisterEntry(qint64 entryId) const {
    QSqlQuery q(LocalAccountsSql::db());
    LocalAccountsSql::run(q,
                          QStringLiteral("SELECT ") + QString::fromLatin1(kJournalEntryColumns) +
                              QStringLiteral(" FROM journal_entries je WHERE je.id = ?"),
                          {entryId});
    if (!q.next()) return std::nullopt;
    JournalEntryModel e = journalRegisterRow(q);
    e.lines = journalLinesByEntry(QStringLiteral("l.journal_entry_id = ?"), {entryId}).value(entryId);
    return e;
}

// Returns the matching entries, highest id first, each with its lines. An absent filter argument
// is passed on as such to journalFilter, the builder that the paged rows and the totals also use,
// so the same arguments select the same entries.
QList<JournalEntryModel> LocalAccountsData::getJournalRegister(const std::optional<QString>& startDate,
                                                              const std::optional<QString>& endDate,
                                                              const std::optional<QString>& referenceType,
                                                              std::optional<bool> isPosted) const {
    // Two reads in all, the lines and then the entries, straight into the
    // records: a register of 100,000 entries is read in the time of one
    // joined query, instead of one read of lines per entry.
    const LocalAccountsSql::JournalFilter journalFilter =
        LocalAccountsSql::journalFilter(QStringLiteral("je."), startDate, endDate, referenceType, isPosted);
    const QString& filter = journalFilter.where;
    const QVariantList& values = journalFilter.values;
    // The lines are picked by a subquery with the same conditions and values as the entry query
    // below, so both reads cover the same entries. With no filter the subquery is dropped and the
    // whole lines table is read.
    QHash<qint64, QList<JournalEntryLineModel>> byEntry = journalLinesByEntry(
        filter.isEmpty() ? QString()
                         : QStringLiteral("l.journal_entry_id IN (SELECT je.id FROM journal_entries je") + filter +
                               QStringLiteral(")"),
        values);

    QSqlQuery entryQuery(LocalAccountsSql::db());
    LocalAccountsSql::run(entryQuery,
                     QStringLiteral("SELECT ") + QString::fromLatin1(kJournalEntryColumns) +
                         QStringLiteral(" FROM journal_entries je") + filter + QStringLiteral(" ORDER BY je.id DESC"),
                     values);
    QList<JournalEntryModel> entries;
    // Only a size hint: the hash counts entries that have lines, and the list grows past it if
    // some have none.
    entries.reserve(byEntry.size());
    while (entryQuery.next()) {
        JournalEntryModel e = journalRegisterRow(entryQuery);
        // take moves the lines out of the hash instead of copying them, which works because each
        // entry id comes up once. An entry with no lines gets an empty list.
        e.lines = byEntry.take(e.id.value_or(0));
        entries.append(std::move(e));
    }
    return entries;
}
