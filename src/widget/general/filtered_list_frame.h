#pragma once

#include "widget/general/main_layout.h"

class QWidget;

// A list page laid out as the parties and cash lists are: the filter bar
// above the list's view (margins and spacing 12, the view taking the rest),
// in the online or the local system's main layout, filling page.
void frameFilteredList(QWidget* page, QWidget* filterBar, QWidget* view, const MainLayoutArgs& args, bool online);
