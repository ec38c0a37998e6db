/*
 * Tests online transfers between boxes and banks by running the controller against a fake company
 * server. A transfer is sent as a payment voucher and then a receipt voucher, followed by two
 * journal summaries when the preference is on. Tests set the server's replies before opening the
 * controller, because it reads its lists on start, then compare the order of the requests with the
 * dialog the user sees. If the receipt is refused after the payment went through, the payment is
 * taken back, while an unreadable answer is reported as not confirmed. Replies, recorded requests
 * and pending sends outlast a controller, so tests that loop over cases reset them.
 */
#include "data/data_source/remote/sent_once/document_steps.h"
#include "data/data_source/remote/sent_once/sent_once_kind.h"
#include "online_vouchers_fixture.h"

#include "controller/treasury/transfer_controller.h"
#include "data/data_source/remote/treasury/online_transfer_store.h"

namespace {

// The address that undoes the first half of a transfer. It is kept in one place because the set-up
// scripts its reply and the tests look for it among the requests.
const QString kTransferTakeBack = QStringLiteral("/treasury_and_bank/delete_payment_voucher.php");

class OnlineTransferTest : public OnlineVoucherFormsTest {
protected:
    void SetUp() override {
        OnlineVoucherFormsTest::SetUp();
        setLanguage(QStringLiteral("en"));
        // Summaries are on by default for these tests, and the one test that expects none turns
        // the preference off.
        prefs().setBool(QStringLiteral("journal_auto_transfer"), true);
        // Taking a payment back succeeds unless a test scripts another reply.
        server->replyJson(kTransferTakeBack, {{"status", "success"}});
    }
    // Builds a controller and returns it once its lists are in. The waits cannot insist on boxes,
    // because one case has none, so the second one settles on banks, which these tests have
    // throughout. The lambdas hold the raw pointer, which stays valid while c owns the controller.
    std::unique_ptr<TransferControllerImp> openTransfer() {
        auto c = std::make_unique<TransferControllerImp>(std::make_unique<OnlineTransferStore>());
        c->onInit();
        auto* raw = c.get();
        EXPECT_TRUE(waitFor([raw] { return !raw->treasuries.isEmpty() || !raw->banks.isEmpty(); }));
        EXPECT_TRUE(waitFor([raw] { return !raw->banks.isEmpty(); }));
        return c;
    }
    // Keeps the requests that write something, in the order sent: vouchers added, journal
    // summaries and take-backs. List reads are left out, so an empty result means nothing was
    // written even though the boxes and banks were loaded.
    QStringList paths() const {
        QStringList out;
        for (const auto& r : server->requests())
            if (r.path.startsWith(QStringLiteral("/treasury_and_bank/add")) || r.path == kJournal || r.path == kTransferTakeBack) out << r.path;
        return out;
    }
};

TEST_F(OnlineTransferTest, BoxToBoxPostsTwoVouchersThenTwoSummaries) {
    auto c = openTransfer();
    // With two boxes the controller starts on a box-to-box transfer, from the first to the second,
    // so a test need not choose either side.
    EXPECT_EQ(c->fromTreasuryId, std::optional<QString>("1"));
    EXPECT_EQ(c->toTreasuryId, std::optional<QString>("2"));
    EXPECT_EQ(c->toType, TransferSource::treasury);
    c->amountController.setText(QStringLiteral("100"));
    c->doTransfer();
    // Checked straight after the call, before any reply has been handled, to show that the busy
    // state begins at once.
    EXPECT_TRUE(c->isLoading);
    // The amount is cleared on success, so an empty field marks the end of the transfer.
    ASSERT_TRUE(waitFor([&] { return c->amountController.text().isEmpty(); }));
    EXPECT_FALSE(c->isLoading);
    // The order matters: both vouchers come before either summary, since a summary refers to a
    // voucher by the id the server gave it.
    EXPECT_EQ(paths(), (QStringList{kPaymentAdd, kReceiptAdd, kJournal, kJournal}));
    const auto out = to(kPaymentAdd).first();
    EXPECT_EQ(keysOf(out), (QStringList{"branch_id", "voucher_number", "voucher_date", "amount", "payment_method", "treasury_id",
                                        "description", "notes", "source", "created_by", "payment_to", "payee_name"}));
    // The transfer makes its own voucher number, TR- followed by thirteen digits. The digits
    // change from run to run, so the pattern is checked and not the value.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^TR-\\d{13}$")).match(out.form.value("voucher_number")).hasMatch());
    // A whole amount goes out with one decimal, so 100 is sent as "100.0", while 12.5 in the next
    // test is sent as "12.5".
    EXPECT_EQ(out.form.value("amount"), "100.0");
    EXPECT_EQ(out.form.value("treasury_id"), "1");
    EXPECT_EQ(out.form.value("description"), QStringLiteral("Outgoing transfer: Transfer from الصندوق to خ2"));
    EXPECT_EQ(out.form.value("source"), "transfer");
    const auto in = to(kReceiptAdd).first().form;
    EXPECT_EQ(in.value("treasury_id"), "2");
    EXPECT_EQ(in.value("payment_from"), "other");
    EXPECT_EQ(in.value("payer_name"), QStringLiteral("Incoming transfer: Transfer from الصندوق to خ2"));
    const auto summaries = to(kJournal);
    EXPECT_EQ(summaries[0].form.value("entry_type"), "payment_voucher");
    // 62 is the id the server gave the payment voucher and 61 the one it gave the receipt, so each
    // summary must carry the id of its own voucher.
    EXPECT_EQ(summaries[0].form.value("reference_id"), "62");
    EXPECT_EQ(summaries[1].form.value("entry_type"), "receipt_voucher");
    EXPECT_EQ(summaries[1].form.value("reference_id"), "61");
    EXPECT_EQ(dialogs->lastRequest().title, txt("24"));
}

TEST_F(OnlineTransferTest, OneBoxAndABankStartsBoxToBankAndTheSwitchOffSendsNoSummary) {
    prefs().setBool(QStringLiteral("journal_auto_transfer"), false);
    // The reply must be in place before openTransfer(), which reads the boxes. With a single box
    // there is no second one to send to, so the destination starts on the bank.
    server->replyJson("/treasury_and_bank/view_treasuries.php",
                      {{"status", "success"},
                       {"data", QJsonArray{QJsonObject{{"id", 1}, {"name_ar", "الصندوق"}, {"current_balance", "100"}}}}});
    auto c = openTransfer();
    EXPECT_EQ(c->toType, TransferSource::bank);
    EXPECT_EQ(c->toBankId, std::optional<QString>("5"));
    c->amountController.setText(QStringLiteral("12.5"));
    c->doTransfer();
    ASSERT_TRUE(waitFor([&] { return c->amountController.text().isEmpty(); }));
    EXPECT_EQ(paths(), (QStringList{kPaymentAdd, kReceiptAdd}));
    EXPECT_EQ(to(kReceiptAdd).first().form.value("bank_id"), "5");
    // The receipt names the bank and leaves the box field out altogether, not sent as empty.
    EXPECT_FALSE(to(kReceiptAdd).first().form.contains("treasury_id"));
    EXPECT_EQ(to(kPaymentAdd).first().form.value("amount"), "12.5");
}

TEST_F(OnlineTransferTest, ChecksRefuseBeforeAnythingIsSent) {
    struct Case {
        const char* name;
        QString amount;
        bool emptyBoxes;
        bool same;
        QString expected;
    };
    // Each row breaks one check. The box holds 100, so 100.01 is the smallest amount with two
    // decimals that goes over it. The letters are refused with the same message as an amount of
    // zero.
    const QList<Case> cases{
        {"letters", QStringLiteral("abc"), false, false, QStringLiteral("Amount must be greater than zero")},
        {"same box", QStringLiteral("5"), false, true, QStringLiteral("Cannot transfer to the same account")},
        {"over balance", QStringLiteral("100.01"), false, false, QStringLiteral("Insufficient balance, available: 100.00")},
        {"no source", QStringLiteral("1"), true, false, QStringLiteral("Insufficient balance, available: 0.00")},
    };
    for (const Case& k : cases) {
        // With the status "empty" the boxes in the data are not taken up, so the no-source case
        // has nothing to send from and reports 0.00 available.
        server->replyJson("/treasury_and_bank/view_treasuries.php",
                          {{"status", k.emptyBoxes ? "empty" : "success"},
                           {"data", QJsonArray{QJsonObject{{"id", 1}, {"name_ar", "الصندوق"}, {"current_balance", "100"}},
                                               QJsonObject{{"id", 2}, {"name_ar", "خ2"}}}}});
        auto c = openTransfer();
        // The source starts on box 1, so choosing box 1 as the destination makes both sides the
        // same.
        if (k.same) c->chooseTo(TransferSource::treasury, QStringLiteral("1"));
        EXPECT_EQ(c->isSameAccount(), k.same) << k.name;
        c->amountController.setText(k.amount);
        dialogs->clear();
        c->doTransfer();
        EXPECT_EQ(dialogs->lastRequest().message, k.expected) << k.name;
        EXPECT_FALSE(c->isLoading) << k.name;
        // The requests are not cleared between cases, so a write sent by an earlier case would
        // still be seen here.
        EXPECT_TRUE(paths().isEmpty()) << k.name;
    }
    prefs().setBool(QStringLiteral("allow_negative_balance"), true);
    // The last case left the boxes empty, so the full list is put back before the amount refused
    // above, 100.01, is tried again with negative balances allowed.
    server->replyJson("/treasury_and_bank/view_treasuries.php",
                      {{"status", "success"},
                       {"data", QJsonArray{QJsonObject{{"id", 1}, {"name_ar", "الصندوق"}, {"current_balance", "100"}},
                                           QJsonObject{{"id", 2}, {"name_ar", "خ2"}}}}});
    auto c = openTransfer();
    c->amountController.setText(QStringLiteral("100.01"));
    c->doTransfer();
    ASSERT_TRUE(waitFor([&] { return to(kReceiptAdd).size() == 1; }));
}

// Whatever goes wrong between the two vouchers, the user gets a single message that fits what the
// server holds: failed, not confirmed, or failed with the payment taken back.
TEST_F(OnlineTransferTest, ATransferIsOneOutcome) {
    struct Case {
        const char* name;
        std::function<void(FakeCompanyServer&)> script;
        QStringList paths;
        QString message;
        // The usual title unless a case gives its own, as the unanswered cases do.
        QString title = txt("105");
    };
    const QList<Case> cases{
        {"payment refused", [](FakeCompanyServer& s) { s.replyJson(kPaymentAdd, {{"status", "fail"}, {"message", "closed"}}); },
         {kPaymentAdd}, QStringLiteral("Transfer failed: closed")},
        // An answer that is no reply: the voucher may be on the server, so
        // nothing says the transfer failed.
        {"payment unanswered", [](FakeCompanyServer& s) { s.replyStatus(kPaymentAdd, 500); }, {kPaymentAdd},
         OnlineSaleGuard::unreadText(500, false, SentOnceKinds::transferOut().wording()),
         QStringLiteral("Transfer not confirmed")},
        {"receipt unanswered", [](FakeCompanyServer& s) { s.replyStatus(kReceiptAdd, 500); }, {kPaymentAdd, kReceiptAdd},
         OnlineSaleGuard::unreadText(500, false, SentOnceKinds::transferIn().wording()),
         QStringLiteral("Transfer not confirmed")},
        {"receipt refused, payment taken back",
         [](FakeCompanyServer& s) { s.replyJson(kReceiptAdd, {{"status", "fail"}, {"message", "locked"}}); },
         {kPaymentAdd, kReceiptAdd, kTransferTakeBack}, QStringLiteral("Transfer failed: locked (the payment voucher was taken back)")},
    };
    for (const Case& k : cases) {
        k.script(*server);
        server->clearRequests();
        auto c = openTransfer();
        // Cleared again after opening, so that the record starts with the transfer itself and not
        // with the list reads.
        server->clearRequests();
        c->amountController.setText(QStringLiteral("10"));
        dialogs->clear();
        c->doTransfer();
        // These cases do not succeed and the amount stays in its field, so the end is seen from
        // the busy flag.
        ASSERT_TRUE(waitFor([&] { return !c->isLoading; })) << k.name;
        EXPECT_EQ(paths(), k.paths) << k.name;
        EXPECT_EQ(dialogs->lastRequest().message, k.message) << k.name;
        EXPECT_EQ(dialogs->lastRequest().title, k.title) << k.name;
        // A title other than the default one must not contain "fail" in upper or lower case, so an
        // unconfirmed transfer is not announced as a failed one.
        EXPECT_FALSE(dialogs->lastRequest().title.contains(QStringLiteral("fail"), Qt::CaseInsensitive) &&
                     k.title != txt("105"))
            << k.name;
        // The amount is kept so the user can try again without typing it in once more.
        EXPECT_EQ(c->amountController.text(), QStringLiteral("10")) << k.name;
        // Both vouchers are set to succeed again, so the next script changes one step alone.
        server->replyJson(kPaymentAdd, {{"status", "success"}, {"voucher_id", "62"}});
        server->replyJson(kReceiptAdd, {{"status", "success"}, {"voucher_id", 61}});
        // The next case is another transfer, not a retry of this one.
        SentOnceKinds::transferOut().guard().clearPending();
        SentOnceKinds::transferIn().guard().clearPending();
        // Steps of a transfer are kept in files, which would outlast the controller, so they are
        // removed along with the pending sends.
        for (const QString& kept : DocumentSteps::kept(DocumentStepKinds::transfer())) QFile::remove(kept);
    }
    // Taking it back fails too: the user learns which voucher stands.
    server->replyJson(kReceiptAdd, {{"status", "fail"}, {"message", "locked"}});
    // Now both the receipt and the undoing of the payment are refused, which leaves the payment
    // voucher standing on the server.
    server->replyJson(kTransferTakeBack, {{"status", "fail"}});
    auto c = openTransfer();
    server->clearRequests();
    c->amountController.setText(QStringLiteral("10"));
    c->doTransfer();
    ASSERT_TRUE(waitFor([&] { return !c->isLoading; }));
    // The take-back must name the payment by the id from its reply, 62 as restored at the end of
    // the loop.
    EXPECT_EQ(to(kTransferTakeBack).first().form.value("id"), "62");
    const QString number = to(kPaymentAdd).first().form.value("voucher_number");
    // The message is checked for the number sent with the payment, because that is what the user
    // needs to find the voucher.
    EXPECT_TRUE(dialogs->lastRequest().message.contains(number)) << dialogs->lastRequest().message.toStdString();
}

}  // namespace
