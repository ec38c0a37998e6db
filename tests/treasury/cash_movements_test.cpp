/*
 * Follows box movements from the stored rows to the words on the screen. LocalCashData loads the
 * rows with their totals, optionally between two dates; the bank controller turns a load into a
 * status, a row count and statistics; the table model words a single row. Movements mostly go in
 * through the fixture's helpers, with SQL for a row whose amount is not a number and for making a
 * read fail. Totals always belong to the rows of the same load, so a filter changes both.
 */
#include "controller/treasury/cash_movements_controller.h"
#include "data/domain/treasury/cash_texts.h"
#include "data/data_source/local/treasury/local_treasury_data.h"
#include "core/localization/my_translation.h"
#include "treasury_fixture.h"
#include "data/data_source/local/treasury/local_cash_store.h"

namespace {

class CashMovementsTest : public TreasuryTest {
protected:
    // This override replaces the fixture's SetUp, so it has to call it, or the base preparation
    // would not run.
    void SetUp() override {
        TreasuryTest::SetUp();
        prefs().setBool(QStringLiteral("journal_auto_opening_balance"), false);
    }
    // Keeps the order of the load, so one list comparison checks both the filter and the sorting.
    static QStringList ids(const CashMovementLoad& load) {
        QStringList out;
        for (const CashMovementRow& r : load.rows) out.append(CashMovementRow::text(r.id));
        return out;
    }
    // The key of the name depends on the kind, and the id is passed as text.
    static QVariantMap record(CashKind kind, qint64 id) {
        return {{QStringLiteral("id"), QString::number(id)},
                {kind == CashKind::Treasury ? QStringLiteral("name_ar") : QStringLiteral("bank_name_ar"), QStringLiteral("Main")}};
    }
};

TEST_F(CashMovementsTest, TotalsCountEveryRowAndSumOnlyReadableAmountsNewestFirst) {
    for (CashKind kind : {CashKind::Treasury, CashKind::Bank}) {
        SCOPED_TRACE(kind == CashKind::Treasury ? "treasury" : "bank");
        const qint64 id = cashBox(kind, QStringLiteral("Main"));
        move(kind, id, QStringLiteral("in"), 100, QStringLiteral("2026-03-01T09:00:00.000000"));
        move(kind, id, QStringLiteral("in"), 50, QStringLiteral("2026-03-02T09:00:00.000000"));
        move(kind, id, QStringLiteral("out"), 30, QStringLiteral("2026-03-03T09:00:00.000000"));
        LocalCashData data(kind);
        // 100 + 50 gives 150 in, 30 goes out, and 120 is left. The rows were added oldest first,
        // so the order expected below is the reverse of insertion.
        CashMovementLoad load = data.loadMovements(QString::number(id));
        ASSERT_EQ(load.status, QStringLiteral("success"));
        EXPECT_DOUBLE_EQ(load.statistics.totalIn, 150);
        EXPECT_DOUBLE_EQ(load.statistics.totalOut, 30);
        EXPECT_DOUBLE_EQ(load.statistics.netBalance, 120);
        EXPECT_EQ(load.statistics.transactionCount, 3);
        ASSERT_EQ(load.rows.size(), 3);
        EXPECT_EQ(load.rows.first().createdAt.left(10), QStringLiteral("2026-03-03"));
        EXPECT_EQ(load.rows.last().createdAt.left(10), QStringLiteral("2026-03-01"));
        // The box's stored balance must agree with the net of its movements.
        EXPECT_DOUBLE_EQ(balance(kind, id), 120);

        const CashTables& t = CashTables::of(kind);
        // The table and column names are put into the text because SQL placeholders stand for
        // values only; the id is bound. SQLite stores 'abc' as text even in a numeric column.
        run(QStringLiteral("INSERT INTO %1 (%2, transaction_type, amount, created_at) VALUES (?, 'in', 'abc', '2026-03-04T00:00:00')")
                .arg(t.movementTable, t.ownerColumn),
            {id});
        load = data.loadMovements(QString::number(id));
        // The unreadable amount adds nothing to the sum, yet its row is counted: 150 stays and 3
        // becomes 4.
        EXPECT_DOUBLE_EQ(load.statistics.totalIn, 150);
        EXPECT_EQ(load.statistics.transactionCount, 4);

        // The map answer carries the rows and the totals under the documented keys.
        const QVariantMap answer = data.transactionsWithDetails(QString::number(id));
        EXPECT_EQ(answer.value(QStringLiteral("data")).toList().size(), 4);
        const QVariantMap first = answer.value(QStringLiteral("data")).toList().first().toMap();
        EXPECT_EQ(first.value(kind == CashKind::Treasury ? QStringLiteral("treasury_name") : QStringLiteral("bank_name_ar")).toString(),
                  QStringLiteral("Main"));
        // Reading the totals through fromJson also checks that the writer and the reader use the
        // same keys.
        const CashMovementStatistics s =
            CashMovementStatistics::fromJson(answer.value(QStringLiteral("statistics")).toMap());
        EXPECT_DOUBLE_EQ(s.netBalance, 120);
    }
}

TEST_F(CashMovementsTest, DateFilterComparesCalendarDaysWithOpenEnds) {
    // The movements below must get the ids 1 to 4, as the cases name them; the amounts match the
    // ids to make this easy to follow.
    const qint64 id = cashBox(CashKind::Treasury, QStringLiteral("Main"));
    // One second before midnight and midnight itself lie on either side of a day's edge, so a
    // filter that is off by a day shows.
    move(CashKind::Treasury, id, QStringLiteral("in"), 1, QStringLiteral("2026-01-01T23:59:59.000000"));
    move(CashKind::Treasury, id, QStringLiteral("in"), 2, QStringLiteral("2026-01-02T00:00:00.000000"));
    // A row left to the column default reads "date time" without the T.
    move(CashKind::Treasury, id, QStringLiteral("in"), 3, QStringLiteral("2026-01-02 18:00:00"));
    move(CashKind::Treasury, id, QStringLiteral("in"), 4, QStringLiteral("2026-01-03T08:00:00.000000"));
    struct Case {
        const char* name;
        QString from, to;
        QStringList ids;  // newest first
        QString status;
    };
    // Id 2 comes before 3 although 18:00 is the later time: the times sort as text, and "T" ranks
    // above a space. The bounds take in whole days, so "to 2026-01-02" keeps both rows of that
    // day. An empty bound leaves its end open.
    const QList<Case> cases{
        {"no bounds", {}, {}, {"4", "2", "3", "1"}, "success"},
        {"from only", "2026-01-02", {}, {"4", "2", "3"}, "success"},
        {"to only", {}, "2026-01-02", {"2", "3", "1"}, "success"},
        {"one day", "2026-01-02", "2026-01-02", {"2", "3"}, "success"},
        {"from after to", "2026-01-03", "2026-01-01", {}, "empty"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CashMovementLoad load = LocalTreasuryData().loadMovements(QString::number(id), c.from, c.to);
        EXPECT_EQ(load.status, c.status);
        EXPECT_EQ(ids(load), c.ids);
        // The totals cover the filtered rows, not all movements of the box.
        EXPECT_EQ(load.statistics.transactionCount, c.ids.size());
    }
}

TEST_F(CashMovementsTest, ControllerFollowsTheFilterAndReportsAFailedReadAsFailure) {
    // The opening balance of 500 leaves one movement, which is the single row counted below.
    const qint64 id = cashBox(CashKind::Bank, QStringLiteral("Main"), QStringLiteral("500"));
    BankTransactionsControllerImp c(std::make_unique<LocalCashStore>());
    c.setRecord(record(CashKind::Bank, id));
    c.getData();
    EXPECT_EQ(c.statusRequest(), StatusRequest::success);
    ASSERT_TRUE(c.statistics());
    EXPECT_EQ(c.statistics()->transactionCount, 1);

    // No day can lie between these bounds. The filter reloads by itself and writes its dates into
    // the fields; the result is empty with totals of zero, whereas a failed read has no totals at
    // all.
    c.applyDateFilter(QDate(2001, 1, 2), QDate(2001, 1, 1));
    EXPECT_EQ(c.fromDateController.text(), QStringLiteral("2001-01-02"));
    EXPECT_EQ(c.statusRequest(), StatusRequest::empty);
    EXPECT_EQ(c.shownCount(), 0);
    ASSERT_TRUE(c.statistics());
    EXPECT_DOUBLE_EQ(c.statistics()->totalIn, 0);
    EXPECT_EQ(c.statistics()->transactionCount, 0);

    // Clearing also reloads, so the opening movement is back without a call to getData().
    c.clearFilters();
    EXPECT_TRUE(c.fromDateController.text().isEmpty());
    EXPECT_EQ(c.shownCount(), 1);

    // With its table renamed the query fails while the controller still holds a good load, which
    // must not stay on show. The old name is put back at the end.
    run(QStringLiteral("ALTER TABLE bank_transactions RENAME TO bank_transactions_gone"));
    c.getData();
    EXPECT_EQ(c.statusRequest(), StatusRequest::failure);
    EXPECT_EQ(c.shownCount(), 0);
    EXPECT_FALSE(c.statistics()) << "no totals of an earlier load stay on the cards";
    run(QStringLiteral("ALTER TABLE bank_transactions_gone RENAME TO bank_transactions"));
}

TEST_F(CashMovementsTest, RowsShowTheirTypeOriginAndAmountsAsTheScreenWords) {
    struct Case {
        QString type, reference, amount;
        QString typeText, referenceText, amountText;
        QColor colour;
    };
    // The colour follows the type, not the reference: "in" is green with each reference here, and
    // an unknown type is grey. References without wording of their own give a dash. "1500" gains
    // two decimals, while "abc" is shown as it stands.
    const QList<Case> cases{
        {"in", "receipt_voucher", "1500", txt("1985"), txt("1973"), "1500.00", CashTexts::kGreen},
        {"out", "payment_voucher", "30", txt("1986"), txt("1975"), "30.00", CashTexts::kRed},
        {"transfer", "transfer", "5", txt("1987"), txt("1987"), "5.00", CashTexts::kNavy},
        {"in", "initial", "1", txt("1985"), txt("1988"), "1.00", CashTexts::kGreen},
        {"in", "adjustment", "1", txt("1985"), txt("1989"), "1.00", CashTexts::kGreen},
        {"in", "reversal", "1", txt("1985"), "-", "1.00", CashTexts::kGreen},
        {"in", "asset_purchase", "1", txt("1985"), "-", "1.00", CashTexts::kGreen},
        {"odd", "", "abc", "-", "-", "abc", CashTexts::kGrey},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.type + QLatin1Char('/') + c.reference).toStdString());
        // The reference id, description and time stay unset; cells 1, 4 and 8 show a dash.
        CashMovementRow m;
        m.id = QStringLiteral("7");
        m.transactionType = c.type;
        m.referenceType = c.reference;
        m.amount = c.amount;
        m.balanceBefore = QStringLiteral("10");
        m.balanceAfter = QStringLiteral("20");
        const TableRow row = CashMovementsTableModel::buildRow(m);
        // An ASSERT, because the checks below index the cells up to 8.
        ASSERT_EQ(row.cells.size(), 9);
        EXPECT_EQ(row.cells[2].text, c.typeText);
        EXPECT_EQ(row.cells[3].text, c.referenceText);
        EXPECT_EQ(row.cells[4].text, QStringLiteral("-"));
        EXPECT_EQ(row.cells[5].text, c.amountText);
        EXPECT_EQ(row.cells[5].foreground, c.colour);
        EXPECT_FALSE(row.cells[6].bold);
        EXPECT_TRUE(row.cells[7].bold);
        EXPECT_EQ(row.cells[1].text, QStringLiteral("-"));
        EXPECT_EQ(row.cells[8].text, QStringLiteral("-"));
    }
    // Seconds are cut off, not rounded, and the T becomes a space.
    EXPECT_EQ(CashMovementsTableModel::shownTime(QStringLiteral("2026-05-06T07:08:09.123456")), QStringLiteral("2026-05-06 07:08"));
    EXPECT_EQ(CashMovementsTableModel::headers(),
              (QStringList{txt("45"), txt("231"), txt("2094"), txt("2095"), txt("2096"), txt("280"), txt("2097"), txt("2098"),
                           txt("2045")}));
}

}  // namespace
