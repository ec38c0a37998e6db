#include "widget/login_log/login_log_look.h"

#include "core/localization/my_translation.h"

namespace LoginLogLook {

Status status(const QString& s) {
    if (s == QLatin1String("success")) return {QStringLiteral("نجاح"), QColor(0x16, 0xA3, 0x4A), AppIcon::CheckCircle};
    if (s == QLatin1String("failed")) return {QStringLiteral("فشل"), QColor(0xDC, 0x26, 0x26), AppIcon::Cancel};
    if (s == QLatin1String("locked")) return {QStringLiteral("مقفل"), QColor(0xD9, 0x77, 0x06), AppIcon::Lock};
    if (s == QLatin1String("logout")) return {QStringLiteral("خروج"), QColor(0x6B, 0x72, 0x80), AppIcon::Logout};
    return {s, QColor(0x6B, 0x72, 0x80), AppIcon::Question};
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

QString text(const char* ar, const char* en) { return translateDatabase(QString::fromUtf8(ar), QString::fromUtf8(en)); }

}  // namespace LoginLogLook
