#include "po_form_fixture.h"

#include "core/services/session_manager.h"
#include "support/real_window.h"

#include <QAbstractItemView>
#include <QImage>
#include <QPointer>
#include <QTest>

namespace {

// The forms in the program's own window: the zoom frame with its scene,
// where the page's editors and lists are proxied as a user meets them.
class ControlsThroughTheWindow : public PoFormTest, protected PoFormInput {
protected:
    void SetUp() override {
        PoFormTest::SetUp();
        if (HasFatalFailure()) return;
        screens.reset();
        setLanguage("en");
        Services::put<SessionManager>(new SessionManager);
        window = std::make_unique<RealWindow>(QSize(1366, 768), appRoutes());
        window->nav()->offAllNamed("/local-purchase-orders_view");
        RealWindow::settle();
    }
    void TearDown() override {
        window.reset();
        PoFormTest::TearDown();
    }
    PurchaseOrderFormPage* openForm(const char* route, const QVariant& args = {}) {
        window->nav()->to(route, args);
        RealWindow::settle();
        auto* p = qobject_cast<PurchaseOrderFormPage*>(window->nav()->currentPage());
        if (p) WindowInput::ready(p);
        return p;
    }
    PurchaseOrderFormPage* openAdd() { return openForm("/local-purchase-orders_add"); }
    static int lightness(const QImage& image, QPoint at) { return image.pixelColor(at).lightness(); }

    std::unique_ptr<RealWindow> window;
};

}  // namespace

// The item picker is a card over the dimmed page inside the window (not a
// bare layer with the page showing through and its title over the top
// bar), and every ticked item becomes a line with its own values.
TEST_F(ControlsThroughTheWindow, ThePickerIsACardOverTheDimmedPageAndAddsEveryTickedItem) {
    PurchaseOrderFormPage* p = openAdd();
    ASSERT_NE(p, nullptr);
    PurchaseOrderFormController* c = p->formController();
    QWidget* shown = window->app();
    // A point of the page beside where the card will lie.
    const QPoint beside(40, shown->height() / 2);
    const int before = lightness(shown->grab().toImage(), beside);

    WindowInput::click(p->addItemButton());
    RealScreens::settle();
    ItemPickerDialog* d = p->picker();
    ASSERT_NE(d, nullptr);
    ASSERT_TRUE(d->isVisible());
    ASSERT_EQ(d->window(), shown) << "a layer of the window";
    const QRect card(d->panel()->mapTo(shown, QPoint(0, 0)), d->panel()->size());
    EXPECT_TRUE(shown->rect().contains(card)) << "the card lies inside the window";
    EXPECT_LT(card.width(), shown->width() / 2) << "a card, not a layer over the whole window";
    EXPECT_GT(card.top(), 0);
    EXPECT_FALSE(card.contains(beside));
    const int dimmed = lightness(shown->grab().toImage(), beside);
    EXPECT_LT(dimmed, before * 8 / 10) << "the page beside the card is dimmed: " << before << " -> " << dimmed;

    // Rice: 2 at 50; salt: 3 at 7; back to rice, which keeps its values.
    tapRow(d, "أرز");
    retype(d->quantityField(), "2");
    retype(d->priceField(), "50");
    tapRow(d, "ملح");
    retype(d->quantityField(), "3");
    retype(d->priceField(), "7");
    EXPECT_EQ(d->ticked().size(), 2);
    window->shot(QStringLiteral("po_item_picker"));
    tapRow(d, "أرز");
    EXPECT_EQ(d->quantityField()->text(), "2");
    EXPECT_EQ(d->priceField()->text(), "50");
    WindowInput::click(d->addButton());
    RealScreens::settle();
    ASSERT_EQ(c->items.size(), 2) << "every ticked item is added";
    EXPECT_EQ(c->items[0].productName.value_or(""), "أرز");
    EXPECT_EQ(c->items[0].totalPrice, 100);
    EXPECT_EQ(c->items[1].productName.value_or(""), "ملح");
    EXPECT_EQ(c->items[1].totalPrice, 21);
    EXPECT_TRUE(p->picker() == nullptr || !p->picker()->isVisible());

    // A tap on the item shown unticks it: only salt is added then.
    WindowInput::click(p->addItemButton());
    RealScreens::settle();
    d = p->picker();
    ASSERT_NE(d, nullptr);
    tapRow(d, "ملح");
    tapRow(d, "أرز");
    tapRow(d, "أرز");
    EXPECT_EQ(d->ticked().size(), 1);
    retype(d->priceField(), "7");
    WindowInput::click(d->addButton());
    RealScreens::settle();
    ASSERT_EQ(c->items.size(), 3);
    EXPECT_EQ(c->items[2].productName.value_or(""), "ملح");
}

// An existing line's unit list opens by a click on its arrow and by F4 or
// Alt+Down, and a unit chosen there becomes the line's unit.
TEST_F(ControlsThroughTheWindow, AnExistingLinesUnitListOpensByMouseAndByKeys) {
    setLanguage("en");
    addOrder("draft", {orderLine(rice, "أرز", 2, 50, "كيس")});
    const PurchaseOrderModel order = orders.getRecords().first();
    PurchaseOrderFormPage* p = openForm("/local-purchase-orders_edit", QVariantMap{{"order", QVariant::fromValue(order)}});
    ASSERT_NE(p, nullptr);
    PurchaseOrderFormController* c = p->formController();
    ASSERT_TRUE(waitFor([&] { return !c->items.isEmpty() && c->items[0].availableUnits.size() >= 2; }));
    RealScreens::settle();
    ASSERT_EQ(cell(p, 0, PurchaseOrderLinesModel::Unit), "كيس");

    struct Opening {
        const char* how;
        std::function<void(QComboBox*)> open;
    };
    const QList<Opening> openings{
        {"F4", [](QComboBox* box) { WindowInput::key(box, Qt::Key_F4); }},
        {"Alt+Down", [](QComboBox* box) { WindowInput::key(box, Qt::Key_Down, Qt::AltModifier); }},
        {"a click on the arrow",
         [](QComboBox* box) { WindowInput::click(box, QPoint(box->isRightToLeft() ? 8 : box->width() - 8, box->height() / 2)); }},
    };
    for (const Opening& o : openings) {
        SCOPED_TRACE(o.how);
        QPointer<QComboBox> box = editCell<QComboBox>(p, 0, PurchaseOrderLinesModel::Unit);
        ASSERT_NE(box, nullptr) << "the unit cell opens its list editor";
        ASSERT_EQ(box->objectName(), "poCardUnitBox");
        o.open(box);
        RealScreens::settle();
        ASSERT_TRUE(box) << "the editor stays";
        ASSERT_TRUE(box->view() && box->view()->isVisible()) << "the list opened";
        // Walk to the other unit and take it.
        const QString now = c->items[0].unit.value_or("");
        const int target = box->findData(now == "كيس" ? QStringLiteral("كرتون") : QStringLiteral("كيس"));
        ASSERT_GE(target, 0);
        const QString expected = box->itemData(target).toString();
        const int from = box->view()->currentIndex().row();
        for (int i = from; i < target; ++i) WindowInput::key(box, Qt::Key_Down);
        for (int i = from; i > target; --i) WindowInput::key(box, Qt::Key_Up);
        WindowInput::key(box, Qt::Key_Return);
        RealScreens::settle();
        EXPECT_EQ(c->items[0].unit.value_or(""), expected);
        // Another cell's editor takes the place of this one for the next round.
        ASSERT_NE(editCell<QLineEdit>(p, 0, PurchaseOrderLinesModel::Quantity), nullptr);
        ASSERT_FALSE(box && box->isVisible());
    }
}
