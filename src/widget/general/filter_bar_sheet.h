#pragma once

#include <QString>

// The style sheet of a list page's filter bar named barName, in the kit's
// look: cream rounded fields, outlined navy buttons, the add button (named
// addName) filled.
QString filterBarSheet(const QString& barName, const QString& addName);
