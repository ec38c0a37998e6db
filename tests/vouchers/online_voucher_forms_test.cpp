/*
 * Fills in the receipt and payment voucher forms through their controllers, saves them, and checks
 * the posts a scripted company server records, the dialogs shown and the state left behind. A save
 * that gets through runs in order: the form's own checks, the voucher post, then, unless switched
 * off, a summary post to kJournal carrying the id the voucher was given, and last the success
 * status. Refusals by the form itself come inside addVoucher and are read at once, while results
 * that hang on a reply are read after waitFor. Server, dialogs and preferences belong to the
 * fixture, so loops clear what they count.
 */
#include "data/data_source/remote/sent_once/sent_once_kind.h"
#include "online_vouchers_fixture.h"
#include "support/client_replies.h"
#include "core/functions/money.h"

namespace {

// Follows one customer receipt from the number request to success. The customer ends up with no
// invoice selected, so the money goes on the account: under_account is "1" and no invoice_id is
// sent.
TEST_F(OnlineVoucherFormsTest, ReceiptOnAccountSendsOnlyFilledFieldsInOrderThenItsSummary) {
    auto c = openForm<OnlineReceiptVoucherForm>();
    EXPECT_EQ(c->voucherNumber.text(), QStringLiteral("RV-5"));
    EXPECT_EQ(to(QStringLiteral("/treasury_and_bank/generate_receipt_voucher_number.php")).first().form.value("branch_id"), "3");
    c->onCustomerChanged(QStringLiteral("7"));
    // The selection may settle after onCustomerChanged has returned, so it is awaited before
    // saving; the under_account value checked below follows from it.
    ASSERT_TRUE(waitFor([&] { return c->selectedInvoiceId() == VoucherFormController::kUnderAccount; }));
    EXPECT_EQ(c->partyName.text(), QStringLiteral("Ali"));
    c->amount.setText(QStringLiteral("250"));
    c->addVoucher();
    // The summary names the voucher's id, so it can go out only after the voucher was answered.
    // Once it is recorded, the voucher post is there to be read too.
    ASSERT_TRUE(waitFor([&] { return to(kJournal).size() == 1; }));
    const auto sent = to(kReceiptAdd);
    ASSERT_EQ(sent.size(), 1);
    // Comparing whole lists checks order and absence together: an extra bank_id or invoice_id,
    // even an empty one, would fail here.
    EXPECT_EQ(keysOf(sent[0]), (QStringList{"branch_id", "voucher_number", "voucher_date", "amount", "payment_method", "payment_from",
                                            "payer_name", "created_by", "under_account", "treasury_id", "customer_id"}));
    EXPECT_EQ(sent[0].form.value("under_account"), "1");
    EXPECT_EQ(sent[0].form.value("customer_id"), "7");
    EXPECT_EQ(sent[0].form.value("treasury_id"), "1");
    EXPECT_EQ(sent[0].form.value("amount"), "250");
    const auto summary = to(kJournal).first().form;
    EXPECT_EQ(summary.value("entry_type"), "receipt_voucher");
    // The voucher carries the amount as typed, "250", while the summary writes the number out as
    // "250.0".
    EXPECT_EQ(summary.value("amount"), "250.0");
    EXPECT_EQ(summary.value("reference_id"), "61");
    EXPECT_EQ(summary.value("income_account_id"), "");
    // A request is recorded before its answer is handled, so success needs its own wait before the
    // paper question and the dialogs are checked.
    ASSERT_TRUE(waitFor([&] { return c->statusRequest() == StatusRequest::success; }));
    EXPECT_EQ(askedFor, QStringList{"RV-5"});  // the paper question came, "Skip" printed nothing
    EXPECT_EQ(dialogs->count(), 0);
}

// Gives both kinds the same input, account 12 included. Just the summary tells them apart:
// income_account_id is "12" for "other" and empty for "employee".
TEST_F(OnlineVoucherFormsTest, ReceiptFromEmployeeOrOtherSendsNeitherIdAndOtherCarriesItsAccount) {
    for (const QString& kind : {QStringLiteral("employee"), QStringLiteral("other")}) {
        // Without this the first pass's summary would still be counted, and the wait for exactly
        // one would end too early or find two.
        server->clearRequests();
        auto c = openForm<OnlineReceiptVoucherForm>();
        c->onPaymentFromChanged(kind);
        c->onAccountChanged(12);
        c->partyName.setText(QStringLiteral("Huda"));
        c->amount.setText(QStringLiteral("40"));
        // Paying by bank swaps treasury_id for bank_id. No bank is picked here; the form supplies
        // 5 itself.
        c->onPaymentMethodChanged(QStringLiteral("bank"));
        c->addVoucher();
        ASSERT_TRUE(waitFor([&] { return to(kJournal).size() == 1; })) << kind.toStdString();
        const auto form = to(kReceiptAdd).first().form;
        EXPECT_FALSE(form.contains("customer_id"));
        EXPECT_FALSE(form.contains("invoice_id"));
        EXPECT_FALSE(form.contains("treasury_id"));
        EXPECT_EQ(form.value("bank_id"), "5");
        EXPECT_EQ(form.value("under_account"), "0");
        EXPECT_EQ(to(kJournal).first().form.value("income_account_id"), kind == QLatin1String("other") ? "12" : "");
        // The summary's answer read before the form goes: one left unread
        // is kept and looked up by the next summary sent.
        ASSERT_TRUE(waitFor([&] { return ClientReplies::noneInFlight(c.get()); }));
    }
}

// The limit is what remains on invoice 41, 100.00, with a little room for rounding: 0.01 over is
// refused, 0.0005 over is accepted.
TEST_F(OnlineVoucherFormsTest, PaymentAgainstAnInvoiceChecksWhatRemainsOnIt) {
    setLanguage(QStringLiteral("en"));
    auto c = openForm<OnlinePaymentVoucherForm>();
    // Both amounts are also above the 100 in the cash box. Allowing negative balances keeps that
    // rule out of the way, so a refusal here comes from the invoice.
    prefs().setBool(QStringLiteral("allow_negative_balance"), true);
    c->onSupplierChanged(QStringLiteral("8"));
    ASSERT_TRUE(waitFor([&] { return c->selectedInvoiceId() == QStringLiteral("41"); }));
    EXPECT_TRUE(c->amount.text().isEmpty());  // preselected, but only a pick fills the amount
    struct Case {
        QString amount;
        bool sent;
    };
    // The refused amount goes first on the same form, so the accepted one also shows that a
    // refusal does not block the next save.
    for (const Case& k : {Case{"100.01", false}, Case{"100.0005", true}}) {
        dialogs->clear();
        server->clearRequests();
        c->amount.setText(k.amount);
        c->addVoucher();
        if (k.sent) {
            ASSERT_TRUE(waitFor([&] { return to(kPaymentAdd).size() == 1; }));
            const auto form = to(kPaymentAdd).first().form;
            EXPECT_EQ(form.value("invoice_id"), "41");
            EXPECT_EQ(form.value("payee_id"), "8");
            EXPECT_EQ(form.value("under_account"), "0");
        } else {
            // No wait is needed: the form refuses inside addVoucher, before any post.
            EXPECT_EQ(lastError(), QStringLiteral("Amount exceeds invoice remaining (100.00)"));
            EXPECT_EQ(to(kPaymentAdd).size(), 0);
            EXPECT_FALSE(c->isSaving());
        }
    }
}

// The cash box holds 100 and the payment is 100.5. It is refused in both languages, then sent once
// negative balances are allowed.
TEST_F(OnlineVoucherFormsTest, PaymentRefusesMoreThanTheCashBoxHoldsUnlessNegativeBalancesAreAllowed) {
    for (const QString& lang : {QStringLiteral("ar"), QStringLiteral("en")}) {
        setLanguage(lang);
        auto c = openForm<OnlinePaymentVoucherForm>();
        c->onPaymentToChanged(QStringLiteral("employee"));
        c->partyName.setText(QStringLiteral("Huda"));
        c->amount.setText(QStringLiteral("100.5"));
        dialogs->clear();
        c->addVoucher();
        // The expected text is built in the language just set. The next two checks pin its shape:
        // both languages end in the balance with two decimals, and "Insufficient" opens the
        // English one alone.
        EXPECT_EQ(lastError(), Money::shortBalanceText(Money::Source::CashBox, 100)) << lang.toStdString();
        EXPECT_TRUE(lastError().endsWith(QStringLiteral(" 100.00"))) << lang.toStdString();
        EXPECT_EQ(lastError().startsWith(QStringLiteral("Insufficient")), lang == QLatin1String("en")) << lang.toStdString();
        EXPECT_EQ(to(kPaymentAdd).size(), 0);
    }
    prefs().setBool(QStringLiteral("allow_negative_balance"), true);
    auto c = openForm<OnlinePaymentVoucherForm>();
    c->onPaymentToChanged(QStringLiteral("employee"));
    c->partyName.setText(QStringLiteral("Huda"));
    c->amount.setText(QStringLiteral("100.5"));
    c->addVoucher();
    ASSERT_TRUE(waitFor([&] { return to(kPaymentAdd).size() == 1; }));
}

TEST_F(OnlineVoucherFormsTest, ExpensePaymentSendsItsTypeAndASummaryWithItsAccount) {
    auto c = openForm<OnlinePaymentVoucherForm>();
    // The account is known to the form by its id, 36, not by its code.
    EXPECT_EQ(c->selectedAccountId(), std::optional<qint64>(36));  // "5600" preselected
    c->onPaymentToChanged(QStringLiteral("expense"));
    c->partyName.setText(QStringLiteral("Landlord"));
    c->expenseType.setText(QStringLiteral("Rent"));
    c->description.setText(QStringLiteral("van"));
    c->amount.setText(QStringLiteral("60"));
    c->addVoucher();
    ASSERT_TRUE(waitFor([&] { return to(kJournal).size() == 1; }));
    const auto form = to(kPaymentAdd).first().form;
    EXPECT_EQ(form.value("expense_type"), "Rent");
    EXPECT_FALSE(form.contains("payee_id"));
    EXPECT_FALSE(form.contains("invoice_id"));
    EXPECT_EQ(form.value("under_account"), "0");
    const auto summary = to(kJournal).first().form;
    EXPECT_EQ(summary.value("entry_type"), "payment_voucher");
    // No tax is split off an expense: 60 goes out as net 60.0 and tax 0.0.
    EXPECT_EQ(summary.value("net_amount"), "60.0");
    EXPECT_EQ(summary.value("tax_amount"), "0.0");
    // Payments are answered with id 62 and receipts with 61, so a summary tied to the wrong kind
    // of voucher would show here.
    EXPECT_EQ(summary.value("reference_id"), "62");
    // The printed description joins type and note with " - ", while the post carries the type in
    // its own field.
    EXPECT_EQ(c->buildVoucherData().description, QStringLiteral("Rent - van"));
}

TEST_F(OnlineVoucherFormsTest, SwitchOffSendsNoSummary) {
    prefs().setBool(QStringLiteral("journal_auto_vouchers"), false);
    auto c = openForm<OnlineReceiptVoucherForm>();
    c->onPaymentFromChanged(QStringLiteral("employee"));
    c->partyName.setText(QStringLiteral("Huda"));
    c->amount.setText(QStringLiteral("5"));
    c->addVoucher();
    // Success is awaited first, because a count of zero taken right after addVoucher would hold
    // even if a summary were still to come.
    ASSERT_TRUE(waitFor([&] { return c->statusRequest() == StatusRequest::success; }));
    EXPECT_EQ(to(kJournal).size(), 0);
}

// In all three cases the form keeps its amount, goes back to status none so it can be saved again,
// and asks no paper question.
TEST_F(OnlineVoucherFormsTest, RefusedOrUnansweredSaveLeavesTheFilledFormUsable) {
    struct Case {
        const char* name;
        std::function<void(FakeCompanyServer&)> script;
        QString expected;
    };
    // A refusal shows the server's message, or a stock text when it has none. A status of 500 gets
    // a separate wording that depends on the kind of voucher being sent.
    const QList<Case> cases{
        {"refusal with message", [](FakeCompanyServer& s) { s.replyJson(kReceiptAdd, {{"status", "fail"}, {"message", "مقفل"}}); },
         QStringLiteral("مقفل")},
        {"refusal without message", [](FakeCompanyServer& s) { s.replyJson(kReceiptAdd, {{"status", "fail"}}); }, txt("2035")},
        // An answer that is no reply: the voucher may be on the server.
        {"no reply", [](FakeCompanyServer& s) { s.replyStatus(kReceiptAdd, 500); },
         OnlineSaleGuard::unreadText(500, false, SentOnceKinds::receiptVoucher().wording())},
    };
    for (const Case& k : cases) {
        k.script(*server);
        auto c = openForm<OnlineReceiptVoucherForm>();
        c->onPaymentFromChanged(QStringLiteral("employee"));
        c->partyName.setText(QStringLiteral("Huda"));
        c->amount.setText(QStringLiteral("5"));
        dialogs->clear();
        c->addVoucher();
        ASSERT_TRUE(waitFor([&] { return dialogs->count() > 0; })) << k.name;
        EXPECT_EQ(lastError(), k.expected) << k.name;
        EXPECT_EQ(dialogs->lastRequest().title, txt("105")) << k.name;
        EXPECT_EQ(c->statusRequest(), StatusRequest::none) << k.name;
        EXPECT_EQ(c->amount.text(), QStringLiteral("5")) << k.name;
        EXPECT_TRUE(askedFor.isEmpty()) << k.name;
    }
}

// An upper limit alone would let -100 through, since it is below any balance, so the amount needs
// a rule of its own. Zero and text that is no number are refused too.
TEST_F(OnlineVoucherFormsTest, NegativeOrUnreadableAmountIsRefusedBeforeAnythingIsSent) {
    prefs().setBool(QStringLiteral("allow_negative_balance"), false);
    for (const QString& amount : {QStringLiteral("-100"), QStringLiteral("0"), QStringLiteral("abc")}) {
        auto c = openForm<OnlinePaymentVoucherForm>();
        c->onPaymentToChanged(QStringLiteral("employee"));
        c->partyName.setText(QStringLiteral("Huda"));
        c->amount.setText(amount);
        dialogs->clear();
        c->addVoucher();
        EXPECT_EQ(dialogs->count(), 1) << amount.toStdString();
        EXPECT_EQ(to(kPaymentAdd).size(), 0) << amount.toStdString();
    }
    // amountRule gives an optional message. An empty optional is turned into an empty string here,
    // so "no objection" to -100 would fail the check.
    EXPECT_FALSE(VoucherFormController::amountRule(QStringLiteral("-100")).value_or(QString()).isEmpty());
}

TEST_F(OnlineVoucherFormsTest, FailedSummaryWarnsNamingTheVoucherWhichStands) {
    server->replyJson(kJournal, {{"status", "fail"}, {"message", "closed period"}});
    auto c = openForm<OnlineReceiptVoucherForm>();
    c->onPaymentFromChanged(QStringLiteral("employee"));
    c->partyName.setText(QStringLiteral("Huda"));
    c->amount.setText(QStringLiteral("5"));
    // With no automatic answer the warning stays open, so what the form holds at that moment can
    // be checked before it is answered below.
    dialogs->setAutoAnswer(std::nullopt);
    c->addVoucher();
    ASSERT_TRUE(waitFor([&] { return dialogs->count() == 1; }));
    const auto shown = dialogs->lastRequest();
    EXPECT_EQ(shown.kind, DialogPresenter::Kind::Warning);
    EXPECT_TRUE(shown.message.contains(QStringLiteral("RV-5"))) << shown.message.toStdString();
    EXPECT_TRUE(shown.message.contains(QStringLiteral("closed period")));
    // The voucher keeps the id the server gave it; the failed summary does not undo the save.
    EXPECT_EQ(c->voucherId(), QStringLiteral("61"));
    EXPECT_TRUE(dialogs->answer(true));
    ASSERT_TRUE(waitFor([&] { return c->statusRequest() == StatusRequest::success; }));
}

TEST_F(OnlineVoucherFormsTest, NumberRequestWithoutReplyFallsBackToTheClock) {
    // onInit asks for the number, so the failing reply has to be in place before it runs.
    server->replyStatus(QStringLiteral("/treasury_and_bank/generate_payment_voucher_number.php"), 500);
    OnlinePaymentVoucherForm c;
    c.onInit();
    ASSERT_TRUE(waitFor([&] { return !c.voucherNumber.text().isEmpty(); }));
    // The value differs from run to run, so its shape is checked: thirteen digits, the length of a
    // count of milliseconds since 1970 for present dates.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d{13}$")).match(c.voucherNumber.text()).hasMatch()) << c.voucherNumber.text().toStdString();
}

TEST_F(OnlineVoucherFormsTest, PrintsOnTheChosenPaperWithoutTheMissingLogo) {
    auto* printer = recordPrints();
    auto c = openForm<OnlinePaymentVoucherForm>(QStringLiteral("A5"));
    c->onSupplierChanged(QStringLiteral("8"));
    ASSERT_TRUE(waitFor([&] { return c->selectedInvoiceId() == QStringLiteral("41"); }));
    // Picking an invoice fills in what remains on it, 30.00 for number 42, which preselecting 41
    // does not do.
    c->onInvoiceChanged(QStringLiteral("42"));
    EXPECT_EQ(c->amount.text(), QStringLiteral("30.00"));
    c->addVoucher();
    ASSERT_TRUE(waitFor([&] { return c->statusRequest() == StatusRequest::success; }));
    // A print may leave by sharing or by the print dialog. Adding the two lists asks for one print
    // in total, and the next line takes the PDF from whichever list has it.
    ASSERT_EQ(printer->shares.size() + printer->dialogPrints.size(), 1);
    const QByteArray pdf = printer->shares.isEmpty() ? printer->dialogPrints.first().pdf : printer->shares.first().pdf;
    const QString text = PdfText::text(pdf);
    EXPECT_TRUE(text.contains(QStringLiteral("PV-5"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Sami"))) << text.toStdString();
    EXPECT_FALSE(c->buildVoucherData().logoBytes.has_value());
    EXPECT_EQ(c->buildVoucherData().invoiceId, std::optional<QString>(QStringLiteral("42")));
}

}  // namespace
