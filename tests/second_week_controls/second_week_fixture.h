#pragma once

#include "pos_window/pos_window_fixture.h"

#include "core/services/error_log_service.h"
#include "support/window_input.h"
#include "widget/general/dropdown_field.h"
#include "widget/general/widget_dialog_presenter.h"

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QList>
#include <QTest>

// The program's window over the store of the point-of-sale window tests
// ("Rice" added, a cash box and a bank) with the real dialog presenter: the
// controls a shop meets in its second week, clicked and typed through the
// window.
class SecondWeek : public PosWindowTest {
protected:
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
    // Every label's text of the card on screen, joined.
    QString messageText() const {
        QDialog* d = messageCard();
        if (!d) return {};
        QStringList out;
        for (QLabel* l : d->findChildren<QLabel*>())
            if (!l->text().isEmpty()) out.append(l->text());
        return out.join(QStringLiteral(" | "));
    }
    static bool choose(DropdownField* f, const QString& text) {
        const bool chosen = f && WindowInput::chooseText(f->comboBox(), text);
        RealScreens::settle();
        return chosen;
    }
    // The entries a drop-down offers, as shown.
    static QStringList offered(DropdownField* f) {
        QStringList out;
        if (!f) return out;
        for (int i = 0; i < f->comboBox()->count(); ++i) out.append(f->comboBox()->itemText(i));
        return out;
    }
};
