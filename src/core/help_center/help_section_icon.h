#pragma once

#include "core/constant/app_icon.h"

#include <QString>

// The picture drawn for a help section's icon code ("0xe1b5"); codes it
// does not know get the information sign.
AppIcon helpSectionIcon(const QString& iconCode);
