#pragma once

#include "fuzz/readers/fuzz_input.h"

#include "core/services/durable_file.h"
#include "core/services/preferences.h"

// Any bytes as the preferences file found at start (after a power cut, or
// written by hand): opened as the program opens it, every key read as text,
// flag and list, then one change written back through DurableFile and the
// file opened once more, as the next start would.
namespace FuzzTargets {

inline void preferencesFile(const QByteArray& data) {
    const QString path = FuzzInput::file(QStringLiteral("NavoDB/navo_preferences.ini"), data);
    {
        Preferences prefs(path);
        for (const QString& key : prefs.keys()) {
            (void)prefs.getString(key);
            (void)prefs.getBool(key, false);
            (void)prefs.getStringList(key);
        }
        prefs.setString(QStringLiteral("lang"), QStringLiteral("en"));
    }
    Preferences again(path);
    for (const QString& key : again.keys()) (void)again.getString(key);
    DurableFile::flushPending();
}

}  // namespace FuzzTargets
