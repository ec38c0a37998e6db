/*
 * Sells through the window with a local FakeSigningService in place of the e-invoicing server, and
 * follows each invoice from the click on pay to the request body, the message on screen and the
 * rows in zatca_invoices and zatca_queue. The fixture stores the service's address, the link
 * switch and active settings before it registers ZatcaMainService. In the test the first sale is
 * accepted, while the second is refused, queued and then sent by a queue run started by hand.
 */
#include "pos_window_fixture.h"

#include "screen/local_screen/sales/local_sales_invoice_add.h"
#include "support/fake_signing_service.h"
#include "widget/sales/cart_dialogs/cart_line_dialog.h"
#include "widget/sales/payment/invoice_options_dialog.h"
#include "widget/sales/pos/invoice_items_layout.h"
#include "widget/sales/pos/pos_items_grid.h"
#include "widget/sales/pos/sales_bottom_bar.h"
#include "zatca_settings/services/zatca_database_service.h"
#include "zatca_settings/services/zatca_main_service.h"
#include "zatca_settings/services/zatca_queue_processor.h"

#include <QLabel>
#include <QPushButton>

// A taxed sale rung up through the window with e-invoicing linked: the
// invoice reaches the signing stand-in and its outcome shows once the sale's
// own dialog is closed; a refused invoice is reported by a later queue run.
class EInvoiceWindowTest : public PosWindowTest {
protected:
    void SetUp() override {
        PosWindowTest::SetUp();
        // A fatal failure in the base SetUp only returns from that function, so it has to be
        // looked for here before going on.
        if (HasFatalFailure()) return;
        // The service listens first, because the address stored on the next line is the one the
        // sale's request goes to.
        ASSERT_TRUE(signing.listen());
        prefs().setString("cloud_api_url", signing.baseUrl());
        prefs().setBool("link_zatca", true);
        ZatcaSettings s;
        s.companyNameAr = QStringLiteral("متجر النخبة");
        s.vatNumber = QStringLiteral("300000000000003");
        s.productionSecret = QStringLiteral("S");
        s.privateKeyPem = QStringLiteral("K");
        s.certificatePem = QStringLiteral("C");
        s.isActive = true;
        ZatcaDatabaseService().saveSettings(s);
        zatca = Services::put<ZatcaMainService>(new ZatcaMainService, true);
        // An interval of 300000 ms is five minutes, long enough to keep a timed run out of the
        // test: the refused invoice stays queued until the test starts a run itself.
        zatca->queueProcessor->setTiming({.intervalMs = 300000, .pauseMs = 0});
    }

    void sellOneThroughTheWindow(LocalSalesInvoiceAdd* pos) {
        addFirstTileOnce(pos);
        // An ASSERT that fails inside a helper ends only that helper, so the sale stops here
        // instead of paying for an empty cart.
        if (HasFatalFailure()) return;
        // A walk-in card sale: a simplified invoice (credit needs a customer).
        clickInWindow(pos->bottomBar()->findChild<QPushButton*>("continueButton"));
        ASSERT_EQ(shownDialogs<InvoiceOptionsDialog>().size(), 1);
        clickOnWindow(shownDialogs<InvoiceOptionsDialog>().first()->findChild<QPushButton*>("paymentSave"));
        RealScreens::settle(10);
    }
    // Closes the sale's own dialog ("New Invoice").
    void closeSaleDialog() {
        // Only dialogs with a dialogReject button are clicked; a message without one stays open
        // for shownTexts() to read.
        for (QDialog* d : openDialogs())
            if (auto* b = d->findChild<QPushButton*>("dialogReject")) clickOnWindow(b);
        RealScreens::settle(10);
    }
    // Gathers the visible labels of all open dialogs, so a test can look for a message without
    // knowing which dialog carries it, and can print everything shown when a wait fails.
    QString shownTexts() const {
        QStringList texts;
        for (QDialog* d : openDialogs())
            for (QLabel* l : d->findChildren<QLabel*>())
                if (l->isVisible()) texts.append(l->text());
        return texts.join(QLatin1Char('\n'));
    }

    // A member of the fixture, so it's still listening while the base TearDown runs.
    FakeSigningService signing;
    ZatcaMainService* zatca = nullptr;
};

TEST_F(EInvoiceWindowTest, ATaxedSaleReachesTheSigningServiceAndARefusedOneIsSentByTheQueue) {
    openWindow("/localSalesInvoiceAdd");
    auto* pos = page<LocalSalesInvoiceAdd>();
    ASSERT_NE(pos, nullptr);
    pos->cart()->setPrinter(nullptr);

    sellOneThroughTheWindow(pos);
    ASSERT_EQ(scalar("SELECT COUNT(*) FROM sales_invoices").toInt(), 1);
    // The count above is exactly one, so the highest id is this sale's.
    const QString first = scalar("SELECT MAX(id) FROM sales_invoices").toString();
    // The request may arrive after the click has returned; first() on a still empty list would be
    // invalid, hence the wait.
    ASSERT_TRUE(waitFor([&] { return signing.signCount() == 1; }));
    const QJsonObject body = signing.signBodies().first();
    EXPECT_EQ(body.value("invoiceId").toString(), first);
    EXPECT_EQ(body.value("invoiceType").toString(), "simplified");
    EXPECT_GT(body.value("vatAmount").toDouble(), 0.0);
    EXPECT_EQ(body.value("items").toArray().size(), 1);
    closeSaleDialog();
    ASSERT_TRUE(waitFor([&] { return shownTexts().contains(QStringLiteral("تم إرسال الفاتورة للهيئة بنجاح ✓")); }))
        << shownTexts().toStdString();
    EXPECT_EQ(scalar("SELECT status FROM zatca_invoices WHERE invoiceId = ?", {first}).toString(), "sent");
    closeDialogs();
    RealScreens::settle(10);

    // The answer is set by invoice id before the sale exists, so the id is foretold: ids rise by
    // one, and after invoice 1 comes 2.
    const QString second = QString::number(first.toLongLong() + 1);
    signing.answer(second, FakeSigningService::Answer::Refusal400);
    sellOneThroughTheWindow(pos);
    // The refused request is counted as well.
    ASSERT_TRUE(waitFor([&] { return signing.signCount() == 2; }));
    closeSaleDialog();
    // The cashier is told the invoice waits in the queue; the refusal's own
    // text stays with the queue's entry.
    ASSERT_TRUE(waitFor([&] { return shownTexts().contains(QStringLiteral("تعذّر الإرسال - أُضيفت الفاتورة لقائمة الانتظار")); }))
        << shownTexts().toStdString();
    EXPECT_EQ(scalar("SELECT status FROM zatca_queue WHERE invoiceId = ?", {second}).toString(), "queued");
    closeDialogs();

    // The same id now gets another answer, so the queued invoice can go through.
    signing.answer(second, FakeSigningService::Answer::Success);
    // Empty until the callback hands over its result, which tells a run still going from one that
    // sent nothing. The callback holds a reference to it, so the wait has to end before the test
    // does.
    std::optional<QVariantMap> run;
    zatca->processQueueManually(app.get(), [&run](const QVariantMap& r) { run = r; });
    ASSERT_TRUE(waitFor([&] { return run.has_value(); }));
    EXPECT_EQ(run->value("successful").toInt(), 1);
    EXPECT_EQ(scalar("SELECT status FROM zatca_invoices WHERE invoiceId = ?", {second}).toString(), "sent");
    // Three requests were made, yet the counter stands at 2: the first invoice took 1, and the
    // refused try used up no number, so the second goes out with 2.
    EXPECT_EQ(scalar("SELECT icvCounter FROM zatca_settings WHERE id = 1").toInt(), 2);
    EXPECT_EQ(signing.signBodies().last().value("icv").toInteger(), 2);
}
