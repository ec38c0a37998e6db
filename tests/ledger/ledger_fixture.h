#pragma once

#include "core/services/sqlite/schema_additions.h"
#include "data/data_source/local/accounts/local_accounts_data.h"
#include "data/domain/posting/local_journal_entry_helper.h"
#include "posting/posting_fixture.h"

#include <QList>
#include <QString>

// One line of an entry a test posts: the account by code.
struct LedgerLine {
    QString code;
    double debit = 0;
    double credit = 0;
};

// The seeded chart on the real database file; entries go in through the
// journal's one writer.
class LedgerTest : public PostingTest {
protected:
    LocalAccountsData data;

    // An entry dated `date`; posted or a draft, of the given reference type
    // (none when empty). The new entry's id.
    static qint64 postEntry(const QString& date, const QList<LedgerLine>& lines, bool posted = true,
                            const QString& referenceType = QStringLiteral("manual")) {
        QVariantMap header{{QStringLiteral("entry_date"), date},
                           {QStringLiteral("description"), QStringLiteral("test")},
                           {QStringLiteral("is_posted"), posted ? 1 : 0}};
        if (!referenceType.isEmpty()) header.insert(QStringLiteral("reference_type"), referenceType);
        LocalJournalEntryHelper::Lines out;
        int n = 0;
        for (const LedgerLine& l : lines)
            out.append({{QStringLiteral("account_id"), accountId(l.code)},
                        {QStringLiteral("debit"), l.debit},
                        {QStringLiteral("credit"), l.credit},
                        {QStringLiteral("line_number"), ++n}});
        return LocalJournalEntryHelper::_addJournalEntry(header, out);
    }

    // A leaf account of the given nature (asset or liability by nature)
    // under a seeded parent, with an opening balance in its row.
    qint64 leaf(const QString& code, const QString& nature, double opening = 0,
                const QString& parentCode = QStringLiteral("1100"), bool active = true) {
        const qint64 id = data.addData({{QStringLiteral("code"), code},
                                        {QStringLiteral("name_ar"), QStringLiteral("حساب ") + code},
                                        {QStringLiteral("name_en"), QStringLiteral("Account ") + code},
                                        {QStringLiteral("parent_id"), accountId(parentCode)},
                                        {QStringLiteral("level"), 2},
                                        {QStringLiteral("account_type"),
                                         nature == QLatin1String("debit") ? QStringLiteral("asset") : QStringLiteral("liability")},
                                        {QStringLiteral("account_nature"), nature},
                                        {QStringLiteral("is_parent"), 0},
                                        {QStringLiteral("is_active"), active ? 1 : 0},
                                        {QStringLiteral("opening_balance"), opening},
                                        {QStringLiteral("current_balance"), opening}});
        EXPECT_GT(id, 0) << code.toStdString();
        return id;
    }

    // The row of `code` in a list of row maps, or an empty map.
    static QVariantMap rowOf(const QVariantList& rows, const QString& code) {
        for (const QVariant& r : rows)
            if (r.toMap().value(QStringLiteral("code")).toString() == code) return r.toMap();
        return {};
    }
    static QStringList codesOf(const QVariantList& rows) {
        QStringList out;
        for (const QVariant& r : rows) out.append(r.toMap().value(QStringLiteral("code")).toString());
        return out;
    }

    // The daily totals as stored, and as the lines give them, one text per
    // row with cents, so two lists compare whole.
    static QStringList totalsRows(const QString& source) {
        QSqlQuery q = run(QStringLiteral("SELECT account_id, entry_date, is_closing, debit, credit, line_count FROM %1 "
                                         "ORDER BY account_id, entry_date, is_closing")
                              .arg(source));
        QStringList out;
        while (q.next())
            out.append(QStringLiteral("%1 %2 %3 Dr %4 Cr %5 n %6")
                           .arg(q.value(0).toString(), q.value(1).toString(), q.value(2).toString(),
                                QString::number(q.value(3).toDouble(), 'f', 2),
                                QString::number(q.value(4).toDouble(), 'f', 2), q.value(5).toString()));
        return out;
    }
    static QStringList storedTotals() { return totalsRows(QLatin1String(SchemaAdditions::kDailyTotalsTable)); }
    static QStringList totalsFromLines() {
        return totalsRows(QStringLiteral("(%1)").arg(SchemaAdditions::dailyTotalsFromLinesSql()));
    }
};
