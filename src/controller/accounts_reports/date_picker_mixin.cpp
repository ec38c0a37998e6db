/*
 * Fills and reads a period held as two date texts. initDates creates the fields and gives them
 * their default, pickers then parse or replace one text at a time, and disposeDates drops both.
 * The current day comes from one clock shared by the whole process, which a replacement can
 * override.
 */
#include "controller/accounts_reports/date_picker_mixin.h"

#include "core/functions/app_clock.h"

#include <stdexcept>

namespace {
// Being a function-local static, the clock is built on first use. An empty function means no
// override is set, so today() falls back to AppClock.
std::function<QDate()>& pickerClock() {
    static std::function<QDate()> clock;
    return clock;
}
}  // namespace

QDate DatePickerMixin::today() {
    if (pickerClock()) return pickerClock()();
    return AppClock::today();
}

void DatePickerMixin::setTodayForTesting(std::function<QDate()> clock) { pickerClock() = std::move(clock); }

// Zero-pads month and day, so 5 March 2024 gives "2024-03-05".
QString DatePickerMixin::dateText(const QDate& date) {
    return QStringLiteral("%1-%2-%3")
        .arg(date.year())
        .arg(date.month(), 2, 10, QLatin1Char('0'))
        .arg(date.day(), 2, 10, QLatin1Char('0'));
}

void DatePickerMixin::initDates() {
    // The day is read once, so both ends agree even if midnight passes meanwhile: 15 March 2024
    // gives "2024-03-01" and "2024-03-15".
    const QDate now = today();
    const QString start = dateText(QDate(now.year(), now.month(), 1));
    const QString end = dateText(now);
    // The fields stay the same objects once made, so a date bar bound to
    // them follows a reset.
    if (!m_start) m_start = std::make_unique<TextEditingController>();
    if (!m_end) m_end = std::make_unique<TextEditingController>();
    m_start->setText(start);
    m_end->setText(end);
}

// Pointers obtained from startDateCtrl or endDateCtrl dangle after this; a later initDates makes
// new fields.
void DatePickerMixin::disposeDates() {
    m_start.reset();
    m_end.reset();
}

TextEditingController* DatePickerMixin::startDateCtrl() const {
    if (!m_start) throw std::logic_error("the period's start field is not set");
    return m_start.get();
}

TextEditingController* DatePickerMixin::endDateCtrl() const {
    if (!m_end) throw std::logic_error("the period's end field is not set");
    return m_end.get();
}

QDate DatePickerMixin::pickerDateFor(bool isStart) const {
    const QDate parsed = QDate::fromString((isStart ? startDateCtrl() : endDateCtrl())->text().trimmed(), Qt::ISODate);
    return parsed.isValid() ? parsed : today();
}

void DatePickerMixin::setPickedDate(bool isStart, const QDate& date) {
    // An invalid date leaves the field's text as it was.
    if (!date.isValid()) return;
    (isStart ? startDateCtrl() : endDateCtrl())->setText(dateText(date));
}
