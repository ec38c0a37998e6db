/*
 * Stores one return at a time under many spellings of a refund method and checks that the readers
 * agree with ReturnSettlement::refundOf on what it names. For each side and word the old returns
 * are deleted, one is added, and the filters and the pill are asked about it; the online details
 * are asked on the sales side only. The invoices numbered 1 are made once and outlive the deletes,
 * since each new return refers to one.
 */
#include "register_fixture.h"

#include "support/return_controllers.h"
#include "core/services/sqlite/return_settlement.h"
#include "core/services/sqlite_service.h"
#include "widget/returns_register/refund_method_look.h"

#include <functional>

namespace {

// What a stored refund method names has one reader, ReturnSettlement: the
// registers' filters (in SQL and in memory), their pills and the online
// details read every stored word as it does, whichever language or key a
// return was stored with.
class OneReaderEveryInput : public ReturnsRegisterTest {};

using ReturnSettlement::Refund;

TEST_F(OneReaderEveryInput, EveryReaderOfARefundMethodReadsItAsTheSettlementDoes) {
    const char* const stored[] = {
        "نقدي",      "Cash",     "cash",      " نقدي ",          "تحويل بنكي",      "Bank transfer", "bank_transfer",
        "رصيد عميل", "Customer credit", "customer_credit", "رصيد المورد", "Supplier credit", "إستبدال",
        "Exchange",  "Replacement", "exchange", "credit",          "شيك",
    };
    invoiceNumbered(ReturnSide::Sales, 1);
    invoiceNumbered(ReturnSide::Purchases, 1);
    ReturnsSalesInvoiceViewControllerImp onlineSales{std::make_unique<OnlineReturnsSideStore>(ReturnSide::Sales)};
    for (const ReturnSide side : {ReturnSide::Sales, ReturnSide::Purchases}) {
        const bool purchases = side == ReturnSide::Purchases;
        for (const char* word : stored) {
            const QString text = QString::fromUtf8(word);
            const Refund refund = ReturnSettlement::refundOf(text);
            // Lines are deleted before the returns they belong to. With both tables emptied, the
            // return added next is the only one, so a filtered count is 1 when the filter matches
            // and 0 when it does not.
            run(QStringLiteral("DELETE FROM %1").arg(ReturnSideNames::of(side).returnLines));
            run(QStringLiteral("DELETE FROM %1").arg(ReturnSideNames::of(side).returns));
            addReturn(side, {1, "2025-03-01T10:00:00", text});
            // Refund::Other is not among the choices, so a word read as Other must be dropped by
            // all four filters.
            for (const Refund chosen : {Refund::Cash, Refund::BankTransfer, Refund::PartyCredit, Refund::Exchange}) {
                SCOPED_TRACE(testing::Message() << (purchases ? "purchases, " : "sales, ") << word << ", chosen "
                                                << ReturnSettlement::shownText(chosen, false).toStdString());
                // The choice is the Arabic text even when the stored word is English: "Cash" must
                // be found by the choice "نقدي".
                const QString choice = ReturnSettlement::shownText(chosen, true);
                ReturnRegisterFilters f;
                f.refundMethod = choice;
                const std::optional<ReturnRegisterStatistics> inSql =
                    ReturnsRegisterRows::filteredStatistics(SqliteService::db(), side, f);
                ASSERT_TRUE(inSql);
                EXPECT_EQ(inSql->totalReturns == 1, refund == chosen) << "the register's filter in SQL";
                EXPECT_EQ(ReturnsRegisterController::refundMatches(side, text, choice), refund == chosen)
                    << "the register's filter in memory";
            }
            for (const bool arabic : {true, false}) {
                SCOPED_TRACE(testing::Message() << (purchases ? "purchases, " : "sales, ") << word
                                                << (arabic ? ", Arabic" : ", English"));
                const QString shown = ReturnSettlement::shownText(refund, arabic);
                const RefundMethodLook look = RefundMethodLook::of(side, text, arabic);
                // The purchase side names the party's balance by its own word.
                const bool supplierWord =
                    purchases && (text == QStringLiteral("رصيد المورد") || text == QLatin1String("Supplier credit"));
                const QString unspecified = arabic ? QStringLiteral("غير محدد") : QStringLiteral("Unspecified");
                if (!supplierWord) {
                    EXPECT_EQ(look.text, refund == Refund::Other ? unspecified : shown) << "the register's pill";
                }
                // The controller under test was built for sales, so the details check has no
                // purchases counterpart.
                if (purchases) continue;
                // detailsRefundText takes no language, so the language has to be set before the
                // call.
                setLanguage(arabic ? QStringLiteral("ar") : QStringLiteral("en"));
                const QString details = onlineSales.detailsRefundText(text);
                // A word read as Other comes back as it was stored, where the pill says
                // "Unspecified". In English an exchange shows as "Replacement", so stored
                // "إستبدال" and "Exchange" both give that word.
                if (refund == Refund::Other)
                    EXPECT_EQ(details, text) << "the online details";
                else if (refund == Refund::Exchange && !arabic)
                    EXPECT_EQ(details, QStringLiteral("Replacement")) << "the online details";
                else
                    EXPECT_EQ(details, shown) << "the online details";
            }
            // The loop above ends with English set on the sales side; Arabic is put back before
            // the next word.
            setLanguage(QStringLiteral("ar"));
        }
    }
}

}  // namespace
