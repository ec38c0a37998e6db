// A receipt or payment voucher whose reply was lost, saved again from its
// form in the program's window: the server keeps one voucher and one
// journal summary, whatever the server's clock.
#include "app/app_navigator.h"
#include "core/services/service_registry.h"
#include "screen/online_screen/online_vouchers/online_payment_voucher_add.h"
#include "screen/online_screen/online_vouchers/online_receipt_voucher_add.h"
#include "support/app_window.h"
#include "support/real_screens.h"
#include "support/sent_once_table.h"
#include "support/window_input.h"
#include "vouchers/online_vouchers_fixture.h"
#include "widget/general/custom_text_form.h"
#include "widget/general/dropdown_field.h"
#include "widget/general/form_screen.h"
#include "widget/vouchers/voucher_paper_dialog.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>

class SentOnce : public OnlineVoucherFormsTest {
protected:
    void TearDown() override {
        window.reset();
        OnlineVoucherFormsTest::TearDown();
    }
    static VoucherPaperDialog* paperDialog() {
        for (QWidget* w : QApplication::allWidgets())
            if (auto* d = qobject_cast<VoucherPaperDialog*>(w); d && d->isVisible()) return d;
        return nullptr;
    }
    FormScreen* form() const {
        if (!window) return nullptr;
        if (auto* r = window->page<OnlineReceiptVoucherAdd>()) return r->form();
        if (auto* p = window->page<OnlinePaymentVoucherAdd>()) return p->form();
        return nullptr;
    }
    int summaries(const char* type, const QString& id) const {
        int n = 0;
        for (const FakeCompanyServer::Request& r : to(kJournal))
            n += r.form.value("entry_type") == QLatin1String(type) && r.form.value("reference_id") == id;
        return n;
    }
    // The form of route in the window, its party chosen (and with it the
    // party's first unpaid invoice, or its account) and 77.00 typed.
    template <class Form>
    void openFilled(const char* route, const QString& party, const QString& invoice) {
        window = std::make_unique<AppWindow>();
        window->open(QString::fromLatin1(route));
        auto* c = Services::find<Form>();
        ASSERT_TRUE(c && form());
        ASSERT_TRUE(waitFor([&] {
            return !c->treasuries().isEmpty() && !c->banks().isEmpty() && !c->parties().isEmpty() && c->hasCompanyInfo() &&
                   !c->voucherNumber.text().isEmpty();
        }));
        RealScreens::settle();
        ASSERT_TRUE(WindowInput::chooseText(form()->findChild<DropdownField*>(QStringLiteral("voucherPartyField"))->comboBox(), party));
        ASSERT_TRUE(waitFor([&] { return c->selectedInvoiceId() == invoice; }));
        RealScreens::settle();  // the form is built again with the party's invoices
        QLineEdit* amount = nullptr;
        for (CustomTextForm* f : form()->textFields())
            if (f->lineEdit() && f->lineEdit()->placeholderText() == txt("280")) amount = f->lineEdit();
        ASSERT_TRUE(amount);
        ASSERT_TRUE(WindowInput::ready(amount));
        WindowInput::typeInto(amount, QStringLiteral("77.00"));
        ASSERT_EQ(c->amount.text(), QStringLiteral("77.00"));
    }
    void clickAdd() {
        QPushButton* add = form() ? form()->submitButton() : nullptr;
        ASSERT_TRUE(add);
        WindowInput::scrollTo(add);
        sentBefore = server->requests().size();
        WindowInput::click(add);
    }
    SentOnceDoc voucher(bool receipt) {
        const char* route = receipt ? "/online-receipt-voucher-add" : "/online-payment-voucher-add";
        const char* type = receipt ? "receipt_voucher" : "payment_voucher";
        const auto face = [receipt](const FakeCompanyServer::Request& r) {
            QJsonObject row;
            for (const char* key : {"voucher_number", "voucher_date", "amount", "payment_method", "treasury_id", "bank_id",
                                    receipt ? "payment_from" : "payment_to", receipt ? "payer_name" : "payee_name"})
                if (r.form.contains(key)) row.insert(key, r.form.value(key));
            return row;
        };
        return {receipt ? "receipt voucher" : "payment voucher",
                {receipt ? kReceiptAdd : kPaymentAdd,
                 receipt ? QStringLiteral("/treasury_and_bank/view_receipt_vouchers.php")
                         : QStringLiteral("/treasury_and_bank/view_payment_vouchers.php"),
                 QStringLiteral("voucher_id"), QString(), {}, face},
                [this, receipt, route] {
                    if (receipt) openFilled<ReceiptVoucherFormController>(route, "Ali", VoucherFormController::kUnderAccount);
                    else openFilled<PaymentVoucherFormController>(route, "Sami", "41");
                },
                [this] { clickAdd(); },
                [this] { return server->requests().size() > sentBefore && form() && form()->submitButton()->isEnabled(); },
                [this] { return paperDialog() != nullptr; },
                [this, type](const QString& id) { return summaries(type, id); },
                [this] {
                    if (VoucherPaperDialog* d = paperDialog()) WindowInput::click(d->findChild<QPushButton*>(QStringLiteral("paperSkip")));
                    window.reset();
                }};
    }

    std::unique_ptr<AppWindow> window;
    qsizetype sentBefore = 0;
};

// A customer's 77.00 in cash, and a supplier's paid out: each failure of the
// first send, under each server clock, ends in one voucher with its one
// summary after the user's second Add.
TEST_F(SentOnce, AVoucherWhoseReplyWasLostIsKeptOnceWithOneSummary) {
    prefs().setString(QStringLiteral("lang"), QStringLiteral("en"));
    setLanguage(QStringLiteral("en"));
    qint64 first = 30;
    for (const bool receipt : {true, false})
        runSentOnce(voucher(receipt), *server, *dialogs, first, [](const std::function<bool()>& c, int ms) { return waitFor(c, ms); });
}

// The voucher's journal summary whose own reply was lost: the summary is
// looked for on the entries' list before it is sent again, so one Add keeps
// one summary on the server, whatever the server's clock.
TEST_F(SentOnce, AVouchersSummaryWhoseReplyWasLostIsKeptOnce) {
    prefs().setString(QStringLiteral("lang"), QStringLiteral("en"));
    setLanguage(QStringLiteral("en"));
    qint64 first = 4000;
    for (const bool receipt : {true, false})
        runSummaryOnce(voucher(receipt), *server, *dialogs, first, [](const std::function<bool()>& c, int ms) { return waitFor(c, ms); });
}
