// A transfer is four requests: its payment voucher out of the source, its
// receipt voucher into the target, and their two journal summaries. A reply
// lost at any of them leaves the rest to the next press, or to the next
// start of the program: the server keeps one voucher each way and one
// summary of each, never two and never none.
#include "controller/home/home_dashboard_controller.h"
#include "data/data_source/remote/home/online_home_store.h"
#include "controller/treasury/transfer_controller.h"
#include "data/data_source/remote/treasury/online_transfer_store.h"
#include "online_vouchers_fixture.h"
#include "support/client_replies.h"
#include "support/sent_once_table.h"

namespace {

class ProvesOrAsksSteps : public OnlineVoucherFormsTest {
protected:
    void SetUp() override {
        OnlineVoucherFormsTest::SetUp();
        setLanguage(QStringLiteral("en"));
        prefs().setBool(QStringLiteral("journal_auto_transfer"), true);
    }
    void TearDown() override {
        c.reset();
        books.clear();
        OnlineVoucherFormsTest::TearDown();
    }
    static FakeDocumentBook::Kind vouchers(bool out) {
        return {out ? kPaymentAdd : kReceiptAdd,
                out ? QStringLiteral("/treasury_and_bank/view_payment_vouchers.php")
                    : QStringLiteral("/treasury_and_bank/view_receipt_vouchers.php"),
                QStringLiteral("voucher_id"), QString(), {}, [out](const FakeCompanyServer::Request& r) {
                    QJsonObject row;
                    for (const char* key : {"voucher_number", "voucher_date", "amount", "payment_method", "treasury_id", "bank_id",
                                            out ? "payment_to" : "payment_from", out ? "payee_name" : "payer_name"})
                        if (r.form.contains(key)) row.insert(key, r.form.value(key));
                    return row;
                }};
    }
    void keep(qint64 first) {
        books.clear();
        books.push_back(std::make_unique<FakeDocumentBook>(*server, vouchers(true), first));
        books.push_back(std::make_unique<FakeDocumentBook>(*server, vouchers(false), first + 30));
        books.push_back(std::make_unique<FakeDocumentBook>(*server, journalSummaries(), first + 60));
    }
    FakeDocumentBook& book(int i) { return *books.at(size_t(i)); }
    // The transfer's page opened and 40.00 typed, from the first box to the second.
    void open() {
        c = std::make_unique<TransferControllerImp>(std::make_unique<OnlineTransferStore>());
        c->onInit();
        ASSERT_TRUE(waitFor([&] { return c->treasuries.size() == 2 && !c->banks.isEmpty(); }));
        c->amountController.setText(QStringLiteral("40"));
    }
    int summariesOf(const char* type, const QString& id) {
        int n = 0;
        for (const QJsonObject& row : book(2).stored())
            n += row.value("reference_type").toString() == QLatin1String(type) && row.value("reference_id").toString() == id;
        return n;
    }
    void expectOneOfEach() {
        ASSERT_EQ(book(0).stored().size(), 1) << "payment vouchers";
        ASSERT_EQ(book(1).stored().size(), 1) << "receipt vouchers";
        EXPECT_EQ(book(2).stored().size(), 2) << "summaries";
        EXPECT_EQ(summariesOf("payment_voucher", book(0).numberOf(book(0).stored().first())), 1);
        EXPECT_EQ(summariesOf("receipt_voucher", book(1).numberOf(book(1).stored().first())), 1);
    }

    std::unique_ptr<TransferControllerImp> c;
    std::vector<std::unique_ptr<FakeDocumentBook>> books;
};

TEST_F(ProvesOrAsksSteps, ALostReplyAtAnyStepOfATransferIsFinishedOnceByTheNextPressOrStart) {
    const char* steps[] = {"the payment voucher", "the receipt voucher", "the payment voucher's summary",
                           "the receipt voucher's summary"};
    qint64 first = 100;
    for (int step = 0; step < 4; ++step)
        for (const SentOnceFailure& failure : sentOnceFailures()) {
            if (std::string_view(failure.name) == "success without its number") continue;
            for (const bool restart : {false, true}) {
                SCOPED_TRACE(std::string(steps[step]) + ", " + failure.name +
                             (restart ? ", the program started again" : ", pressed again"));
                first += 100;
                keep(first);
                open();
                // Both summaries are kept by one book: the receipt's is its second.
                FakeDocumentBook& failing = book(std::min(step, 2));
                if (step == 3) failing.letPass(1);
                failure.arm(failing);
                if (step >= 2) {
                    // A summary's lost reply is looked up at once: its list
                    // unreadable too, and the question that follows let go.
                    book(2).failNextList();
                    dialogs->setAutoAnswer(false);
                }
                const qsizetype sent = server->requests().size();
                c->doTransfer();
                ASSERT_TRUE(waitFor([&] { return server->requests().size() > sent && !c->isLoading; }, 8000));
                EXPECT_EQ(c->amountController.text(), "40") << "the form was emptied with a step missing";
                dialogs->setAutoAnswer(true);

                if (restart) {
                    c.reset();
                    HomeDashboardController home(std::make_unique<OnlineHomeStore>());
                    home.onInit();
                    ASSERT_TRUE(waitFor([&] { return book(2).stored().size() >= 2 && ClientReplies::noneInFlight(&home); }, 8000))
                        << dialogs->lastRequest().message.toStdString();
                } else {
                    c->doTransfer();
                    ASSERT_TRUE(waitFor([&] { return c->amountController.text().isEmpty(); }, 8000))
                        << dialogs->lastRequest().message.toStdString();
                }
                expectOneOfEach();
                c.reset();
            }
        }
}

}  // namespace
