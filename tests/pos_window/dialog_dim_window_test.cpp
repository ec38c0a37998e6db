#include "pos_window_fixture.h"
#include "support/window_input.h"

#include "screen/local_screen/sales/local_sales_invoice_add.h"
#include "widget/sales/cart_dialogs/cart_line_dialog.h"
#include "widget/sales/pos/invoice_items_layout.h"
#include "widget/sales/pos/pos_items_grid.h"

#include <QScreen>

namespace {

// What the window shows on the screen, as the window system would read it.
QImage shownByWindow(QWidget* window) {
    RealScreens::settle();
    return window->screen()->grabWindow(window->winId()).toImage().convertToFormat(QImage::Format_RGB32);
}

bool dimmedFrom(QRgb under, QRgb shown) {
    // A veil of black at 40%: each channel keeps 60% of the page's.
    const auto near = [](int page, int seen) { return qAbs(page * 153 / 255 - seen) <= 3; };
    return near(qRed(under), qRed(shown)) && near(qGreen(under), qGreen(shown)) && near(qBlue(under), qBlue(shown));
}

}  // namespace

// The till's add dialog is a layer of the zoomed window: around its card the
// page still shows, darkened, never the window's bare background.
TEST_F(PosWindowTest, TheAddDialogShowsThePageDimmedBeneath) {
    openWindow("/localSalesInvoiceAdd");
    auto* pos = page<LocalSalesInvoiceAdd>();
    ASSERT_NE(pos, nullptr);
    ASSERT_NE(app->zoomFrame(), nullptr);
    const QImage before = shownByWindow(app.get());
    ASSERT_EQ(before.size(), app->size());

    PosItemsGrid* grid = pos->items()->grid();
    clickInWindow(grid->viewport(), grid->visualRect(grid->model()->index(0, 0)).center());
    RealScreens::settle();
    const QList<CartLineDialog*> shown = shownDialogs<CartLineDialog>();
    ASSERT_EQ(shown.size(), 1);
    const QRect card(shown.first()->panel()->mapTo(app.get(), QPoint(0, 0)), shown.first()->panel()->size());
    const QImage after = shownByWindow(app.get());

    const QColor bare = app->palette().color(QPalette::Window);
    // The top bar at both ends and in the middle, above the card.
    const QList<QPoint> spots = {{6, 6}, {app->width() / 2, 6}, {app->width() - 7, 6}};
    for (const QPoint& p : spots) {
        ASSERT_FALSE(card.contains(p)) << p.x() << "," << p.y();
        const QRgb under = before.pixel(p), seen = after.pixel(p);
        EXPECT_NE(QColor(under).rgb(), bare.rgb()) << "the page shows at " << p.x() << "," << p.y();
        EXPECT_TRUE(dimmedFrom(under, seen)) << "at " << p.x() << "," << p.y() << ": page " << QColor(under).name().toStdString()
                                            << ", shown " << QColor(seen).name().toStdString();
    }

    // The layer takes the keyboard from the page beneath: Escape on the
    // window closes it.
    WindowInput::key(app.get(), Qt::Key_Escape);
    RealScreens::settle();
    EXPECT_TRUE(shownDialogs<CartLineDialog>().isEmpty());
}
