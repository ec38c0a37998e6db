#pragma once

#include "accounts_reports/accounts_reports_fixture.h"
#include "core/services/sqlite/monthly_totals.h"
#include "data/domain/period_closing/local_period_closing_helper.h"

#include <QDate>

#include <map>
#include <tuple>

// Books of several years on the real file: a few entries a week from
// November 2022 to April 2026 through the journal's one writer, entries on
// the edges of months and years, drafts, period closings (March 2026 closed
// by the closing helper), a reversal, and entries changed or removed after
// they were posted. The statements are read through the local statements
// controller, as the page reads them.
class ShopDecade : public AccountsReportsTest {
protected:
    void SetUp() override {
        AccountsReportsTest::SetUp();
        prefs().setString(QStringLiteral("userType"), QStringLiteral("accountant"));
        leaf(QStringLiteral("2310"), QStringLiteral("credit"), 0, QStringLiteral("2000"));
    }

    // The journal described above.
    void writeYearsOfBooks() {
        struct Pair {
            const char* debit;
            const char* credit;
        };
        const Pair pairs[] = {{"1111", "4100"}, {"5300", "1111"}, {"1111", "3100"}, {"1210", "2310"}, {"4100", "1111"}};
        const QDate first(2022, 11, 20);
        QList<qint64> ids;
        for (int day = 0; first.addDays(day) < QDate(2026, 4, 30); day += 3) {
            const Pair& p = pairs[(day / 3) % 5];
            const double amount = 10 + ((day * 37) % 1000) / 100.0;
            ids.append(postEntry(dateText(first.addDays(day)), {{p.debit, amount, 0}, {p.credit, 0, amount}}));
        }
        // The edges of months and years, a leap day, a day stored with its
        // time of day (compared as stored text, it sorts after its date).
        for (const char* day : {"2023-01-31", "2023-02-01", "2023-12-31", "2024-01-01", "2024-02-29", "2024-03-01",
                                "2024-03-15 10:00:00", "2024-03-28 18:00:00", "2024-12-31", "2025-01-01"})
            postEntry(QString::fromLatin1(day), {{"1111", 123.45, 0}, {"4100", 0, 123.45}});
        postEntry("2024-06-10", {{"1111", 999, 0}, {"4100", 0, 999}}, false);
        postEntry("2023-12-31", {{"4100", 500, 0}, {"3200", 0, 500}}, true, QStringLiteral("period_closing"));
        data.reverseJournalEntry(ids.at(40));

        // Changed after posting: an amount, a date across a year, a date
        // within a month, a line's account; unposted; a line and whole
        // entries removed.
        run("UPDATE journal_entry_lines SET debit = 77.77 WHERE journal_entry_id = ? AND line_number = 1", {ids.at(10)});
        run("UPDATE journal_entry_lines SET credit = 77.77 WHERE journal_entry_id = ? AND line_number = 2", {ids.at(10)});
        run("UPDATE journal_entries SET entry_date = '2025-02-01' WHERE id = ?", {ids.at(60)});
        run("UPDATE journal_entries SET entry_date = '2023-07-28' WHERE id = ?", {ids.at(80)});
        run("UPDATE journal_entry_lines SET account_id = ? WHERE journal_entry_id = ? AND line_number = 1",
            {accountId("5400"), ids.at(91)});
        run("UPDATE journal_entries SET is_posted = 0 WHERE id = ?", {ids.at(120)});
        run("DELETE FROM journal_entry_lines WHERE journal_entry_id = ? AND line_number = 2", {ids.at(150)});
        run("DELETE FROM journal_entries WHERE id IN (?, ?)", {ids.at(200), ids.at(201)});

        const QVariantMap closed = LocalPeriodClosingHelper::closePeriod(
            scalar("SELECT id FROM accounting_periods WHERE fiscal_year = 2026 AND period_number = 3").toLongLong());
        ASSERT_TRUE(closed.value("success").toBool()) << closed.value("message").toString().toStdString();
    }

    // The month a stored day counts in: a calendar date by its month, any
    // other text by itself.
    static QString monthOf(const QString& day) {
        const QDate d = QDate::fromString(day, QStringLiteral("yyyy-MM-dd"));
        return d.isValid() && dateText(d) == day ? day.left(7) : QStringLiteral("#") + day;
    }

    using MonthKey = std::tuple<qint64, QString, int>;
    struct MonthSums {
        double debit = 0;
        double credit = 0;
        qint64 lines = 0;
    };

    // The posted lines summed by account, month and closing flag.
    static std::map<MonthKey, MonthSums> monthsFromLines() {
        QSqlQuery q = run("SELECT l.account_id, e.entry_date, COALESCE(e.reference_type, '') = 'period_closing', "
                          "COALESCE(l.debit, 0), COALESCE(l.credit, 0) FROM journal_entry_lines l "
                          "JOIN journal_entries e ON e.id = l.journal_entry_id WHERE e.is_posted = 1");
        std::map<MonthKey, MonthSums> out;
        while (q.next()) {
            MonthSums& s = out[{q.value(0).toLongLong(), monthOf(q.value(1).toString()), q.value(2).toInt()}];
            s.debit += q.value(3).toDouble();
            s.credit += q.value(4).toDouble();
            ++s.lines;
        }
        return out;
    }
    static std::map<MonthKey, MonthSums> storedMonths() {
        QSqlQuery q = run(QStringLiteral("SELECT account_id, month, is_closing, debit, credit, line_count FROM %1")
                              .arg(QLatin1String(MonthlyTotals::kTable)));
        std::map<MonthKey, MonthSums> out;
        while (q.next())
            out[{q.value(0).toLongLong(), q.value(1).toString(), q.value(2).toInt()}] = {
                q.value(3).toDouble(), q.value(4).toDouble(), q.value(5).toLongLong()};
        return out;
    }
    // Both the same rows with the same sums to well within a halala.
    static void expectSameMonths(const std::map<MonthKey, MonthSums>& stored, const std::map<MonthKey, MonthSums>& lines) {
        EXPECT_EQ(stored.size(), lines.size());
        for (const auto& [key, sums] : lines) {
            const auto found = stored.find(key);
            const std::string name = std::to_string(std::get<0>(key)) + " " + std::get<1>(key).toStdString() + " " +
                                     std::to_string(std::get<2>(key));
            if (found == stored.end()) {
                ADD_FAILURE() << "no stored month " << name;
                continue;
            }
            EXPECT_NEAR(found->second.debit, sums.debit, 1e-6) << name;
            EXPECT_NEAR(found->second.credit, sums.credit, 1e-6) << name;
            EXPECT_EQ(found->second.lines, sums.lines) << name;
        }
    }

    // The movement of the posted lines (period closings left out) of every
    // account between two stored days, compared as stored text.
    struct LineSums {
        std::map<QString, double> balanceByCode;  // opening + movement by the account's nature
        double netIncome = 0;                     // revenue (credit - debit) less expenses (debit - credit)
    };

    static LineSums sumsOfLines(const QString& from, const QString& to) {
        QSqlQuery q = run(
            QStringLiteral("SELECT a.code, a.account_nature, a.account_type, COALESCE(a.opening_balance, 0), "
                           "COALESCE(SUM(l.debit), 0), COALESCE(SUM(l.credit), 0) FROM accounts a "
                           "LEFT JOIN journal_entry_lines l ON l.account_id = a.id AND l.journal_entry_id IN "
                           "(SELECT id FROM journal_entries WHERE is_posted = 1 AND COALESCE(reference_type, '') <> "
                           "'period_closing' AND entry_date >= ? AND entry_date <= ?) WHERE a.is_active = 1 GROUP BY a.id"),
            {from, to});
        LineSums out;
        while (q.next()) {
            const double debit = q.value(4).toDouble();
            const double credit = q.value(5).toDouble();
            const bool debitNature = q.value(1).toString() == QLatin1String("debit");
            out.balanceByCode[q.value(0).toString()] = q.value(3).toDouble() + (debitNature ? debit - credit : credit - debit);
            if (q.value(2).toString() == QLatin1String("revenue")) out.netIncome += credit - debit;
            if (q.value(2).toString() == QLatin1String("expense")) out.netIncome -= debit - credit;
        }
        return out;
    }

    static void expectRowsMatch(const QVariantList& rows, const LineSums& sums, const char* statement) {
        for (const QVariant& r : rows) {
            const QVariantMap row = r.toMap();
            const QString code = row.value(QStringLiteral("code")).toString();
            const auto found = sums.balanceByCode.find(code);
            ASSERT_NE(found, sums.balanceByCode.end()) << statement << " " << code.toStdString();
            EXPECT_NEAR(row.value(QStringLiteral("current_balance")).toDouble(), found->second, 1e-6)
                << statement << " " << code.toStdString();
        }
    }
};
