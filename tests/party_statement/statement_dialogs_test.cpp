/*
 * Drives the link and write-off dialogs with hand-made rows and callbacks in place of a statement
 * page. Each test opens a dialog over the shared host window, settles the event loop, clicks or
 * types through it, then checks what reached the callback, what the dialog shows and whether it
 * closed. The callback's done(bool) decides the outcome, so a test can play both success and
 * refusal without any stored invoice. Messages raised afterwards are read from the fixture's
 * dialogs recorder.
 */
#include "statement_fixture.h"
#include "statement_screen_fixture.h"

#include <QApplication>
#include <QVBoxLayout>

namespace {

using namespace StatementScreen;

// The link and write-off dialogs over a plain window, driven through it.
class StatementDialogsTest : public StatementTest {
protected:
    // A failed ASSERT here makes gtest skip the test body, so no test clicks into a window that is
    // not ready for input.
    void SetUp() override {
        StatementTest::SetUp();
        host = std::make_unique<QWidget>();
        host->resize(1200, 800);
        host->show();
        ASSERT_TRUE(WindowInput::ready(host.get()));
    }
    void TearDown() override {
        // The window goes first, while everything the base set up still stands.
        host.reset();
        StatementTest::TearDown();
    }
    // Calls done at once with its own copy of the list, so the dialog may ask after the caller's
    // list is gone and the rows are there as soon as the loop settles.
    static LinkPaymentDialog::Loader rows(const QVariantList& list) {
        return [list](LinkPaymentDialog::ListDone done) { done(list); };
    }
    // Takes payments before invoices, while showLinkPaymentDialog wants the invoices loader first:
    // keep the swap when touching either. The default op is empty and suits tests that never press
    // Link.
    LinkPaymentDialog* openLink(const QVariantList& payments, const QVariantList& invoices, LinkPaymentDialog::LinkOp op = {}) {
        LinkPaymentDialog* d = showLinkPaymentDialog(host.get(), true, rows(invoices), rows(payments), std::move(op), {});
        RealScreens::settle();
        return d;
    }
    std::unique_ptr<QWidget> host;
};

TEST_F(StatementDialogsTest, OverpaymentNoteAndLinkButton) {
    struct Case {
        const char* name;
        QVariant paid, remaining;
        bool note;
    };
    // The note needs more than a rounding difference: 0.02 over shows it, 0.005 over does not.
    // Amounts come as text in some cases and as numbers in others, and both must compare alike.
    const Case cases[] = {{"100.00 against 99.98", "100.00", 99.98, true},
                          {"100.00 against 99.995", 100.0, "99.995", false},
                          {"equal", 50, 50, false}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // Captured by reference in the callback, so it is fresh for each case and the dialog must
        // be closed before the case ends.
        std::optional<std::pair<qint64, qint64>> linked;
        LinkPaymentDialog* d = openLink({QVariantMap{{"id", "7"}, {"paid_amount", k.paid}, {"payment_date", "2024-03-15 12:00:00"}, {"notes", "n"}}},
                                        {QVariantMap{{"id", 31}, {"final_amount", 200}, {"remaining", k.remaining}},
                                         QVariantMap{{"id", "x9"}, {"final_amount", 10}, {"remaining", 10}}},
                                        [&](qint64 p, qint64 i, std::function<void(bool)> done) {
                                            linked = std::make_pair(p, i);
                                            // Refuses the link; the checks at the end of the case
                                            // depend on this answer.
                                            done(false);
                                        });
        ASSERT_TRUE(d && !d->isLoading());
        EXPECT_TRUE(d->paymentsList()->item(0)->text().contains("2024-03-15"));
        EXPECT_FALSE(d->paymentsList()->item(0)->text().contains("12:00"));
        clickItem(d->paymentsList(), 0);
        // A payment alone is half a pair, so the button stays off until an invoice is chosen too.
        EXPECT_FALSE(d->linkButton()->isEnabled());
        EXPECT_FALSE(d->overpaymentNote()->isVisible());
        clickItem(d->invoicesList(), 0);
        EXPECT_TRUE(d->linkButton()->isEnabled()) << "the note never blocks the link";
        EXPECT_EQ(d->overpaymentNote()->isVisible(), k.note);
        if (k.note) {
            EXPECT_TRUE(d->overpaymentNote()->text().contains(QStringLiteral("(100.00) أكبر من المتبقّي (99.98)")));
        }
        // A second invoice takes the selection; its id is not a number and goes as 0.
        clickItem(d->invoicesList(), 1);
        // Clicking the selected row again must keep it selected, not toggle it off.
        clickItem(d->invoicesList(), 1);
        EXPECT_EQ(d->invoicesList()->currentRow(), 1);
        // The click below may delete the dialog and leave d dangling; the QPointer turns null
        // instead.
        QPointer<LinkPaymentDialog> alive(d);
        WindowInput::click(d->linkButton());
        RealScreens::settle();
        ASSERT_TRUE(linked.has_value());
        EXPECT_EQ(linked->first, 7);
        EXPECT_EQ(linked->second, 0);
        EXPECT_FALSE(alive) << "a refused link closes the dialog without a message";
        EXPECT_EQ(dialogs->count(), 0);
    }
}

TEST_F(StatementDialogsTest, EmptyListsShowTheirTexts) {
    LinkPaymentDialog* d = openLink({}, {});
    ASSERT_TRUE(d);
    EXPECT_TRUE(d->findChild<QLabel*>("linkPaymentPaymentsEmpty")->isVisible());
    EXPECT_EQ(d->findChild<QLabel*>("linkPaymentInvoicesEmpty")->text(), QStringLiteral("لا توجد فواتير عليها رصيد"));
    EXPECT_FALSE(d->linkButton()->isEnabled());
    QPointer<LinkPaymentDialog> alive(d);
    WindowInput::click(d->cancelButton());
    RealScreens::settle();
    EXPECT_FALSE(alive);
    // Text that is not a whole number gives 0, with no rounding or cutting: "1.5" is 0, not 1.
    EXPECT_EQ(statementInt(QVariant("12")), 12);
    EXPECT_EQ(statementInt(QVariant("1.5")), 0);
    EXPECT_EQ(statementInt(QVariant()), 0);
}

TEST_F(StatementDialogsTest, WriteOffAmountChecks) {
    struct Case {
        const char* typed;
        QString error;  // empty: accepted
    };
    // The debt is 100.00 and one hundredth above it is still accepted, so 100.01 passes and 100.02
    // is refused. Blank, zero, negative and non-numeric input share one message.
    const Case cases[] = {{"100.01", {}},
                          {"100.02", QStringLiteral("المبلغ أكبر من الدين الحالي (100.00)")},
                          {"", QStringLiteral("أدخل مبلغاً صحيحاً")},
                          {"0", QStringLiteral("أدخل مبلغاً صحيحاً")},
                          {"-4", QStringLiteral("أدخل مبلغاً صحيحاً")},
                          {"abc", QStringLiteral("أدخل مبلغاً صحيحاً")}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.typed);
        // Keeps the message of an earlier case from answering for this one.
        dialogs->clear();
        std::optional<double> submitted;
        // Starts with a value, so finding it empty later proves that the callback received no
        // reason.
        std::optional<QString> reason = QStringLiteral("unset");
        WriteOffDialog* d = showWriteOffDialog(host.get(), true, "Ali", 100.0,
                                               [&](const std::optional<QString>& r, double amount, std::function<void(bool)> done) {
                                                   submitted = amount;
                                                   reason = r;
                                                   done(true);
                                               });
        RealScreens::settle();
        QPointer<WriteOffDialog> alive(d);
        WindowInput::typeInto(d->amountField(), QString::fromLatin1(k.typed));
        WindowInput::click(d->submitButton());
        RealScreens::settle();
        if (k.error.isEmpty()) {
            ASSERT_TRUE(submitted.has_value());
            EXPECT_DOUBLE_EQ(*submitted, 100.01);
            EXPECT_FALSE(reason.has_value()) << "a blank reason is none";
            EXPECT_FALSE(alive);
            EXPECT_EQ(dialogs->lastRequest().message, QStringLiteral("تم شطب الدين بنجاح"));
        } else {
            EXPECT_FALSE(submitted.has_value());
            // Fatal on purpose: the steps below use d, which must still be open after a rejected
            // amount.
            ASSERT_TRUE(alive);
            EXPECT_EQ(d->errorLabel()->text(), k.error);
            // Typing clears the error; Full balance writes the debt.
            WindowInput::typeInto(d->amountField(), QStringLiteral("1"));
            EXPECT_FALSE(d->errorLabel()->isVisible());
            WindowInput::click(d->fullBalanceButton());
            EXPECT_EQ(d->amountField()->text(), "100.00");
            WindowInput::click(d->cancelButton());
            RealScreens::settle();
            EXPECT_FALSE(alive);
        }
    }
    // A refused write-off ends in the error dialog.
    dialogs->clear();
    // The second argument is false here, and the failure message comes out in English where the
    // cases above got Arabic. Unlike a refused link, a refused write-off must tell the user.
    WriteOffDialog* d = showWriteOffDialog(host.get(), false, "Ali", 50.0,
                                           [](const std::optional<QString>&, double, std::function<void(bool)> done) { done(false); });
    RealScreens::settle();
    WindowInput::typeInto(d->amountField(), QStringLiteral("10"));
    WindowInput::click(d->submitButton());
    RealScreens::settle();
    EXPECT_EQ(dialogs->lastRequest().message, "Failed to write off");
}

}  // namespace
