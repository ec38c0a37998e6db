// The purchase order's sheet, opened from its card in the register, shows a
// whole quantity and a whole rate as such ("100", "15%"), a fraction as it
// is ("7.5%").
#include "purchase_orders_fixture.h"

#include "app/app_navigator.h"
#include "controller/purchase_orders/purchase_orders_view_controller.h"
#include "support/app_window.h"
#include "support/painted_text.h"
#include "support/real_screens.h"
#include "support/window_input.h"
#include "widget/purchase_orders/purchase_order_card_delegate.h"
#include "widget/purchase_orders/purchase_order_cards_model.h"
#include "widget/purchase_orders/purchase_order_print_page.h"
#include "widget/purchase_orders/purchase_order_sheet.h"
#include "widget/purchase_orders/purchase_orders_register_page.h"

#include <QLabel>
#include <QListView>
#include <QStyleOptionViewItem>
#include <QTableView>

#include <memory>

namespace {

class LastControls : public PurchaseOrdersTest {
protected:
    void TearDown() override {
        window.reset();
        PurchaseOrdersTest::TearDown();
    }
    std::unique_ptr<AppWindow> window;
};

TEST_F(LastControls, TheOrderSheetShowsQuantitiesAndRatesAsTheirKind) {
    prefs().setString("userType", "admin");
    // The interface the user chose, as the program reads it when it starts.
    prefs().setString("lang", "en");
    setLanguage("en");
    // 220 less 7.5% is 203.50; 15% of it 30.53.
    const qint64 id = addOrder("draft", {orderLine(rice, "أرز", 100, 2), orderLine(salt, "ملح", 5, 4)},
                               {{"discount_percent", 7.5}, {"discount_amount", 16.5}, {"tax_percent", 15},
                                {"tax_amount", 30.53}, {"final_amount", 234.03}});
    window = std::make_unique<AppWindow>();
    window->open("/local-purchase-orders_view");
    auto* list = window->page<PurchaseOrdersRegisterPage>();
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(waitFor([list] { return list->registerController()->statusRequest == StatusRequest::success; }));
    QListView* cards = list->cardsView();
    ASSERT_TRUE(waitFor([&] { return cards->model() && cards->model()->rowCount() == 1; }));
    ASSERT_EQ(cards->model()->rowCount(), 1);
    const QModelIndex card = cards->model()->index(0, 0);
    ASSERT_EQ(card.data(PurchaseOrderCardsModel::IdRole).toLongLong(), id);
    QStyleOptionViewItem o;
    o.initFrom(cards->viewport());
    o.font = cards->font();
    o.rect = cards->visualRect(card);
    o.direction = cards->layoutDirection();
    WindowInput::clickInView(cards, PurchaseOrderCardDelegate::actionRect(o, card, "print").center());

    PurchaseOrderPrintPage* printPage = nullptr;
    ASSERT_TRUE(waitFor([&] {
        printPage = window->page<PurchaseOrderPrintPage>();
        return printPage && printPage->sheet() && printPage->sheet()->isVisible();
    }));
    RealScreens::settle();
    PurchaseOrderSheet* sheet = printPage->sheet();

    const QStringList cells = PaintedText::of(sheet->itemsTable()->viewport());
    for (const char* quantity : {"100", "5"})
        EXPECT_TRUE(cells.contains(QString::fromLatin1(quantity))) << quantity << ": " << cells.join('|').toStdString();
    struct Rate {
        QWidget* row;
        const char* shown;
    };
    for (const Rate r : {Rate{sheet->discountRow(), "(7.5%)"}, Rate{sheet->taxRow(), "(15%)"}}) {
        SCOPED_TRACE(r.shown);
        ASSERT_NE(r.row, nullptr);
        EXPECT_TRUE(r.row->isVisible());
        QStringList texts;
        for (QLabel* l : r.row->findChildren<QLabel*>()) texts.append(l->text());
        EXPECT_TRUE(texts.join('|').contains(QString::fromLatin1(r.shown))) << texts.join('|').toStdString();
    }
}

}  // namespace
