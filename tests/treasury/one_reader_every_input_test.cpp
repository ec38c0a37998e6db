/*
 * Stores movements with raw time strings, then filters them to one day at a time through
 * LocalTreasuryData and through the transactions controller. Both results, and the controller's
 * transaction count, are compared with a tally made by DocumentTime::read.
 */
#include "controller/treasury/cash_movements_controller.h"
#include "data/data_source/local/treasury/local_treasury_data.h"
#include "data/domain/document_time/document_time.h"
#include "support/test_zone.h"
#include "treasury_fixture.h"
#include "data/data_source/local/treasury/local_cash_store.h"

namespace {

// A cash box's movement is dated by its one reader (DocumentTime): the
// movements' list and its counted totals keep a time stamped with a zone
// near midnight on the shop's day.
class OneReaderEveryInput : public TreasuryTest {
protected:
    void SetUp() override {
        TreasuryTest::SetUp();
        prefs().setBool(QStringLiteral("journal_auto_opening_balance"), false);
    }
};

TEST_F(OneReaderEveryInput, TheMovementsOfADayAreThoseOfTheShopsDay) {
    const TestZone riyadh("Asia/Riyadh");
    // On Riyadh's clock, UTC+3, 22:30Z on 28 February is 01:30 on 1 March, and 23:30-05:00 on 1
    // March is 07:30 on 2 March. The last two carry no zone.
    const char* const stored[] = {"2025-03-01T01:00:00+03:00", "2025-02-28T22:30:00Z", "2025-03-01T23:30:00-05:00",
                                  "2025-03-01 14:05:09", "2025-03-01T23:59:59.500000"};
    const qint64 box = cashBox(CashKind::Treasury, QStringLiteral("Main"));
    for (const char* at : stored) move(CashKind::Treasury, box, QStringLiteral("in"), 1, QString::fromLatin1(at));
    TreasuryTransactionsControllerImp screen(std::make_unique<LocalCashStore>());
    screen.setRecord({{QStringLiteral("id"), QString::number(box)}, {QStringLiteral("name_ar"), QStringLiteral("Main")}});
    screen.getData();
    for (const QDate day : {QDate(2025, 2, 28), QDate(2025, 3, 1), QDate(2025, 3, 2)}) {
        SCOPED_TRACE(day.toString(Qt::ISODate).toStdString());
        int onTheDay = 0;
        // The expected number comes from the reader itself, not from a fixed table, so the queries
        // are held to the reader's idea of the day.
        for (const char* at : stored) onTheDay += DocumentTime::read(QString::fromLatin1(at)).date() == day ? 1 : 0;
        const QString d = day.toString(Qt::ISODate);
        const CashMovementLoad load = LocalTreasuryData().loadMovements(QString::number(box), d, d);
        EXPECT_EQ(load.rows.size(), onTheDay) << "the movements read whole";
        screen.applyDateFilter(day, day);
        EXPECT_EQ(screen.shownCount(), onTheDay) << "the screen's list";
        ASSERT_TRUE(screen.statistics());
        EXPECT_EQ(screen.statistics()->transactionCount, onTheDay) << "the screen's counted totals";
    }
}

}  // namespace
