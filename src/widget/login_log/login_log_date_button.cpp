#include "widget/login_log/login_log_date_button.h"

#include "core/functions/app_clock.h"

#include "core/localization/my_translation.h"
#include "widget/general/app_icons.h"
#include "widget/general/day_picker_dialog.h"
#include "widget/general/dialog_host.h"
#include "widget/general/kit_palette.h"

#include <QDate>
#include <QDialog>
#include <QHBoxLayout>
#include <QVBoxLayout>

LoginLogDateButton::LoginLogDateButton(std::function<void(const QString&)> onPicked, QWidget* parent)
    : QPushButton(parent), m_onPicked(std::move(onPicked)) {
    setCursor(Qt::PointingHandCursor);
    setIcon(AppIcons::icon(AppIcon::Calendar, KitPalette::navy, 16));
    setStyleSheet(QStringLiteral("QPushButton { background: %1; border: 1px solid %2; border-radius: 8px; padding: 5px 10px; color: %3; }")
                      .arg(KitPalette::cream.name(), KitPalette::line.name(), KitPalette::darkNavy.name()));
    connect(this, &QPushButton::clicked, this, [this] { openPicker(); });
    setDate(QString());
}

void LoginLogDateButton::setDate(const QString& date) {
    setText(date.isEmpty() ? translateDatabase(QStringLiteral("اختر تاريخ"), QStringLiteral("Select date")) : date);
}

QDialog* LoginLogDateButton::openPicker() {
    if (m_picker) return m_picker;
    const DayPickerNames names{QStringLiteral("loginLogDatePicker"), QStringLiteral("loginLogCalendar"),
                               QStringLiteral("loginLogDateCancel"), QStringLiteral("loginLogDateOk")};
    m_picker = openDayPicker(this, names, QDate(2020, 1, 1), AppClock::today(), AppClock::today(), this,
                             [this](const QDate& day) {
                                 if (m_onPicked) m_onPicked(day.toString(QStringLiteral("yyyy-MM-dd")));
                             });
    return m_picker;
}
