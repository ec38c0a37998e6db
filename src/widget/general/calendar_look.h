#pragma once

class QCalendarWidget;
class QDialog;
class QString;
class QVBoxLayout;
class QWidget;

// Every date picker's calendar: month and day names in the interface's
// language, the week as its people count it (Saturday first in Arabic,
// Sunday in English), no week numbers, no grid, and the navy header.
void setUpCalendar(QCalendarWidget* calendar);

// A date picker's dialog, laid over the owner's window: modal, deleted on
// close, white, in the owner's direction, with a set-up calendar as the
// first item of its layout. The caller adds the dates and the buttons.
struct CalendarPopup {
    QDialog* dialog;
    QVBoxLayout* layout;
    QCalendarWidget* calendar;
};
CalendarPopup openCalendarPopup(QWidget* owner, const QString& dialogName, const QString& calendarName);

// The picker's Cancel and OK row: OK (also a double click on a day) accepts
// the dialog, Cancel rejects it. The names let tests find the buttons.
void addCalendarButtons(const CalendarPopup& popup, const QString& cancelName, const QString& okName);
