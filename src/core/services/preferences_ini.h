#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QVariant>

// The preferences file's text: an INI file QSettings reads back value for
// value (every value quoted, "@" doubled at the start, control characters
// escaped, the rest UTF-8; keys escaped as QSettings escapes them).
namespace PreferencesIni {

QByteArray text(const QMap<QString, QVariant>& values);

}  // namespace PreferencesIni
