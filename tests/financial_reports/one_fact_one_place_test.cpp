/*
 * Moves 200 between two cash accounts of the shop and checks that both cash-flow reports stay
 * empty for February 2025. The first test makes two cash boxes and carries the money with a
 * transfer; the second posts a journal entry between accounts that no box was made for. Both end
 * in the same check, so the two ways of recognising a cash account are held to one result.
 */
#include "data/data_source/local/treasury/cash_transfer.h"
#include "data/data_source/local/treasury/local_cash_data.h"
#include "data/domain/local_cash_flow_helper/local_cash_flow_helper.h"
#include "financial_reports_fixture.h"
#include "support/test_clock.h"

namespace {

// Money carried between the shop's own cash accounts leaves nothing: both
// cash-flow reports read the same set of cash accounts.
class OneFactOnePlace : public FinancialReportsTest {
protected:
    // A cash account of the chart under "1110", as the accounts page adds it.
    qint64 cashAccount(const QString& code, const QString& nameAr, const QString& nameEn) {
        // Both balances start at 0, so the new account brings no cash of its own into the reports.
        const qint64 id = data.addData({{QStringLiteral("code"), code},
                                        {QStringLiteral("name_ar"), nameAr},
                                        {QStringLiteral("name_en"), nameEn},
                                        {QStringLiteral("parent_id"), accountId(QStringLiteral("1110"))},
                                        {QStringLiteral("level"), 3},
                                        {QStringLiteral("account_type"), QStringLiteral("asset")},
                                        {QStringLiteral("account_nature"), QStringLiteral("debit")},
                                        {QStringLiteral("is_parent"), 0},
                                        {QStringLiteral("is_active"), 1},
                                        {QStringLiteral("opening_balance"), 0},
                                        {QStringLiteral("current_balance"), 0}});
        // An ASSERT can't be used here, because it returns without a value and this method returns
        // the id. The test goes on after a failure.
        EXPECT_GT(id, 0);
        return id;
    }
    // A cash box on `account` holding `opening`, as its add form sends it.
    static qint64 box(const QString& name, qint64 account, const QString& opening) {
        // The opening amount is sent as both the initial and the current balance, and the flags as
        // text.
        const QVariantMap r = LocalCashData(CashKind::Treasury)
                                  .addData({{QStringLiteral("name_ar"), name},
                                            {QStringLiteral("name_en"), name},
                                            {QStringLiteral("initial_balance"), opening},
                                            {QStringLiteral("current_balance"), opening},
                                            {QStringLiteral("description"), QStringLiteral("")},
                                            {QStringLiteral("account_id"), account},
                                            {QStringLiteral("is_active"), QStringLiteral("1")},
                                            {QStringLiteral("is_default"), QStringLiteral("0")}});
        EXPECT_EQ(r.value(QStringLiteral("status")).toString(), QStringLiteral("success"))
            << r.value(QStringLiteral("message")).toString().toStdString();
        return r.value(QStringLiteral("id")).toLongLong();
    }

    // February 2025 in both reports: nothing came in or went out.
    void expectNoCashMoved() {
        // The lists are checked along with the totals: 200 out and 200 in would leave a net flow
        // of 0 while still showing the transfer twice.
        const QVariantMap report = dataOf(reports().getCashFlowReport(QStringLiteral("2025-02-01"), QStringLiteral("2025-02-28")));
        EXPECT_TRUE(report.value(QStringLiteral("cash_outflows")).toList().isEmpty())
            << "first outflow: "
            << report.value(QStringLiteral("cash_outflows")).toList().value(0).toMap().value(QStringLiteral("description")).toString().toStdString();
        EXPECT_TRUE(report.value(QStringLiteral("cash_inflows")).toList().isEmpty());
        EXPECT_DOUBLE_EQ(num(report, "total_outflows"), 0);
        EXPECT_DOUBLE_EQ(num(report, "net_cash_flow"), 0);

        QSqlDatabase db = SqliteService::db();
        // The second report is worked out on its own from the database, so it can go wrong while
        // the first is right.
        const QVariantMap statement = LocalCashFlowHelper::calculateCashFlow(db, QStringLiteral("2025-02-01"), QStringLiteral("2025-02-28"));
        const QVariantMap summary = statement.value(QStringLiteral("summary")).toMap();
        EXPECT_DOUBLE_EQ(num(summary, "net_cash_change"), 0);
        EXPECT_DOUBLE_EQ(num(summary, "reconciliation_difference"), 0);
        const QVariantMap operating = statement.value(QStringLiteral("operating_activities")).toMap();
        // The key itself must be missing; an entry with the value 0 would fail too.
        EXPECT_FALSE(operating.contains(QStringLiteral("other_changes")))
            << "the money carried shows as " << num(operating, "other_changes");
        EXPECT_DOUBLE_EQ(num(operating, "total"), 0);
    }
};

TEST_F(OneFactOnePlace, MoneyIntoASecondTillDrawerOnItsOwnAccountLeavesNothing) {
    // The boxes are made with the clock inside the month under test, so anything stamped with the
    // current day falls within the reports' range.
    const TestClock::At day(QDateTime(QDate(2025, 2, 10), QTime(9, 0)));
    // The opening 500 covers the 200 carried later. It must not appear as an inflow either, since
    // the check expects that list to be empty.
    const qint64 main = box(QStringLiteral("الخزينة الرئيسية"), accountId(QStringLiteral("1111")), QStringLiteral("500"));
    // The drawer has an account of its own, not the main box's, so the transfer really crosses two
    // accounts and the reports must know both as cash.
    const qint64 drawer = box(QStringLiteral("درج البيع الثاني"),
                              cashAccount(QStringLiteral("1113"), QStringLiteral("درج البيع الثاني"), QStringLiteral("Till drawer 2")),
                              QStringLiteral("0"));
    CashTransferRequest carried;
    carried.from = {CashKind::Treasury, main};
    carried.to = {CashKind::Treasury, drawer};
    carried.amount = 200;
    carried.description = QStringLiteral("فكة للدرج");
    carried.entryDate = QStringLiteral("2025-02-10");
    // Stops the test if the transfer is refused. Nothing would have moved then, and the checks
    // below would pass without proving anything.
    ASSERT_TRUE(CashTransfer::run(carried).has_value());
    expectNoCashMoved();
}

TEST_F(OneFactOnePlace, AShopWithoutLinkedBoxesFindsItsCashByName) {
    // No cash box at all: the safe is found by its Arabic name alone.
    cashAccount(QStringLiteral("1119"), QStringLiteral("خزينة الفرع"), QStringLiteral("Branch safe"));
    // The entry balances at 200 on each side. If 1119 were not recognised as cash, the 200 on 1111
    // would have no cash account facing it and would show as a flow.
    postEntry(QStringLiteral("2025-02-10"), {{"1119", 200, 0}, {"1111", 0, 200}}, true, QStringLiteral("transfer"));
    expectNoCashMoved();
}

}  // namespace
