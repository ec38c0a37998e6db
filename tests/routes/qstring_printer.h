#pragma once

#include <QString>

#include <ostream>

// Lets failure messages show route names and classes as text.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
