/*
 * Turns each backup operation into one form post and reduces whatever comes back to a single map
 * for the caller. The operations differ only in address, fields, time limit, sending mode and
 * whether raw bytes may be the answer. Those that carry a password first pass a check of the
 * server address and are answered locally when it fails. Replies are sorted in one place:
 * connection failure first, then file bytes, then JSON.
 */
#include "backup/backup_online_service.h"

#include "core/class/crud.h"
#include "core/class/server_credential.h"
#include "core/constant/app_link.h"
#include "core/localization/my_translation.h"
#include "core/services/app_end.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QTimer>
#include <QUrl>

#include <utility>

namespace {

QVariantMap errorMap(const QString& message) {
    return {{QStringLiteral("status"), QStringLiteral("error")}, {QStringLiteral("message"), message}};
}

// One request, owned by the application's end rather than the page that
// asked: a closed page only drops the answer, the request runs on. The one
// limit is the whole request's.
void post(const QString& address, const Crud::FormFields& fields, int limit, bool download,
          Crud::Sending sending, QObject* receiver, BackupOnlineService::Done done) {
    // The guard turns null when the receiver is deleted, and is null from the start if none was
    // given; in both cases the map is dropped and done is not called.
    QPointer<QObject> alive(receiver);
    const auto answer = [alive, done = std::move(done)](const QVariantMap& m) {
        if (alive && done) done(m);
    };
    // Captures only copies, because it runs after post has returned and possibly after the page is
    // gone.
    const auto onDone = [download, answer](QNetworkReply* reply, bool timedOut) {
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        const QByteArray body = reply->readAll();
        QVariantMap result;
        // Status 0 is what a missing attribute converts to, so no HTTP response arrived. The
        // timeout needs its own test: a reply cut off after its 200 header has a status but only
        // part of its body, and must not pass as a finished download.
        if (status == 0 || timedOut) {
            result = errorMap(QStringLiteral("تعذّر الاتصال"));
            result.insert(QStringLiteral("detail"),
                          timedOut ? QStringLiteral("TimeoutException") : reply->errorString());
        } else if (download &&
                   !reply->header(QNetworkRequest::ContentTypeHeader).toString().contains(QLatin1String("json"),
                                                                                         Qt::CaseInsensitive)) {
            // A download counts as the file unless its content type mentions JSON. With
            // "application/json; charset=utf-8" the body goes to _decode instead, so the server's
            // own error map reaches the caller rather than being saved as a backup.
            result = {{QStringLiteral("status"), QStringLiteral("success")}, {QStringLiteral("bytes"), body}};
        } else {
            // The status code is not looked at: the server's JSON says.
            result = BackupOnlineService::_decode(body);
        }
        answer(result);
    };
    if (sending == Crud::Sending::Once)
        Crud::sendFormOnce(QUrl(address), fields, limit, AppEnd::owner(), onDone, limit);
    else
        Crud::sendFormInOrder(QUrl(address), fields, limit, AppEnd::owner(), onDone, limit);
}

// The address is checked before the form fields are built, so a refused call puts no password into
// a request.
void postWithPassword(const QString& address, const QString& fileName, const QString& password,
                      const QString& userName, int limitMs, bool download, QObject* receiver,
                      BackupOnlineService::Done done) {
    if (!BackupOnlineService::mayCarryPassword()) {
        // The receiver can still disappear between this call and the timer, so the local answer
        // needs the same guard as a network one.
        QPointer<QObject> alive(receiver);
        // Answered from the event loop, as a reply would be.
        QTimer::singleShot(0, QCoreApplication::instance(), [alive, done] {
            if (alive && done) done(errorMap(BackupOnlineService::insecureMessage()));
        });
        return;
    }
    post(address,
         {{QStringLiteral("userName"), userName},
          {QStringLiteral("password"), password},
          {QStringLiteral("fileName"), fileName}},
         limitMs, download, Crud::Sending::MayRepeat, receiver, std::move(done));
}

}  // namespace

bool BackupOnlineService::mayCarryPassword() { return ServerCredential::mayCarryCredential(QUrl(AppLink::server())); }

QString BackupOnlineService::insecureMessage() {
    return translateDatabase("الاتصال غير آمن: يجب أن يبدأ رابط الخادم بـ https",
                             "Insecure connection: the server address must use https");
}

// Both error maps keep the body as text under "raw". An empty body fails to parse and gives the
// first one; a body of [1,2] parses but is no object, and gives the second.
QVariantMap BackupOnlineService::_decode(const QByteArray& body) {
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError)
        return {{QStringLiteral("status"), QStringLiteral("error")},
                {QStringLiteral("message"), QStringLiteral("رد غير صالح")},
                {QStringLiteral("raw"), QString::fromUtf8(body)}};
    if (!doc.isObject())
        return {{QStringLiteral("status"), QStringLiteral("error")},
                {QStringLiteral("message"), QStringLiteral("رد غير متوقع")},
                {QStringLiteral("raw"), QString::fromUtf8(body)}};
    return doc.object().toVariantMap();
}

void BackupOnlineService::getBackupsList(QObject* receiver, Done done) {
    post(AppLink::backupList(), {}, 30'000, false, Crud::Sending::MayRepeat, receiver, std::move(done));
}

void BackupOnlineService::createBackup(QObject* receiver, Done done) {
    // The one operation sent with Once: a repeated post would ask the server for another backup.
    // It may take two minutes, against 30 seconds for the list.
    post(AppLink::backupCreate(), {}, 120'000, false, Crud::Sending::Once, receiver, std::move(done));
}

void BackupOnlineService::restoreBackup(const QString& fileName, const QString& password, const QString& userName,
                                        QObject* receiver, Done done) {
    postWithPassword(AppLink::backupRestore(), fileName, password, userName, 300'000, false, receiver,
                     std::move(done));
}

void BackupOnlineService::deleteBackup(const QString& fileName, const QString& password, const QString& userName,
                                       QObject* receiver, Done done) {
    postWithPassword(AppLink::backupDelete(), fileName, password, userName, 30'000, false, receiver, std::move(done));
}

void BackupOnlineService::downloadBackup(const QString& fileName, const QString& password, const QString& userName,
                                         QObject* receiver, Done done) {
    // The true lets a body that is not JSON come back under "bytes"; restore and delete pass false
    // and so treat every body as JSON.
    postWithPassword(AppLink::backupDownload(), fileName, password, userName, 300'000, true, receiver,
                     std::move(done));
}
