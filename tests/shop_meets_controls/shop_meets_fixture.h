#pragma once

#include "pos_window/pos_window_fixture.h"

#include "support/window_input.h"
#include "widget/general/dropdown_field.h"
#include "widget/general/widget_dialog_presenter.h"

#include <QAbstractItemView>
#include <QComboBox>

#include <QDialog>
#include <QList>
#include <QTest>

// The program's window over the store of the point-of-sale window tests
// ("Rice" added, a cash box and a bank), on any route table, with the real
// dialog presenter: what a shop meets, clicked and typed through the window.
class WhatTheShopMeets : public PosWindowTest {
protected:
    // Opens the window on route over the given routes.
    MyApp* openOn(const QList<AppRoute>& routes, const QString& route) { return openWindowOn(routes, route); }
    void keyIntoWindow(Qt::Key key, const QString& text = {}) {
        QTest::sendKeyEvent(QTest::KeyAction::Press, app->windowHandle(), key, text, Qt::NoModifier);
        QTest::sendKeyEvent(QTest::KeyAction::Release, app->windowHandle(), key, text, Qt::NoModifier);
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
    template <class D> D* shownDialogNamed(const QString& name) const {
        for (QDialog* d : openDialogs())
            if (d->objectName() == name) return qobject_cast<D*>(d);
        return nullptr;
    }
};
