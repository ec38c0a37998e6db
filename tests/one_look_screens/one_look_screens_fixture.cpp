/*
 * Grabs the open window into a PNG on request; otherwise it does nothing, so tests can call it
 * freely.
 */
#include "one_look_screens/one_look_screens_fixture.h"

#include <QDir>

void OneLookEveryPaper::shot(const QString& name) const {
    if (qEnvironmentVariable("NAVO_SHOTS") != QLatin1String("1") || !window) return;
    // Saving an image creates no folders, so this comes first; a folder already there is fine.
    QDir().mkpath(QStringLiteral("/tmp/one_look_screens"));
    window->app()->grab().save(QStringLiteral("/tmp/one_look_screens/%1.png").arg(name));
}
