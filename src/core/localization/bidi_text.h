#pragma once

#include <QString>

// Dates, numbers with separators, paths and codes set inside Arabic text are
// reordered by the bidi algorithm ("2026-12-16" shows as "16-12-2026");
// isolating them keeps them reading left to right in either direction.
inline QString ltrIsolate(const QString& text) { return QChar(0x2066) + text + QChar(0x2069); }
