/*
 * Works out the vendor service's base address, checks that it may carry a password and posts the
 * form to it. Both public requests differ in their path alone and go through send, which reads the
 * setting afresh, so a changed address counts from the next request on.
 */
#include "data/data_source/remote/auth/vendor_cloud_data.h"

#include "core/localization/bidi_text.h"
#include "core/localization/my_translation.h"
#include "core/services/my_services.h"

#include <QHostAddress>
#include <QTimer>
#include <QUrl>

QString VendorCloudData::baseUrl() {
    QString base;
    if (MyServices* s = MyServices::instance()) base = s->sharedPreferences().getString(QString::fromLatin1(kSettingKey));
    base = base.trimmed();
    // Tested after trimming, so a setting of blanks counts as unset.
    if (base.isEmpty()) base = QString::fromLatin1(kDefaultBaseUrl);
    while (base.endsWith(QLatin1Char('/'))) base.chop(1);
    // The paths begin with "/", so a base ending in "//" loses both slashes and joining does not
    // double them.
    return base;
}

QString VendorCloudData::addressProblem(const QString& base) {
    const QString setting = QString::fromLatin1(kSettingKey);
    if (base.isEmpty())
        return translateDatabase(QStringLiteral("لم يُضبط عنوان الخدمة السحابية (الإعداد ") + ltrIsolate(setting) +
                                     QStringLiteral(")"),
                                 QStringLiteral("The cloud service address is not set (setting \"%1\")").arg(setting));
    const QUrl url(base);
    if (!url.isValid() || url.host().isEmpty())
        return translateDatabase(QStringLiteral("عنوان الخدمة السحابية غير صالح: ") + ltrIsolate(base),
                                 QStringLiteral("The cloud service address is not valid: ") + base);
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("https")) return {};
    // QHostAddress reads numeric addresses and stays null for a name, which is why "localhost" is
    // compared as text beside the loopback test.
    const QHostAddress host(url.host());
    const bool local = url.host().compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0 ||
                       (!host.isNull() && host.isLoopback());
    // Plain http passes for this machine alone; http to another host, or another scheme such as
    // ftp, falls through to the message below.
    if (scheme == QLatin1String("http") && local) return {};
    return translateDatabase(QStringLiteral("يجب أن يستخدم عنوان الخدمة السحابية ") + ltrIsolate(QStringLiteral("https")) +
                                 QStringLiteral(": ") + ltrIsolate(base),
                             QStringLiteral("The cloud service address must use https: ") + base);
}

void VendorCloudData::systemLogin(const QVariantMap& fields, QObject* receiver, DirectFormPost::Callback done) const {
    send(kSystemLoginPath, fields, receiver, std::move(done));
}

void VendorCloudData::createAdmin(const QVariantMap& fields, QObject* receiver, DirectFormPost::Callback done) const {
    send(kCreateAdminPath, fields, receiver, std::move(done));
}

void VendorCloudData::send(const char* path, const QVariantMap& fields, QObject* receiver,
                           DirectFormPost::Callback done) const {
    const QString base = baseUrl();
    const QString problem = addressProblem(base);
    if (!problem.isEmpty()) {
        // Passwords never travel in clear to another machine.
        DirectPostResult r;
        r.error = problem;
        // The timer answers from the event loop, so done does not run inside the caller's own
        // call, and it is dropped with the receiver. Without a receiver nobody is answered.
        if (receiver) QTimer::singleShot(0, receiver, [done, r] {
            if (done) done(r);
        });
        return;
    }
    DirectFormPost::post(base + QString::fromLatin1(path), fields, m_timeoutMs, receiver, std::move(done));
}
