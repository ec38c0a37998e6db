#pragma once

#include "core/services/preferences.h"

#include <QString>

// The administrator (user 1, huda) signed in on `mode` as a start finds it,
// past the local system's set-up steps.
inline void signInAdministrator(Preferences& prefs, const QString& mode = QStringLiteral("local")) {
    prefs.setString(QStringLiteral("mode"), mode);
    prefs.setString(QStringLiteral("id"), QStringLiteral("1"));
    prefs.setString(QStringLiteral("userName"), QStringLiteral("huda"));
    prefs.setString(QStringLiteral("name"), QStringLiteral("Huda"));
    prefs.setString(QStringLiteral("userType"), QStringLiteral("admin"));
    prefs.setString(QStringLiteral("local_step"), QStringLiteral("2"));
}
