#include "widget/general/day_picker_dialog.h"

#include "core/functions/app_clock.h"

#include "widget/general/calendar_look.h"

#include <QCalendarWidget>
#include <QDialog>

QDialog* openDayPicker(QWidget* owner, const DayPickerNames& names, const QDate& first, const QDate& last,
                       const QDate& selected, const QObject* context, std::function<void(const QDate&)> picked) {
    const CalendarPopup popup = openCalendarPopup(owner, names.dialog, names.calendar);
    popup.calendar->setMinimumDate(first);
    popup.calendar->setMaximumDate(last);
    popup.calendar->setSelectedDate(selected.isValid() ? selected : AppClock::today());
    addCalendarButtons(popup, names.cancel, names.ok);
    QCalendarWidget* cal = popup.calendar;
    QObject::connect(popup.dialog, &QDialog::accepted, context ? context : popup.dialog, [picked = std::move(picked), cal] {
        if (picked) picked(cal->selectedDate());
    });
    popup.dialog->open();
    return popup.dialog;
}
