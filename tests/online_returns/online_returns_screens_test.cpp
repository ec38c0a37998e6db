/*
 * Runs the online return pages inside the real screens and routes, steering them with mouse and
 * key events and checking both what is shown and what the server received. The first test walks
 * each side from its register through the rules dialog, an invoice, the refund and its print, then
 * scans the invoice again. The second stays in the purchases register and checks what a cancelled
 * filter and a print without a printer leave behind. Replies are set before the page that asks for
 * them opens, and waits stand wherever a reply or a dialog has to arrive.
 */
#include "documents/print/print_output.h"
#include "online_returns_fixture.h"

#include "app/app_navigator.h"
#include "routes/app_routes.h"
#include "widget/returns/return_entry_page.h"
#include "widget/returns_register/returns_register_page.h"
#include "screen/online_screen/online_returns_purchases_invoice/online_returns_purchases_invoice_add.h"
#include "screen/online_screen/online_returns_sales_invoice/online_returns_sales_invoice_add.h"
#include "support/real_screens.h"
#include "widget/returns/return_barcode_listener_input.h"
#include "widget/returns/return_instructions_dialog.h"
#include "widget/returns/return_line_delegate.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPointer>
#include <QPushButton>
#include <QTest>

// The online return pages as the program opens them, driven by clicks and keys.
class OnlineReturnsScreensTest : public OnlineReturnsTest {
protected:
    void SetUp() override {
        OnlineReturnsTest::SetUp();
        if (HasFatalFailure()) return;
        prefs().setString(QStringLiteral("userType"), QStringLiteral("admin"));
        server->replyJson("/managers/viewmanagers.php",
                          {{"status", "success"},
                           {"data", QJsonArray{QJsonObject{{"id", 9}, {"user_name", "u"}, {"name", "U"},
                                                           {"user_type", "admin"}, {"branch_id", "3"}}}}});
        // An empty branch list is enough here: the user is an administrator.
        server->replyJson("/branches/viewbranches.php", {{"status", "success"}, {"data", QJsonArray{}}});
        setLanguage("en");
        screens = std::make_unique<RealScreens>(appRoutes());
        setLanguage("en");
    }
    void TearDown() override {
        // The screens go first, while everything the base class set up for them is still there.
        screens.reset();
        OnlineReturnsTest::TearDown();
    }
    // Dialogs are looked up among all widgets of the application, since they need not be children
    // of the page. Hidden widgets with the same name are passed over, and null means none is
    // showing, which lets callers use it as a condition to wait on.
    template <class W> static W* visible(const char* name) {
        for (QWidget* w : QApplication::allWidgets())
            if (auto* d = qobject_cast<W*>(w); d && d->isVisible() && d->objectName() == QLatin1String(name)) return d;
        return nullptr;
    }
    // The parts of a line are painted by the delegate and are no widgets of their own, so the
    // click is aimed at the rectangle the delegate itself computes. The layout direction belongs
    // to that computation, and a change of the delegate's layout moves the click with it.
    static void clickPart(ReturnEntryPage* p, int row, ReturnLineDelegate::Part part) {
        QListView* view = p->linesView();
        const QRect cell = view->visualRect(view->model()->index(row, 0));
        const QRect target = ReturnLineDelegate::partRect(cell, part, view->layoutDirection());
        // visualRect gives viewport coordinates, so the viewport has to receive the click, not the
        // view.
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, target.center());
        RealScreens::settle();
    }
    // Each character travels as the text of a key event with no key code, sent straight to the
    // widget. A field that reacted to key codes alone would see nothing; Enter is therefore sent
    // separately with keyClick.
    static void typeInto(QWidget* w, const QString& text) {
        for (const QChar ch : text) {
            QTest::sendKeyEvent(QTest::Press, w, Qt::Key_unknown, QString(ch), Qt::NoModifier);
            QTest::sendKeyEvent(QTest::Release, w, Qt::Key_unknown, QString(ch), Qt::NoModifier);
        }
    }
    // Null as long as another page is current, which is how the test notices that the entry page
    // has opened.
    ReturnEntryPage* page() const { return qobject_cast<ReturnEntryPage*>(screens->nav()->currentPage()); }

    std::unique_ptr<RealScreens> screens;
};

TEST_F(OnlineReturnsScreensTest, FromTheRegisterThroughAReturnAndItsPrintOnBothSides) {
    struct Case {
        ReturnSideCase side;
        const char* registerRoute;
        const char* title;
    };
    const Case cases[] = {{kReturnSides[0], "/onlineReturnsSalesInvoiceView", "468"},
                          {kReturnSides[1], "/onlineReturnsPurchasesInvoiceView", "470"}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.side.name);
        server->replyJsonWhen(k.side.path(), "get_returns", {{"status", "success"}, {"data", QJsonArray{}}});
        server->replyJsonWhen(k.side.path(), "invoice_barcode", invoiceReply());
        server->replyJsonWhen(k.side.path(), "return_items", {{"status", "success"}, {"return_invoice_id", "57"}});
        // Replaces whatever pages the previous side left open, so each side starts from its own
        // register.
        screens->nav()->offAllNamed(k.registerRoute);
        RealScreens::settle();
        QWidget* reg = screens->nav()->currentPage();
        ASSERT_NE(reg, nullptr);
        ASSERT_TRUE(waitFor([&] { return !to(k.side.path(), "get_returns").isEmpty(); }));
        auto* add = reg->findChild<QPushButton*>("returnsNewInvoice");
        ASSERT_NE(add, nullptr);
        EXPECT_EQ(add->text(), txt("388"));
        QTest::mouseClick(add, Qt::LeftButton);
        RealScreens::settle();
        auto* rules = visible<ReturnInstructionsDialog>("returnInstructionsDialog");
        ASSERT_NE(rules, nullptr);
        auto* proceed = rules->findChild<QPushButton*>("returnRulesProceed");
        EXPECT_EQ(proceed->text(), txt("581"));
        QTest::mouseClick(proceed, Qt::LeftButton);
        ASSERT_TRUE(waitFor([this] { return page() != nullptr; }));
        ReturnEntryPage* p = page();
        // Holds in both directions: the purchases page must appear for purchases and must not
        // appear for sales.
        EXPECT_EQ(k.side.purchases, qobject_cast<OnlineReturnsPurchasesInvoiceAdd*>(p) != nullptr);

        p->numberField()->setFocus();
        typeInto(p->numberField(), "41");
        QTest::keyClick(p->numberField(), Qt::Key_Return);
        // The card shows only after the invoice reply was taken in; the lines are read after that.
        ASSERT_TRUE(waitFor([p] { return p->invoiceCard()->isVisible(); }));
        EXPECT_EQ(p->linesView()->model()->rowCount(), 2);
        clickPart(p, 0, ReturnLineDelegate::Part::Tick);
        clickPart(p, 1, ReturnLineDelegate::Part::Tick);
        clickPart(p, 0, ReturnLineDelegate::Part::Plus);
        ASSERT_TRUE(p->bottomSection()->isVisible());
        EXPECT_EQ(p->countLabel()->text(), "2");
        EXPECT_EQ(p->totalLabel()->text(), "125.00") << "the lines' total, without tax";

        // Goods sent back to a supplier are settled against what he is owed.
        const int credit = p->refundBox()->findText(k.side.purchases ? "Supplier credit" : "Customer credit");
        // findText gives -1 when the entry is absent, for example when a side offers the other
        // side's wording.
        ASSERT_GE(credit, 0);
        p->refundBox()->setCurrentIndex(credit);
        // setCurrentIndex does not emit activated, which Qt keeps for a choice made by the user,
        // so the signal is sent by hand to complete the choice.
        Q_EMIT p->refundBox()->activated(credit);
        EXPECT_EQ(p->confirmButton()->text(), txt("489"));
        dialogs->clear();
        // The confirmation is answered by the recording dialogs themselves. The automatic answer
        // is taken away again once the print question is up.
        dialogs->setAutoAnswer(true);
        QTest::mouseClick(p->confirmButton(), Qt::LeftButton);
        ASSERT_TRUE(waitFor([] { return visible<QWidget>("returnPrintQuestion") != nullptr; }));
        dialogs->setAutoAnswer(std::nullopt);
        EXPECT_EQ(dialogs->shown().at(0).request.confirmText, txt("14"));
        // Both sides send the same stored word, whatever label the box showed: "Supplier credit"
        // and "Customer credit" are wording for the screen only.
        EXPECT_EQ(to(k.side.path(), "return_items").last().form.value("refund_method"), "رصيد عميل");
        auto* yes = visible<QWidget>("returnPrintQuestion")->findChild<QPushButton*>("returnPrintYes");
        EXPECT_EQ(yes->text(), txt("16"));
        // The shares pile up over both sides, so the print is recognised by one more than before
        // and not by a fixed number.
        const qsizetype shared = out->shares.size();
        QTest::mouseClick(yes, Qt::LeftButton);
        // Printing and clearing the page both follow the click, so the wait asks for both before
        // either is checked.
        ASSERT_TRUE(waitFor([&] { return out->shares.size() == shared + 1 && p->emptyState()->isVisible(); }, 8000));
        // The number is the return_invoice_id 57 from the server's reply, not the 41 of the
        // original invoice.
        EXPECT_EQ(out->shares.last().name, QString(k.side.purchases ? "Purchase" : "Sales") + " Return Invoice57.pdf");
        EXPECT_FALSE(p->bottomSection()->isVisible());

        // Scan mode: the scanner types into the hidden field and ends with Enter.
        QTest::mouseClick(p->scanSwitch(), Qt::LeftButton);
        ReturnBarcodeListenerInput* scan = p->scanField();
        // The test waits for the focus because a scanner types into whatever holds it; typeInto
        // would reach the field without it.
        ASSERT_TRUE(waitFor([scan] { return scan->hasFocus(); }));
        typeInto(scan, " 41 ");
        QTest::keyClick(scan, Qt::Key_Return);
        // The page was emptied after the print, so an invoice here can only come from the scan.
        ASSERT_TRUE(waitFor([p] { return p->controller()->invoice().has_value(); }));
        // Listening ends with the invoice found.
        EXPECT_FALSE(p->controller()->isBarcodeListening());
        // The blanks around " 41 " are cut off before sending.
        EXPECT_EQ(to(k.side.path(), "invoice_barcode").last().form.value("invoice_barcode"), "41");
    }
}

TEST_F(OnlineReturnsScreensTest, CancelKeepsTheChoicesButThePrintNamesOnlyWhatIsShownAndAFailedPrintKeepsTheDialog) {
    const ReturnSideCase side = kReturnSides[1];
    server->replyJsonWhen(side.path(), "get_returns",
                          {{"status", "success"},
                           {"data", QJsonArray{QJsonObject{{"id", 1}, {"original_invoice_number", 12},
                                                           {"created_at", "2025-03-07 14:30:00"},
                                                           {"final_return_amount", "10"}, {"refund_method", "نقدي"}},
                                               QJsonObject{{"id", 2}, {"original_invoice_number", 13},
                                                           {"created_at", "2025-03-07 14:31:00"},
                                                           {"final_return_amount", "abc"}, {"refund_method", "رصيد عميل"}}}},
                           {"statistics", QJsonObject{{"total_returns", "7.0"}, {"total_amount", "10"}}}});
    screens->nav()->offAllNamed("/onlineReturnsPurchasesInvoiceView");
    RealScreens::settle();
    QWidget* reg = screens->nav()->currentPage();
    // "7.0" is not taken as a whole number, so the figure is the count of the two rows; the wait
    // would never end on a 7.
    ASSERT_TRUE(waitFor([reg] { return reg->findChild<QLabel*>("returnsFigureCount")->text() == "2"; }));
    auto* c = qobject_cast<ReturnsRegisterPage*>(reg)->registerController();

    // The filter dialog: a period chosen, then Cancel.
    QTest::mouseClick(reg->findChild<QPushButton*>("returnsFilter"), Qt::LeftButton);
    RealScreens::settle();
    QWidget* filter = visible<QWidget>("returnsFilterDialog");
    ASSERT_NE(filter, nullptr);
    auto* period = filter->findChild<QComboBox*>("returnsFilterPeriod");
    // Chosen by its data and not by its label, so the language of the page does not matter.
    period->setCurrentIndex(period->findData("today"));
    QTest::mouseClick(filter->findChild<QPushButton*>("returnsFilterCancel"), Qt::LeftButton);
    RealScreens::settle();
    EXPECT_EQ(c->selectedDateFilter, "today") << "Cancel keeps the choice";
    EXPECT_EQ(c->filteredReturns.size(), 2) << "and applies nothing";

    // The print dialog names no filter; a print with no printer says so and
    // offers the PDF.
    prefs().setBool("auto_print", true);
    // With both preferences set the print goes for the printer first, and only then finds that
    // there is none.
    prefs().setBool("printer_configured", true);
    QTest::mouseClick(reg->findChild<QPushButton*>("returnsPrint"), Qt::LeftButton);
    RealScreens::settle();
    QWidget* printDialog = visible<QWidget>("returnsPrintResultsDialog");
    ASSERT_NE(printDialog, nullptr);
    // The period "today" is chosen but was never applied, so there is no filter to name.
    EXPECT_EQ(printDialog->findChild<QWidget*>("returnsPrintFiltersHeading"), nullptr);
    // The second row's "abc" adds nothing to the 10 of the first.
    EXPECT_EQ(printDialog->findChild<QLabel*>("returnsPrintTotal")->text(), "10.00");
    // Emptied so that the counts below cover this print alone.
    dialogs->clear();
    QTest::mouseClick(printDialog->findChild<QPushButton*>("returnsPrintStart"), Qt::LeftButton);
    ASSERT_TRUE(waitFor([this] { return dialogs->count() > 0; }, 6000));
    EXPECT_EQ(dialogs->lastRequest().message, PrintOutput::noPrinterText());
    // Closing the offer is the user's answer, no failure: the print ends
    // and its dialog with it, and nothing more is said.
    QPointer<QWidget> printing(printDialog);
    dialogs->answer(false);
    // The guarded pointer turns null if the dialog is deleted, so closing by hiding and closing by
    // deletion both end the wait without touching a dead widget.
    ASSERT_TRUE(waitFor([&] { return !printing || !printing->isVisible(); }));
    // Still one: the offer itself, with no failure message after it.
    EXPECT_EQ(dialogs->count(), 1);
}
