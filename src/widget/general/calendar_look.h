#pragma once

class QCalendarWidget;

// Every date picker's calendar: month and day names in the interface's
// language, the week as its people count it (Saturday first in Arabic,
// Sunday in English), no week numbers, no grid, and the navy header.
void setUpCalendar(QCalendarWidget* calendar);
