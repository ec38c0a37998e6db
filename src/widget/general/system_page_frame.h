#pragma once

#include "widget/general/main_layout.h"

class QWidget;

// A page of either system filled edge to edge by its system's frame
// (systemMainLayout) around the content; returns the frame.
MainLayout* fillWithSystemLayout(QWidget* page, QWidget* content, const MainLayoutArgs& args, bool online);
