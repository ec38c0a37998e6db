#pragma once

#include <QString>

// The Excel export and import speak in inline pairs of texts besides the
// keyed ones: Arabic when the interface language is "ar", English otherwise.
class ItemsExcelTexts {
public:
    static QString pick(const char* ar, const char* en);
    static bool arabic();
};
