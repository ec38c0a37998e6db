/*
 * Adapts one side's local returns to the ReturnsStore interface. Entry calls go to m_store,
 * register calls to ReturnsRegisterRows, and the side given at construction picks the tables and
 * choice lists in both. The callbacks run before the method returns, and the receiver argument is
 * not used. Figures are read before a list is offered, so a load that cannot be summed up is
 * reported as an error without a query.
 */
#include "data/data_source/local/returns/local_returns_side_store.h"

#include "core/localization/my_translation.h"
#include "core/services/features_helper.h"
#include "core/services/my_services.h"
#include "core/services/sqlite/return_settlement.h"
#include "core/services/sqlite/sql_runner.h"
#include "core/services/sqlite_service.h"
#include "data/data_source/local/returns/local_saved_return.h"
#include "data/data_source/local/returns/return_cost_center.h"
#include "data/model/returns/return_choices.h"

namespace {

bool arabicNow() { return MyTranslation::currentLanguage() == QLatin1String("ar"); }

// The local entry leaves a cost center of 0 out.
std::optional<qint64> returnCostCenter(ReturnSide side) {
    // An empty optional does not equal 0, so "none stored" passes through unchanged and a stored 0
    // becomes none as well.
    const std::optional<qint64> id = storedReturnCostCenter(side);
    if (id == 0) return std::nullopt;
    return id;
}

}  // namespace

// --- the entry ---------------------------------------------------------------

QStringList LocalReturnsSideStore::reasons() const { return ReturnChoices::reasonValues(); }

QStringList LocalReturnsSideStore::refundMethods() const {
    // The flag true asks for the purchases' methods; refundMethodName must choose the same side,
    // or a stored value would be looked up in the wrong list.
    return m_side == ReturnSide::Sales ? ReturnChoices::refundMethodValues() : ReturnChoices::refundMethodValues(true);
}

QString LocalReturnsSideStore::reasonName(const QString& value) const {
    return ReturnChoices::reasonName(value, arabicNow());
}

QString LocalReturnsSideStore::refundMethodName(const QString& value) const {
    return ReturnChoices::refundMethodName(value, arabicNow(), m_side == ReturnSide::Purchases);
}

void LocalReturnsSideStore::searchInvoice(const QString& code, QObject*, Reply done) {
    done(m_store.searchInvoice(code));
}

void LocalReturnsSideStore::processReturn(const ReturnRequest& request, const ReturnAmounts& a, QObject*,
                                          Reply done) {
    // Stays empty when automatic return entries are switched off; processReturn then stores the
    // return without a journal entry and still succeeds.
    std::optional<ReturnEntryInput> entry;
    if (FeaturesHelper::journalAutoReturns())
        entry = ReturnEntryInput{a.net, a.tax, a.finalAmount, prefs().getString(QStringLiteral("id")),
                                 returnCostCenter(m_side), a.discount};
    done(m_store.processReturn(request, entry));
}

// --- the register ------------------------------------------------------------

void LocalReturnsSideStore::load(const std::optional<QString>&, QObject*, Loaded done) {
    // A shop's years of returns are read a screen at a time: the list is a
    // query, the figures of the whole table one more.
    ReturnsRegisterLoad out;
    QString why;
    // Without figures the load stops here with ok still unset. A reason from the query is shown as
    // it is, and the general text 502 stands in when there is none.
    out.statistics = ReturnsRegisterRows::statistics(m_side, &why);
    if (!out.statistics) {
        out.error = why.isEmpty() ? txt("502") : why;
        done(out);
        return;
    }
    out.ok = true;
    out.query = ReturnsRegisterRows::filtered(SqliteService::db(), m_side);
    done(out);
}

std::optional<ReturnsRegisterLoad> LocalReturnsSideStore::filtered(const ReturnRegisterFilters& f) {
    ReturnsRegisterLoad out;
    QSqlDatabase db = SqliteService::db();
    QString why;
    // The figures and the list below take the same filter and connection, so the totals describe
    // the rows shown. A failure still returns a value, with error filled in, rather than an empty
    // optional.
    out.statistics = ReturnsRegisterRows::filteredStatistics(db, m_side, f, &why);
    if (!out.statistics) {
        out.error = why.isEmpty() ? txt("502") : why;
        return out;
    }
    out.ok = true;
    out.query = ReturnsRegisterRows::filtered(db, m_side, f);
    return out;
}

void LocalReturnsSideStore::details(const QString& returnId, QObject*, Details done) {
    done(ReturnsRegisterRows::getReturnDetails(m_side, returnId), QString());
}

bool LocalReturnsSideStore::refundMatches(const QString& stored, const QString& chosen) {
    // A return stored without a refund method matches no choice.
    if (stored.isNull()) return false;
    const ReturnSettlement::Refund refund = ReturnSettlement::refundOf(chosen);
    // Known methods are compared by meaning, so two spellings of one method match. Two unknown
    // texts would both read as Other, so those must be equal as text.
    return refund == ReturnSettlement::Refund::Other ? stored == chosen : ReturnSettlement::refundOf(stored) == refund;
}

QString LocalReturnsSideStore::refundText(const QVariant& stored) const {
    // A missing method gets this fixed Arabic text in both interface languages.
    if (!stored.isValid() || stored.isNull()) return QStringLiteral("غير محدد");
    return ReturnChoices::refundMethodName(stored.toString(), arabicNow(), m_side == ReturnSide::Purchases);
}

SavedReturnRead LocalReturnsSideStore::savedReturn(const QVariantMap& details) const {
    // A details map without return_info yields an empty id, which is then looked up like any
    // other.
    const QString id = details.value(QStringLiteral("return_info")).toMap().value(QStringLiteral("id")).toString();
    try {
        std::optional<SavedReturn> saved = LocalSavedReturn::load(m_side, id);
        if (!saved)
            return {std::nullopt, translateDatabase(QStringLiteral("المرتجع غير موجود"), QStringLiteral("Return invoice not found"))};
        return {std::move(saved), QString()};
    } catch (const SqlRunner::Error& e) {
        // A database error becomes the answer's text; other exceptions go on to the caller.
        return {std::nullopt, e.message()};
    }
}
