/*
 * Drives the real purchase entry page from the cart to the Save and Print button and watches the
 * dialogs that follow. The fixture adds the printer service and a window with the program's routes
 * to the print fixture. The test then waits on visible results, first the completion dialog, then
 * the warning, then the saved message, because each comes from the event loop and not straight
 * from the click.
 */
#include "purchases_print/purchase_print_fixture.h"

#include "support/purchase_carts.h"
#include "routes/app_routes.h"
#include "screen/local_screen/purchases/local_purchases_invoice_add.h"
#include "support/real_screens.h"
#include "widget/purchases/purchase_completion_dialog.h"
#include "widget/purchases/purchase_invoice_bottom_bar.h"

#include <QPushButton>
#include <QTest>

namespace {

class PurchaseSavePrintPageTest : public PurchasePrintTest {
protected:
    void SetUp() override {
        PurchasePrintTest::SetUp();
        // A fatal failure in the base SetUp only leaves that function, so it is checked here
        // before more is built on it.
        if (HasFatalFailure()) return;
        // The program's printer, as start-up registers it: the page's cart finds it.
        Services::put<PurchaseInvoicePrinter>(new PurchaseInvoicePrinter, true);
        screens = std::make_unique<RealScreens>(appRoutes());
    }
    void TearDown() override {
        // The window goes first, so its pages are destroyed while the things set up by the base
        // fixture still stand.
        screens.reset();
        PurchasePrintTest::TearDown();
    }
    // Replaces the whole page stack, so a case does not go on with the page of the one before. The
    // result is null if another page is on top, so callers assert it.
    LocalPurchasesInvoiceAdd* openEntry() {
        screens->nav()->offAllNamed(QStringLiteral("/localPurchasesInvoiceAdd"));
        RealScreens::settle();
        return qobject_cast<LocalPurchasesInvoiceAdd*>(screens->nav()->currentPage());
    }
    // Takes visible dialogs only, as a closed one may still be a child of the window. Null means
    // not open yet, which lets waitFor call this until the dialog appears.
    template <class D> static D* openDialog(QWidget* page) {
        for (D* d : page->window()->findChildren<D*>())
            if (d->isVisible()) return d;
        return nullptr;
    }
    // Searches the dialogs recorded since the last clear, not just the latest, so a message is
    // found even if another followed it.
    bool shownWithId(const QString& id) const {
        for (const RecordingDialogs::Shown& s : dialogs->shown())
            if (s.request.id == id) return true;
        return false;
    }

    std::unique_ptr<RealScreens> screens;
};

}  // namespace

// Save and Print with automatic printing on and no printer on the system:
// the purchase is stored, the no-printer dialog says so in the interface
// language and offers the PDF, and the saved message follows once it is
// closed. Before the first print (no printer set yet) too: a print dialog
// without a printer could only save a PDF.
TEST_F(PurchaseSavePrintPageTest, NoPrinterIsToldBeforeTheSavedMessageInTheInterfaceLanguage) {
    struct Case {
        QString language, title, message;
        // The saved setting, not the presence of a printer: in all four cases none is installed.
        bool printerSet;
    };
    const QString en = "No printer is installed on this computer. The document can be saved as a PDF instead.";
    const QString ar = "لا توجد طابعة مثبتة على هذا الجهاز. يمكن حفظ المستند ملف PDF بدلاً من طباعته.";
    const QList<Case> cases{
        {"en", "No printer", en, true},
        {"ar", "لا توجد طابعة", ar, true},
        {"en", "No printer", en, false},
        {"ar", "لا توجد طابعة", ar, false},
    };
    prefs().setBool("auto_print", true);
    output->installed.clear();
    // The cases share one database, so the expected number of invoices grows by one with each
    // pass, from 1 to 4.
    int saved = 0;
    for (const Case& k : cases) {
        SCOPED_TRACE(k.language.toStdString() + (k.printerSet ? " printer set" : " no printer set"));
        // Written again for each case, and compared after the click to show that a print which
        // never happened does not change it.
        prefs().setBool("printer_configured", k.printerSet);
        setLanguage(k.language);
        LocalPurchasesInvoiceAdd* page = openEntry();
        ASSERT_TRUE(page);
        PurchasesCartController* cart = Services::find<PurchasesCartController>();
        ASSERT_TRUE(cart);
        cart->addToCart(riceItem(), QStringLiteral("كيس"), 2, 10);
        RealScreens::settle();
        QTest::mouseClick(page->bottomBar()->continueButton(), Qt::LeftButton);
        PurchaseCompletionDialog* done = nullptr;
        // The lambda assigns done while it polls, so the pointer is set once the wait succeeds.
        ASSERT_TRUE(waitFor([&] { return (done = openDialog<PurchaseCompletionDialog>(page)) != nullptr; }));
        // Clears earlier dialogs, so that the wait after the click ends on one the save itself
        // brought up.
        dialogs->clear();
        QTest::mouseClick(done->savePrintButton(), Qt::LeftButton);
        ASSERT_TRUE(waitFor([&] { return dialogs->count() > 0; }));
        ++saved;
        EXPECT_EQ(count("purchases_invoices"), saved) << "the purchase is stored whatever the printing";
        EXPECT_TRUE(output->jobs.isEmpty());
        EXPECT_EQ(prefs().getBool("printer_configured", false), k.printerSet) << "nothing was printed or set up";

        const DialogPresenter::Request noPrinter = dialogs->lastRequest();
        EXPECT_EQ(noPrinter.id, "no_printer");
        EXPECT_EQ(noPrinter.kind, DialogPresenter::Kind::Warning);
        EXPECT_EQ(noPrinter.title, k.title);
        EXPECT_EQ(noPrinter.message, k.message);
        // The warning is still unanswered here, and the order of the two messages is checked by
        // the first being there without the second.
        EXPECT_FALSE(shownWithId("purchase_success")) << "the saved message waits for the warning to be read";

        // Answering lets the held-back part of the save go on: the saved message appears, and the
        // cart is then found empty and no longer saving.
        ASSERT_TRUE(dialogs->answer(false));  // closed: no PDF
        ASSERT_TRUE(waitFor([&] { return shownWithId("purchase_success"); }));
        EXPECT_TRUE(cart->cartItems.isEmpty());
        EXPECT_FALSE(cart->isSaving);
    }
}
