#include "data/services/payment/payment_service.h"

#include "data/services/payment/payment_reply.h"

#include "core/class/outside_server_request.h"
#include "core/functions/console_print.h"
#include "core/localization/my_translation.h"
#include "core/services/my_services.h"
#include "core/services/secret_store.h"
#include "data/data_source/remote/auth/vendor_cloud_data.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>
#include <QUrlQuery>

#include <cmath>

namespace {

const QString kPaymentEnabledKey = QStringLiteral("moyasar_enabled");
const QString kPaymentSecretKey = QStringLiteral("moyasar_secret_key");

bool paymentInArabic() { return MyTranslation::currentLanguage() == QLatin1String("ar"); }

// A JSON string literal, quotes included.
QByteArray jsonText(const QString& text) {
    const QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    return array.mid(1, array.size() - 2);
}

}  // namespace

struct PaymentService::Wait {
    QString paymentId;
    CheckCallback done;
    QElapsedTimer started;
};

PaymentService::PaymentService(QObject* parent) : QObject(parent) {}
PaymentService::~PaymentService() = default;

bool PaymentService::moyasarEnabled() const { return prefs().getBool(kPaymentEnabledKey, false); }

QString PaymentService::_moyasarKey() const {
    // An older installation kept the key in clear in the preferences: taken
    // into the secret store the first time it is needed, and off the file.
    SecretStore::instance().adoptFromPreferences(prefs(), {kPaymentSecretKey});
    return SecretStore::instance().read(kPaymentSecretKey);
}

qint64 PaymentService::halalas(double amount) { return std::llround(amount * 100.0); }

QString PaymentService::serviceAddress() { return VendorCloudData::baseUrl() + kFolder; }

QString PaymentService::masked(const QString& text, const QString& key) {
    QString out = text;
    if (!key.isEmpty()) {
        out.replace(key, QStringLiteral("***"));
        // The same key as it appears inside an encoded query.
        const QString encoded = QString::fromLatin1(QUrl::toPercentEncoding(key));
        if (encoded != key) out.replace(encoded, QStringLiteral("***"));
    }
    return Console::maskSecrets(out);
}

QNetworkAccessManager* PaymentService::network() {
    if (!m_network) m_network = new QNetworkAccessManager(this);
    return m_network;
}

void PaymentService::createMoyasarLink(const QString& description, const QString& invoiceReference, double amount,
                                       LinkCallback done) {
    QString key = moyasarEnabled() ? _moyasarKey() : QString();
    if (key.isEmpty()) {
        // Answered from the event loop, like every other outcome, so callers
        // never see their callback run inside their own call.
        QTimer::singleShot(0, this, [done] {
            if (done) done(PaymentLinkResult{.success = false, .paymentId = {}, .url = {}, .message = kNotConfigured});
        });
        return;
    }
    requestMoyasarLink(key, description, invoiceReference, amount, std::move(done));
    // The request's bytes are built and the sending keeps its own copy. A
    // request made another way may still hold this one (sharing its
    // characters): it is theirs then, and left whole.
    if (key.isDetached()) SecretStore::wipe(key);
}

void PaymentService::requestMoyasarLink(const QString& key, const QString& description,
                                        const QString& invoiceReference, double amount, LinkCallback done) {
    const QString base = serviceAddress();
    // Hand-written so that the members keep the order the service expects.
    QByteArray body = "{\"secret_key\":" + jsonText(key) + ",\"amount\":" + QByteArray::number(halalas(amount)) +
                      ",\"currency\":\"SAR\",\"description\":" + jsonText(description) +
                      ",\"invoice_id\":" + jsonText(invoiceReference) +
                      ",\"callback_url\":" + jsonText(base + kWebhookPath) + "}";
    QNetworkRequest request(QUrl(base + kCreatePath));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    send(request, &body, m_timing.createTimeoutMs, key,
         [done](const std::optional<QJsonObject>& reply, const QString& failure) {
             if (done) done(PaymentReply::link(reply, failure));
         });
}

void PaymentService::checkPayment(const QString& paymentId, CheckCallback done) {
    QString key = _moyasarKey();
    QUrl url(serviceAddress() + kCheckPath);
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("id"), QString::fromLatin1(QUrl::toPercentEncoding(paymentId)));
    query.addQueryItem(QStringLiteral("key"), QString::fromLatin1(QUrl::toPercentEncoding(key)));
    url.setQuery(query);
    Console::print(QStringLiteral("💳 ") + masked(url.toString(), key));
    send(QNetworkRequest(url), nullptr, m_timing.checkTimeoutMs, key,
         [done](const std::optional<QJsonObject>& reply, const QString&) {
             if (done) done(PaymentReply::check(reply));
         });
    SecretStore::wipe(key);
}

void PaymentService::send(QNetworkRequest request, const QByteArray* body, int limitMs, const QString& sentKey,
                          Answer done) {
    // The answer's masking needs the key until the reply is in: a copy of
    // its own (not sharing the caller's characters, which the caller wipes),
    // wiped once the answer is masked.
    auto key = std::make_shared<QString>(sentKey.constData(), sentKey.size());
    const QString problem = VendorCloudData::addressProblem(VendorCloudData::baseUrl());
    if (!problem.isEmpty()) {
        // The key never goes out in clear to another machine.
        QTimer::singleShot(0, this, [done, problem, key] {
            const QString failure = masked(problem, *key);
            SecretStore::wipe(*key);
            done(std::nullopt, failure);
        });
        return;
    }
    OutsideServerRequest::prepare(request, limitMs);
    QNetworkReply* reply = body ? network()->post(request, *body) : network()->get(request);
    const std::shared_ptr<bool> timedOut = OutsideServerRequest::limit(reply, limitMs).timedOut;
    connect(reply, &QNetworkReply::finished, this, [reply, timedOut, limitMs, key, done] {
        reply->deleteLater();
        const std::optional<QJsonObject> object = PaymentReply::object(reply->readAll());
        // A refusal may come with an error status and still carry its reason.
        if (!*timedOut && object) {
            SecretStore::wipe(*key);
            done(object, QString());
            return;
        }
        QString failure;
        if (*timedOut || reply->error() == QNetworkReply::OperationCanceledError ||
            reply->error() == QNetworkReply::TimeoutError)
            failure = paymentInArabic() ? QStringLiteral("انتهت المهلة بعد %1 ث").arg(limitMs / 1000.0)
                                        : QStringLiteral("timed out after %1 s").arg(limitMs / 1000.0);
        else if (reply->error() != QNetworkReply::NoError)
            failure = reply->errorString();
        else
            failure = paymentInArabic() ? QStringLiteral("الرد ليس JSON") : QStringLiteral("the reply is not JSON");
        failure = masked(failure, *key);
        SecretStore::wipe(*key);
        done(std::nullopt, failure);
    });
}

void PaymentService::waitForPayment(const QString& paymentId, CheckCallback done) {
    m_cancelRequested = false;
    auto wait = std::make_shared<Wait>();
    wait->paymentId = paymentId;
    wait->done = std::move(done);
    wait->started.start();
    QTimer::singleShot(m_timing.stepMs, this, [this, wait] { step(wait); });
}

void PaymentService::step(const std::shared_ptr<Wait>& wait) {
    if (m_cancelRequested) {
        m_cancelRequested = false;
        if (wait->done) wait->done(PaymentCheckResult{QStringLiteral("cancelled")});
        return;
    }
    const qint64 elapsedMs = wait->started.elapsed();
    checkPayment(wait->paymentId, [this, wait, elapsedMs](const PaymentCheckResult& r) {
        if (r.isPaid() || r.isFailed()) {
            if (wait->done) wait->done(r);
            return;
        }
        if (elapsedMs >= m_timing.limitMs) {
            if (wait->done) wait->done(PaymentCheckResult{QStringLiteral("timeout")});
            return;
        }
        QTimer::singleShot(m_timing.stepMs, this, [this, wait] { step(wait); });
    });
}

bool PaymentService::cancelPayment() {
    m_cancelRequested = true;
    return true;
}
