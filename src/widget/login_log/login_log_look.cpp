#include "widget/login_log/login_log_look.h"

#include "core/localization/my_translation.h"
#include "core/constant/kit_palette.h"

namespace LoginLogLook {

Status status(const QString& s) {
    if (s == QLatin1String("success")) return {QStringLiteral("نجاح"), KitPalette::Tailwind::green600, AppIcon::CheckCircle};
    if (s == QLatin1String("failed")) return {QStringLiteral("فشل"), KitPalette::Tailwind::red600, AppIcon::Cancel};
    if (s == QLatin1String("locked")) return {QStringLiteral("مقفل"), KitPalette::Tailwind::amber600, AppIcon::Lock};
    if (s == QLatin1String("logout")) return {QStringLiteral("خروج"), KitPalette::Tailwind::gray500, AppIcon::Logout};
    return {s, KitPalette::Tailwind::gray500, AppIcon::Question};
}

QColor chipColor(const QString& value) { return value.isEmpty() ? kBlue : status(value).color; }

QString reason(const std::optional<QString>& r) {
    if (!r) return QStringLiteral("—");
    if (*r == QLatin1String("user_not_found")) return QStringLiteral("مستخدم غير موجود");
    if (*r == QLatin1String("wrong_password")) return QStringLiteral("كلمة مرور خاطئة");
    if (*r == QLatin1String("too_many_attempts")) return QStringLiteral("محاولات متكررة");
    return *r;
}

QString session(const std::optional<QString>& id) {
    if (!id) return QStringLiteral("—");
    QString s = *id;
    const qsizetype at = s.indexOf(QLatin1String("sess_"));
    if (at >= 0) s.replace(at, 5, QStringLiteral("#"));
    return s;
}

}  // namespace LoginLogLook
