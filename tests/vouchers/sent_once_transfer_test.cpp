// A box-to-box transfer whose payment or receipt voucher lost its reply,
// sent again as the user would: the server keeps each voucher once, each
// with one summary, whatever the server's clock.
#include "controller/treasury/transfer_controller.h"
#include "data/data_source/remote/treasury/online_transfer_store.h"
#include "online_vouchers_fixture.h"
#include "support/sent_once_table.h"

class SentOnce : public OnlineVoucherFormsTest {
protected:
    void SetUp() override {
        OnlineVoucherFormsTest::SetUp();
        setLanguage(QStringLiteral("en"));
        prefs().setBool(QStringLiteral("journal_auto_transfer"), true);
    }
    int summaries(const char* type, const QString& id) const {
        int n = 0;
        for (const FakeCompanyServer::Request& r : to(kJournal))
            n += r.form.value("entry_type") == QLatin1String(type) && r.form.value("reference_id") == id;
        return n;
    }
    // The transfer's voucher of one direction kept by the book; the other
    // answered as the company's server does.
    SentOnceDoc transfer(bool out) {
        const auto face = [out](const FakeCompanyServer::Request& r) {
            QJsonObject row;
            for (const char* key : {"voucher_number", "voucher_date", "amount", "payment_method", "treasury_id", "bank_id",
                                    out ? "payment_to" : "payment_from", out ? "payee_name" : "payer_name"})
                if (r.form.contains(key)) row.insert(key, r.form.value(key));
            return row;
        };
        const char* type = out ? "payment_voucher" : "receipt_voucher";
        return {out ? "transfer's payment voucher" : "transfer's receipt voucher",
                {out ? kPaymentAdd : kReceiptAdd,
                 out ? QStringLiteral("/treasury_and_bank/view_payment_vouchers.php")
                     : QStringLiteral("/treasury_and_bank/view_receipt_vouchers.php"),
                 QStringLiteral("voucher_id"), QString(), {}, face},
                [this] {
                    c = std::make_unique<TransferControllerImp>(std::make_unique<OnlineTransferStore>());
                    c->onInit();
                    ASSERT_TRUE(waitFor([&] { return c->treasuries.size() == 2 && !c->banks.isEmpty(); }));
                    c->amountController.setText(QStringLiteral("40"));
                },
                [this] {
                    sentBefore = server->requests().size();
                    c->doTransfer();
                },
                [this] { return server->requests().size() > sentBefore && !c->isLoading; },
                [this] { return c->amountController.text().isEmpty(); },
                [this, type](const QString& id) { return summaries(type, id); }, [this] { c.reset(); }};
    }
    std::unique_ptr<TransferControllerImp> c;
    qsizetype sentBefore = 0;
};

// 40.00 from the first box to the second.
TEST_F(SentOnce, ATransferWhoseVoucherLostItsReplyKeepsEachVoucherOnce) {
    qint64 first = 500;
    for (const bool out : {true, false})
        runSentOnce(transfer(out), *server, *dialogs, first, [](const std::function<bool()>& w, int ms) { return waitFor(w, ms); });
}
