/*
 * Compares whole database rows, written as text, at each stage of a manual entry: after drafting,
 * after posting and after reversing. Queries go through one formatter that leaves out row ids and
 * time stamps and replaces references with readable names, so the expected texts do not depend on
 * when the test runs or which ids were given out. The stages build on each other, and the draft's
 * lines are expected again unchanged after the reversal.
 */
#include "ledger/ledger_fixture.h"
#include "core/functions/app_clock.h"

#include <QDate>
#include <QSqlRecord>

namespace {

// The rows a manual entry, its posting and its reversal leave in the file,
// field by field: every column but the row ids and the clock's stamps, an
// entry named by its number wherever another row points at it.
class JournalEntryRowsTest : public LedgerTest {
protected:
    // Null is written out as a word, which keeps it apart from an empty text. Doubles get four
    // fixed decimals, so 250.75 reads 250.7500, while integers such as is_posted print without
    // any; a change in the stored type would therefore show.
    static QString cell(const QVariant& v) {
        if (v.isNull()) return QStringLiteral("null");
        if (v.typeId() == QMetaType::Double) return QString::number(v.toDouble(), 'f', 4);
        return v.toString();
    }

    // A null reference is a normal case here: reversed_by stays null until the entry is reversed.
    static QString numberOfEntry(const QVariant& id) {
        if (id.isNull()) return QStringLiteral("null");
        return scalar(QStringLiteral("SELECT entry_number FROM journal_entries WHERE id = ?"), {id}).toString();
    }

    static QString accountCode(const QVariant& id) {
        return scalar(QStringLiteral("SELECT code FROM accounts WHERE id = ?"), {id}).toString();
    }

    // One text per row of `sql`, its columns in order; ids turned into what
    // they name, stamps left out.
    static QStringList rows(const QString& sql) {
        // The callers that select * get each column as name=value, so a column added to the table,
        // or moved within it, changes these texts and the expected rows have to follow.
        QStringList out;
        QSqlQuery q = run(sql);
        while (q.next()) {
            const QSqlRecord r = q.record();
            QStringList cells;
            for (int i = 0; i < r.count(); ++i) {
                const QString name = r.fieldName(i);
                if (name == QLatin1String("id") || name == QLatin1String("created_at") || name == QLatin1String("updated_at"))
                    continue;
                // References are resolved by column name. A cost center prints as "center"
                // whichever one it is, so the text tells set from null but not one center from
                // another. A date becomes "today" only when it equals the clock's date; the
                // draft's 2026-02-01 prints as it is.
                const QVariant v = q.value(i);
                QString text;
                if (name == QLatin1String("journal_entry_id") || name == QLatin1String("reversed_by") ||
                    name == QLatin1String("reversal_entry_id"))
                    text = numberOfEntry(v);
                else if (name == QLatin1String("account_id"))
                    text = accountCode(v);
                else if (name == QLatin1String("cost_center_id"))
                    text = v.isNull() ? QStringLiteral("null") : QStringLiteral("center");
                else if (name == QLatin1String("entry_date") && v.toString() == AppClock::today().toString(Qt::ISODate))
                    text = QStringLiteral("today");
                else
                    text = cell(v);
                cells.append(name + QLatin1Char('=') + text);
            }
            out.append(cells.join(QLatin1Char(' ')));
        }
        return out;
    }

    // Ordering by id gives the rows in the order they were written, so the draft comes before its
    // reversal.
    static QStringList entries() { return rows(QStringLiteral("SELECT * FROM journal_entries ORDER BY id")); }
    static QStringList lines() { return rows(QStringLiteral("SELECT * FROM journal_entry_lines ORDER BY id")); }
    // Only the two accounts the test posts to are read, ordered by code so that the list can be
    // compared by position.
    static QStringList balances() {
        return rows(QStringLiteral("SELECT code, current_balance FROM accounts WHERE code IN ('1191', '2191') ORDER BY code"));
    }
};

// The second line has null for both its description and its cost center, so the test also shows
// that nulls survive drafting and reversing without turning into empty text or zero.
TEST_F(JournalEntryRowsTest, ADraftItsPostingAndItsReversalWriteTheseRows) {
    leaf(QStringLiteral("1191"), QStringLiteral("debit"), 1000);
    leaf(QStringLiteral("2191"), QStringLiteral("credit"), 200, QStringLiteral("2100"));
    const qint64 center =
        run(QStringLiteral("INSERT INTO cost_centers (code, name_ar, name_en) VALUES ('CC1', 'مركز', 'Center')"))
            .lastInsertId()
            .toLongLong();

    // As the form sends it: its totals, a line with and a line without a
    // cost center or a description.
    const qint64 id = data.addJournalEntry(
        {{QStringLiteral("entry_number"), QStringLiteral("JE-000001")},
         {QStringLiteral("entry_date"), QStringLiteral("2026-02-01")},
         {QStringLiteral("description"), QStringLiteral("قيد يدوي")},
         {QStringLiteral("reference_type"), QStringLiteral("manual")},
         {QStringLiteral("total_debit"), 250.75},
         {QStringLiteral("total_credit"), 250.75},
         {QStringLiteral("is_posted"), 0}},
        {QVariantMap{{QStringLiteral("account_id"), accountId(QStringLiteral("1191"))},
                     {QStringLiteral("debit"), 250.75},
                     {QStringLiteral("credit"), 0.0},
                     {QStringLiteral("description"), QStringLiteral("سطر")},
                     {QStringLiteral("line_number"), 1},
                     {QStringLiteral("cost_center_id"), center}},
         QVariantMap{{QStringLiteral("account_id"), accountId(QStringLiteral("2191"))},
                     {QStringLiteral("debit"), 0.0},
                     {QStringLiteral("credit"), 250.75},
                     {QStringLiteral("description"), QVariant()},
                     {QStringLiteral("line_number"), 2},
                     {QStringLiteral("cost_center_id"), QVariant()}}});
    // Kept in a variable because the same two rows are expected again after the reversal, which
    // must add lines and leave these as they are.
    const QStringList draftLines = {
        "journal_entry_id=JE-000001 account_id=1191 debit=250.7500 credit=0.0000 description=سطر line_number=1 "
        "cost_center_id=center",
        "journal_entry_id=JE-000001 account_id=2191 debit=0.0000 credit=250.7500 description=null line_number=2 "
        "cost_center_id=null"};
    EXPECT_EQ(entries(), QStringList{
        "entry_number=JE-000001 entry_date=2026-02-01 description=قيد يدوي reference_type=manual reference_id=null "
        "total_debit=250.7500 total_credit=250.7500 is_posted=0 is_reversed=0 is_reversing_entry=0 reversed_by=null "
        "reversal_entry_id=null created_by=7"});
    EXPECT_EQ(lines(), draftLines);
    // The draft is stored with its totals, but the balances are still the opening ones.
    EXPECT_EQ(balances(), (QStringList{"code=1191 current_balance=1000.0000", "code=2191 current_balance=200.0000"}));

    data.postJournalEntry(id);
    // Posting adds 250.75 to each account on its own side: 1000 + 250.75 = 1250.75 and 200 +
    // 250.75 = 450.75.
    EXPECT_EQ(balances(), (QStringList{"code=1191 current_balance=1250.7500", "code=2191 current_balance=450.7500"}));

    data.reverseJournalEntry(id);
    // The link between the two entries sits on the original, whose reversed_by names JE-000002;
    // reversal_entry_id stays null in both rows. The original also remains posted, so its effect
    // is cancelled by the second entry rather than withdrawn.
    EXPECT_EQ(entries(), (QStringList{
        "entry_number=JE-000001 entry_date=2026-02-01 description=قيد يدوي reference_type=manual reference_id=null "
        "total_debit=250.7500 total_credit=250.7500 is_posted=1 is_reversed=1 is_reversing_entry=0 "
        "reversed_by=JE-000002 reversal_entry_id=null created_by=7",
        "entry_number=JE-000002 entry_date=today description=عكس قيد: JE-000001 reference_type=manual "
        "reference_id=null total_debit=250.7500 total_credit=250.7500 is_posted=1 is_reversed=0 "
        "is_reversing_entry=1 reversed_by=null reversal_entry_id=null created_by=7"}));
    // The reversal's lines follow the draft's with debit and credit swapped and the line numbers
    // kept, so each can be matched with the line it undoes.
    EXPECT_EQ(lines(), draftLines + QStringList({
        "journal_entry_id=JE-000002 account_id=1191 debit=0.0000 credit=250.7500 description=سطر line_number=1 "
        "cost_center_id=center",
        "journal_entry_id=JE-000002 account_id=2191 debit=250.7500 credit=0.0000 description=null line_number=2 "
        "cost_center_id=null"}));
    // Both accounts are back at their opening balances, since the swapped lines took off the
    // 250.75 that posting had added.
    EXPECT_EQ(balances(), (QStringList{"code=1191 current_balance=1000.0000", "code=2191 current_balance=200.0000"}));
    // Checked at the end, when both a posting and a reversal have gone through, so a step that
    // moved the balances but skipped the stored totals would show here.
    EXPECT_EQ(storedTotals(), totalsFromLines()) << "the days' totals follow the lines";
}

}  // namespace
