/*
 * Inserts three suppliers, opens the purchase entry at two window sizes and clicks the summary's
 * supplier field to bring up the picker. What a row shows is judged from a picture of the list, by
 * counting pixels close to the expected colours. A click on one row then has to close the picker
 * and put the name in the summary. The suppliers are inserted once and serve both sizes, while the
 * window is built anew for each.
 */
#include "pos_window_fixture.h"

#include "support/purchase_carts.h"
#include "screen/local_screen/purchases/local_purchases_invoice_add.h"
#include "widget/general/kit_palette.h"
#include "widget/purchases/custom_purchases_invoice_cart_summary.h"
#include "widget/purchases/custom_purchases_supplier_dialog.h"

#include <QImage>
#include <QLineEdit>
#include <QListView>

namespace {

// Pixels of a row's picture near a colour; the text painted in it.
int pixelsNear(const QImage& img, const QRect& area, QColor c) {
    // The distance is the sum of the three channel differences, so the blended edges of letters
    // count as well: 19 off in each channel gives 57 and counts, 20 gives 60 and doesn't. QRect's
    // bottom() and right() are inside the rectangle, hence the <= in the loops. An empty area
    // gives 0. The area has to lie within the image.
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor p = img.pixelColor(x, y);
            if (qAbs(p.red() - c.red()) + qAbs(p.green() - c.green()) + qAbs(p.blue() - c.blue()) < 60) ++n;
        }
    return n;
}

}  // namespace

// The picker opened from the cart summary's supplier field, at both window
// sizes: every row shows its name and its balance in the balance's colour,
// over the window dimmed like every dialog (the page still shows through).
TEST_F(PosWindowTest, SupplierPickerShowsNamesAndBalancesOverTheDimmedWindow) {
    struct Supplier {
        const char* name;
        double balance;
        QColor colour;
    };
    // One balance of each sign, as the sign decides the colour: above zero red, below zero green,
    // zero gold.
    const QList<Supplier> suppliers{{"مورد الأرز", 150.5, KitPalette::red},
                                    {"Tea House", -20, KitPalette::green},
                                    {"Zero Co", 0, KitPalette::gold}};
    for (const Supplier& s : suppliers)
        // The balance shown is derived: here the opening balance alone.
        run("INSERT INTO supplier (name, address, phone, tax_number, email, balance, opening_balance) "
            "VALUES (?, '', '', '', '', 0, ?)",
            {QString::fromUtf8(s.name), s.balance});
    for (QSize size : {QSize(1366, 768), QSize(1280, 720)}) {
        SCOPED_TRACE(size.width());
        openWindow("/localPurchasesInvoiceAdd", size);
        auto* entry = page<LocalPurchasesInvoiceAdd>();
        ASSERT_NE(entry, nullptr);
        clickInWindow(entry->summary()->supplierField());
        RealScreens::settle();
        const auto shown = shownDialogs<CustomPurchasesSupplierDialog>();
        ASSERT_EQ(shown.size(), 1);
        CustomPurchasesSupplierDialog* dialog = shown.first();
        EXPECT_EQ(dialog->parentWidget(), app.get()) << "a layer of the window, not of the zoomed page";
        // geometry() is relative to the parent, so equality with the window's rect means the
        // dialog covers it from corner to corner.
        EXPECT_EQ(dialog->geometry(), app->rect());
        auto* list = dialog->findChild<QListView*>("purchaseSupplierList");
        ASSERT_NE(list, nullptr);
        // Grabbed from the viewport, so visualRect() can be used on the picture without mapping.
        const QImage picture = list->viewport()->grab().toImage();
        for (const Supplier& s : suppliers) {
            SCOPED_TRACE(s.name);
            // match() stops at the first hit by default and compares the start of the text, so a
            // size of 1 means found, not unique.
            const QModelIndexList at = list->model()->match(list->model()->index(0, 0), Qt::DisplayRole, QString::fromUtf8(s.name));
            ASSERT_EQ(at.size(), 1);
            const QRect row = list->visualRect(at.first());
            EXPECT_LE(row.width(), list->viewport()->width()) << "no sideways scrolling";
            // Leaves out 40 pixels at each end of the row, so that only its middle is counted, and
            // clips to the viewport to stay inside the picture.
            const QRect text = row.adjusted(40, 4, -40, -4).intersected(list->viewport()->rect());
            // The upper half is searched for the name and the lower half for the balance, so
            // neither text can pass for the other.
            EXPECT_GT(pixelsNear(picture, text.adjusted(0, 0, 0, -text.height() / 2), KitPalette::darkNavy), 20) << "the name";
            EXPECT_GT(pixelsNear(picture, text.adjusted(0, text.height() / 2, 0, 0), s.colour), 10) << "the balance";
        }
        if (!qEnvironmentVariableIsEmpty("NAVO_SHOTS"))
            app->grab().save(QString("/tmp/kit_shots/supplier_picker_%1.png").arg(size.width()));

        // Choosing a row fills the cart's supplier.
        const QModelIndexList tea = list->model()->match(list->model()->index(0, 0), Qt::DisplayRole, "Tea House");
        ASSERT_EQ(tea.size(), 1);
        // The click goes to the native window, so the row's centre is mapped from the viewport to
        // window coordinates first.
        QTest::mouseClick(app->windowHandle(), Qt::LeftButton, {},
                          list->viewport()->mapTo(app.get(), list->visualRect(tea.first()).center()));
        RealScreens::settle();
        EXPECT_TRUE(shownDialogs<CustomPurchasesSupplierDialog>().isEmpty());
        EXPECT_EQ(entry->summary()->supplierField()->text(), "Tea House");
        app.reset();
        RealScreens::settle();
    }
}
