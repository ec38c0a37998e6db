#include "widget/general/calendar_look.h"

#include "core/localization/my_translation.h"
#include "widget/general/kit_palette.h"

#include <QCalendarWidget>
#include <QLocale>

void setUpCalendar(QCalendarWidget* calendar) {
    const QLocale locale(MyTranslation::currentLanguage());
    calendar->setLocale(locale);
    calendar->setFirstDayOfWeek(locale.firstDayOfWeek());
    calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    calendar->setGridVisible(false);
    calendar->setStyleSheet(
        QStringLiteral("QCalendarWidget QWidget#qt_calendar_navigationbar { background: %1; }"
                       "QCalendarWidget QToolButton { color: white; background: transparent; font-weight: bold; "
                       "  padding: 4px 8px; border-radius: 6px; }"
                       "QCalendarWidget QToolButton:hover { background: rgba(255,255,255,30); }"
                       "QCalendarWidget QAbstractItemView { selection-background-color: %1; selection-color: white; "
                       "  outline: none; }"
                       "QCalendarWidget QAbstractItemView:disabled { color: %2; }")
            .arg(KitPalette::navy.name(), KitPalette::grey.name()));
}
