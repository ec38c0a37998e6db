// Save and Print at the online till whose save dialog the cashier closes:
// the sale is saved, and the message says saved, not printed.
#include "online_pos/online_pos_screen_fixture.h"

#include "controller/sales/sales_invoice_add_controller.h"
#include "documents/sales_print/online_pos_sales_invoice_printer.h"
#include "widget/print/qt_print_output.h"

#include <QApplication>
#include <QFileDialog>

// Drives the real sale screen through payment to the printer's file dialog, then dismisses that
// dialog with Escape. The class adds two lookups that the test polls: one finds a visible
// QFileDialog, the other finds the recorded success message. Both return null until their target
// exists, so they serve as wait conditions as well as accessors.
class LastControls : public OnlinePosScreenTest {
protected:
    static QFileDialog* openSaveDialog() {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* d = qobject_cast<QFileDialog*>(w); d && d->isVisible()) return d;
            for (auto* d : w->findChildren<QFileDialog*>())
                if (d->isVisible()) return d;
        }
        return nullptr;
    }
    const RecordingDialogs::Shown* success() const {
        for (const RecordingDialogs::Shown& s : dialogs->shown())
            if (s.request.id == QLatin1String("sale_success")) return &s;
        return nullptr;
    }
};

TEST_F(LastControls, OnlineSaveAndPrintWhoseSaveDialogIsClosedSaysSavedNotPrinted) {
    setLanguage(QStringLiteral("en"));
    OnlineSalesInvoiceAdd* page = openPos();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(WindowInput::ready(page));
    ASSERT_TRUE(waitFor([page] { return page->browser()->allItems().size() == 2; }, 6000));
    // The real Qt output must be in place before the sale is saved, because the test needs an
    // actual QFileDialog to close.
    Services::put<PrintOutput>(new QtPrintOutput(page->window()), true);
    OnlinePosSalesInvoicePrinter printer;
    SalesCartController* c = page->cart();
    c->setPrinter(&printer);
    c->addToCart(OnlinePosTest::item("1", "Tea", "123"), QStringLiteral("box"), 1, 40);

    WindowInput::click(page->bottomBar()->continueButton());
    InvoiceOptionsDialog* pay = nullptr;
    ASSERT_TRUE(waitFor([&] { return (pay = openDialog<InvoiceOptionsDialog>()) != nullptr; }, 3000));
    WindowInput::click(pay->kindOption("cash_payment"));
    // Pressing 5 then 0 enters 50 against one box priced at 40.
    for (const char* key : {"5", "0"}) WindowInput::click(pay->keypadKey(key));
    WindowInput::click(pay->saveAndPrintButton());

    QFileDialog* save = nullptr;
    ASSERT_TRUE(waitFor([&] { return (save = openSaveDialog()) != nullptr; }, 6000));
    // The sale has already been posted while the file dialog is still open, so closing it cannot
    // decide whether the sale is stored.
    EXPECT_EQ(sales(), 1);
    ASSERT_TRUE(WindowInput::ready(save));
    WindowInput::key(save, Qt::Key_Escape);
    // Waiting for a non-null success() here is what lets the checks below dereference it.
    ASSERT_TRUE(waitFor([&] { return openSaveDialog() == nullptr && success() != nullptr; }, 6000));
    EXPECT_EQ(success()->request.title, txt("139"));
    EXPECT_FALSE(success()->request.helpDone) << "the print button shows the print done";
    EXPECT_EQ(success()->request.helpText, txt("213"));
    EXPECT_TRUE(c->cartItems.isEmpty());
    // The printer is local to this test body, so the cart must drop its pointer before the printer
    // is destroyed.
    c->setPrinter(nullptr);
}
