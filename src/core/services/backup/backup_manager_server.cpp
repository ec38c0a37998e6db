// BackupManager's trade with the company server: the online system's
// export and import through "/backup.php".
#include "core/functions/app_clock.h"
#include "core/services/backup/backup_manager.h"

#include "core/class/crud.h"
#include "core/class/crud_outcome.h"
#include "core/class/server_credential.h"
#include "core/localization/my_translation.h"
#include "core/services/backup/backup_progress_service.h"
#include "core/services/backup/backup_security_service.h"
#include "core/services/my_services.h"
#include "core/services/preferences.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QMutexLocker>
#include <QNetworkReply>
#include <QUrl>

namespace {

// "/backup.php" carries the session's token: only over https or to this
// machine.
QString serverRefusal(const QString& base) {
    // An empty return means the address may be used. Both server operations ask this before they
    // read the token.
    if (base.isEmpty())
        return translateDatabase("رابط API غير محفوظ\nيرجى إدخال رابط API من صفحة اختيار الوضع",
                                 "API link not saved\nPlease enter API link from mode selection page");
    if (!ServerCredential::mayCarryCredential(QUrl(base)))
        return translateDatabase("يجب أن يستخدم رابط API بروتوكول https", "The API link must use https");
    return {};
}

// Blanks and closing slashes go, so that adding "/backup.php" gives exactly one slash: an entry
// ending in "/api// " becomes one ending in "/api". An entry of only slashes ends up empty and is
// refused as not saved.
QString serverBase() {
    QString base = prefs().getString(QStringLiteral("api_url")).trimmed();
    while (base.endsWith(QLatin1Char('/'))) base.chop(1);
    return base;
}

// What came back from the company server: status 0 with networkError set
// when no HTTP answer came.
struct ServerAnswer {
    int status = 0;
    QByteArray body;
    // When set, the other fields keep their defaults and networkError stays false, so a reader has
    // to test this one first. writeExport and importResult both do.
    bool timedOut = false;
    bool networkError = false;
};

using Headers = QList<std::pair<QByteArray, QByteArray>>;

// One POST to "/backup.php" through Crud on the receiver's thread, given at
// most limitMs in all.
void askServer(const QUrl& url, const Headers& headers, const QByteArray& body, int limitMs, Crud::Sending sending,
               QObject* receiver, std::function<void(const ServerAnswer&)> answered) {
    Crud::sendRequest(
        Crud::Request{url, QByteArrayLiteral("POST"), headers, body}, limitMs, receiver,
        [answered = std::move(answered)](QNetworkReply* reply, bool timedOut) {
            ServerAnswer a;
            a.timedOut = timedOut;
            if (!timedOut) {
                // Without an HTTP answer the attribute is an invalid QVariant and toInt gives 0,
                // which is what sets networkError below. An HTTP error such as 500 is not a
                // network error: it keeps its status and body for the caller.
                a.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
                a.body = reply->readAll();
                a.networkError = a.status == 0;
            }
            answered(a);
        },
        limitMs, sending);
}

// The session's headers on every request of the backup.
Headers sessionHeaders(const QString& token, int userId) {
    // The id travels as decimal digits, so user 42 sends "42". The import appends its checksum to
    // a copy of this list.
    return {{"Content-Type", "application/json"},
            {"Accept", "application/json"},
            {"Authorization", "Bearer " + token.toUtf8()},
            {"X-User-ID", QByteArray::number(userId)}};
}

QString noConnectionText() {
    return translateDatabase("خطأ في الاتصال بالإنترنت\nتحقق من اتصالك بالشبكة ورابط API",
                             "Internet connection error\nCheck your network connection and API link");
}

// The export's answer written as a backup in intoDir (empty: the backups
// folder).
BackupResult writeExport(const ServerAnswer& a, const QString& intoDir) {
    // The checks run from the outside in: transport, HTTP status, JSON, the server's own verdict,
    // the data member. Nothing is written to disk until all of them have passed.
    const QString viaApi = QStringLiteral("فشل النسخ الاحتياطي عبر API:\n");
    if (a.timedOut) return BackupResult::fail(viaApi + QStringLiteral("انتهت مهلة الاتصال بـ API (60 ثانية)"));
    if (a.networkError) return BackupResult::fail(noConnectionText());
    // 401 and 403 are answered before the body is parsed, with texts of their own that tell the
    // user what to do about them.
    if (a.status == 401) return BackupResult::fail(QStringLiteral("انتهت صلاحية الجلسة. يرجى تسجيل الدخول مرة أخرى"));
    if (a.status == 403) return BackupResult::fail(QStringLiteral("لا تملك صلاحية للقيام بالنسخ الاحتياطي"));
    QJsonParseError pe{};
    const QJsonDocument d = QJsonDocument::fromJson(a.body, &pe);
    // The body was parsed before this test because an error answer may carry a readable message in
    // its JSON.
    if (a.status != 200) {
        QString m = QStringLiteral("فشل الاتصال بـ API: ") + QString::number(a.status);
        // A string "message" from the server replaces the generic text. A body that is not JSON,
        // such as an HTML error page, has its first 200 characters added instead, and JSON without
        // a message leaves just the status number.
        if (pe.error == QJsonParseError::NoError && d.isObject() && d.object().value(QStringLiteral("message")).isString())
            m = d.object().value(QStringLiteral("message")).toString();
        else if (pe.error != QJsonParseError::NoError)
            m += QStringLiteral("\nتفاصيل: ") + QString::fromUtf8(a.body).left(200);
        return BackupResult::fail(viaApi + m);
    }
    if (pe.error != QJsonParseError::NoError || !d.isObject())
        return BackupResult::fail(viaApi + pe.errorString());
    const QJsonObject o = d.object();
    // A status of 200 is not enough, since the server can report a failure inside a well-formed
    // answer.
    if (!CrudOutcome::succeeded(o)) {
        const QString m = o.value(QStringLiteral("message")).toString();
        return BackupResult::fail(viaApi +
                                  (m.isEmpty() ? QStringLiteral("خطأ غير معروف من السيرفر") : m));
    }
    if (!o.contains(QStringLiteral("data")))
        return BackupResult::fail(viaApi + QStringLiteral("لم يتم استلام بيانات من السيرفر"));
    QString error;
    // Asked for even when intoDir is given, so an unavailable backups folder fails the export in
    // both cases.
    const QString backups = BackupManager::instance().getBackupDirectory(&error);
    if (backups.isEmpty()) return BackupResult::fail(QStringLiteral("فشل النسخ الاحتياطي: ") + error);
    const QString dir = intoDir.isEmpty() ? backups : intoDir;
    // The clock in milliseconds is part of the name, so exports made at different moments do not
    // overwrite each other.
    const QString target =
        QDir(dir).filePath(QStringLiteral("backup_mysql_%1.json").arg(AppClock::nowMSecs()));
    const QJsonValue data = o.value(QStringLiteral("data"));
    // QJsonDocument takes only an object or an array at its top, so any other value is wrapped: a
    // data of 5 is written as an array holding 5.
    const QByteArray text = data.isObject()  ? QJsonDocument(data.toObject()).toJson(QJsonDocument::Indented)
                            : data.isArray() ? QJsonDocument(data.toArray()).toJson(QJsonDocument::Indented)
                                             : QJsonDocument(QJsonArray{data}).toJson(QJsonDocument::Indented);
    if (!BackupSecurityService::writePrivateFile(target, text))
        return BackupResult::fail(QStringLiteral("فشل النسخ الاحتياطي: ") + target);
    const qint64 size = QFileInfo(target).size();
    // The limit is 100 * 1048576 bytes, and a file of exactly that size passes. It is measured on
    // the indented text as written, and restoreMySQLBackup applies the same limit, so an export
    // kept here is not refused there for its size. A file over it is removed: 157286400 bytes is
    // reported as 150.00 MB.
    if (size > 104857600) {
        QFile::remove(target);
        return BackupResult::fail(QStringLiteral("حجم النسخة الاحتياطية كبير جداً (%1 MB)")
                                      .arg(double(size) / 1048576.0, 0, 'f', 2));
    }
    return BackupResult::ok(target);
}

// The file an import sends: the bytes of a server export (with its
// "backup_info"), read on the worker.
BackupResult readImport(const QString& file, const QString& viaApi) {
    // The result carries the file's bytes just as read, not the parsed document written out again.
    // The checksum and the request body are both made from these bytes.
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return BackupResult::fail(translateDatabase("خطأ في استعادة النسخة: ", "Backup restore error: ") + f.errorString());
    const QByteArray text = f.readAll();
    const QJsonDocument d = QJsonDocument::fromJson(text);
    // Text that is not JSON gives a null document, for which isObject() is false, so it ends in
    // the same message as a missing "backup_info".
    if (!d.isObject() || !d.object().contains(QStringLiteral("backup_info")))
        return BackupResult::fail(viaApi + QStringLiteral("ملف النسخة الاحتياطية غير صحيح (مفقود backup_info)"));
    return BackupResult::ok(text);
}

// Only turns the answer into a result and touches no file, which is why restoreMySQLBackup can
// call it straight from the reply, without a worker.
BackupResult importResult(const ServerAnswer& a, const QString& viaApi) {
    if (a.timedOut) return BackupResult::fail(viaApi + QStringLiteral("انتهت مهلة الاستعادة (120 ثانية)"));
    if (a.networkError)
        return BackupResult::fail(translateDatabase("خطأ في الاتصال بالإنترنت\nتحقق من اتصالك بالشبكة",
                                                    "Network error\nCheck your internet connection"));
    if (a.status == 401)
        return BackupResult::fail(translateDatabase("انتهت صلاحية الجلسة. يرجى تسجيل الدخول مرة أخرى",
                                                    "The session has expired. Please sign in again"));
    if (a.status == 403)
        return BackupResult::fail(
            translateDatabase("لا تملك صلاحية للقيام بالاستعادة", "You are not allowed to restore backups"));
    QJsonParseError pe{};
    const QJsonDocument r = QJsonDocument::fromJson(a.body, &pe);
    if (a.status != 200) {
        QString m = QStringLiteral("فشل الاتصال بـ API: ") + QString::number(a.status);
        // The same choice as in writeExport, with two differences: the raw body is added in full,
        // and only when the interface language is Arabic. translateDatabase("ar", "en") serves
        // here as the question which language is set.
        if (pe.error == QJsonParseError::NoError && r.isObject() && r.object().value(QStringLiteral("message")).isString())
            m = r.object().value(QStringLiteral("message")).toString();
        else if (pe.error != QJsonParseError::NoError && translateDatabase("ar", "en") == QLatin1String("ar"))
            m += QStringLiteral("\nتفاصيل: ") + QString::fromUtf8(a.body);
        return BackupResult::fail(viaApi + m);
    }
    if (r.isObject() && CrudOutcome::succeeded(r.object()))
        return BackupResult::ok(true);
    // Reached when the answer is not an object or reports a failure. Without a message the generic
    // text is used.
    const QString m = r.isObject() ? r.object().value(QStringLiteral("message")).toString() : QString();
    return BackupResult::fail(viaApi + (m.isEmpty() ? QStringLiteral("خطأ غير معروف") : m));
}

}  // namespace

// Refusals call done directly, before a request goes out. After them askServer sends the request,
// and writeExport turns the answer into a file on the worker.
void BackupManager::createMySQLBackup(const QString& intoDir, const Caller& caller, Done done) {
    const QString base = serverBase();
    if (const QString refusal = serverRefusal(base); !refusal.isEmpty()) return done(BackupResult::fail(refusal));
    // Both keys have to be present, so the defaults of the reads below do not stand in for a
    // session that was never opened.
    if (!prefs().contains(QStringLiteral("user_token")) || !prefs().contains(QStringLiteral("user_id")))
        return done(BackupResult::fail(QStringLiteral("يجب تسجيل الدخول أولاً للقيام بالنسخ الاحتياطي")));
    // The reply is delivered on the receiver's thread, so without a receiver no request can be
    // made.
    if (!caller.receiver) return done(BackupResult::fail(noConnectionText()));
    const QString token = prefs().getString(QStringLiteral("user_token"));
    const int userId = prefs().getInt(QStringLiteral("user_id"), 0);
    const QByteArray body = QJsonDocument(QJsonObject{
        {QStringLiteral("user_id"), userId},
        {QStringLiteral("timestamp"), AppClock::now().toString(Qt::ISODateWithMs)},
        {QStringLiteral("app_version"), prefs().getString(QStringLiteral("app_version"), QStringLiteral("1.0.0"))}})
                                .toJson(QJsonDocument::Compact);
    int limit;
    {
        // Copied under the lock, which is released before the request starts, so m_lock is not
        // held while the server is answering.
        QMutexLocker lock(&m_lock);
        limit = m_exportMs;
    }
    // An export only reads: a resend does no harm.
    askServer(QUrl(base + QStringLiteral("/backup.php?action=export")), sessionHeaders(token, userId), body, limit,
              Crud::Sending::MayRepeat, caller.receiver, [intoDir, caller, done](const ServerAnswer& a) {
                  // Parsing and writing can cover many megabytes, so they are moved off the
                  // receiver's thread. The answer is captured by value because the reference ends
                  // with this callback.
                  offThread(caller, [a, intoDir] { return writeExport(a, intoDir); }, done);
              });
}

// Goes in three steps: the checks here, readImport on the worker, then the request and
// importResult. No step writes to the local file.
void BackupManager::restoreMySQLBackup(const QString& file, const Caller& caller, Done done) {
    const QString base = serverBase();
    if (const QString refusal = serverRefusal(base); !refusal.isEmpty()) return done(BackupResult::fail(refusal));
    // A missing file has size 0 and passes this test. readImport then fails to open it and reports
    // why.
    const qint64 size = QFileInfo(file).size();
    // Tested before the file is read, because readImport loads it whole into memory. A file of
    // 125829120 bytes is refused as 120.00 MB.
    if (size > 104857600) {
        const QString mb = QString::number(double(size) / 1048576.0, 'f', 2);
        return done(BackupResult::fail(
            translateDatabase("حجم النسخة الاحتياطية كبير جداً (", "Backup size is too large (") + mb +
            translateDatabase(" MB)\nالحد الأقصى: ", " MB)\nMaximum allowed: ") + QStringLiteral("100.00 MB")));
    }
    if (!prefs().contains(QStringLiteral("user_token")) || !prefs().contains(QStringLiteral("user_id")))
        return done(
            BackupResult::fail(translateDatabase("يجب تسجيل الدخول أولاً للقيام بالاستعادة", "Sign in first to restore")));
    if (!caller.receiver) return done(BackupResult::fail(noConnectionText()));
    const QString viaApi = QStringLiteral("فشل استعادة النسخة عبر API:\n");
    const QUrl url(base + QStringLiteral("/backup.php?action=import"));
    // Token and id are read now, before the worker starts, so the request uses the session that
    // was open when the restore was asked for.
    const Headers headers = sessionHeaders(prefs().getString(QStringLiteral("user_token")),
                                           prefs().getInt(QStringLiteral("user_id"), 0));
    int limit;
    {
        QMutexLocker lock(&m_lock);
        limit = m_importMs;
    }
    offThread(caller, [file, viaApi] { return readImport(file, viaApi); },
              [url, headers, limit, viaApi, caller, done](const BackupResult& read) {
                  if (!read.isSuccess) return done(read);
                  const QByteArray text = read.data.toByteArray();
                  // The captured list is const inside this lambda, so the checksum goes onto a
                  // copy.
                  Headers withSum = headers;
                  // SHA-256 as 64 hex digits, taken over exactly the bytes sent as the body.
                  // Changing text after this point would make the two disagree.
                  withSum.append({"X-Data-Checksum", QCryptographicHash::hash(text, QCryptographicHash::Sha256).toHex()});
                  // An import writes the server's rows: it goes out once,
                  // never again on Qt's own after a dropped connection.
                  askServer(url, withSum, text, limit, Crud::Sending::Once, caller.receiver,
                            [viaApi, done](const ServerAnswer& a) { done(importResult(a, viaApi)); });
              });
}
