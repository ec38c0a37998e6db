#pragma once

#include "core/localization/my_translation.h"

// For screens, print builders and services that choose between an Arabic and
// an English literal: inherit it (or call LocaleAware::_isAr()).
class LocaleAware {
public:
    // True while the interface language is Arabic.
    static bool _isAr() { return MyTranslation::currentLanguage() == QLatin1String("ar"); }
};
