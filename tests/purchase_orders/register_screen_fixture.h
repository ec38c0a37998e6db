/*
 * Opens a purchase-order register in a real window and works it with mouse clicks. Set-up stores
 * the admin user type and builds the screens from the application's routes; a test then opens a
 * route and passes the page it gets back to the helpers. Cards are rows of a list view, not
 * widgets, so a helper finds the order's row by id, works out where the delegate places the button
 * and clicks that point of the viewport. A fatal assertion in a click helper ends only that
 * helper, so the test itself runs on.
 */
#pragma once

#include "purchase_orders_fixture.h"

#include "app/app_navigator.h"
#include "controller/purchase_orders/purchase_orders_view_controller.h"
#include "routes/app_routes.h"
#include "support/real_screens.h"
#include "support/window_input.h"
#include "widget/purchase_orders/purchase_order_card_delegate.h"
#include "widget/purchase_orders/purchase_order_cards_model.h"
#include "widget/purchase_orders/purchase_order_payment_dialog.h"
#include "widget/purchase_orders/purchase_orders_register_page.h"

#include <QApplication>
#include <QComboBox>
#include <QListView>
#include <QPushButton>
#include <QStyleOptionViewItem>

// A purchase-order register as the program opens it, driven through the window.
class RegisterScreenTest : public PurchaseOrdersTest {
protected:
    void SetUp() override {
        PurchaseOrdersTest::SetUp();
        if (HasFatalFailure()) return;
        // Stored before the screens are built, so whatever reads the user type during that sees
        // admin.
        prefs().setString("userType", "admin");
        screens = std::make_unique<RealScreens>(appRoutes());
    }
    // The screens go first, so no page outlives what the base fixture takes down.
    void TearDown() override {
        screens.reset();
        PurchaseOrdersTest::TearDown();
    }

    // Null when the route shows another kind of page or its load does not finish in time, so
    // callers check the result.
    PurchaseOrdersRegisterPage* open(const char* route) {
        screens->nav()->offAllNamed(route);
        RealScreens::settle();
        auto* p = qobject_cast<PurchaseOrdersRegisterPage*>(screens->nav()->currentPage());
        if (!p) return nullptr;
        WindowInput::ready(p);
        // Both states are excluded: none alone would let the wait end before loading has begun. A
        // load that ends in an error also ends the wait.
        if (!waitFor([p] { return p->registerController()->statusRequest != StatusRequest::loading &&
                                  p->registerController()->statusRequest != StatusRequest::none; }))
            return nullptr;
        return p;
    }
    static void click(QWidget* w) {
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(w->isVisible());
        WindowInput::click(w);
        RealScreens::settle();
    }
    static int rowOf(PurchaseOrdersRegisterPage* p, qint64 id) {
        QAbstractItemModel* m = p->cardsView()->model();
        for (int r = 0; r < m->rowCount(); ++r)
            if (m->index(r, 0).data(PurchaseOrderCardsModel::IdRole).toLongLong() == id) return r;
        return -1;
    }
    static QStringList actionsOf(PurchaseOrdersRegisterPage* p, qint64 id) {
        const int r = rowOf(p, id);
        // A marker instead of an empty list, so a missing card can't pass for a card without
        // actions.
        if (r < 0) return {"<no card>"};
        return p->cardsView()->model()->index(r, 0).data(PurchaseOrderCardsModel::ActionsRole).toStringList();
    }
    static QStyleOptionViewItem optionOf(QListView* view, const QModelIndex& index) {
        QStyleOptionViewItem o;
        o.initFrom(view->viewport());
        o.font = view->font();
        o.rect = view->visualRect(index);
        o.direction = view->layoutDirection();
        return o;
    }
    // Clicks an action button of the order's card ("" for the card's body).
    static void clickCard(PurchaseOrdersRegisterPage* p, qint64 id, const QString& action) {
        QListView* view = p->cardsView();
        const int r = rowOf(p, id);
        ASSERT_GE(r, 0) << "no card for " << id;
        const QModelIndex index = view->model()->index(r, 0);
        // visualRect depends on the scroll position, so the card is brought into view before its
        // rectangle is taken.
        view->scrollTo(index);
        RealScreens::settle();
        const QStyleOptionViewItem o = optionOf(view, index);
        QPoint at;
        if (action.isEmpty()) {
            // 30 pixels below the card's top edge: a card starting at y 100 is clicked at y 130.
            at = QPoint(o.rect.center().x(), o.rect.top() + 30);
        } else {
            const QRect rect = PurchaseOrderCardDelegate::actionRect(o, index, action);
            ASSERT_FALSE(rect.isEmpty()) << action.toStdString();
            at = rect.center();
        }
        WindowInput::click(view->viewport(), at);
        RealScreens::settle();
    }
    template <class W> static W* shown(const char* name) {
        for (QWidget* w : QApplication::allWidgets())
            if (auto* d = qobject_cast<W*>(w); d && d->isVisible() && d->objectName() == QLatin1String(name)) return d;
        return nullptr;
    }
    static QString chipText(PurchaseOrdersRegisterPage* p, const QString& status) {
        QPushButton* c = p->chip(status);
        // Only the text before the first line break: "A\n3" gives "A".
        return c ? c->text().section('\n', 0, 0) : QStringLiteral("<none>");
    }

    std::unique_ptr<RealScreens> screens;
};
