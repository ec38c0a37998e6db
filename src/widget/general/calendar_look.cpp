/*
 * Builds the parts of a date picker in the order a caller needs them. openCalendarPopup makes the
 * dialog and its styled calendar and hands back pointers to them; the caller may add its own rows
 * to the layout, and addCalendarButtons then appends the answers and wires them to the dialog's
 * accept and reject.
 */
#include "widget/general/calendar_look.h"

#include "core/localization/my_translation.h"
#include "widget/general/dialog_host.h"
#include "widget/general/kit_palette.h"

#include <QCalendarWidget>
#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>
#include <QLocale>

void setUpCalendar(QCalendarWidget* calendar) {
    const QLocale locale(MyTranslation::currentLanguage());
    calendar->setLocale(locale);
    calendar->setFirstDayOfWeek(locale.firstDayOfWeek());
    calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    calendar->setGridVisible(false);
    // One arg call fills all three places: %1 navy for the header and the selected day, %2 grey
    // for disabled days, %3 a faint white under the pointer.
    calendar->setStyleSheet(
        QStringLiteral("QCalendarWidget QWidget#qt_calendar_navigationbar { background: %1; }"
                       "QCalendarWidget QToolButton { color: white; background: transparent; font-weight: bold; "
                       "  padding: 4px 8px; border-radius: 6px; }"
                       "QCalendarWidget QToolButton:hover { background: %3; }"
                       "QCalendarWidget QAbstractItemView { selection-background-color: %1; selection-color: white; "
                       "  outline: none; }"
                       "QCalendarWidget QAbstractItemView:disabled { color: %2; }")
            .arg(KitPalette::navy.name(), KitPalette::grey.name(), KitPalette::css(KitPalette::withAlpha(KitPalette::white, 30))));
}

// The owner must not be null, as its direction is read here. The returned pointers belong to the
// dialog and die with it after it closes, so the caller must not keep them beyond that.
CalendarPopup openCalendarPopup(QWidget* owner, const QString& dialogName, const QString& calendarName) {
    auto* dlg = new QDialog(dialogHost(owner));
    dlg->setObjectName(dialogName);
    dlg->setAttribute(Qt::WA_DeleteOnClose);
    dlg->setModal(true);
    dlg->setLayoutDirection(owner->layoutDirection());
    auto* v = new QVBoxLayout(dlg);
    auto* cal = new QCalendarWidget(dlg);
    cal->setObjectName(calendarName);
    setUpCalendar(cal);
    v->addWidget(cal);
    // A layer of the window like every dialog: the frame shows it as a card
    // over the dimmed window.
    embedInWindow(dlg, owner);
    return {dlg, v, cal};
}

namespace {

QString calendarButtonStyle(bool filled) {
    if (filled)
        return QStringLiteral("QPushButton { background: %1; color: white; border: none; border-radius: 8px; "
                              "padding: 8px 18px; font-weight: bold; }")
            .arg(KitPalette::navy.name());
    return QStringLiteral("QPushButton { background: transparent; color: %1; border: 1px solid %1; border-radius: 8px; "
                          "padding: 8px 18px; }")
        .arg(KitPalette::navy.name());
}

}  // namespace

// Call it after the other rows are in, since it adds to the end of the layout. The stretch pushes
// both buttons to the trailing edge, with Cancel first in reading order.
void addCalendarButtons(const CalendarPopup& popup, const QString& cancelName, const QString& okName) {
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    auto* cancel = new QPushButton(translateDatabase(QStringLiteral("إلغاء"), QStringLiteral("Cancel")), popup.dialog);
    cancel->setObjectName(cancelName);
    cancel->setStyleSheet(calendarButtonStyle(false));
    auto* ok = new QPushButton(translateDatabase(QStringLiteral("حسناً"), QStringLiteral("OK")), popup.dialog);
    ok->setObjectName(okName);
    ok->setStyleSheet(calendarButtonStyle(true));
    // Enter in the dialog presses this button when no other button takes it.
    ok->setDefault(true);
    buttons->addWidget(cancel);
    buttons->addWidget(ok);
    // The row was made without a parent; the popup's layout takes ownership of it here.
    popup.layout->addLayout(buttons);
    QObject::connect(cancel, &QPushButton::clicked, popup.dialog, &QDialog::reject);
    QObject::connect(ok, &QPushButton::clicked, popup.dialog, &QDialog::accept);
    QObject::connect(popup.calendar, &QCalendarWidget::activated, popup.dialog, &QDialog::accept);
}
