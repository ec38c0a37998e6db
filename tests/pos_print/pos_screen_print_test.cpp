/*
 * Takes a sale through the real register widgets, from the continue button to save and print, and
 * checks the jobs that reach a recording output. The fixture registers the recorder as the
 * PrintOutput service before it builds the printer, and the test then hands that printer to the
 * page's cart. The lines are put in by an earlier controller, so the page has to pick them up when
 * it opens. The recorded jobs give the order, the printer names, the times and the PDF text that
 * are compared.
 */
#include "pos_print/pos_recording_output.h"
#include "pos_screen/pos_screen_fixture.h"

#include "documents/sales_print/pos_sales_invoice_printer.h"
#include "support/pdf_text.h"
#include "widget/sales/payment/invoice_options_dialog.h"
#include "widget/sales/payment/payment_kind_option.h"
#include "widget/sales/pos/sales_bottom_bar.h"

#include <QPushButton>
#include <QTest>

// The sale rung up and paid on the real point of sale, printed on the roll:
// two customer copies each followed by its cashier copy, then one kitchen
// copy per category.
class PosScreenPrintTest : public PosScreenTest {
protected:
    void SetUp() override {
        PosScreenTest::SetUp();
        // A fatal failure in the base set-up returns from that function alone, so without this
        // check the rest would run on a half-built fixture.
        if (HasFatalFailure()) return;
        output = new PosRecordingOutput;
        Services::put<PrintOutput>(output, true);
        posPrinter = std::make_unique<PosSalesInvoicePrinter>();
        // The test expects gaps of at least 75 and 35 ms, 5 ms under these waits: the first lies
        // between a customer copy and its cashier copy, the second between one pair and the next.
        posPrinter->setWaitsForTesting(80, 40);
    }
    void TearDown() override {
        // The page's cart holds a raw pointer to the printer, so the screens must go before the
        // printer does.
        screens.reset();
        posPrinter.reset();
        PosScreenTest::TearDown();
    }
    PosRecordingOutput* output = nullptr;
    std::unique_ptr<PosSalesInvoicePrinter> posPrinter;
};

TEST_F(PosScreenPrintTest, APaidSalePrintsCustomerCashierAndKitchenCopiesInTurn) {
    setLanguage("en");
    prefs().setString("paper_size", QStringLiteral("حراري"));
    prefs().setString("thermal_paper_size", "80mm");
    prefs().setInt("number_of_copies", 2);
    prefs().setBool("print_cashier_copy", true);
    prefs().setBool("enable_department_printing", true);
    run("UPDATE categories SET printer_type = 'network', printer_ip = '10.0.0.9', printer_name = 'Bar', "
        "enable_printing = 1 WHERE id = ?",
        {category});
    // The cup moves to a second category with its own printer, so the two cart lines need two
    // kitchen jobs, Bar and Grill.
    const qint64 grill = run("INSERT INTO categories (name_ar, name_en, printer_type, printer_ip, printer_name, "
                             "enable_printing) VALUES ('مشويات', 'Grill', 'network', '10.0.0.8', 'Grill', 1)")
                             .lastInsertId()
                             .toLongLong();
    run("UPDATE items SET categories_id = ? WHERE id = ?", {grill, cup});
    {
        SalesCartController& c = makeCart();
        InvoiceAddonsModel milk;
        milk.addonsName = QStringLiteral("Milk");
        milk.addonsPrice = 2;
        milk.addonsQuantity = 1;
        c.addToCart(itemOf(tea, "شاي", "Tea"), QStringLiteral("علبة"), 5, 10, QList{milk}, 2);
        c.addToCart(itemOf(cup, "كوب", "Cup"), QStringLiteral("حبة"), 10, 3);
        // Dropping this controller leaves the page to restore both lines by itself, which the
        // check for two cart lines after opening confirms.
        cart.reset();
    }

    LocalSalesInvoiceAdd* page = openPos();
    ASSERT_NE(page, nullptr);
    SalesCartController& c = *page->cart();
    c.setPrinter(posPrinter.get());
    ASSERT_EQ(c.cartItems.size(), 2);
    QTest::mouseClick(page->bottomBar()->continueButton(), Qt::LeftButton);
    InvoiceOptionsDialog* pay = nullptr;
    ASSERT_TRUE(waitFor([&] { return (pay = openDialog<InvoiceOptionsDialog>()) != nullptr; }, 3000));
    QTest::mouseClick(pay->kindOption("cash_payment"), Qt::LeftButton);
    for (const char* key : {"2", "0", "0"}) QTest::mouseClick(pay->keypadKey(key), Qt::LeftButton);
    QTest::mouseClick(pay->saveAndPrintButton(), Qt::LeftButton);
    ASSERT_TRUE(waitFor([&] { return c.cartItems.isEmpty(); }, 5000));
    // An idle printer may simply not have started yet, so the wait also asks for six jobs; the
    // exact count is checked afterwards to catch a seventh.
    ASSERT_TRUE(waitFor([&] { return !posPrinter->busy() && output->jobs.size() >= 6; }, 8000));

    const QString id = lastInvoiceId();
    ASSERT_EQ(output->jobs.size(), 6);
    QStringList names;
    for (const auto& j : output->jobs) {
        EXPECT_EQ(j.kind, PosRecordingOutput::Kind::Dialog);
        names << j.name;
    }
    EXPECT_EQ(names.join('|'), "Document|Document|Document|Document|Bar|Grill");
    // Jobs come in pairs: copy 0 is jobs 0 and 1, copy 1 is jobs 2 and 3, with the customer's
    // first.
    for (int copy = 0; copy < 2; ++copy) {
        SCOPED_TRACE(copy);
        const QString customer = PdfText::text(output->jobs[2 * copy].pdf);
        EXPECT_TRUE(customer.contains("#" + id) && customer.contains("Milk") && !customer.contains("Cashier Copy"))
            << customer.toStdString();
        const QString cashier = PdfText::text(output->jobs[2 * copy + 1].pdf);
        EXPECT_TRUE(cashier.contains("Cashier Copy") && cashier.contains("Tea") && cashier.contains("Cup"))
            << cashier.toStdString();
        EXPECT_GE(output->jobs[2 * copy + 1].atMs - output->jobs[2 * copy].atMs, 75) << "the cashier wait";
    }
    EXPECT_GE(output->jobs[2].atMs - output->jobs[1].atMs, 35) << "the pause between copies";
    const QString bar = PdfText::text(output->jobs[4].pdf);
    // The add-on follows its item: Milk was added to the tea, so it belongs on the Bar copy.
    EXPECT_TRUE(bar.contains("Tea") && bar.contains("Milk") && !bar.contains("Cup")) << bar.toStdString();
    const QString grillCopy = PdfText::text(output->jobs[5].pdf);
    EXPECT_TRUE(grillCopy.contains("Cup") && !grillCopy.contains("Tea")) << grillCopy.toStdString();
    EXPECT_EQ(count("sales_invoices"), 1);
}
