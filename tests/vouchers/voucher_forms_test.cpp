/*
 * Saves payment and receipt vouchers through the local forms' controllers and checks what is left
 * behind: voucher rows, box balances, journal lines, dialogs and printed paper. A test usually
 * writes its boxes and parties first, opens a form, fills the fields and calls addVoucher, then
 * reads the database straight away, with no waiting. Rows added after a form is opened need a
 * reload before it can use them. The refusal texts are compared in English, which SetUp selects.
 */
#include "core/localization/my_translation.h"
#include "core/functions/money.h"
#include "data/data_source/local/vouchers/local_payment_voucher_data.h"
#include "support/pdf_text.h"
#include "support/recording_dialogs.h"
#include "vouchers_fixture.h"

#include <QCoreApplication>

namespace {

// The forms' controllers on the real database, without their pages: the page
// would only call the same operations.
class VoucherFormsTest : public VouchersTest {
protected:
    void SetUp() override {
        VouchersTest::SetUp();
        setLanguage(QStringLiteral("en"));
        dialogs->setAutoAnswer(true);
    }
    // The paper question is answered inside the call itself, so nothing is left pending when
    // addVoucher returns. By default the answer is no paper; passing a size such as A4 leads to a
    // print.
    template <class C> std::unique_ptr<C> openForm(std::optional<QString> paper = std::nullopt) {
        auto c = std::make_unique<C>();
        c->onInit();
        c->setPaperAsker([paper](const QString&, VoucherFormController::PaperAnswer answer) { answer(paper); });
        return c;
    }
    // Looks at every dialog since the last clear, not just the latest, so a refusal is found even
    // if another dialog followed it.
    bool sawDialogWith(const QString& text) const {
        for (const RecordingDialogs::Shown& s : dialogs->shown())
            if (s.request.message.contains(text)) return true;
        return false;
    }
    // Counts both kinds, so a payment wrongly written as a receipt would not pass for a refusal.
    static int vouchers() { return count(QStringLiteral("payment_vouchers")) + count(QStringLiteral("receipt_vouchers")); }
};

TEST_F(VoucherFormsTest, PaymentChecksBalanceAndInvoiceRemainingBeforeSaving) {
    struct Case {
        const char* name;
        QString method;
        bool againstInvoice;
        bool allowNegative;
        QString amount;
        QString refusal;  // empty: saved
    };
    // The limits are tested from both sides. A box of 1000 pays out exactly 1000 but not 1000.01,
    // unless negative balances are allowed. An invoice with 100 remaining takes 100.0005 but not
    // 100.01; the box could cover either, so that refusal can only come from the invoice.
    const QList<Case> cases{
        {"the whole box passes", QStringLiteral("cash"), false, false, QStringLiteral("1000"), {}},
        {"a cent above the box", QStringLiteral("cash"), false, false, QStringLiteral("1000.01"),
         Money::shortBalanceText(Money::Source::CashBox, 1000, 1000.01)},
        {"a cent above the bank", QStringLiteral("bank"), false, false, QStringLiteral("1000.01"),
         Money::shortBalanceText(Money::Source::Bank, 1000, 1000.01)},
        {"negative balances allowed", QStringLiteral("cash"), false, true, QStringLiteral("1500"), {}},
        {"within the invoice's rounding", QStringLiteral("cash"), true, false, QStringLiteral("100.0005"), {}},
        {"above the invoice's remaining", QStringLiteral("cash"), true, false, QStringLiteral("100.01"),
         QStringLiteral("Amount exceeds invoice remaining (100.00)")},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // Each case needs a fresh box and bank of 1000, since the first case empties its box.
        // Movements are deleted before the boxes they belong to. Vouchers from earlier cases stay,
        // which is why the check below compares with the count taken just before saving.
        run(QStringLiteral("DELETE FROM treasury_transactions"));
        run(QStringLiteral("DELETE FROM bank_transactions"));
        run(QStringLiteral("DELETE FROM treasuries"));
        run(QStringLiteral("DELETE FROM banks"));
        cashBox(CashKind::Treasury, QStringLiteral("Box"), QStringLiteral("1000"));
        cashBox(CashKind::Bank, QStringLiteral("Bank"), QStringLiteral("1000"));
        // Written for each case, so the permission given in the fourth does not carry over to the
        // invoice cases.
        prefs().setBool(QStringLiteral("allow_negative_balance"), k.allowNegative);
        // A new supplier each time, found by its own id, so an invoice from one case is not
        // offered in the next.
        const qint64 s = supplier(QStringLiteral("Acme"));
        if (k.againstInvoice) purchaseInvoice(s, 100);
        auto form = openForm<LocalPaymentVoucherForm>();
        form->onPaymentMethodChanged(k.method);
        form->onSupplierChanged(QString::number(s));
        EXPECT_EQ(form->partyName.text(), QStringLiteral("Acme"));
        EXPECT_EQ(form->isUnderAccount(), !k.againstInvoice) << "a supplier with invoices starts on the first";
        form->amount.setText(k.amount);
        // Drops whatever opening and filling the form showed, so the count below covers the save
        // alone.
        dialogs->clear();
        const int before = vouchers();
        form->addVoucher();
        if (k.refusal.isEmpty()) {
            EXPECT_EQ(vouchers(), before + 1);
            EXPECT_EQ(dialogs->count(), 0) << dialogs->lastRequest().message.toStdString();
        } else {
            EXPECT_EQ(vouchers(), before);
            EXPECT_TRUE(sawDialogWith(k.refusal)) << dialogs->lastRequest().message.toStdString();
            // A refusal must also hand the form back idle, not still loading.
            EXPECT_EQ(form->statusRequest(), StatusRequest::none);
        }
    }
}

TEST_F(VoucherFormsTest, ReceiptEntriesCreditThePayersAccountOnlyWithTheSwitchOn) {
    struct Case {
        const char* name;
        QString kind;
        bool switchOn;
        QString creditCode;  // empty: no entry
    };
    const QList<Case> cases{{"customer", QStringLiteral("customer"), true, QStringLiteral("1120")},
                            {"employee", QStringLiteral("employee"), true, QStringLiteral("2130")},
                            {"switch off", QStringLiteral("customer"), false, {}}};
    const qint64 box = cashBox(CashKind::Treasury, QStringLiteral("Box"), QStringLiteral("1000"));
    const qint64 c = customer(QStringLiteral("Client"));
    // The box is shared by the cases and grows with each: 1250, 1500, 1750. The last step happens
    // with the switch off, which shows that the switch governs only the journal entry and not the
    // money.
    double expected = 1000;
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        prefs().setBool(QStringLiteral("journal_auto_vouchers"), k.switchOn);
        auto form = openForm<LocalReceiptVoucherForm>();
        form->onPaymentFromChanged(k.kind);
        if (k.kind == QLatin1String("customer")) form->onCustomerChanged(QString::number(c));
        form->partyName.setText(QStringLiteral("Payer"));
        form->amount.setText(QStringLiteral("250"));
        form->addVoucher();
        // The id is needed to look up the entry, so the case cannot go on without it.
        ASSERT_FALSE(form->voucherId().isEmpty()) << dialogs->lastRequest().message.toStdString();
        expected += 250;
        EXPECT_DOUBLE_EQ(balance(CashKind::Treasury, box), expected);
        const auto lines = voucherEntry(QStringLiteral("receipt_voucher"), form->voucherId().toLongLong());
        if (k.creditCode.isEmpty()) {
            EXPECT_TRUE(lines.isEmpty());
            continue;
        }
        // Each line is read as account code, debit, credit. The first must debit 1111 with 250 and
        // the second credit the payer's account with the same 250. The size is asserted first
        // because both lines are then read by index.
        ASSERT_EQ(lines.size(), 2);
        EXPECT_EQ(std::get<0>(lines[0]), QStringLiteral("1111"));
        EXPECT_DOUBLE_EQ(std::get<1>(lines[0]), 250);
        EXPECT_EQ(std::get<0>(lines[1]), k.creditCode);
        EXPECT_DOUBLE_EQ(std::get<2>(lines[1]), 250);
    }
}

TEST_F(VoucherFormsTest, ARefusedEntryRefusesTheVoucherAndSaysWhy) {
    const qint64 box = cashBox(CashKind::Treasury, QStringLiteral("Box"), QStringLiteral("1000"));
    auto form = openForm<LocalPaymentVoucherForm>();
    form->onPaymentToChanged(QStringLiteral("employee"));
    form->partyName.setText(QStringLiteral("Sami"));
    form->amount.setText(QStringLiteral("300"));
    // The failure is placed in the entry's lines, a different table from the voucher and the
    // entry's header, so the checks below show that those are not kept either.
    refuseInserts(QStringLiteral("journal_entry_lines"));
    // Takes away the automatic yes that SetUp gave; the refusal must be the one dialog shown.
    dialogs->setAutoAnswer(std::nullopt);
    dialogs->clear();
    form->addVoucher();
    allowInserts(QStringLiteral("journal_entry_lines"));
    ASSERT_EQ(dialogs->count(), 1);
    EXPECT_EQ(dialogs->lastRequest().kind, DialogPresenter::Kind::Error);
    EXPECT_TRUE(dialogs->lastRequest().message.contains(QStringLiteral("refused by test")));
    EXPECT_EQ(count(QStringLiteral("payment_vouchers")), 0);
    EXPECT_DOUBLE_EQ(balance(CashKind::Treasury, box), 1000);
    // The two counts are equal only if no entry belongs to a payment voucher, so entries of other
    // types do not disturb the check.
    EXPECT_EQ(count(QStringLiteral("journal_entries")), scalar(QStringLiteral("SELECT COUNT(*) FROM journal_entries WHERE "
                                                                              "reference_type <> 'payment_voucher'")).toInt());
    EXPECT_EQ(form->amount.text(), QStringLiteral("300")) << "the form stays as typed";
    EXPECT_FALSE(form->isSaving());
    // Tried again once the entry can be made, the same form saves it.
    dialogs->clear();
    form->addVoucher();
    EXPECT_EQ(count(QStringLiteral("payment_vouchers")), 1);
    // 1000 less 300, taken once: the refused attempt left no movement behind.
    EXPECT_DOUBLE_EQ(balance(CashKind::Treasury, box), 700);
}

TEST_F(VoucherFormsTest, TheNumberSavedIsTheNumberPrinted) {
    auto* printer = recordPrints();
    cashBox(CashKind::Treasury, QStringLiteral("Box"), QStringLiteral("1000"));
    // Two forms read the same number; the later save takes the next one and prints it.
    auto first = openForm<LocalPaymentVoucherForm>(QStringLiteral("A4"));
    auto second = openForm<LocalPaymentVoucherForm>(QStringLiteral("A4"));
    EXPECT_EQ(first->voucherNumber.text(), QStringLiteral("000001"));
    EXPECT_EQ(second->voucherNumber.text(), QStringLiteral("000001"));
    // Both forms are filled and saved in turn while still holding 000001. The first keeps it; the
    // second finds it taken when it saves. An employee needs only a typed name, so no party has to
    // be created.
    for (auto* form : {first.get(), second.get()}) {
        form->onPaymentToChanged(QStringLiteral("employee"));
        form->partyName.setText(QStringLiteral("Sami"));
        form->amount.setText(QStringLiteral("10"));
        form->addVoucher();
    }
    EXPECT_EQ(second->voucherNumber.text(), QStringLiteral("000002"));
    ASSERT_EQ(printer->dialogPrints.size(), 2);
    // The number is read from the printed document itself, since the field on the form could be
    // right while the paper still carried the old number.
    EXPECT_TRUE(PdfText::text(printer->dialogPrints[1].pdf).contains(QStringLiteral("000002")));
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(DISTINCT voucher_number) FROM payment_vouchers")).toInt(), 2);
}

TEST_F(VoucherFormsTest, AmountMustBeANumberAboveZero) {
    struct Case {
        QString text;
        bool accepted;
    };
    for (const Case& k : QList<Case>{{QStringLiteral("-100"), false}, {QStringLiteral("0"), false},
                                     {QStringLiteral("abc"), false}, {QStringLiteral(""), false},
                                     {QStringLiteral("0.01"), true}, {QStringLiteral("250"), true}}) {
        SCOPED_TRACE(k.text.toStdString());
        // The rule returns the message of a refusal, or nothing when the amount is accepted, hence
        // the negation below.
        const auto refused = VoucherFormController::amountRule(k.text);
        EXPECT_EQ(!refused.has_value(), k.accepted);
    }
    EXPECT_EQ(VoucherFormController::amountRule(QStringLiteral("-100")), std::optional<QString>(QStringLiteral("Must be greater than zero")));
}

TEST_F(VoucherFormsTest, ExpensePaymentsStartOnGeneralExpensesAndPostToThePickedAccount) {
    auto form = openForm<LocalPaymentVoucherForm>();
    cashBox(CashKind::Treasury, QStringLiteral("Box"), QStringLiteral("1000"));
    // The form was opened before the box existed, so its lists have to be read again before it can
    // pay from that box.
    form->loadTreasuriesAndBanks();
    const QVariant general = scalar(QStringLiteral("SELECT id FROM accounts WHERE code = '5600'"));
    ASSERT_TRUE(form->selectedAccountId());
    EXPECT_EQ(*form->selectedAccountId(), general.toLongLong());
    // Any active expense account except the default will do. Were the picked account ignored, the
    // entry would land on 5600 and the code check below would fail.
    const QVariant other = scalar(QStringLiteral("SELECT id FROM accounts WHERE account_type = 'expense' AND is_active = 1 "
                                                 "AND code <> '5600' ORDER BY code LIMIT 1"));
    ASSERT_TRUE(other.isValid());
    form->onPaymentToChanged(QStringLiteral("expense"));
    form->onAccountChanged(other.toLongLong());
    form->partyName.setText(QStringLiteral("Landlord"));
    form->expenseType.setText(QStringLiteral("Rent"));
    form->amount.setText(QStringLiteral("120"));
    form->addVoucher();
    const auto lines = voucherEntry(QStringLiteral("payment_voucher"), form->voucherId().toLongLong());
    ASSERT_EQ(lines.size(), 2);
    // The picked account is the debit side and comes first, with the full 120.
    EXPECT_EQ(std::get<0>(lines[0]), scalar(QStringLiteral("SELECT code FROM accounts WHERE id = ?"), {other}).toString());
    EXPECT_DOUBLE_EQ(std::get<1>(lines[0]), 120);
}

}  // namespace
