// A closure's paper is dated by the closure, also when it is printed again
// from the closures history later on.
#include "cashier_closure/closure_fixture.h"

#include "controller/cashier_closure/closures_history_controller.h"
#include "data/data_source/local/cashier_closure/local_cashier_closure_store.h"
#include "core/services/service_registry.h"
#include "support/pdf_text.h"
#include "support/test_clock.h"

namespace {

class OneFactOnePlace : public ClosureTest {};

TEST_F(OneFactOnePlace, AReprintFromTheHistoryKeepsTheClosingsCreationDate) {
    // The recorder takes the place of the print output and keeps each shared PDF, so the printed
    // text can be read back.
    auto* recorder = static_cast<ClosureShareRecorder*>(Services::put<PrintOutput>(new ClosureShareRecorder, true));
    setLanguage(QStringLiteral("en"));
    for (const char* paper : {"", "حراري"}) {
        SCOPED_TRACE(paper);
        prefs().setString("paper_size", QString::fromUtf8(paper));
        qint64 closure = 0;
        {
            // This clock holds just inside the block: the sale and the closing happen at 13:03,
            // and the reprint below runs at 13:15.
            TestClock::At closing(QDateTime(QDate(2027, 1, 1), QTime(13, 3)));
            sale({.amount = 12});
            closure = LocalCashierClosureData().closeCashierAccount(request("0", "12"));
        }
        TestClock::At reprinting(QDateTime(QDate(2027, 1, 1), QTime(13, 15)));
        ClosuresHistoryController history(std::make_unique<LocalCashierClosureStore>());
        history.onInit();
        history.setLoaded({closureRow(closure)}, true);
        // The recorder is shared by both paper sizes, so the wait is for one share more than
        // before, not for a fixed number.
        const qsizetype before = recorder->shares.size();
        history.printClosure(closure);
        ASSERT_TRUE(waitFor([&] { return recorder->shares.size() == before + 1; }, 8000));
        const QString t = PdfText::text(recorder->shares.last().pdf);
        EXPECT_TRUE(t.contains("2027-01-01 13:03")) << t.toStdString();
        // The time of the reprint must not appear anywhere on the paper, not even beside the right
        // one.
        EXPECT_FALSE(t.contains("13:15")) << t.toStdString();
        history.onClose();
    }
}

}  // namespace
