// The online purchase's answers as the cashier meets them: Save and Print
// whose file dialog is closed without saving says saved, not printed, and
// writes no file; a refused purchase says the server's reason.
#include "online_purchases/online_purchases_fixture.h"

#include "core/services/service_registry.h"
#include "documents/print/print_output.h"
#include "support/window_input.h"
#include "widget/print/qt_print_output.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QWidget>

// Adds two lookups to the online purchase fixture: one finds a real file dialog on the screen, the
// other a recorded dialog by its id. The tests use them inside waits, because dialogs open and
// close while the event loop runs.
class SentOncePurchase : public OnlinePurchasesTest {
protected:
    // Looks at the top-level windows and then at their descendants, so a dialog is found whether
    // or not it is a window of its own. A closed dialog object may live on hidden, so only a
    // visible one counts and null means that none is on the screen. The test waits on both
    // answers.
    static QFileDialog* openSaveDialog() {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* d = qobject_cast<QFileDialog*>(w); d && d->isVisible()) return d;
            for (auto* d : w->findChildren<QFileDialog*>())
                if (d->isVisible()) return d;
        }
        return nullptr;
    }
    // Gives the first match, or null while no such dialog has been shown. The pointer refers to an
    // element of the recorded list, so it is read or copied at once and not kept while more
    // dialogs arrive.
    const RecordingDialogs::Shown* shown(const QString& id) const {
        for (const RecordingDialogs::Shown& s : dialogs->shown())
            if (s.request.id == id) return &s;
        return nullptr;
    }
};

TEST_F(SentOncePurchase, SaveAndPrintWhoseFileDialogIsClosedSaysSavedNotPrinted) {
    setLanguage(QStringLiteral("en"));
    server->replyJson(QStringLiteral("/company_info/viewcompanyinfo.php"),
                      {{"status", "success"},
                       {"data", QJsonArray{QJsonObject{{"id", "1"}, {"name_ar", "شركة"}, {"name_en", "Co"}, {"logo", ""}}}}});
    QWidget host;
    host.resize(1000, 700);
    host.show();
    ASSERT_TRUE(WindowInput::ready(&host));
    // The real output is registered here, with a shown window as its host, because this test needs
    // an actual file dialog to close.
    Services::put<PrintOutput>(new QtPrintOutput(&host), true);
    PurchasesCartController& c = makeCart();
    ASSERT_TRUE(waitFor([&] { return c.companyInfo().has_value(); }));
    c.setPrintStep(c.printedCopyStep());
    c.addToCart(item("7", "Tea"), std::nullopt, 1, 100);
    c.saveAndPrintInvoice();

    QFileDialog* save = nullptr;
    ASSERT_TRUE(waitFor([&] { return (save = openSaveDialog()) != nullptr; }, 6000));
    // The one save request is already out while the file dialog is still open, so closing the
    // dialog can only call off the print, not the purchase.
    EXPECT_EQ(saves(), 1);
    ASSERT_TRUE(WindowInput::ready(save));
    // The offered paths are read before Escape, while the dialog surely still exists; they are
    // checked on disk at the end.
    const QStringList offered = save->selectedFiles();
    WindowInput::key(save, Qt::Key_Escape);
    // The success dialog, the closed file dialog and the idle cart are awaited together, since one
    // of them alone could hold before the save is over.
    ASSERT_TRUE(waitFor([&] { return openSaveDialog() == nullptr && shown("purchase_success") && !c.isSaving; }, 6000));
    const DialogPresenter::Request success = shown("purchase_success")->request;
    EXPECT_EQ(success.title, txt("139")) << "says printed";
    EXPECT_FALSE(success.helpDone) << "the print button shows the print done";
    EXPECT_EQ(success.helpText, txt("213"));
    for (const RecordingDialogs::Shown& s : dialogs->shown())
        EXPECT_FALSE(s.request.message.contains(QStringLiteral("printing failed"))) << s.request.message.toStdString();
    for (const QString& file : offered) EXPECT_FALSE(QFile::exists(file)) << file.toStdString();
    EXPECT_TRUE(c.cartItems.isEmpty());
    // The journal entry may reach the server after the success dialog, hence the wait instead of a
    // plain count.
    EXPECT_TRUE(waitFor([this] { return server->count(kJournal) == 1; }));
}

TEST_F(SentOncePurchase, ARefusedPurchaseSaysTheServersReason) {
    for (const char* language : {"en", "ar"}) {
        SCOPED_TRACE(language);
        setLanguage(QString::fromLatin1(language));
        const QString reason = QStringLiteral("The supplier's account is closed");
        server->replyJson(kSave, {{"status", "error"}, {"message", reason}});
        dialogs->clear();
        PurchasesCartController& c = makeCart();
        // Clearing makes the count of one line below hold whatever a new cart starts with.
        c.clearCart();
        c.addToCart(item("7", "Tea"), std::nullopt, 1, 10);
        c.saveInvoice();
        ASSERT_TRUE(waitFor([&] { return saves() > 0 && dialogs->count() > 0 && !c.isSaving; }));
        EXPECT_EQ(dialogs->lastRequest().title, txt("105"));
        EXPECT_EQ(dialogs->lastRequest().message, reason);
        EXPECT_EQ(c.cartItems.size(), 1);
        EXPECT_FALSE(PurchaseCarts::guard(c).pending().has_value());
        // Without this the second round would still count the first round's save request, and its
        // wait could no longer tell that a new one went out.
        server->clearRequests();
    }
}
