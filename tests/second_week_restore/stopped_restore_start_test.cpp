// A start after a restore the program was stopped in: the notice is read and
// answered on the first page, and the dialogs after it are all shown.

#include "second_week_fixture.h"

#include "app/app_navigator.h"
#include "app/my_app.h"
#include "core/localization/my_translation.h"
#include "core/services/backup/backup_manager.h"
#include "core/services/preferences.h"
#include "screen/local_screen/sales/local_sales_invoice_add.h"
#include "support/kill_harness.h"
#include "support/signed_in.h"
#include "widget/general/custom_data_table.h"
#include "widget/general/custom_text_form.h"
#include "widget/general/widget_dialog_presenter.h"
#include "widget/sales/cart_dialogs/cart_line_dialog.h"
#include "widget/sales/payment/invoice_options_dialog.h"
#include "widget/sales/pos/invoice_items_layout.h"
#include "widget/sales/pos/pos_items_grid.h"
#include "widget/sales/pos/sales_bottom_bar.h"

#include <QApplication>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <optional>

namespace {

WidgetDialogPresenter* presenter() { return qobject_cast<WidgetDialogPresenter*>(DialogPresenter::get()); }

// The presenter's card on screen now, when it is the one named.
QDialog* cardNamed(const QString& id) {
    WidgetDialogPresenter* p = presenter();
    QDialog* d = p ? p->current() : nullptr;
    return d && d->objectName() == id ? d : nullptr;
}

// Whether a user sees the widget: what lies at its centre in its window is it.
bool seenAtItsPlace(QWidget* w) {
    QWidget* window = w->window();
    const QPoint at = w->mapTo(window, w->rect().center());
    return window->childAt(at) == w;
}

template <class D>
D* shownLayer(MyApp* app) {
    for (D* d : app->findChildren<D*>())
        if (d->isVisible()) return d;
    return nullptr;
}

}  // namespace

void SecondWeek::signIn() {
    prefs().setString(QStringLiteral("lang"), QStringLiteral("en"));
    signInAdministrator(prefs());
}

QString SecondWeek::makeBackup() {
    std::optional<BackupResult> made;
    BackupManager::instance().createEnhancedBackup(true, false, QString(), {&receiver},
                                                   [&made](const BackupResult& r) { made = r; });
    if (!waitFor([&] { return made.has_value(); }, 30000) || !made->isSuccess) return {};
    return made->data.toString();
}

::testing::AssertionResult SecondWeek::answer(const QString& id, const char* button) {
    QDialog* card = nullptr;
    if (!waitFor([&] { return (card = cardNamed(id)) != nullptr; }, 8000)) {
        QDialog* now = presenter() ? presenter()->current() : nullptr;
        return ::testing::AssertionFailure() << "no card " << id.toStdString() << " on screen; shown: "
                                             << (now ? now->objectName().toStdString() : std::string("none"))
                                             << ", waiting " << (presenter() ? presenter()->waiting() : -1);
    }
    auto* b = card->findChild<QPushButton*>(QString::fromLatin1(button));
    if (!b) return ::testing::AssertionFailure() << id.toStdString() << " has no " << button;
    if (!seenAtItsPlace(b)) return ::testing::AssertionFailure() << id.toStdString() << " is covered by what is over it";
    WindowInput::click(b);
    if (!waitFor([&] { return cardNamed(id) == nullptr; }))
        return ::testing::AssertionFailure() << id.toStdString() << " stayed after " << button;
    return ::testing::AssertionSuccess();
}

// Killed while the copy was written, at the swap, and just after it: the
// next start shows whether the restore finished on its first page, where it
// is answered; then a refusal, a question and a sale's success are each
// shown and answered through the window.
TEST_F(SecondWeek, AStartAfterAStoppedRestoreShowsItsNoticeOnTheFirstPageAndEveryDialogAfterIt) {
    setLanguage(QStringLiteral("en"));
    signIn();
    const QString backup = makeBackup();
    ASSERT_FALSE(backup.isEmpty());
    // point, whether the restore had finished
    const std::pair<const char*, bool> cases[] = {
        {"safety_copy", false}, {"incoming_written", false}, {"after_rename", true}};
    for (const auto& [point, finished] : cases) {
        SCOPED_TRACE(point);
        SqliteService::close();
        signIn();
        prefs().sync();
        const KillRun killed = KillHarness::run(QStringLiteral("backup_restore"), QString::fromLatin1(point),
                                                QJsonObject{{QStringLiteral("path"), backup}});
        ASSERT_TRUE(killed.killed) << killed.output.toStdString();

        Startup::Launch& launch = start();
        ASSERT_FALSE(launch.isAlreadyOpen());
        ASSERT_TRUE(waitFor([&] { return launch.isFinished() || launch.hasFailed(); }, 10000));
        ASSERT_FALSE(launch.hasFailed());
        AppNavigator* nav = app()->navigator();
        // Over the splash, which is about to go, nothing is shown.
        if (nav->currentRoute() == MyApp::kSplashRoute) {
            EXPECT_EQ(presenter()->current(), nullptr);
        }
        // The notice waits for the first page and is answered there.
        ASSERT_TRUE(waitFor([&] { return nav->currentRoute() != MyApp::kSplashRoute; }, 10000));
        const QString firstPage = nav->currentRoute();
        ASSERT_TRUE(waitFor([] { return cardNamed(QStringLiteral("stopped_restore")) != nullptr; }, 8000));
        auto* message = cardNamed(QStringLiteral("stopped_restore"))->findChild<QLabel*>(QStringLiteral("dialogMessage"));
        ASSERT_NE(message, nullptr);
        EXPECT_TRUE(message->text().contains(finished ? QStringLiteral("finished before the program stopped")
                                                      : QStringLiteral("did not finish")))
            << message->text().toStdString();
        // Read for a while: the splash's leaving never takes it away.
        RealWindow::settle(20);
        ASSERT_TRUE(answer(QStringLiteral("stopped_restore"), "dialogAccept"));
        EXPECT_EQ(nav->currentRoute(), firstPage);
        // Restored books may hold other users: the start asked to sign in again.
        if (finished) {
            EXPECT_EQ(firstPage, QStringLiteral("/systemLogin"));
            signIn();
        }

        // A question: the backup's restore asks first, and Cancel leaves it.
        nav->offAllNamed(QStringLiteral("/localBackup"));
        CustomDataTable* table = nullptr;
        ASSERT_TRUE(waitFor([&] {
            table = nav->currentPage() ? nav->currentPage()->findChild<CustomDataTable*>() : nullptr;
            return table && table->isVisible() && table->rowCount() >= 1;
        }, 8000));
        ASSERT_TRUE(WindowInput::ready(table));
        WindowInput::clickAction(table, 0, 4, 0);
        ASSERT_TRUE(answer(QStringLiteral("backup_restore_confirm"), "dialogReject"));

        // At the till: a cash sale short of its amount is refused, then sold.
        nav->offAllNamed(QStringLiteral("/localSalesInvoiceAdd"));
        LocalSalesInvoiceAdd* pos = nullptr;
        ASSERT_TRUE(waitFor([&] {
            pos = qobject_cast<LocalSalesInvoiceAdd*>(nav->currentPage());
            return pos && pos->isVisible() && pos->items()->grid()->model()->rowCount() > 0;
        }, 8000));
        pos->cart()->setPrinter(nullptr);
        PosItemsGrid* grid = pos->items()->grid();
        WindowInput::clickInView(grid, grid->visualRect(grid->model()->index(0, 0)).center());
        CartLineDialog* line = nullptr;
        ASSERT_TRUE(waitFor([&] { return (line = shownLayer<CartLineDialog>(app())) != nullptr; }));
        line->pressKey(QStringLiteral("1"));
        WindowInput::click(line->findChild<QPushButton*>(QStringLiteral("cartDialogSubmit")));
        ASSERT_TRUE(waitFor([&] { return !pos->cart()->cartItems.isEmpty() && !shownLayer<CartLineDialog>(app()); }));
        WindowInput::click(pos->bottomBar()->findChild<QPushButton*>(QStringLiteral("continueButton")));
        InvoiceOptionsDialog* pay = nullptr;
        ASSERT_TRUE(waitFor([&] { return (pay = shownLayer<InvoiceOptionsDialog>(app())) != nullptr; }));
        WindowInput::click(pay->findChild<QWidget*>(QStringLiteral("kind_cash_payment")));
        ASSERT_TRUE(waitFor([&] { return pos->cart()->paymentKind == QStringLiteral("cash_payment"); }));
        auto* received = pay->findChild<CustomTextForm*>(QStringLiteral("receivedCashField"));
        ASSERT_NE(received, nullptr);
        ASSERT_TRUE(waitFor([&] { return received->isVisible(); }));
        const auto typeReceived = [&](const QString& amount) {
            WindowInput::click(received->lineEdit());
            WindowInput::key(received->lineEdit(), Qt::Key_A, Qt::ControlModifier);
            WindowInput::key(received->lineEdit(), Qt::Key_Backspace);
            WindowInput::typeInto(received->lineEdit(), amount);
        };
        typeReceived(QStringLiteral("1"));
        const int before = count("sales_invoices");
        WindowInput::click(pay->findChild<QPushButton*>(QStringLiteral("paymentSave")));
        // The refusal: the amount received is short of the sale's.
        ASSERT_TRUE(waitFor([] { return cardNamed(QStringLiteral("navoDialog")) != nullptr; }));
        EXPECT_EQ(cardNamed(QStringLiteral("navoDialog"))->findChild<QLabel*>(QStringLiteral("dialogMessage"))->text(),
                  txt("605"));
        ASSERT_TRUE(answer(QStringLiteral("navoDialog"), "dialogAccept"));
        EXPECT_EQ(count("sales_invoices"), before);
        WindowInput::click(pos->bottomBar()->findChild<QPushButton*>(QStringLiteral("continueButton")));
        ASSERT_TRUE(waitFor([&] { return (pay = shownLayer<InvoiceOptionsDialog>(app())) != nullptr; }));
        WindowInput::click(pay->findChild<QWidget*>(QStringLiteral("kind_cash_payment")));
        received = pay->findChild<CustomTextForm*>(QStringLiteral("receivedCashField"));
        ASSERT_TRUE(waitFor([&] { return received->isVisible(); }));
        typeReceived(QStringLiteral("1000"));
        WindowInput::click(pay->findChild<QPushButton*>(QStringLiteral("paymentSave")));
        ASSERT_TRUE(answer(QStringLiteral("sale_success"), "dialogAccept"));
        EXPECT_EQ(count("sales_invoices"), before + 1);
        endStarts();
    }
}
