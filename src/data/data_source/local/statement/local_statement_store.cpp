/*
 * Answers the party statement screens through StatementHelper and the company record, with each
 * reply called before the method returns. Exceptions are caught here and logged under a step name.
 * What the caller then sees differs: the statement, the link, the write-off and the company data
 * are refused, while the two lists of invoices and payments come back empty.
 */
#include "data/data_source/local/statement/local_statement_store.h"

#include "core/services/error_log_service.h"
#include "core/services/features_helper.h"
#include "data/data_source/local/company_info/local_company_info_data.h"
#include "data/domain/statement/statement_helper.h"

#include <QDate>

#include <exception>
#include <functional>

namespace {

// A bound that is missing and one that is no real date are treated alike: "2024-02-30" gives
// nothing, just as no text does, and no error is raised.
std::optional<QDate> statementDay(const std::optional<QString>& text) {
    if (!text) return std::nullopt;
    const QDate d = QDate::fromString(*text, Qt::ISODate);
    if (!d.isValid()) return std::nullopt;
    return d;
}

// The step is joined to a fixed prefix, so a failure in statement() is logged as
// "LocalStatementView.getData".
void logFailure(const char* step, const std::exception& e) {
    ErrorLogService::logError(QStringLiteral("LocalStatementView.") + QLatin1String(step), QString::fromUtf8(e.what()));
}

// A party's list; none when it could not be read.
QVariantList rowsOrNone(const char* step, const std::function<QVariantList()>& read) {
    // The read runs inside this block, so the caller must pass it as a function; a list computed
    // beforehand would throw outside. After a failure the caller gets an empty list, the same as
    // for a party without rows, and just the log tells them apart.
    try {
        return read();
    } catch (const std::exception& e) {
        logFailure(step, e);
    }
    return {};
}

}  // namespace

void LocalStatementStore::statement(const StatementAsked& a, StoreReply<QVariantMap> reply) {
    try {
        // The helper takes the start day, the party id, the end day and then the type, so the two
        // days are not neighbours in the call.
        reply(StoreAnswer<QVariantMap>::done(StatementHelper::getStatement(statementDay(a.from), a.id, statementDay(a.to), a.type)));
    } catch (const std::exception& e) {
        logFailure("getData", e);
        reply(StoreAnswer<QVariantMap>::refused(QString::fromUtf8(e.what())));
    }
}

void LocalStatementStore::unpaidInvoices(const StatementAsked& a, StoreReply<QVariantList> reply) {
    reply(StoreAnswer<QVariantList>::done(rowsOrNone("getUnpaidInvoices", [&] { return StatementHelper::getUnpaidInvoices(a.id, a.type); })));
}

void LocalStatementStore::unlinkedPayments(const StatementAsked& a, StoreReply<QVariantList> reply) {
    reply(StoreAnswer<QVariantList>::done(
        rowsOrNone("getUnlinkedPayments", [&] { return StatementHelper::getUnlinkedPayments(a.id, a.type); })));
}

void LocalStatementStore::link(const StatementAsked& a, qint64 paymentId, qint64 invoiceId, StoreReply<> reply) {
    // Starting from false lets an exception and a plain "not linked" from the helper end in the
    // same refusal, which carries no text.
    bool linked = false;
    try {
        linked = StatementHelper::linkPaymentToInvoice(a.id, invoiceId, paymentId, a.type);
    } catch (const std::exception& e) {
        logFailure("linkPayment", e);
    }
    reply(linked ? StoreAnswer<>::done() : StoreAnswer<>::refused({}));
}

void LocalStatementStore::writeOff(const StatementAsked& a, const std::optional<QString>& reason, double amount,
                                   StoreReply<> reply) {
    try {
        // The reason is trimmed, and a blank one counts as none: "  late " is passed as "late", "
        // " as no reason.
        const std::optional<QString> why =
            reason && !reason->trimmed().isEmpty() ? std::optional<QString>(reason->trimmed()) : std::nullopt;
        // The journal flag is read from the features at the moment of the write, not kept from
        // when the screen was opened.
        StatementHelper::writeOffBadDebt(a.id, why, amount, FeaturesHelper::journalAutoBadDebt());
    } catch (const std::exception& e) {
        logFailure("writeOffBadDebt", e);
        // Returning here keeps the done answer below from following a refusal, so a failed
        // write-off replies once.
        return reply(StoreAnswer<>::refused(QString::fromUtf8(e.what())));
    }
    reply(StoreAnswer<>::done());
}

void LocalStatementStore::company(StoreReply<StatementCompany> reply) {
    StatementCompany c;
    try {
        // A company without a record is no error: the fields keep their defaults and the answer is
        // still done. An exception, in contrast, is refused.
        if (const std::optional<CompanyInfoModel> company = LocalCompanyInfoData::readableCompanyRecord()) {
            c.name = company->paperName();
            c.phone = company->phone.value_or(QString());
            c.address = company->address.value_or(QString());
            c.taxNumber = company->taxNumber.value_or(QString());
            const QString logo = company->logo.value_or(QString());
            // The path is set just for a non-empty logo, so otherwise it keeps its default.
            if (!logo.isEmpty()) c.logoPath = logo;
        }
    } catch (const std::exception& e) {
        logFailure("buildStatementPrintData", e);
        return reply(StoreAnswer<StatementCompany>::refused(QString::fromUtf8(e.what())));
    }
    reply(StoreAnswer<StatementCompany>::done(std::move(c)));
}
