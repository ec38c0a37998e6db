#include "controller/local_controller/local_statement_controller/local_statement_view_controller.h"

#include "data/data_source/local/company_info/local_company_info_data.h"
#include "core/services/error_log_service.h"
#include "core/services/features_helper.h"
#include "documents/report_docs/local_advanced_print_helper.h"
#include "data/domain/statement/statement_helper.h"

#include <QPointer>
#include <QTimer>

#include <exception>

namespace {

std::optional<QDate> statementDay(const std::optional<QString>& text) {
    if (!text) return std::nullopt;
    const QDate d = QDate::fromString(*text, Qt::ISODate);
    if (!d.isValid()) return std::nullopt;
    return d;
}

}  // namespace

void LocalStatementViewControllerImp::getData() {
    setStatus(StatusRequest::loading);
    const int ticket = ++m_pending;
    QTimer::singleShot(0, this, [this, ticket] {
        if (ticket == m_pending) loadNow();
    });
}

void LocalStatementViewControllerImp::loadNow() {
    ++m_pending;  // a deferred read still waiting is not needed any more
    try {
        setLoaded(StatementHelper::getStatement(statementDay(m_from), m_entityId, statementDay(m_to), m_entityType));
    } catch (const std::exception& e) {
        ErrorLogService::logError(QStringLiteral("LocalStatementView.getData"), QString::fromUtf8(e.what()));
        setStatus(StatusRequest::failure);
    }
}

void LocalStatementViewControllerImp::getUnpaidInvoices(ListDone done) {
    QVariantList rows;
    try {
        rows = StatementHelper::getUnpaidInvoices(m_entityId, m_entityType);
    } catch (const std::exception& e) {
        ErrorLogService::logError(QStringLiteral("LocalStatementView.getUnpaidInvoices"), QString::fromUtf8(e.what()));
    }
    if (done) done(rows);
}

void LocalStatementViewControllerImp::getUnlinkedPayments(ListDone done) {
    QVariantList rows;
    try {
        rows = StatementHelper::getUnlinkedPayments(m_entityId, m_entityType);
    } catch (const std::exception& e) {
        ErrorLogService::logError(QStringLiteral("LocalStatementView.getUnlinkedPayments"), QString::fromUtf8(e.what()));
    }
    if (done) done(rows);
}

void LocalStatementViewControllerImp::linkPayment(qint64 paymentId, qint64 invoiceId, BoolDone done) {
    bool linked = false;
    if (mayManageParties()) {
        try {
            linked = StatementHelper::linkPaymentToInvoice(m_entityId, invoiceId, paymentId, m_entityType);
        } catch (const std::exception& e) {
            ErrorLogService::logError(QStringLiteral("LocalStatementView.linkPayment"), QString::fromUtf8(e.what()));
        }
        if (linked) loadNow();
    }
    if (done) done(linked);
}

void LocalStatementViewControllerImp::writeOffBadDebt(const std::optional<QString>& reason, double amount, BoolDone done) {
    bool written = false;
    if (isCustomer() && mayManageParties()) {
        try {
            const std::optional<QString> why =
                reason && !reason->trimmed().isEmpty() ? std::optional<QString>(reason->trimmed()) : std::nullopt;
            StatementHelper::writeOffBadDebt(m_entityId, why, amount, FeaturesHelper::journalAutoBadDebt());
            written = true;
        } catch (const std::exception& e) {
            ErrorLogService::logError(QStringLiteral("LocalStatementView.writeOffBadDebt"), QString::fromUtf8(e.what()));
        }
        if (written) loadNow();
    }
    if (done) done(written);
}

void LocalStatementViewControllerImp::buildStatementPrintData(PrintDataDone done) {
    std::optional<StatementPrintData> out;
    try {
        StatementPrintData d = printDataFromStatement();
        if (const std::optional<CompanyInfoModel> company = LocalCompanyInfoData::readableCompanyRecord()) {
            d.companyName = company->paperName();
            d.companyPhone = company->phone.value_or(QString());
            d.companyAddress = company->address.value_or(QString());
            d.companyTaxNumber = company->taxNumber.value_or(QString());
            const QString logo = company->logo.value_or(QString());
            if (!logo.isEmpty()) d.logoPath = logo;
        }
        out = std::move(d);
    } catch (const std::exception& e) {
        ErrorLogService::logError(QStringLiteral("LocalStatementView.buildStatementPrintData"), QString::fromUtf8(e.what()));
    }
    if (done) done(out);
}
