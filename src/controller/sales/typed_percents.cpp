/*
 * Checks the typed texts in order and stops at the first one typedNumber cannot read, so the user
 * gets one message at a time; true means refused, and the caller has to give up the save.
 */
#include "controller/sales/typed_percents.h"

#include "core/class/custom_default_dialogs.h"
#include "core/functions/console_print.h"
#include "core/functions/latin_digits.h"
#include "core/localization/my_translation.h"

bool TypedPercents::refuseUnread(const QStringList& typed) {
    for (const QString& text : typed) {
        if (typedNumber(text)) continue;
        Console::print(QStringLiteral("⚠️ رقم غير صالح في الفاتورة: \"") + text + QStringLiteral("\""));
        // The message repeats the text; the log keeps only what was wrong.
        CustomDefaultDialogs::errorOverTyped(txt("105"), txt("632") + QStringLiteral(": \"") + text + QLatin1Char('"'),
                                             QStringLiteral("Invalid number"));
        return true;
    }
    return false;
}
