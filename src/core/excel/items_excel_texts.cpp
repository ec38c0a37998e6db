/*
 * Asks for the interface language at each call, so a switch affects the next text picked.
 */
#include "core/excel/items_excel_texts.h"

#include "core/localization/my_translation.h"

bool ItemsExcelTexts::arabic() { return MyTranslation::currentLanguage() == QLatin1String("ar"); }

QString ItemsExcelTexts::pick(const char* ar, const char* en) {
    return QString::fromUtf8(arabic() ? ar : en);
}
