#include "helper/online_stock/online_stock_report_source.h"

#include "core/class/secure_http_client.h"
#include "core/constant/app_link.h"
#include "core/localization/my_translation.h"

#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QTimer>
#include <QUrl>

void OnlineStockReportSource::get(const QString& address, QObject* receiver,
                                  std::function<void(int, const QByteArray&)> done, int timeoutMs) {
    auto* manager = new QNetworkAccessManager(receiver);
    QNetworkRequest request{QUrl(address)};
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setTransferTimeout(timeoutMs);
    SecureHttpClient::prepare(request);
    QNetworkReply* reply = manager->get(request);
    // The transfer time-out only counts silence; this bounds the whole wait.
    auto* limit = new QTimer(reply);
    limit->setSingleShot(true);
    QObject::connect(limit, &QTimer::timeout, reply, &QNetworkReply::abort);
    limit->start(timeoutMs * 2);
    QPointer<QObject> guard(receiver);
    QObject::connect(reply, &QNetworkReply::finished, manager, [reply, manager, guard, done = std::move(done)] {
        const int status = reply->error() == QNetworkReply::NoError || reply->error() >= QNetworkReply::ContentAccessDenied
                               ? reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt()
                               : 0;
        const QByteArray body = reply->readAll();
        reply->deleteLater();
        manager->deleteLater();
        if (guard && done) done(status, body);
    });
}

void OnlineStockReportSource::loadCompanyInfo(QObject* receiver,
                                              std::function<void(std::optional<CompanyInfoModel>)> done, int timeoutMs) {
    get(AppLink::server() + QStringLiteral("/company_info/viewcompanyinfo.php"), receiver,
        [done = std::move(done)](int status, const QByteArray& body) {
            std::optional<CompanyInfoModel> info;
            qsizetype start = -1;
            for (qsizetype i = 0; i < body.size(); ++i)
                if (body.at(i) == '{' || body.at(i) == '[') {
                    start = i;
                    break;
                }
            if (status == 200 && start >= 0) {
                const QJsonObject o = QJsonDocument::fromJson(body.mid(start)).object();
                const QJsonArray data = o.value(QStringLiteral("data")).toArray();
                if (o.value(QStringLiteral("status")).toString() == QLatin1String("success") && !data.isEmpty())
                    info = CompanyInfoModel::fromJson(data.first().toObject().toVariantMap());
            }
            if (!info) qDebug().noquote() << "stock report: company information not read, status" << status;
            done(info);
        },
        timeoutMs);
}

QImage OnlineStockReportSource::assetLogo() { return QImage(QStringLiteral(":/assets/images/logo.png")); }

void OnlineStockReportSource::loadCompanyLogo(const std::optional<CompanyInfoModel>& info, QObject* receiver,
                                              std::function<void(QImage)> done, int timeoutMs) {
    const QString file = info ? info->logo.value_or(QString()) : QString();
    const QString address = AppLink::imageStatic() + QStringLiteral("/logo/") + file;
    if (file.isEmpty() || !address.startsWith(QLatin1String("http"))) {
        done(assetLogo());
        return;
    }
    get(address, receiver,
        [done = std::move(done)](int status, const QByteArray& body) {
            QImage image;
            if (status == 200) image = QImage::fromData(body);
            if (image.isNull()) {
                qDebug().noquote() << "stock report: company logo not read, status" << status;
                image = assetLogo();
            }
            done(image);
        },
        timeoutMs);
}

QString OnlineStockReportSource::companyName(const std::optional<CompanyInfoModel>& info) {
    const bool arabic = MyTranslation::currentLanguage() == QLatin1String("ar");
    const QString ar = info && info->nameAr && !info->nameAr->isEmpty()
                           ? *info->nameAr
                           : (arabic ? QStringLiteral("اسم الشركة") : QStringLiteral("Company Name"));
    const QString en = info && info->nameEn && !info->nameEn->isEmpty() ? *info->nameEn : QStringLiteral("Company Name");
    return translateDatabase(ar, en);
}
