/*
 * Keeps the completed set-up as one small JSON object in a fixed file. write() builds the object
 * and swaps the file in whole; read() takes the mode and server back and accepts them only when
 * the mode is one it knows.
 */
#include "data/data_source/local/login/local_setup_record.h"

#include "core/functions/app_clock.h"

#include "core/services/app_paths.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

namespace {
const QString kMode = QStringLiteral("mode");
const QString kApiUrl = QStringLiteral("api_url");
const QString kCompletedAt = QStringLiteral("completed_at");
}  // namespace

QString LocalSetupRecord::filePath() { return QDir(AppPaths::navoDbDir()).filePath(QStringLiteral("navo_setup.json")); }

bool LocalSetupRecord::write(const Record& record, QString* error) {
    const QString path = filePath();
    const QJsonObject o{{kMode, record.mode},
                        {kApiUrl, record.apiUrl},
                        {kCompletedAt, AppClock::now().toString(Qt::ISODate)}};
    // The replacement takes the permissions of the file it replaces.
    AppPaths::prepareOwnerOnlyFile(path);
    QSaveFile f(path);
    // The chain stops at the first failure, and without a successful commit() the earlier record
    // stays in place.
    if (!f.open(QIODevice::WriteOnly) || f.write(QJsonDocument(o).toJson()) < 0 || !f.commit()) {
        if (error) *error = f.errorString();
        return false;
    }
    return true;
}

std::optional<LocalSetupRecord::Record> LocalSetupRecord::read() {
    QFile f(filePath());
    if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
    // At most 64 KiB is read, whatever the file's size; text cut off inside the object does not
    // parse and counts as no record.
    const QJsonDocument doc = QJsonDocument::fromJson(f.read(64 * 1024));
    if (!doc.isObject()) return std::nullopt;
    const QJsonObject o = doc.object();
    const QString mode = o.value(kMode).toString();
    if (mode != QLatin1String("local") && mode != QLatin1String("online")) return std::nullopt;
    return Record{mode, o.value(kApiUrl).toString()};
}
