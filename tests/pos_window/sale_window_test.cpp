#include "pos_window_fixture.h"

#include "controller/sales/sales_invoice_add_controller.h"
#include "screen/local_screen/sales/local_sales_invoice_add.h"
#include "widget/general/app_icons.h"
#include "widget/general/kit_palette.h"
#include "widget/sales/cart_dialogs/cart_line_dialog.h"
#include "widget/sales/payment/invoice_options_dialog.h"
#include "widget/sales/pos/invoice_items_layout.h"
#include "widget/sales/pos/pos_items_grid.h"
#include "widget/sales/pos/sales_bottom_bar.h"
#include "core/localization/my_translation.h"
#include "routes/help_routes.h"

#include <QApplication>
#include <QLabel>

#include <QPushButton>
#include <QScrollBar>

namespace {

QImage iconPicture(const QIcon& icon) { return icon.pixmap(18, 18).toImage().convertToFormat(QImage::Format_ARGB32); }

}  // namespace

// A credit sale made with clicks through the window: the success dialog's
// "Print Invoice" shows the printer; the next sale shows the credit method
// kept (the cart keeps its payment method) and the first tap on a tile opens
// the item at once.
TEST_F(PosWindowTest, ACreditSaleThroughTheWindowAndTheNextOne) {
    addCustomerNamed(QStringLiteral("Noura"), 0, 0);
    openWindow("/localSalesInvoiceAdd");
    auto* pos = page<LocalSalesInvoiceAdd>();
    ASSERT_NE(pos, nullptr);
    pos->cart()->setPrinter(nullptr);
    // A credit sale is owed by its customer.
    pickOnlyCustomer(pos, QStringLiteral("Noura"));
    ASSERT_FALSE(HasFatalFailure());
    PosItemsGrid* grid = pos->items()->grid();
    const auto tapTile = [&](int row) {
        clickInWindow(grid->viewport(), grid->visualRect(grid->model()->index(row, 0)).center());
        RealScreens::settle();
    };
    auto* credit = pos->bottomBar()->findChild<QPushButton*>("creditMethod");
    ASSERT_NE(credit, nullptr);
    clickInWindow(credit);
    ASSERT_EQ(pos->cart()->paymentMethod, "deferred");

    tapTile(0);
    ASSERT_EQ(shownDialogs<CartLineDialog>().size(), 1);
    shownDialogs<CartLineDialog>().first()->pressKey("1");
    clickOnWindow(shownDialogs<CartLineDialog>().first()->findChild<QPushButton*>("cartDialogSubmit"));
    RealScreens::settle();
    ASSERT_EQ(pos->cart()->cartItems.size(), 1);

    // The totals and "Continue" lie inside the window; the window itself does not scroll.
    auto* next = pos->bottomBar()->findChild<QPushButton*>("continueButton");
    ASSERT_TRUE(next->isVisible());
    EXPECT_TRUE(app->rect().contains(inWindow(next))) << "continue at " << inWindow(next).y();
    EXPECT_EQ(app->zoomFrame()->verticalScrollBar()->maximum(), 0);

    clickInWindow(next);
    ASSERT_EQ(shownDialogs<InvoiceOptionsDialog>().size(), 1);
    clickOnWindow(shownDialogs<InvoiceOptionsDialog>().first()->findChild<QPushButton*>("paymentSave"));
    RealScreens::settle(10);
    ASSERT_EQ(scalar("SELECT COUNT(*) FROM sales_invoices").toInt(), 1);
    EXPECT_EQ(scalar("SELECT selected_payment_method FROM sales_invoices").toString(), "deferred");

    QPushButton* print = nullptr;
    for (QDialog* d : openDialogs())
        if (auto* b = d->findChild<QPushButton*>("dialogHelp")) print = b;
    ASSERT_NE(print, nullptr) << "the success dialog offers the print";
    EXPECT_EQ(print->text(), txt("213"));
    EXPECT_EQ(iconPicture(print->icon()), iconPicture(AppIcons::icon(AppIcon::Print, QColor(0x1F, 0x3A, 0x6E), 18)))
        << "a printer, not a question mark";
    // "New Invoice": the emptied cart, the credit method kept and shown.
    for (QDialog* d : openDialogs())
        if (auto* b = d->findChild<QPushButton*>("dialogReject")) clickOnWindow(b);
    RealScreens::settle(10);
    ASSERT_TRUE(openDialogs().isEmpty());
    EXPECT_TRUE(pos->cart()->cartItems.isEmpty());
    EXPECT_EQ(pos->cart()->paymentMethod, "deferred");
    EXPECT_TRUE(credit->isChecked());
    {
        // Shown plainly: the kept credit method in amber, apart from the navy of cash.
        const QImage chip = credit->grab().toImage();
        int amber = 0;
        for (int y = 0; y < chip.height(); ++y)
            for (int x = 0; x < chip.width(); ++x) {
                const QColor c = chip.pixelColor(x, y);
                if (qAbs(c.red() - 0xB7) + qAbs(c.green() - 0x79) + qAbs(c.blue() - 0x1F) < 40) ++amber;
            }
        EXPECT_GT(amber, chip.width() * chip.height() / 3);
    }

    // The first tap on a tile after the dialogs have closed is taken, the
    // pointer coming over it first as a real one does.
    const QRect tile = grid->visualRect(grid->model()->index(1, 0));
    const QRect onWindow = inWindow(grid->viewport());
    QTest::mouseMove(app->windowHandle(), onWindow.topLeft() + tile.center() - QPoint(20, 20));
    QTest::mouseMove(app->windowHandle(), onWindow.topLeft() + tile.center());
    RealScreens::settle();
    tapTile(1);
    EXPECT_EQ(shownDialogs<CartLineDialog>().size(), 1) << "the first tap opens the item";
}

class AfterWeekOne : public PosWindowTest {};

// A sale refused on a full disk: "How do I fix this?" on its message shows
// the help for that message (what a full disk means and how to free room),
// in the interface's language, not the sales screens' list of errors.
TEST_F(AfterWeekOne, HowDoIFixThisOnAFullDiskShowsTheDiskHelp) {
    // A name long enough that the sale's line needs pages the file will not have.
    const QString longName(20000, QLatin1Char('R'));
    run("UPDATE items SET name_ar = ?, name_en = ?", {longName, longName});
    openWindowOn({SalesRoutes::localSalesInvoiceAdd(), HelpRoutes::helpCenter(), RealScreens::standIn("/localSalesInvoiceView"),
                  RealScreens::standIn("/localHome")},
                 "/localSalesInvoiceAdd");
    auto* pos = page<LocalSalesInvoiceAdd>();
    ASSERT_NE(pos, nullptr);
    pos->cart()->setPrinter(nullptr);
    addFirstTileOnce(pos);
    ASSERT_EQ(pos->cart()->cartItems.size(), 1);
    // The file may grow no further, as on a disk with no room left.
    const qint64 pages = scalar("PRAGMA page_count").toLongLong();
    scalar(QStringLiteral("PRAGMA max_page_count = %1").arg(pages));
    clickInWindow(pos->bottomBar()->findChild<QPushButton*>("continueButton"));
    ASSERT_EQ(shownDialogs<InvoiceOptionsDialog>().size(), 1);
    clickOnWindow(shownDialogs<InvoiceOptionsDialog>().first()->findChild<QPushButton*>("paymentSave"));
    const auto shownWith = [&](const char* label, const QString& text) -> QDialog* {
        for (QDialog* d : openDialogs())
            if (auto* l = d->findChild<QLabel*>(QString::fromLatin1(label)); l && l->text().contains(text)) return d;
        return nullptr;
    };
    const bool arabic = MyTranslation::currentLanguage() == QLatin1String("ar");
    QDialog* refused = nullptr;
    ASSERT_TRUE(waitFor([&] {
        return (refused = shownWith("dialogMessage", arabic ? QStringLiteral("القرص الذي يحمل مجلد البيانات ممتلئ")
                                                            : QStringLiteral("The disk that holds the data folder is full"))) !=
               nullptr;
    })) << "the sale is refused with the full disk named";
    auto* help = refused->findChild<QPushButton*>("dialogHelp");
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->text(), txt("6019"));
    clickOnWindow(help);
    const QString title = arabic ? QStringLiteral("القرص ممتلئ") : QStringLiteral("The disk is full");
    QDialog* shown = nullptr;
    ASSERT_TRUE(waitFor([&] { return (shown = shownWith("dialogTitle", title)) != nullptr; })) << "no help for the full disk";
    const QString body = shown->findChild<QLabel*>("dialogMessage")->text();
    EXPECT_TRUE(body.contains(arabic ? QStringLiteral("لإفراغ مساحة") : QStringLiteral("To free room"))) << body.toStdString();
    EXPECT_EQ(app->navigator()->currentRoute(), QStringLiteral("/localSalesInvoiceAdd"));
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM sales_invoices").toInt(), 0);
}

// A sale's stored tax is the tax of its lines' sum, rounded once, as its
// edits and returns take it again: two lines whose taxes, each rounded on its
// own, would sum a halala under it (77.99 + 8.03) store 86.03; the detailed
// paper shares that tax out over its rows.
TEST_F(AfterWeekOne, ASalesStoredTaxIsTheTaxOfItsLinesSum) {
    prefs().setString("invoice_template_type", "detailed");
    openWindow("/localSalesInvoiceAdd");
    auto* pos = page<LocalSalesInvoiceAdd>();
    ASSERT_NE(pos, nullptr);
    pos->cart()->setPrinter(nullptr);
    pos->cart()->addToCart(itemOf(tea, "شاي", "Tea"), QStringLiteral("علبة"), 1, 519.96);
    pos->cart()->addToCart(itemOf(cup, "كوب", "Cup"), QStringLiteral("حبة"), 1, 53.55);
    pos->cart()->taxPercentController.setText("15");
    ASSERT_EQ(pos->cart()->cartItems.size(), 2);
    auto* next = pos->bottomBar()->findChild<QPushButton*>("continueButton");
    ASSERT_TRUE(waitFor([next] { return next && next->isVisible() && next->isEnabled(); }));
    clickInWindow(next);
    ASSERT_EQ(shownDialogs<InvoiceOptionsDialog>().size(), 1);
    clickOnWindow(shownDialogs<InvoiceOptionsDialog>().first()->findChild<QPushButton*>("paymentSave"));
    ASSERT_TRUE(waitFor([&] { return scalar("SELECT COUNT(*) FROM sales_invoices").toInt() == 1; }));
    QSqlQuery q = run("SELECT total_amount, tax_amount, final_amount FROM sales_invoices");
    ASSERT_TRUE(q.next());
    EXPECT_DOUBLE_EQ(q.value(0).toDouble(), 573.51);
    EXPECT_DOUBLE_EQ(q.value(1).toDouble(), 86.03);  // 15 % of 573.51 is 86.0265
    EXPECT_DOUBLE_EQ(q.value(2).toDouble(), 659.54);
}
