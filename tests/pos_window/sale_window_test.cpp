#include "pos_window_fixture.h"

#include "controller/local_controller/sales/local_sales_invoice_add_controller.h"
#include "screen/local_screen/sales/local_sales_invoice_add.h"
#include "widget/general/app_icons.h"
#include "widget/general/kit_palette.h"
#include "widget/sales/cart_dialogs/cart_line_dialog.h"
#include "widget/sales/payment/invoice_options_dialog.h"
#include "widget/sales/pos/invoice_items_layout.h"
#include "widget/sales/pos/pos_items_grid.h"
#include "widget/sales/pos/sales_bottom_bar.h"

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
    openWindow("/localSalesInvoiceAdd");
    auto* pos = page<LocalSalesInvoiceAdd>();
    ASSERT_NE(pos, nullptr);
    pos->cart()->setPrinter(nullptr);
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
