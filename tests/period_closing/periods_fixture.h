/*
 * Gives the period tests short helpers to write journal entries on chosen dates and to read back
 * what the tables then hold. Entries go in by account code through the application's own entry
 * classes, while the reading helpers run their own SQL. The balance check works every account's
 * balance out again from its lines, so it shows a stored balance that drifted whichever step moved
 * it.
 */
#pragma once

#include "core/services/sqlite/schema_additions.h"
#include "data/data_source/local/accounts/local_accounts_data.h"
#include "data/domain/posting/local_journal_entry_helper.h"
#include "core/functions/json_read.h"
#include "data/model/account_nature.h"
#include "posting/posting_fixture.h"
#include "support/qstring_printer.h"

#include <QStringList>

#include <initializer_list>

// One line of a test entry: account code, debit, credit.
struct TestLine {
    const char* code;
    double debit;
    double credit;
};

// The seeded chart and the seeded periods of 2026 on the real file, an
// accountant (id 7) signed in; entries posted through the posting core.
class PeriodsTest : public PostingTest {
protected:
    void SetUp() override {
        PostingTest::SetUp();
        prefs().setString(QStringLiteral("userType"), QStringLiteral("accountant"));
    }

    // Account codes become ids and lines are numbered from 1 in the order given. A posted entry
    // goes to the journal helper, a draft to LocalAccountsData::addJournalEntry.
    static qint64 post(const QString& date, std::initializer_list<TestLine> lines, bool posted = true,
                       const QString& referenceType = QStringLiteral("manual")) {
        LocalJournalEntryHelper::Lines out;
        int n = 0;
        for (const TestLine& l : lines)
            out.append({{"account_id", accountId(QString::fromLatin1(l.code))},
                        {"debit", l.debit},
                        {"credit", l.credit},
                        {"description", QStringLiteral("test")},
                        {"line_number", ++n}});
        if (!posted) {
            QVariantList draft;
            for (const QVariantMap& l : out) draft.append(l);
            return LocalAccountsData().addJournalEntry(
                {{"entry_date", date}, {"description", QStringLiteral("draft")}, {"reference_type", referenceType}}, draft);
        }
        QVariantMap entry{{"entry_date", date}, {"description", QStringLiteral("test")}, {"is_posted", 1}};
        // Passing a null QString posts an entry with no reference_type key at all; drafts send the
        // key whatever it holds.
        if (!referenceType.isNull()) entry.insert("reference_type", referenceType);
        return LocalJournalEntryHelper::_addJournalEntry(entry, out);
    }
    static qint64 periodId(int year, int month) {
        return scalar(QStringLiteral("SELECT id FROM accounting_periods WHERE fiscal_year = ? AND period_number = ?"),
                      {year, month})
            .toLongLong();
    }
    // Gives the row as column name to value, or an empty map when no period has that id.
    static QVariantMap periodRow(qint64 id) {
        QSqlQuery q = run(QStringLiteral("SELECT * FROM accounting_periods WHERE id = ?"), {id});
        QVariantMap m;
        if (!q.next()) return m;
        for (int i = 0; i < q.record().count(); ++i) m.insert(q.record().fieldName(i), q.value(i));
        return m;
    }
    static int count(const QString& sql, const QVariantList& values = {}) { return scalar(sql, values).toInt(); }

    // Every account whose stored balance differs from its lines (posted
    // entries; a reversed closing entry no longer counts): "code stored/lines".
    static QStringList balanceMismatches() {
        // COALESCE on reference_type matters: with NULL there, the NOT would yield NULL for a
        // reversed entry and drop its lines. An account without counted lines sums to 0, so its
        // stored balance must be 0 too. Differences up to 0.005 pass as rounding of doubles.
        QSqlQuery q = run(QStringLiteral(
            "SELECT a.code, COALESCE(a.current_balance, 0), COALESCE((SELECT SUM(%1) FROM journal_entry_lines l "
            "JOIN journal_entries e ON e.id = l.journal_entry_id WHERE l.account_id = a.id AND e.is_posted = 1 "
            "AND NOT (COALESCE(e.reference_type, '') = 'period_closing' AND e.is_reversed = 1)), 0) FROM accounts a")
                              .arg(AccountNature::balanceChangeSql(QStringLiteral("a.account_nature"), QStringLiteral("l.debit"),
                                                                   QStringLiteral("l.credit"))));
        QStringList out;
        while (q.next())
            if (qAbs(q.value(1).toDouble() - q.value(2).toDouble()) > 0.005)
                out << QStringLiteral("%1 %2/%3").arg(q.value(0).toString()).arg(q.value(1).toDouble()).arg(q.value(2).toDouble());
        return out;
    }
};
