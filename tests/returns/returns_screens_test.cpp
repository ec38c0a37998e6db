#include "returns_fixture.h"

#include "app/app_navigator.h"
#include "controller/returns/return_entry_controller.h"
#include "routes/app_routes.h"
#include "screen/local_screen/returns/local_returns_purchases_invoice_add.h"
#include "screen/local_screen/returns/local_returns_sales_invoice_add.h"
#include "support/real_screens.h"
#include "widget/returns/return_barcode_listener_input.h"
#include "widget/returns/return_instructions_dialog.h"
#include "widget/general/widget_dialog_presenter.h"
#include "widget/returns/return_line_delegate.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>

// The return pages as the program opens them, driven by clicks and keys.
class ReturnsScreensTest : public ReturnsTest {
protected:
    void SetUp() override {
        ReturnsTest::SetUp();
        // A failed ASSERT in the base SetUp returns from that function only, so without this check
        // the screens would be built on a half-made fixture.
        if (HasFatalFailure()) return;
        // Messages and confirmations that go through the presenter are answered without a click.
        // The print question is not covered by this and is clicked by hand.
        dialogs->setAutoAnswer(true);
        screens = std::make_unique<RealScreens>(appRoutes());
    }
    void TearDown() override {
        // The pages go first, while everything the base fixture set up still stands.
        screens.reset();
        ReturnsTest::TearDown();
    }
    // Null when the current page is of another type, which lets a caller wait for a page or assert
    // that it came.
    template <class W> W* page() const { return qobject_cast<W*>(screens->nav()->currentPage()); }
    // Looks through the widgets of the whole application, so a dialog is found whatever its parent
    // is. Hidden widgets are passed over, and null therefore means "not on the screen", not "never
    // created".
    template <class W> static W* visible(const char* name) {
        for (QWidget* w : QApplication::allWidgets())
            if (auto* d = qobject_cast<W*>(w); d && d->isVisible() && d->objectName() == QLatin1String(name)) return d;
        return nullptr;
    }
    // Clicks a part of the card of row `row`.
    static void clickPart(ReturnEntryPage* p, int row, ReturnLineDelegate::Part part) {
        QListView* view = p->linesView();
        const QRect cell = view->visualRect(view->model()->index(row, 0));
        // The parts of a card are areas computed by the delegate, not widgets, so the click has to
        // be aimed by coordinates. The layout direction goes in because a right-to-left page
        // places the parts differently. The rectangle is in viewport coordinates, hence the click
        // on the viewport and not on the view.
        const QRect target = ReturnLineDelegate::partRect(cell, part, view->layoutDirection());
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, target.center());
        RealScreens::settle();
    }
    // Sends the text one character at a time straight to the widget. The key code is unknown on
    // purpose: the character travels as the event's text, so no table of key codes is needed.
    // Return has to be sent separately.
    static void typeInto(QWidget* w, const QString& text) {
        for (const QChar ch : text) {
            QTest::sendKeyEvent(QTest::Press, w, Qt::Key_unknown, QString(ch), Qt::NoModifier);
            QTest::sendKeyEvent(QTest::Release, w, Qt::Key_unknown, QString(ch), Qt::NoModifier);
        }
    }
    // The register's "New Invoice", then "I Understand, Proceed".
    ReturnEntryPage* openFromRegister(const QString& registerRoute) {
        screens->nav()->offAllNamed(registerRoute);
        RealScreens::settle();
        auto* add = screens->nav()->currentPage()->findChild<QPushButton*>("returnsNewInvoice");
        // Each step that fails gives null: no button, another label on it, no rules dialog, or no
        // entry page in time. Callers must check the result before using it.
        if (!add || add->text() != txt("388")) return nullptr;
        QTest::mouseClick(add, Qt::LeftButton);
        RealScreens::settle();
        auto* rules = visible<ReturnInstructionsDialog>("returnInstructionsDialog");
        if (!rules) return nullptr;
        QTest::mouseClick(rules->findChild<QPushButton*>("returnRulesProceed"), Qt::LeftButton);
        if (!waitFor([this] { return page<ReturnEntryPage>() != nullptr; })) return nullptr;
        return page<ReturnEntryPage>();
    }

    std::unique_ptr<RealScreens> screens;
};

TEST_F(ReturnsScreensTest, FromTheRegisterToAStoredCreditReturnAndAnEmptyForm) {
    const qint64 customer = addCustomer(0);
    const qint64 invoice =
        saleInvoice({{tea, "شاي", 3, 10, "علبة"}, {cup, "كوب", 2, 5, "حبة"}}, {.party = customer});
    // A fixed time makes the date on the card predictable. The card shows it as 2026-03-01 10:00
    // between U+2066 and U+2069, the Unicode marks that isolate a left-to-right run inside Arabic
    // text.
    run("UPDATE sales_invoices SET created_at = '2026-03-01T10:00:00.000' WHERE id = ?", {invoice});
    ReturnEntryPage* p = openFromRegister("/localReturnsSalesInvoiceView");
    ASSERT_NE(p, nullptr);
    EXPECT_NE(qobject_cast<LocalReturnsSalesInvoiceAdd*>(p), nullptr);
    EXPECT_TRUE(p->emptyState()->isVisible());
    EXPECT_FALSE(p->invoiceCard()->isVisible());
    EXPECT_FALSE(p->bottomSection()->isVisible());

    p->numberField()->setFocus();
    typeInto(p->numberField(), QString::number(invoice));
    QTest::keyClick(p->numberField(), Qt::Key_Return);
    RealScreens::settle();
    EXPECT_TRUE(p->numberField()->text().isEmpty());
    ASSERT_TRUE(p->invoiceCard()->isVisible());
    EXPECT_EQ(p->linesView()->model()->rowCount(), 2);
    // The invoice's date and minutes, not the stored ISO text.
    EXPECT_EQ(p->invoiceCard()->findChild<QLabel*>("returnCardDate")->text(),
              QString(QChar(0x2066)) + "2026-03-01 10:00" + QChar(0x2069));

    // A tick starts a line at quantity 1, and Plus raises the first line to 2. The total is 2 x 10
    // + 1 x 5 = 25.00, while the count label shows 2 because it counts lines and not the 3 pieces.
    clickPart(p, 0, ReturnLineDelegate::Part::Tick);
    clickPart(p, 1, ReturnLineDelegate::Part::Tick);
    clickPart(p, 0, ReturnLineDelegate::Part::Plus);
    ASSERT_TRUE(p->bottomSection()->isVisible());
    EXPECT_EQ(p->countLabel()->text(), "2");
    EXPECT_EQ(p->totalLabel()->text(), "25.00");

    const int credit = p->refundBox()->findText("رصيد عميل");
    ASSERT_GE(credit, 0);
    p->refundBox()->setCurrentIndex(credit);
    // QComboBox emits activated only for a choice made by the user, not for setCurrentIndex, so
    // the signal is sent by hand.
    Q_EMIT p->refundBox()->activated(credit);
    QTest::mouseClick(p->confirmButton(), Qt::LeftButton);
    RealScreens::settle();
    ASSERT_TRUE(waitFor([] { return visible<QWidget>("returnPrintQuestion") != nullptr; }));
    // The confirmation is the last request but one, as the "saved" message has followed it by now.
    EXPECT_EQ(txt("14"), dialogs->shown().at(dialogs->count() - 2).request.confirmText);
    QTest::mouseClick(visible<QWidget>("returnPrintQuestion")->findChild<QPushButton*>("returnPrintNo"), Qt::LeftButton);
    RealScreens::settle();

    // The stored quantities follow the clicks: two of the first line, one of the second.
    EXPECT_EQ(scalar("SELECT GROUP_CONCAT(return_quantity, ',') FROM returns_sales_invoice_details").toString(),
              "2.0,1.0");
    EXPECT_EQ(scalar("SELECT refund_method FROM returns_sales_invoices").toString(), "رصيد عميل");
    EXPECT_DOUBLE_EQ(customerBalance(customer), -25) << "the refund to the account lowers what the customer owes";
    EXPECT_TRUE(p->emptyState()->isVisible());
    EXPECT_FALSE(p->bottomSection()->isVisible());
}

TEST_F(ReturnsScreensTest, ScanModeKeepsTheFocusAndTakesOneCodeAtATime) {
    const qint64 invoice = saleInvoice({{tea, "شاي", 1, 10, "علبة"}});
    // The purchases page is opened first, to see that its refund list starts with cash, and is
    // then replaced by the sales page.
    screens->nav()->offAllNamed("/localReturnsPurchasesInvoiceAdd");
    RealScreens::settle();
    auto* purchasesPage = page<LocalReturnsPurchasesInvoiceAdd>();
    ASSERT_NE(purchasesPage, nullptr);
    EXPECT_EQ(purchasesPage->refundBox()->itemText(0), "نقدي");
    screens->nav()->offAllNamed("/localReturnsSalesInvoiceAdd");
    RealScreens::settle();
    auto* p = page<LocalReturnsSalesInvoiceAdd>();
    ASSERT_NE(p, nullptr);
    ReturnBarcodeListenerInput* scan = p->scanField();
    // The scan field takes no input until the switch turns scan mode on.
    EXPECT_FALSE(scan->isEnabled());

    QTest::mouseClick(p->scanSwitch(), Qt::LeftButton);
    ASSERT_TRUE(p->controller()->isBarcodeListening());
    ASSERT_TRUE(waitFor([scan] { return scan->hasFocus(); }));
    // A click into the number field loses the focus to the scan field again.
    QTest::mouseClick(p->numberField(), Qt::LeftButton);
    // Focus is also set directly, so the check does not rest on the click alone.
    p->numberField()->setFocus();
    ASSERT_TRUE(waitFor([scan] { return scan->hasFocus(); }));

    // Two codes in quick succession: the first (a miss) is looked up only.
    dialogs->clear();
    typeInto(scan, "999");
    QTest::keyClick(scan, Qt::Key_Return);
    // This is a real invoice number, sent while the first code may still be in work. Were it
    // looked up too, there would be a second message and the controller would hold an invoice,
    // which the checks below rule out.
    typeInto(scan, QString::number(invoice));
    QTest::keyClick(scan, Qt::Key_Return);
    ASSERT_TRUE(waitFor([scan] { return !scan->isProcessing(); }));
    RealScreens::settle();
    EXPECT_EQ(dialogs->count(), 1);
    EXPECT_EQ(dialogs->lastRequest().message, txt("696") + "999");
    EXPECT_TRUE(scan->text().isEmpty());
    EXPECT_FALSE(p->controller()->invoice());
    // A miss leaves scan mode on, so the next code can be scanned without touching the switch.
    EXPECT_TRUE(p->controller()->isBarcodeListening());

    // A hit loads the invoice and ends scan mode.
    ASSERT_TRUE(waitFor([scan] { return scan->hasFocus(); }));
    // The spaces around the number must not keep the invoice from being found.
    typeInto(scan, " " + QString::number(invoice) + " ");
    QTest::keyClick(scan, Qt::Key_Return);
    ASSERT_TRUE(waitFor([p] { return p->controller()->invoice().has_value(); }));
    EXPECT_EQ(dialogs->lastRequest().message, txt("478"));
    EXPECT_FALSE(p->controller()->isBarcodeListening());
    EXPECT_FALSE(scan->isEnabled());
    // If the field still held on to the focus after scan mode, it would take it away from the
    // number field, as seen above.
    EXPECT_FALSE(scan->isKeepingFocus());
}

TEST_F(ReturnsScreensTest, TheInstructionsCloseOnlyByTheirButtonsAndCancelStaysOnTheRegister) {
    screens->nav()->offAllNamed("/localReturnsPurchasesInvoiceView");
    RealScreens::settle();
    QTest::mouseClick(screens->nav()->currentPage()->findChild<QPushButton*>("returnsNewInvoice"), Qt::LeftButton);
    RealScreens::settle();
    auto* rules = visible<ReturnInstructionsDialog>("returnInstructionsDialog");
    ASSERT_NE(rules, nullptr);
    EXPECT_EQ(rules->titleLabel()->text(), txt("573"));
    // The texts of all labels are gathered, so the rules are checked by their wording and not by
    // their order or place in the dialog.
    QStringList shown;
    for (QLabel* l : rules->findChildren<QLabel*>()) shown.append(l->text());
    // The purchase side's goods leave the stock.
    for (const char* key : {"574", "575", "576", "577", "578", "7200", "580"})
        EXPECT_TRUE(shown.contains(txt(key))) << key;

    // The dialog widget is larger than the card it shows; a point 3 pixels from its corner is
    // inside the widget but beside the card.
    QTest::mouseClick(rules, Qt::LeftButton, {}, QPoint(3, 3));
    RealScreens::settle();
    ASSERT_TRUE(rules->isVisible()) << "a click outside the card does nothing";
    QTest::mouseClick(rules->findChild<QPushButton*>("returnRulesCancel"), Qt::LeftButton);
    RealScreens::settle();
    EXPECT_EQ(visible<ReturnInstructionsDialog>("returnInstructionsDialog"), nullptr);
    // Cancel must close the dialog without leading on to the entry page.
    EXPECT_EQ(screens->nav()->currentRoute(), "/localReturnsPurchasesInvoiceView");

    // Proceeding opens the purchases page; its back arrow leads to the register.
    ReturnEntryPage* p = openFromRegister("/localReturnsPurchasesInvoiceView");
    ASSERT_NE(qobject_cast<LocalReturnsPurchasesInvoiceAdd*>(p), nullptr);
    screens->nav()->offAllNamed("/localReturnsPurchasesInvoiceView");
    RealScreens::settle();
    EXPECT_EQ(screens->nav()->currentRoute(), "/localReturnsPurchasesInvoiceView");
}

// As the program shows them: the confirmation, the "saved" message and the
// print question come one after another, never one over the other, each
// closed by a click through the window.
TEST_F(ReturnsScreensTest, TheSavedMessageAndThePrintQuestionComeOneAfterTheOther) {
    const qint64 invoice = saleInvoice({{tea, "شاي", 3, 10, "علبة"}});
    screens->nav()->offAllNamed("/localReturnsSalesInvoiceAdd");
    RealScreens::settle();
    auto* p = page<LocalReturnsSalesInvoiceAdd>();
    ASSERT_NE(p, nullptr);
    QWidget* window = screens->stack();
    // The clicks below go to the native window, which has to be on the screen to receive them.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    auto* presenter = new WidgetDialogPresenter(window);
    // From here on requests for a DialogPresenter reach the real widgets. Nothing is answered by
    // itself any more, and the fixture's own record of requests is of no use in this test.
    Services::replaceNamed(Services::nameOf<DialogPresenter>(), presenter, true);

    // The click goes to the window at the widget's position, not to the widget itself. Qt then
    // picks the receiver, so a dialog lying over the target would take the click and the test
    // would notice.
    const auto click = [window](QWidget* w) {
        QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, w->mapTo(window, w->rect().center()));
        RealScreens::settle();
    };
    // Two dialogs shown one over the other would give a size of 2, which is how the checks below
    // tell a stack from a sequence.
    const auto shownDialogs = [window] {
        QList<QDialog*> shown;
        for (QDialog* d : window->findChildren<QDialog*>())
            if (d->isVisible()) shown << d;
        return shown;
    };
    p->numberField()->setFocus();
    typeInto(p->numberField(), QString::number(invoice));
    QTest::keyClick(p->numberField(), Qt::Key_Return);
    RealScreens::settle();
    // "The invoice was found".
    ASSERT_NE(presenter->current(), nullptr);
    // This message has to be closed by hand before the form can be used.
    click(presenter->current()->findChild<QPushButton*>("dialogAccept"));
    ASSERT_TRUE(shownDialogs().isEmpty());
    clickPart(p, 0, ReturnLineDelegate::Part::Tick);
    ASSERT_TRUE(p->bottomSection()->isVisible());
    // The confirm button can lie outside the scrolled-in part of the page. A click by window
    // position would then miss it, so it is scrolled into view first and its centre is checked
    // against the window.
    for (QScrollArea* area : p->findChildren<QScrollArea*>())
        if (area->isAncestorOf(p->confirmButton())) area->ensureWidgetVisible(p->confirmButton());
    RealScreens::settle();
    ASSERT_TRUE(window->rect().contains(p->confirmButton()->mapTo(window, p->confirmButton()->rect().center())));
    click(p->confirmButton());
    ASSERT_EQ(shownDialogs().size(), 1);
    EXPECT_EQ(presenter->current()->windowTitle(), txt("489"));
    click(presenter->current()->findChild<QPushButton*>("dialogAccept"));

    // The message comes up some time after the confirmation has closed, so it is waited for.
    ASSERT_TRUE(waitFor([&] { return presenter->current() != nullptr; }));
    EXPECT_EQ(presenter->current()->windowTitle(), txt("24"));
    EXPECT_EQ(shownDialogs().size(), 1) << "the print question waits for the message";
    EXPECT_EQ(visible<QWidget>("returnPrintQuestion"), nullptr);
    // By the time the message is shown the return is already stored; the answer to the print
    // question does not decide that.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM returns_sales_invoices").toInt(), 1);
    click(presenter->current()->findChild<QPushButton*>("dialogAccept"));

    ASSERT_TRUE(waitFor([] { return visible<QWidget>("returnPrintQuestion") != nullptr; }));
    EXPECT_EQ(shownDialogs().size(), 1);
    auto* no = visible<QWidget>("returnPrintQuestion")->findChild<QPushButton*>("returnPrintNo");
    auto* yes = visible<QWidget>("returnPrintQuestion")->findChild<QPushButton*>("returnPrintYes");
    // No before Yes in the reading order (Arabic: No on the right).
    EXPECT_GT(no->mapTo(window, QPoint()).x(), yes->mapTo(window, QPoint()).x());
    click(no);
    ASSERT_TRUE(waitFor([&] { return shownDialogs().isEmpty(); }));
    EXPECT_TRUE(p->emptyState()->isVisible()) << "No leaves an empty form";
}
