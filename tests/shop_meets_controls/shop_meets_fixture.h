#pragma once

#include "pos_window/pos_window_fixture.h"

#include "data/data_source/local/local_quote_invoice_data/local_quote_invoice_data.h"
#include "screen/local_screen/sales/local_sales_invoice_add.h"
#include "support/window_input.h"
#include "widget/sales/cart_dialogs/cart_line_dialog.h"
#include "widget/general/dropdown_field.h"
#include "widget/general/widget_dialog_presenter.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QPushButton>

#include <QDialog>
#include <QList>
#include <QVariantList>
#include <QVariantMap>
#include <QTest>

// The program's window over the store of the point-of-sale window tests
// ("Rice" added, a cash box and a bank), on any route table, with the real
// dialog presenter: what a shop meets, clicked and typed through the window.
class WhatTheShopMeets : public PosWindowTest {
protected:
    // Opens the window on route over the given routes.
    MyApp* openOn(const QList<AppRoute>& routes, const QString& route) { return openWindowOn(routes, route); }
    void keyIntoWindow(Qt::Key key, const QString& text = {}, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QTest::sendKeyEvent(QTest::KeyAction::Press, app->windowHandle(), key, text, mods);
        QTest::sendKeyEvent(QTest::KeyAction::Release, app->windowHandle(), key, text, mods);
        RealScreens::settle();
    }
    // The presenter's message card on screen, if any.
    QDialog* messageCard() const {
        auto* p = qobject_cast<WidgetDialogPresenter*>(DialogPresenter::get());
        return p ? p->current() : nullptr;
    }
    // Picks the drop-down's entry whose text holds `text`, through its list.
    static bool choose(DropdownField* f, const QString& text) {
        const bool chosen = f && WindowInput::chooseText(f->comboBox(), text);
        RealScreens::settle();
        return chosen;
    }
    // A quotation of two bags of the item at 12, saved as its form saves it.
    static qint64 quoteOf(qint64 item, const QString& name) {
        const QVariantList lines{QVariantMap{{"product_id", QString::number(item)}, {"product_name", name},
                                             {"quantity", 2}, {"unit_price", 12}, {"total_price", 24},
                                             {"unit", "bag"}, {"addons", QVariantList()}, {"addons_price", 0}}};
        const QVariantMap r = LocalQuoteInvoiceData().createQuoteInvoice({}, QStringLiteral("Walk-in"), {}, lines,
                                                                         24, 0, 0, 0, 0, 24);
        return r.value("quote_id").toLongLong();
    }
    // The till with two of its first item in the cart, through its keypad;
    // null when the line dialog did not open.
    LocalSalesInvoiceAdd* tillWithTwo() {
        CartLineDialog* line = tillLineDialog();
        if (!line) return nullptr;
        clickOnWindow(line->findChild<QPushButton*>(QStringLiteral("cartDialogKey_2")));
        clickOnWindow(line->findChild<QPushButton*>(QStringLiteral("cartDialogSubmit")));
        RealScreens::settle();
        return page<LocalSalesInvoiceAdd>();
    }
    template <class D> D* shownDialogNamed(const QString& name) const {
        for (QDialog* d : openDialogs())
            if (d->objectName() == name) return qobject_cast<D*>(d);
        return nullptr;
    }
};
