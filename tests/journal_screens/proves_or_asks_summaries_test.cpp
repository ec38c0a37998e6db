// Every online document's journal summary is its document's last request,
// sent after the form has let the document go. A summary whose reply was lost
// and whose look-up could not tell (the entries' list unreadable, the
// question let go) is kept: the next start looks it up and sends it only
// where the server lacks it, once.
#include "controller/home/home_dashboard_controller.h"
#include "data/data_source/remote/home/online_home_store.h"
#include "data/data_source/remote/journal_summary/online_asset_journal_helper.h"
#include "data/data_source/remote/journal_summary/online_journal_entry_helper.h"
#include "journal_screens_fixture.h"
#include "support/client_replies.h"
#include "support/quiet_wait.h"
#include "support/sent_once_table.h"

namespace {

// The inherited set-up runs before startServer(), and the test below then reaches the server
// through the fixture's server pointer.
class ProvesOrAsksSummaries : public JournalScreensTest {
protected:
    void SetUp() override {
        JournalScreensTest::SetUp();
        startServer();
    }
};

// One row of the table the test walks: document labels the failure traces, entryType is the
// reference_type the stored entry must carry, and send hides the differing argument lists of the
// helpers behind one signature.
struct SummaryOf {
    const char* document;
    const char* entryType;
    // Sends the document's summary for number; done when its road ended.
    std::function<void(const QString& number, QObject* receiver, std::function<void()> done)> send;
};

// The returned senders outlive this function, so they capture the two adapters by value; a
// reference would dangle once the list is returned.
QList<SummaryOf> summariesOfEveryDocument() {
    using H = OnlineJournalEntryHelper;
    // The adapters throw the Outcome away and call done whatever it was, so the test learns that
    // the sending ended, not how it went.
    const auto ended = [](std::function<void()> done) { return [done](const H::Outcome&) { done(); }; };
    const auto assetEnded = [](std::function<void()> done) { return [done](const OnlineAssetJournalHelper::Outcome&) { done(); }; };
    return {
        {"a sale", "sales_invoice",
         [ended](const QString& n, QObject* r, std::function<void()> d) {
             H::createSalesInvoiceEntry("3", std::nullopt, std::nullopt, n, "cash", "9", 100, 15, 115, r, ended(d));
         }},
        {"a purchase (and an order's invoice)", "purchase_invoice",
         [ended](const QString& n, QObject* r, std::function<void()> d) {
             H::createPurchaseInvoiceEntry("3", std::nullopt, n, "cash", 7, "9", 100, 15, 115, r, ended(d));
         }},
        {"a receipt voucher (a transfer's way in)", "receipt_voucher",
         [ended](const QString& n, QObject* r, std::function<void()> d) {
             H::createReceiptVoucherEntry("", "3", "other", "cash", "2", "9", 40, n, r, ended(d));
         }},
        {"a payment voucher (a transfer's way out, an expense's)", "payment_voucher",
         [ended](const QString& n, QObject* r, std::function<void()> d) {
             H::createPaymentVoucherEntry("", "3", "Electricity", "cash", "expense", "2", 140, "9", n, r, ended(d));
         }},
        {"a salary", "salary",
         [ended](const QString& n, QObject* r, std::function<void()> d) {
             // The salary helper takes the number as an integer, so the ids handed to send must be
             // plain digits; toLongLong() turns other text into 0.
             H::createSalaryEntry("3", std::nullopt, 5, "11", n.toLongLong(), "9", 5500, 5000, r, ended(d));
         }},
        {"a fixed asset's purchase", "asset_purchase",
         [assetEnded](const QString& n, QObject* r, std::function<void()> d) {
             OnlineAssetJournalHelper::Purchase p;
             p.entryDate = "2027-01-04";
             p.assetAccountId = "11";
             p.assetId = n;
             p.assetName = "Van";
             p.assetNumber = "FA-1";
             p.amount = 900;
             p.branchId = "3";
             p.paymentAccountId = "12";
             p.paymentMethod = "cash";
             p.treasuryId = "2";
             p.userId = "9";
             OnlineAssetJournalHelper::createPurchaseEntry(p, r, assetEnded(d));
         }},
    };
}

// Each pair of document and failure plays three steps against one book: a sending whose reply and
// look-up both fail, a start that must settle it, and a further start that must change nothing.
TEST_F(ProvesOrAsksSummaries, ASummaryWhoseLostReplyCouldNotBeLookedUpIsSentOnceAtTheNextStart) {
    qint64 first = 500;
    int number = 7000;
    for (const SummaryOf& doc : summariesOfEveryDocument())
        for (const SentOnceFailure& failure : sentOnceFailures()) {
            if (std::string_view(failure.name) == "success without its number") continue;
            SCOPED_TRACE(std::string(doc.document) + ", " + failure.name);
            // Every pass gets its own book and id: the first that runs uses 600 with "7001", the
            // next 700 with "7002".
            first += 100;
            const QString id = QString::number(++number);
            FakeDocumentBook book(*server, journalSummaries(), first);
            failure.arm(book);
            // Both failures have to be armed before send runs, since the look-up follows the lost
            // reply within the same sending.
            book.failNextList();
            // The question that follows the unread list is let go.
            dialogs->setAutoAnswer(false);
            {
                // The receiver dies at the end of this block, so the controllers below have no
                // form to lean on.
                QObject form;
                bool ended = false;
                doc.send(id, &form, [&ended] { ended = true; });
                ASSERT_TRUE(waitFor([&] { return ended; }, 8000));
            }
            // The question must have come up; clearing the record afterwards lets the final check
            // see only what the two starts ask.
            EXPECT_TRUE(sentOnceAsked(*dialogs, 0));
            dialogs->clear();
            // Where the server kept the entry and lost just the reply, the book already holds 1;
            // otherwise it holds 0 and the next start has to send it.
            ASSERT_EQ(book.stored().size(), failure.stored ? 1 : 0);

            // The next start.
            dialogs->setAutoAnswer(true);
            {
                HomeDashboardController home(std::make_unique<OnlineHomeStore>());
                home.onInit();
                // For an entry stored from the outset the size is 1 at once, so the wait also
                // needs the replies to be in; the count is then checked again after the queued
                // work, where a second sending would show as 2.
                ASSERT_TRUE(waitFor([&] { return book.stored().size() == 1 && ClientReplies::noneInFlight(&home); }, 8000));
                runQueuedWork();
                ASSERT_EQ(book.stored().size(), 1) << "summaries of " << doc.document;
                EXPECT_EQ(book.stored().first().value("reference_type").toString(), QLatin1String(doc.entryType));
                EXPECT_EQ(book.stored().first().value("reference_id").toString(), id);
            }
            // Found on the list or sent: nothing is left for a later start.
            {
                HomeDashboardController home(std::make_unique<OnlineHomeStore>());
                home.onInit();
                ASSERT_TRUE(waitFor([&] { return ClientReplies::noneInFlight(&home); }, 8000));
                runQueuedWork();
                EXPECT_EQ(book.stored().size(), 1);
            }
            EXPECT_FALSE(sentOnceAsked(*dialogs, 0)) << dialogs->lastRequest().message.toStdString();
        }
}

}  // namespace
