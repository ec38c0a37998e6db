/*
 * Reads settings row 1 for display, inserting an inactive one first if the table has none. The row
 * goes by column name into ZatcaSettings, after which its credentials are turned into clear text.
 * An exception from any of these steps is printed and becomes an empty result.
 */
#include "zatca_settings/services/zatca_database.h"

#include "core/functions/app_clock.h"

#include "core/functions/console_print.h"
#include "core/services/sqlite/bound_query.h"
#include "core/services/sqlite/sql_runner.h"
#include "core/services/sqlite_service.h"
#include "zatca_settings/services/zatca_database_service.h"

#include <QDateTime>
#include <QSqlQuery>
#include <QSqlRecord>

#include <exception>

namespace {

QSqlQuery zatcaRowOne() {
    return SqlRunner::forwardQuery(SqliteService::db(), QStringLiteral("SELECT * FROM zatca_settings WHERE id = ? LIMIT 1"), {1});
}

}  // namespace

void ZatcaDatabase::_ensureSettingsExist() const {
    QSqlQuery existing = zatcaRowOne();
    // An existing row is left untouched, so its counter, hash and credentials survive each call.
    if (existing.next()) return;
    Console::print(QStringLiteral("🆕 إنشاء السجل الأول في zatca_settings..."));
    const QString now = AppClock::now().toString(Qt::ISODateWithMs);
    SqlRunner::exec(SqliteService::db(),
                    QStringLiteral("INSERT INTO zatca_settings (id, country, isActive, icvCounter, createdAt, updatedAt) "
                                   "VALUES (?, ?, ?, ?, ?, ?)"),
                    {1, QStringLiteral("SA"), 0, 0, now, now});
    Console::print(QStringLiteral("✅ تم إنشاء السجل الأول بنجاح"));
}

std::optional<ZatcaSettings> ZatcaDatabase::getSettings() const {
    try {
        // Must come before the read, which would otherwise find nothing on a new database; it sits
        // inside the try because its insert can throw too.
        _ensureSettingsExist();
        QSqlQuery q = zatcaRowOne();
        if (!q.next()) return std::nullopt;
        const QSqlRecord r = q.record();
        QVariantMap row;
        for (int i = 0; i < r.count(); ++i) row.insert(r.fieldName(i), r.value(i));
        ZatcaSettings settings = ZatcaSettings::fromJson(row);
        // The columns may hold references into the secret store, so this step has to follow
        // fromJson, which copies them as they stand.
        ZatcaDatabaseService::revealCredentials(settings);
        return settings;
    } catch (const std::exception& e) {
        Console::print(QStringLiteral("❌ خطأ في تحميل الإعدادات: ") + QString::fromUtf8(e.what()));
        return std::nullopt;
    }
}
