#pragma once

#include "core/class/text_editing_controller.h"

#include <QDate>
#include <QString>

#include <functional>
#include <memory>

// The period of the accounting statements controllers: two date texts
// ("yyyy-MM-dd") that every query of the controller sends as they stand.
// By default the first day of the current month to today.
class DatePickerMixin {
public:
    // Both fields take the default period (made on the first call).
    void initDates();
    void disposeDates();
    bool hasDates() const { return m_start && m_end; }

    // Throws std::logic_error before initDates.
    TextEditingController* startDateCtrl() const;
    TextEditingController* endDateCtrl() const;
    QString startDate() const { return startDateCtrl()->text(); }
    QString endDate() const { return endDateCtrl()->text(); }

    // Where the picker opens for that field: its date, or today when its
    // text is no date.
    QDate pickerDateFor(bool isStart) const;
    // A picked date into that field, "yyyy-MM-dd"; nothing is reloaded.
    void setPickedDate(bool isStart, const QDate& date);

    static QString dateText(const QDate& date);
    // The clock of the default period; tests set a fixed day.
    static QDate today();
    static void setTodayForTesting(std::function<QDate()> clock);

private:
    std::unique_ptr<TextEditingController> m_start;
    std::unique_ptr<TextEditingController> m_end;
};
