#include "pos_window_fixture.h"

#include "support/purchase_carts.h"
#include "screen/local_screen/purchases/local_purchases_invoice_add.h"
#include "screen/local_screen/sales/local_sales_invoice_add.h"
#include "widget/general/custom_data_table.h"
#include "widget/purchases/custom_purchases_invoice_cart_summary.h"
#include "widget/purchases/purchase_invoice_bottom_bar.h"
#include "widget/sales/pos/sales_bottom_bar.h"

#include <QPushButton>
#include <QScrollBar>

// The sales and purchase pages, in both modes, with a long cart, at the
// sizes of small shop screens: nothing of the window scrolls, the continue
// button and the totals lie inside the window, and the page asks for less
// height than such a window leaves under its title bar and the desktop's panel.
TEST_F(PosWindowTest, EntryPagesFitSmallScreensWithALongCart) {
    constexpr int kHeightBudget = 600;
    for (const bool barcode : {false, true})
        for (const QString route : {"/localSalesInvoiceAdd", "/localPurchasesInvoiceAdd"})
            for (const QSize size : {QSize(1366, 768), QSize(1280, 720)}) {
                SCOPED_TRACE((route + (barcode ? " barcode " : " grid ") + QString::number(size.width())).toStdString());
                prefs().setBool("use_barcode", barcode);
                openWindow(route, size);
                QWidget* page = app->navigator()->currentPage();
                ASSERT_NE(page, nullptr);
                QWidget* bar = nullptr;
                if (auto* pos = this->page<LocalSalesInvoiceAdd>()) {
                    for (int i = 0; i < 25; ++i)
                        pos->cart()->addToCart(itemOf(tea, QStringLiteral("شاي %1").arg(i), "Tea"), QString::number(i), 1, 10);
                    bar = pos->bottomBar();
                } else {
                    auto* cart = Services::find<PurchasesCartController>();
                    for (int i = 0; i < 25; ++i)
                        cart->addToCart(itemOf(tea, QStringLiteral("شاي %1").arg(i), "Tea"), QString::number(i), 1, 10);
                    bar = this->page<LocalPurchasesInvoiceAdd>()->bottomBar();
                }
                RealScreens::settle(10);
                EXPECT_LE(page->minimumSizeHint().height(), kHeightBudget);
                EXPECT_EQ(app->zoomFrame()->verticalScrollBar()->maximum(), 0);
                QPushButton* next = nullptr;
                for (QPushButton* b : bar->findChildren<QPushButton*>())
                    if (b->isVisible() && (b->text() == txt("389") || b->objectName() == "continueButton")) next = b;
                ASSERT_NE(next, nullptr);
                EXPECT_TRUE(app->rect().contains(inWindow(next)));
                EXPECT_TRUE(app->rect().contains(inWindow(bar)));
                app.reset();
                RealScreens::settle();
            }
}

// The purchase cart's line buttons stay in view, without a sideways scroll,
// at the widths of small and large screens, with a long item name.
TEST_F(PosWindowTest, PurchaseCartLineButtonsStayInView) {
    for (const QSize size : {QSize(1280, 720), QSize(1600, 900)}) {
        SCOPED_TRACE(size.width());
        openWindow("/localPurchasesInvoiceAdd", size);
        auto* cart = Services::find<PurchasesCartController>();
        cart->addToCart(itemOf(tea, QStringLiteral("شاي أخضر ممتاز بالنعناع المغربي الفاخر في علب كبيرة"), "Tea"), QStringLiteral("علبة"),
                        12, 10.5);
        RealScreens::settle(10);
        auto* table = page<LocalPurchasesInvoiceAdd>()->summary()->findChild<CustomDataTable*>("purchaseCartLines");
        ASSERT_NE(table, nullptr);
        EXPECT_FALSE(table->horizontalScrollBar()->isVisible());
        const QModelIndex actions = table->model()->index(0, table->model()->columnCount() - 1);
        for (int a = 0; a < 2; ++a) {
            const QRect r = table->actionRect(actions, a);
            ASSERT_TRUE(r.isValid());
            EXPECT_TRUE(table->viewport()->rect().contains(r)) << "action " << a;
            EXPECT_TRUE(app->rect().contains(inWindow(table->viewport()).topLeft() + r.center()));
        }
        app.reset();
        RealScreens::settle();
    }
}
