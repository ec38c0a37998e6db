// What printing tells the cashier when it did not print.

#include "core/localization/my_translation.h"
#include "core/services/service_registry.h"
#include "documents/sales_print/pos_sales_invoice_printer.h"
#include "shop_meets_robust/shop_meets_fixture.h"
#include "widget/print/qt_print_output.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>

namespace {

QFileDialog* openSaveDialog() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<QFileDialog*>(w); d && d->isVisible()) return d;
    return nullptr;
}

// A paid cart of 100 saved with its print, through the printer given.
SalesCartController& sellAndPrint(SalesCartController& c, RecordingDialogs* dialogs) {
    c.paymentKind = "cash_payment";
    c.receivedAmountController.setText("100");
    dialogs->clear();
    c.saveAndPrintInvoice();
    return c;
}

}  // namespace

TEST_F(WhatTheShopMeets, ASaleWhosePdfSaveIsCancelledIsSaidSavedNotPrinted) {
    setLanguage("en");
    QWidget host;
    host.resize(800, 600);
    host.show();
    Services::put<PrintOutput>(new QtPrintOutput(&host), true);
    PosSalesInvoicePrinter printer;
    cartPrinter = &printer;
    sellAndPrint(cartOf100(), dialogs);
    QFileDialog* save = nullptr;
    ASSERT_TRUE(waitFor([&] { return (save = openSaveDialog()) != nullptr; }));
    ASSERT_TRUE(waitFor([&] { return dialogs->count() > 0; }));
    EXPECT_EQ(dialogs->lastRequest().title, txt("139"));
    EXPECT_NE(dialogs->lastRequest().title, QStringLiteral("Invoice Saved and Printed Successfully"));
    EXPECT_FALSE(dialogs->lastRequest().helpDone);
    // The user cancels the PDF: nothing claims it was printed.
    ASSERT_TRUE(WindowInput::ready(save));
    WindowInput::key(save, Qt::Key_Escape);
    ASSERT_TRUE(waitFor([&] { return openSaveDialog() == nullptr; }));
    EXPECT_FALSE(PrintOutput::isAskingTheUser());
    EXPECT_EQ(count("sales_invoices"), 1);
    cartPrinter = nullptr;
    cart.reset();
}

// A database file the program may not write (read-only, another user's, a
// read-only medium): the sale is refused with what and where, not SQLite's text.
TEST_F(WhatTheShopMeets, ASaveOnADatabaseFileThatCannotBeWrittenSaysSoAndWhereTheFileIs) {
    setLanguage("en");
    SalesCartController& c = cartOf100();
    c.paymentKind = "cash_payment";
    c.receivedAmountController.setText("100");
    // The connection refuses every write as a read-only file does (the tests
    // run as root, whom file permissions do not stop).
    run("PRAGMA query_only = 1");
    dialogs->clear();
    c.saveInvoice();
    ASSERT_TRUE(waitFor([&] { return dialogs->count() > 0; }));
    const QString said = dialogs->lastRequest().message;
    EXPECT_TRUE(said.contains("The database file cannot be written")) << said.toStdString();
    EXPECT_TRUE(said.contains(QDir::toNativeSeparators(SqliteService::databasePath()))) << said.toStdString();
    EXPECT_FALSE(said.contains("readonly")) << said.toStdString();
    run("PRAGMA query_only = 0");
    EXPECT_EQ(count("sales_invoices"), 0);
    EXPECT_EQ(c.cartItems.size(), 2) << "the cart is kept";
}

// A computer with no printer at all (as the tests' own machine): a print
// set to go straight to the printer says so and offers the PDF.
TEST_F(WhatTheShopMeets, PrintingWithNoPrinterInstalledSaysSoAndOffersThePdf) {
    setLanguage("en");
    QWidget host;
    host.resize(800, 600);
    host.show();
    auto* out = new QtPrintOutput(&host);
    Services::put<PrintOutput>(out, true);
    ASSERT_TRUE(out->printers().isEmpty()) << "this test needs a machine without printers";
    prefs().setBool("auto_print", true);
    prefs().setBool("printer_configured", true);
    PosSalesInvoicePrinter printer;
    cartPrinter = &printer;
    sellAndPrint(cartOf100(), dialogs);
    const auto offer = [&]() -> const RecordingDialogs::Shown* {
        for (const RecordingDialogs::Shown& s : dialogs->shown())
            if (s.request.id == "no_printer") return &s;
        return nullptr;
    };
    ASSERT_TRUE(waitFor([&] { return offer() != nullptr; }));
    EXPECT_EQ(offer()->request.message,
              QStringLiteral("No printer is installed on this computer. The document can be saved as a PDF instead."));
    EXPECT_EQ(offer()->request.confirmText, QStringLiteral("Save as PDF"));
    for (const RecordingDialogs::Shown& s : dialogs->shown())
        EXPECT_FALSE(s.request.message.contains(QStringLiteral("لا توجد طابعات"))) << s.request.message.toStdString();
    // The sale is saved, not printed yet.
    EXPECT_EQ(count("sales_invoices"), 1);
    ASSERT_TRUE(waitFor([&] { return dialogs->lastRequest().id == "sale_success"; }));
    EXPECT_EQ(dialogs->lastRequest().title, txt("139"));
    // Taking the offer opens the PDF's save dialog.
    ASSERT_TRUE(dialogs->answer(true));
    QFileDialog* save = nullptr;
    ASSERT_TRUE(waitFor([&] { return (save = openSaveDialog()) != nullptr; }));
    save->reject();
    ASSERT_TRUE(waitFor([&] { return !PrintOutput::isAskingTheUser(); }));
    cartPrinter = nullptr;
    cart.reset();
}
