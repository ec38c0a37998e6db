#include "pos_screen_fixture.h"

#include "core/class/navigator.h"
#include "widget/general/main_layout.h"

#include <QPushButton>
#include <QTest>

// The title bar's e-invoicing buttons appear only with "link_zatca" on and
// open their pages; the back action replaces every route by the register.
TEST_F(PosScreenTest, TheFrameLeadsToTheRegisterAndShowsEInvoicingOnlyWhenLinked) {
    setLanguage("en");
    LocalSalesInvoiceAdd* page = openPos();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->frame()->findChild<QPushButton*>("linkedInvoicesButton"), nullptr);
    screens.reset();

    prefs().setBool("link_zatca", true);
    page = openPos();
    ASSERT_NE(page, nullptr);
    auto* linked = page->frame()->findChild<QPushButton*>("linkedInvoicesButton");
    ASSERT_NE(linked, nullptr);
    EXPECT_NE(page->frame()->findChild<QPushButton*>("zatcaLogButton"), nullptr);

    auto* back = page->frame()->titleBar()->findChild<QWidget*>("backButton");
    ASSERT_NE(back, nullptr);
    QTest::mouseClick(back, Qt::LeftButton);
    RealScreens::settle();
    EXPECT_EQ(Navigator::get()->stack(), QStringList{"/localSalesInvoiceView"});
}
