#include "zatca_settings/services/zatca_database.h"

#include "core/functions/console_print.h"
#include "core/services/sqlite_service.h"
#include "zatca_settings/services/zatca_database_service.h"

#include <QDateTime>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <stdexcept>

namespace {

struct ZatcaReadError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

QSqlQuery zatcaRowOne() {
    QSqlQuery q(SqliteService::db());
    if (!q.prepare(QStringLiteral("SELECT * FROM zatca_settings WHERE id = ? LIMIT 1")))
        throw ZatcaReadError(q.lastError().text().toStdString());
    q.addBindValue(1);
    if (!q.exec()) throw ZatcaReadError(q.lastError().text().toStdString());
    return q;
}

}  // namespace

void ZatcaDatabase::_ensureSettingsExist() const {
    QSqlQuery existing = zatcaRowOne();
    if (existing.next()) return;
    Console::print(QStringLiteral("🆕 إنشاء السجل الأول في zatca_settings..."));
    const QString now = QDateTime::currentDateTime().toString(Qt::ISODateWithMs);
    QSqlQuery q(SqliteService::db());
    q.prepare(QStringLiteral("INSERT INTO zatca_settings (id, country, isActive, icvCounter, createdAt, updatedAt) "
                             "VALUES (?, ?, ?, ?, ?, ?)"));
    for (const QVariant& v : {QVariant(1), QVariant(QStringLiteral("SA")), QVariant(0), QVariant(0), QVariant(now),
                              QVariant(now)})
        q.addBindValue(v);
    if (!q.exec()) throw ZatcaReadError(q.lastError().text().toStdString());
    Console::print(QStringLiteral("✅ تم إنشاء السجل الأول بنجاح"));
}

std::optional<ZatcaSettings> ZatcaDatabase::getSettings() const {
    try {
        _ensureSettingsExist();
        QSqlQuery q = zatcaRowOne();
        if (!q.next()) return std::nullopt;
        const QSqlRecord r = q.record();
        QVariantMap row;
        for (int i = 0; i < r.count(); ++i) row.insert(r.fieldName(i), r.value(i));
        ZatcaSettings settings = ZatcaSettings::fromJson(row);
        ZatcaDatabaseService::revealCredentials(settings);
        return settings;
    } catch (const std::exception& e) {
        Console::print(QStringLiteral("❌ خطأ في تحميل الإعدادات: ") + QString::fromUtf8(e.what()));
        return std::nullopt;
    }
}
