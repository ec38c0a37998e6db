#include "documents/report_docs/local_advanced_print_helper.h"

#include "core/localization/my_translation.h"
#include "data/data_source/local/company_info/local_company_info_data.h"
#include "documents/print/print_format.h"
#include "documents/report_docs/aging_document.h"
#include "documents/report_docs/cash_flow_document.h"
#include "documents/report_docs/depreciation_document.h"
#include "documents/report_docs/fixed_assets_document.h"
#include "documents/report_docs/report_background_build.h"
#include "documents/report_docs/journal_entries_document.h"
#include "documents/report_docs/period_closing_document.h"
#include "core/services/sqlite_service.h"

#include <QDebug>
#include <QFile>

std::optional<QVariantMap> LocalAdvancedPrintHelper::_loadCompanyInfo() {
    QVariantMap row;
    try {
        row = LocalCompanyInfoData::companyRow(SqliteService::db());
    } catch (const SqlRunner::Error& e) {
        qDebug().noquote() << QStringLiteral("⚠️ تعذر قراءة بيانات الشركة: ") + e.message();
        return std::nullopt;
    }
    if (row.isEmpty()) return std::nullopt;
    return row;
}

namespace {

QImage logoAt(const QString& path) {
    if (path.isEmpty()) return {};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QImage::fromData(file.readAll());
}

}  // namespace

QImage LocalAdvancedPrintHelper::_loadLogo(const std::optional<QVariantMap>& row) {
    return logoAt(row ? row->value(QStringLiteral("logo")).toString() : QString());
}

QImage LocalAdvancedPrintHelper::_loadLogo(const std::optional<CompanyInfoModel>& company) {
    return logoAt(company ? company->logo.value_or(QString()) : QString());
}

void LocalAdvancedPrintHelper::printReport(const ReportPrintRequest& request, ReportPrintDone done) {
    const std::optional<QVariantMap> info = _loadCompanyInfo();
    // Without a logo the report prints all the same, its place left empty.
    const QImage logo = _loadLogo(info);
    const QString name = info ? translateDatabase(info->value(QStringLiteral("name_ar")).toString(),
                                                  info->value(QStringLiteral("name_en")).toString())
                              : QString();
    ReportBackgroundBuild::printWith(request, name, logo, std::move(done));
}

void LocalAdvancedPrintHelper::printAccountsList(const QList<QVariantMap>& accounts, const QString& searchText, bool activeOnly,
                                     bool finalOnly, const QString& typeFilter, ReportPrintDone done) {
    printReport(AccountsListDocument::request(accounts, {searchText, activeOnly, finalOnly, typeFilter}, false),
                std::move(done));
}

void LocalAdvancedPrintHelper::printAccountsList(const QList<AccountModel>& accounts, const QString& searchText, bool activeOnly,
                                     bool finalOnly, const QString& typeFilter, ReportPrintDone done) {
    printAccountsList(AccountsListDocument::toMaps(accounts), searchText, activeOnly, finalOnly, typeFilter,
                      std::move(done));
}

void LocalAdvancedPrintHelper::printJournalEntries(const QList<QVariantMap>& entries, const std::optional<QString>& startDate,
                                       const std::optional<QString>& endDate, ReportPrintDone done) {
    printReport(JournalEntriesDocument::request(entries, startDate, endDate, JournalEntriesDocument::title(false, std::nullopt)),
                std::move(done));
}

void LocalAdvancedPrintHelper::printJournalEntries(const QList<JournalEntryModel>& entries, const std::optional<QString>& startDate,
                                       const std::optional<QString>& endDate, ReportPrintDone done) {
    printJournalEntries(JournalEntriesDocument::toMaps(entries), startDate, endDate, std::move(done));
}

void LocalAdvancedPrintHelper::printPeriodClosing(const QList<QVariantMap>& periods, int fiscalYear, ReportPrintDone done) {
    printReport(PeriodClosingDocument::request(periods, fiscalYear, PeriodClosingDocument::title(fiscalYear, false, std::nullopt)),
                std::move(done));
}

void LocalAdvancedPrintHelper::printDepreciation(const QList<QVariantMap>& entries, const QString& period, double totalDepreciation,
                                     ReportPrintDone done) {
    printReport(DepreciationDocument::request(entries, period, totalDepreciation, false), std::move(done));
}

void LocalAdvancedPrintHelper::printCashFlow(const QVariantMap& data, const std::optional<QString>& startDate,
                                             const std::optional<QString>& endDate, ReportPrintDone done) {
    printReport(CashFlowDocument::request(data, startDate, endDate, CashFlowDocument::title(false)), std::move(done));
}

void LocalAdvancedPrintHelper::printCustomersAging(const QVariantMap& data, const std::optional<QString>& asOfDate,
                                                   ReportPrintDone done) {
    printReport(AgingDocument::request(data, true, asOfDate, false), std::move(done));
}

void LocalAdvancedPrintHelper::printSuppliersAging(const QVariantMap& data, const std::optional<QString>& asOfDate,
                                                   ReportPrintDone done) {
    printReport(AgingDocument::request(data, false, asOfDate, false), std::move(done));
}

QString LocalAdvancedPrintHelper::_catName(const QString& code) {
    return FixedAssetsDocument::categoryTitleName(code, Print::isArabic());
}

void LocalAdvancedPrintHelper::printFixedAssets(const QList<QVariantMap>& assets, const QString& categoryFilter,
                                                const QString& statusFilter, ReportPrintDone done) {
    printReport(FixedAssetsDocument::request(assets, FixedAssetsDocument::title(categoryFilter, statusFilter, false)),
                std::move(done));
}
