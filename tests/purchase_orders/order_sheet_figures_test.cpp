// The purchase order's sheet, opened from its card in the register, shows a
// whole quantity and a whole rate as such ("100", "15%"), a fraction as it
// is ("7.5%").
#include "purchase_orders_fixture.h"

#include "app/app_navigator.h"
#include "controller/purchase_orders/purchase_orders_view_controller.h"
#include "support/app_window.h"
#include "support/painted_text.h"
#include "support/pdf_text.h"
#include "support/recording_print_output.h"
#include "core/functions/money.h"
#include "support/real_screens.h"
#include "support/window_input.h"
#include "widget/purchase_orders/purchase_order_card_delegate.h"
#include "widget/purchase_orders/purchase_order_cards_model.h"
#include "widget/purchase_orders/purchase_order_print_page.h"
#include "widget/purchase_orders/purchase_order_sheet.h"
#include "widget/purchase_orders/purchase_orders_register_page.h"

#include <QLabel>
#include <QListView>
#include <QPushButton>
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
    // The register in the program's window, then the print page of its one
    // order (id) opened by the card's print action; null when it did not open.
    PurchaseOrderPrintPage* printFromTheCard(qint64 id) {
        window = std::make_unique<AppWindow>();
        window->open("/local-purchase-orders_view");
        auto* list = window->page<PurchaseOrdersRegisterPage>();
        if (!list || !waitFor([list] { return list->registerController()->statusRequest == StatusRequest::success; }))
            return nullptr;
        QListView* cards = list->cardsView();
        if (!waitFor([&] { return cards->model() && cards->model()->rowCount() == 1; })) return nullptr;
        const QModelIndex card = cards->model()->index(0, 0);
        EXPECT_EQ(card.data(PurchaseOrderCardsModel::IdRole).toLongLong(), id);
        QStyleOptionViewItem o;
        o.initFrom(cards->viewport());
        o.font = cards->font();
        o.rect = cards->visualRect(card);
        o.direction = cards->layoutDirection();
        WindowInput::clickInView(cards, PurchaseOrderCardDelegate::actionRect(o, card, "print").center());
        PurchaseOrderPrintPage* printPage = nullptr;
        if (!waitFor([&] {
                printPage = window->page<PurchaseOrderPrintPage>();
                return printPage && printPage->sheet() && printPage->sheet()->isVisible();
            }))
            return nullptr;
        RealScreens::settle();
        return printPage;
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
    PurchaseOrderPrintPage* printPage = printFromTheCard(id);
    ASSERT_NE(printPage, nullptr);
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

// An order whose prices include its 15 % tax, opened from its card in the
// English interface: the sheet on screen shows the paper's lines, net of the
// tax and sharing out its subtotal (86.95 + 8.70 would overshoot 95.64), each
// item and unit by its English name though the order stored the Arabic ones;
// the shared paper prints the same lines.
TEST_F(LastControls, ThePreviewIsThePaperWithNetLinesInTheInterfacesLanguage) {
    prefs().setString("userType", "admin");
    prefs().setString("lang", "en");
    setLanguage("en");
    auto* recorder = static_cast<RecordingPrintOutput*>(Services::put<PrintOutput>(new RecordingPrintOutput, true));
    const qint64 id = addOrder("draft", {orderLine(rice, "أرز", 3, 33.33), orderLine(salt, "ملح", 1, 10, "")},
                               {{"tax_percent", 15}, {"total_amount", 95.64}, {"tax_amount", 14.35}, {"final_amount", 109.99}});
    PurchaseOrderPrintPage* printPage = printFromTheCard(id);
    ASSERT_NE(printPage, nullptr);
    QAbstractItemModel* m = printPage->sheet()->itemsTable()->model();
    ASSERT_EQ(m->rowCount(), 2);
    using C = PurchaseOrderSheetItemsModel;
    const auto at = [m](int row, int column) { return m->index(row, column).data().toString(); };
    EXPECT_EQ(at(0, C::Item), "Rice");
    EXPECT_EQ(at(0, C::Unit), "bag");
    EXPECT_EQ(at(1, C::Item), "Salt");
    double lines = 0;
    QStringList totals;
    for (int row = 0; row < 2; ++row) {
        lines += at(row, C::Total).toDouble();
        totals << at(row, C::Total);
    }
    EXPECT_EQ(Money::text(lines), "95.64") << totals.join(' ').toStdString();
    EXPECT_EQ(at(1, C::Total), "8.70");

    WindowInput::click(printPage->shareButton());
    ASSERT_TRUE(waitFor([&] { return recorder->shares.size() == 1; }, 8000));
    const QString paper = PdfText::text(recorder->shares.first().pdf);
    for (int row = 0; row < 2; ++row) {
        const QString line = PdfText::lineWith(paper, at(row, C::Item));
        EXPECT_TRUE(line.contains(at(row, C::Total))) << line.toStdString() << "\n" << paper.toStdString();
        EXPECT_TRUE(line.contains(at(row, C::Price))) << line.toStdString();
    }
    EXPECT_TRUE(PdfText::lineWith(paper, "Rice").contains("bag")) << paper.toStdString();
    for (const char* arabic : {"أرز", "ملح", "كيس"})
        EXPECT_FALSE(paper.contains(QString::fromUtf8(arabic))) << arabic << "\n" << paper.toStdString();
}

}  // namespace
