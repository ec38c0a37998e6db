#pragma once

#include <QString>

#include <ostream>

// Lets failure messages show QStrings as text rather than as bytes.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
