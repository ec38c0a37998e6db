#include "closure_fixture.h"

#include "core/services/sqlite/return_settlement.h"

namespace {

// What a return settles has one reader, ReturnSettlement: the shift's
// summary (the drawer's cash and exchange returns) and the closure's entry
// read a stored refund method as it does, in either language or as its key.
class OneReaderEveryInput : public ClosureTest {};

using ReturnSettlement::Refund;

TEST_F(OneReaderEveryInput, TheShiftReadsEveryRefundWordAsTheSettlementDoes) {
    deferredPosting();
    linkedBox(1000);
    const char* const stored[] = {"نقدي",    "Cash",        "cash",     " نقدي ",      "إستبدال", "Exchange",
                                  "Replacement", "exchange", "تحويل بنكي", "رصيد عميل", "credit"};
    for (const char* word : stored) {
        SCOPED_TRACE(word);
        const QString text = QString::fromUtf8(word);
        const Refund refund = ReturnSettlement::refundOf(text);
        const qint64 back = returned(text, 23);
        const QVariantMap summary = LocalCashierClosureData().getCashierSummaryByUser("7");
        const auto total = [&summary](const char* kind) {
            return summary.value(QLatin1String(kind)).toMap().value("total").toDouble();
        };
        EXPECT_DOUBLE_EQ(total("cash_returns"), refund == Refund::Cash ? 23 : 0) << "the summary's cash returns";
        EXPECT_DOUBLE_EQ(total("exchange_returns"), refund == Refund::Exchange ? 23 : 0) << "the summary's exchanges";
        const ClosingOutcome o = LocalCashierClosureData().closeShift(request("0", "0"), true);
        ASSERT_GE(o.closureId, 1);
        EXPECT_EQ(scalar("SELECT journal_posted FROM returns_sales_invoices WHERE id = ?", {back}).toInt() == 1,
                  refund == Refund::Cash || refund == Refund::Exchange)
            << "the closure's entry";
    }
}

}  // namespace
