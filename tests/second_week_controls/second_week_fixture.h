#pragma once

#include "shop_meets_controls/shop_meets_fixture.h"

#include "core/services/error_log_service.h"
#include "support/window_input.h"
#include "widget/general/dropdown_field.h"
#include "widget/general/widget_dialog_presenter.h"

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QList>
#include <QTest>

// The window of what the shop meets, on the controls a shop meets in its
// second week, clicked and typed through the window.
class SecondWeek : public WhatTheShopMeets {
protected:
    // Every label's text of the card on screen, joined.
    QString messageText() const {
        QDialog* d = messageCard();
        if (!d) return {};
        QStringList out;
        for (QLabel* l : d->findChildren<QLabel*>())
            if (!l->text().isEmpty()) out.append(l->text());
        return out.join(QStringLiteral(" | "));
    }
    // The entries a drop-down offers, as shown.
    static QStringList offered(DropdownField* f) {
        QStringList out;
        if (!f) return out;
        for (int i = 0; i < f->comboBox()->count(); ++i) out.append(f->comboBox()->itemText(i));
        return out;
    }
};
