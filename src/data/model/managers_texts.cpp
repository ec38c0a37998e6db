/*
 * Builds two fixed messages, each from an Arabic and an English text handed to
 * translateDatabase(), so a change of wording has to be made in both languages. Nothing is kept
 * between calls.
 */
#include "data/model/managers_texts.h"

#include "core/localization/my_translation.h"

namespace ManagersTexts {

QString lastAdminMessage() {
    return translateDatabase(
        QStringLiteral("لا يمكن تعطيل آخر مدير نظام نشط أو تغيير نوعه؛ يجب أن يبقى مدير نظام نشط واحد على الأقل."),
        QStringLiteral("The last active system administrator cannot be deactivated or given another type: at least "
                       "one active administrator must remain."));
}

QString deleteFailedMessage() {
    return translateDatabase(QStringLiteral("تعذّر حذف المستخدم، لم يتغير شيء."),
                             QStringLiteral("The user could not be deleted; nothing was changed."));
}

}  // namespace ManagersTexts
