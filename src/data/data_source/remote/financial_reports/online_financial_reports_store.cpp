/*
 * Fetches reports for the reports screen and gathers the company's names and logo for printing. A
 * report's reply is sorted into usable data, data of the wrong shape, or a failure, and all three
 * travel inside a done answer. Printing runs two requests in sequence, the company record and then
 * the logo, since the logo's file name comes from the record kept in m_companyInfo.
 */
#include "data/data_source/remote/financial_reports/online_financial_reports_store.h"

#include "core/class/crud_outcome.h"
#include "core/functions/console_print.h"
#include "data/data_source/remote/company_info/company_info_remote.h"

#include <QFile>
#include <QJsonDocument>
#include <QPointer>

void OnlineFinancialReportsStore::fetch(const FinancialReportAsk& ask, StoreReply<FinancialReportAnswer> reply) {
    // A missing date stays missing, so the request leaves the field out instead of sending an
    // empty one.
    const auto text = [](const std::optional<QDate>& d) {
        return d ? std::optional<QString>(d->toString(QStringLiteral("yyyy-MM-dd"))) : std::nullopt;
    };
    m_data.getReport(ask.kind, ask.branchId, text(ask.from), text(ask.to), reply.receiver(),
                     [reply](const QJsonObject& r) {
                         FinancialReportAnswer a;
                         if (CrudOutcome::succeeded(r)) {
                             const QJsonValue data = r.value(QStringLiteral("data"));
                             if (data.isObject()) {
                                 a.ok = true;
                                 a.map = data.toObject().toVariantMap();
                             } else {
                                 // The server reported success but data is absent or is, say, a
                                 // list. This is marked as raised, with an error kind, to keep it
                                 // apart from a report the server declined.
                                 a.raised = true;
                                 a.detail = QStringLiteral("the report's data is not a map");
                                 a.errorKind = QStringLiteral("TypeError");
                             }
                         } else {
                             // The whole reply becomes the detail; for a failed request that is
                             // {"status":"failure"}.
                             a.detail = QString::fromUtf8(QJsonDocument(r).toJson(QJsonDocument::Compact));
                         }
                         reply(StoreAnswer<FinancialReportAnswer>::done(a));
                     });
}

void OnlineFinancialReportsStore::loadCompanyInfo(StoreReply<> reply) {
    CompanyInfoRemote::viewCompanyInfo(reply.receiver(),
                                       [this, reply](const std::optional<CompanyInfoModel>& info, const QString& error) {
                                           // With the receiver gone, the stored record is left
                                           // untouched and no answer is given.
                                           if (!reply.receiver()) return;
                                           if (info)
                                               m_companyInfo = info;
                                           else
                                               Console::print(QStringLiteral("خطأ في تحميل معلومات الشركة: ") + error);
                                           // Answered as done even after a failure, so a print
                                           // goes on with the record held from before, or with
                                           // none.
                                           reply(StoreAnswer<>::done());
                                       });
}

void OnlineFinancialReportsStore::loadCompanyLogo(QObject* receiver, std::function<void(const QImage&)> done) {
    const auto fallback = [] {
        QFile f(QStringLiteral(":/assets/images/company_logo.png"));
        // A resource that cannot be opened gives a null image.
        return f.open(QIODevice::ReadOnly) ? QImage::fromData(f.readAll()) : QImage();
    };
    const QString name = m_companyInfo ? m_companyInfo->logo.value_or(QString()) : QString();
    // Without a record or a logo name no request is made, and done runs before this method
    // returns.
    if (name.isEmpty()) {
        done(fallback());
        return;
    }
    CompanyInfoRemote::loadLogo(name, receiver, [done, fallback](const QByteArray& bytes, const QString& error) {
        // Missing bytes and bytes that are no readable image both end as a null image, so one test
        // covers both and leads to the program's own logo.
        const QImage logo = bytes.isEmpty() ? QImage() : QImage::fromData(bytes);
        if (logo.isNull()) {
            if (!error.isEmpty()) Console::print(QStringLiteral("خطأ في تحميل الشعار: ") + error);
            done(fallback());
            return;
        }
        done(logo);
    });
}

void OnlineFinancialReportsStore::printCompany(StoreReply<FinancialReportsCompany> reply) {
    QObject* receiver = reply.receiver();
    // The inner answer is ignored because it says nothing about success; what counts is whether
    // m_companyInfo holds a record afterwards.
    loadCompanyInfo(StoreReply<>(receiver, [this, receiver, reply](StoreAnswer<>) {
        loadCompanyLogo(receiver, [this, reply](const QImage& logo) {
            // Checked again, since the receiver may have gone while the logo was loading.
            if (!reply.receiver()) return;
            FinancialReportsCompany company;
            if (m_companyInfo) {
                company.nameAr = m_companyInfo->nameAr;
                company.nameEn = m_companyInfo->nameEn;
            }
            company.logo = logo;
            reply(StoreAnswer<FinancialReportsCompany>::done(company));
        });
    }));
}
