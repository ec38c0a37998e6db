#pragma once

#include "core/constant/app_icon.h"

#include <QString>

class QPushButton;

// The 40-pixel navy minus or plus beside a count or quantity field; name is
// its object name.
QPushButton* stepButton(AppIcon icon, const QString& name);
