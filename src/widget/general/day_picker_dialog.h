#pragma once

#include <QDate>
#include <QString>

#include <functional>

class QDialog;
class QObject;
class QWidget;

// The object names a day picker gives its dialog, calendar and buttons, so
// that tests find them.
struct DayPickerNames {
    QString dialog = QStringLiteral("datePickerDialog");
    QString calendar = QStringLiteral("datePickerCalendar");
    QString cancel = QStringLiteral("datePickerCancel");
    QString ok = QStringLiteral("datePickerOk");
};

// Opens the kit's day picker over the owner's window (openCalendarPopup with
// its Cancel and OK row): the calendar runs from first to last and starts on
// `selected`, today when that is not a valid date. OK or a double click hands
// the day to picked, for as long as `context` lives (the dialog itself when
// null); Cancel does nothing.
// The dialog deletes itself when closed.
QDialog* openDayPicker(QWidget* owner, const DayPickerNames& names, const QDate& first, const QDate& last,
                       const QDate& selected, const QObject* context, std::function<void(const QDate&)> picked);
