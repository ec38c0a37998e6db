#include "documents/report_docs/party_list_print.h"

#include "data/data_source/local/company_info/local_company_info_data.h"
#include "core/functions/app_clock.h"

#include "documents/print/paper_choice.h"

#include "core/class/custom_default_dialogs.h"
#include "core/localization/my_translation.h"
#include "core/services/my_services.h"
#include "data/data_source/remote/company_info/company_info_remote.h"
#include "dynamic_currency_image/load_dynamic_currency_image.h"
#include "documents/report_docs/local_advanced_print_helper.h"
#include "documents/print/party_list_print_document.h"
#include "documents/print/print_helper.h"

#include <QDateTime>
#include <QPointer>

namespace {

void showPartyPrintFailure(const QString& why) { CustomDefaultDialogs::error(txt("105"), txt("1449") + QStringLiteral(" : ") + why); }

}  // namespace

namespace PartyListPrint {

QString fileName(PartyKind kind) { return txt(kind == PartyKind::Customer ? "404" : "306"); }

void output(PartyListPrintData data, std::function<void(bool, const QString&)> done) {
    try {
        const Print::PrintFont font = PrintHelper::loadArabicFont();
        data.currency = QImage::fromData(loadDynamicCurrencyImage());
        data.printTime = AppClock::now().toString(QStringLiteral("yyyy-MM-dd HH:mm"));
        const Print::PrintDocument doc =
            Print::thermalChosen() ? PartyListPrintDocument::thermal(data, font) : PartyListPrintDocument::a4(data, font);
        QString name = fileName(data.kind);
        // The output step adds the extension itself.
        if (name.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive)) name.chop(4);
        PrintHelper::output(doc, name, [done](const PrintOutcome& o) {
            if (done) done(o.ok, o.error);
        });
    } catch (const std::exception& e) {
        if (done) done(false, QString::fromUtf8(e.what()));
    }
}

void printLocal(PartyKind kind, QList<PartyListPrintRow> rows) {
    PartyListPrintData data;
    data.kind = kind;
    data.rows = std::move(rows);
    const std::optional<CompanyInfoModel> company = LocalCompanyInfoData::readableCompanyRecord();
    if (company) {
        data.companyName = company->paperName();
        data.companyAddress = company->address.value_or(QString());
        data.companyPhone = company->phone.value_or(QString());
    }
    data.logo = LocalAdvancedPrintHelper::_loadLogo(company);
    output(std::move(data), [](bool ok, const QString& error) {
        if (!ok) showPartyPrintFailure(error);
    });
}

void printOnline(PartyKind kind, QList<PartyListPrintRow> rows, const std::optional<CompanyInfoModel>& company,
                 const QString& branchLabel, QObject* receiver, std::function<void(bool)> done) {
    PartyListPrintData data;
    data.kind = kind;
    data.rows = std::move(rows);
    data.branchLabel = branchLabel;
    if (company) {
        data.companyName = company->paperName();
        data.companyAddress = company->address.value_or(QString());
        data.companyPhone = company->phone.value_or(QString());
    }
    const QString logoName = company ? company->logo.value_or(QString()) : QString();
    QPointer<QObject> guard(receiver);
    auto finish = [guard, done](bool ok, const QString& error) {
        if (!ok) showPartyPrintFailure(error);
        if (guard && done) done(ok);
    };
    CompanyInfoRemote::loadLogo(logoName, receiver, [data, finish](const QByteArray& bytes, const QString& error) mutable {
        if (!error.isEmpty()) qDebug().noquote() << QStringLiteral("Error loading logo: ") + error;
        data.logo = bytes.isEmpty() ? QImage() : QImage::fromData(bytes);
        output(std::move(data), finish);
    });
}

}  // namespace PartyListPrint
