/*
 * Reads and edits the company record and hands both outcomes back as a CrudResult. The read checks
 * the connection, fetches through CompanyInfoRemote and lets viewResult grade the reply, while the
 * edit goes through the client and picks its request form by whether a file is given. Only the
 * edit ends early without a client; the read then just uses the default time limit for its check.
 */
#include "data/data_source/remote/company_info/online_company_info_data.h"

#include "core/constant/app_link.h"
#include "data/data_source/remote/company_info/company_info_remote.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>

CrudResult OnlineCompanyInfoData::viewResult(int httpStatus, const QByteArray& body, const QString& transportError) {
    // A timed-out GET arrives as status 0 with an error text, so this test comes before the one on
    // HTTP codes, which would otherwise report "HTTP 0".
    if (!transportError.isEmpty() || httpStatus == 0)
        return CrudResult::fail(StatusRequest::serverException, transportError);
    if (httpStatus != 200 && httpStatus != 201)
        return CrudResult::fail(StatusRequest::serverFailure, QStringLiteral("HTTP %1").arg(httpStatus));
    QJsonParseError err{};
    const QJsonDocument doc = QJsonDocument::fromJson(Crud::_cleanJson(QString::fromUtf8(body)).toUtf8(), &err);
    if (err.error != QJsonParseError::NoError || !doc.isObject())
        return CrudResult::fail(StatusRequest::serverException, QStringLiteral("not a JSON object"));
    return CrudResult::ok(doc.object());
}

void OnlineCompanyInfoData::getData(QObject* receiver, Crud::Callback done) const {
    QPointer<QObject> guard(receiver);
    // Taken once, so the connection check and the GET that follows use the same address.
    const QString address = AppLink::companyInfoView();
    checkInternet(receiver, [guard, address, done](bool online) {
        // The receiver may be destroyed while the check is running; the request is then not sent.
        if (!guard) return;
        if (!online) {
            if (done) done(CrudResult::fail(StatusRequest::offlineFailure, QStringLiteral("no connection")));
            return;
        }
        CompanyInfoRemote::get(address, guard, [done](const CompanyGetResult& r) {
            if (done) done(viewResult(r.status, r.body, r.error));
        });
    }, address, m_crud ? m_crud->timeoutMs() : Crud::kDefaultTimeoutMs);
}

void OnlineCompanyInfoData::editData(const QVariantMap& fields, const std::optional<QString>& file,
                                     QObject* receiver, Crud::Callback done) const {
    if (!m_crud) {
        if (done) done(CrudResult::fail(StatusRequest::serverException, QStringLiteral("no server access")));
        return;
    }
    if (!file) {
        m_crud->postData(AppLink::companyInfoEdit(), fields, receiver, std::move(done));
        return;
    }
    // The multipart call takes texts only, so each value goes through toString: the number 7
    // becomes "7" and a null value an empty string.
    QMap<QString, QString> texts;
    for (auto it = fields.cbegin(); it != fields.cend(); ++it) texts.insert(it.key(), it.value().toString());
    m_crud->addRequestWithImageOne(AppLink::companyInfoEdit(), texts, *file, receiver, std::move(done));
}
