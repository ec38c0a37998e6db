/*
 * Takes the end day out of a certificate, and turns an end day into a coloured status line in
 * Arabic or English. The text that certificateExpiryFromPem yields is a date ZatcaExpiryStatus::of
 * can parse, so the one can feed the other. The status measures the end of that day against a
 * given now. Unreadable input gives no value rather than an error, so callers must handle an empty
 * result from both.
 */
#include "zatca_settings/services/zatca_expiry.h"

#include "core/functions/app_clock.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QSslCertificate>
#include "core/constant/kit_palette.h"

std::optional<QString> certificateExpiryFromPem(const std::optional<QString>& text) {
    if (!text || text->trimmed().isEmpty()) return std::nullopt;
    QString pem = text->trimmed();
    // Text without a PEM header is taken as bare base64: its white space is dropped and it is
    // wrapped again at 64 characters, so 150 characters become lines of 64, 64 and 22.
    if (!pem.contains(QLatin1String("BEGIN CERTIFICATE"))) {
        QString bare = pem;
        bare.remove(QRegularExpression(QStringLiteral("\\s")));
        QString wrapped = QStringLiteral("-----BEGIN CERTIFICATE-----\n");
        for (qsizetype i = 0; i < bare.size(); i += 64) wrapped += bare.mid(i, 64) + QLatin1Char('\n');
        wrapped += QStringLiteral("-----END CERTIFICATE-----\n");
        pem = wrapped;
    }
    const QList<QSslCertificate> certs = QSslCertificate::fromData(pem.toLatin1(), QSsl::Pem);
    // When the text holds several certificates, only the first one counts.
    if (certs.isEmpty() || certs.first().isNull()) return std::nullopt;
    const QDateTime end = certs.first().expiryDate();
    if (!end.isValid()) return std::nullopt;
    // The day it ends in the shop's time: the certificate's UTC date is the
    // day before just after midnight east of Greenwich.
    return end.toLocalTime().toString(QStringLiteral("yyyy-MM-dd"));
}

std::optional<ZatcaExpiryStatus> ZatcaExpiryStatus::of(const std::optional<QString>& endDate, bool arabic) {
    return of(endDate, arabic, AppClock::now());
}

// Takes now as an argument, so the thresholds can be checked against a fixed time.
std::optional<ZatcaExpiryStatus> ZatcaExpiryStatus::of(const std::optional<QString>& endDate, bool arabic, const QDateTime& now) {
    if (!endDate || endDate->trimmed().isEmpty()) return std::nullopt;
    const QString t = endDate->trimmed();
    QDateTime end;
    const QDate day = QDate::fromString(t, Qt::ISODate);
    if (day.isValid()) {
        // A bare date is valid through its whole day.
        end = day.endOfDay();
    } else {
        end = QDateTime::fromString(t, Qt::ISODateWithMs);
        if (!end.isValid()) return std::nullopt;
    }
    // 30 days and 23 hours left give 30, which is still Expiring; Valid needs at least 31 full
    // days.
    const qint64 days = now.msecsTo(end) / 86400000;  // toward zero
    const QString date = end.date().toString(QStringLiteral("yyyy-MM-dd"));
    if (days > 30)
        return ZatcaExpiryStatus(Kind::Valid, KitPalette::green,
                                 arabic ? QStringLiteral("سارية حتى ") + date : QStringLiteral("Valid until ") + date);
    if (days < 0)
        return ZatcaExpiryStatus(Kind::Expired, KitPalette::red,
                                 arabic ? QStringLiteral("منتهية — جدّد الآن") : QStringLiteral("Expired — renew now"));
    const qint64 n = days < 0 ? 0 : days;
    return ZatcaExpiryStatus(Kind::Expiring, KitPalette::gold,
                             arabic ? QStringLiteral("تنتهي خلال ") + QString::number(n) + QStringLiteral(" يوم — جدّد")
                                    : QStringLiteral("Expires in ") + QString::number(n) + QStringLiteral(" days — renew"));
}
