#pragma once

#include "core/constant/main_menu.h"

class ManagersFormBody;
class QWidget;

// Puts a user page's content in its system's frame (back button and
// title) as page's only child.
void placeManagersPage(QWidget* page, AppSystem system, const QString& title, QWidget* content);
// Puts a user form's body in its system's frame (back button and title),
// scrolling when the window is shorter than the form, into page.
void placeManagersForm(QWidget* page, AppSystem system, const QString& title, ManagersFormBody* body);
