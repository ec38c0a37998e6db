/*
 * Runs a returns register over one ReturnsStore: loads rows and figures, narrows them, opens one
 * return's details and prints. A load goes from getData through the store to takeLoad, which fills
 * allReturns and then filteredReturns, the list shown and printed. Filters are offered to the
 * store first and worked out over the loaded rows only when it declines. The selected fields hold
 * choices, the m_applied fields what the shown rows were narrowed by, and printouts name the
 * latter. Callbacks that touch the controller hold a QPointer, since an answer may come late.
 */
#include "controller/returns/returns_register_controller.h"

#include "core/functions/app_clock.h"

#include "core/class/crud_outcome.h"
#include "core/class/custom_default_dialogs.h"
#include "core/localization/my_translation.h"
#include "core/services/sqlite_service.h"
#include "data/model/returns/return_choices.h"
#include "core/services/sqlite/return_settlement.h"
#include "core/services/sqlite/sql_runner.h"
#include "data/data_source/local/returns/local_returns_side_store.h"
#include "documents/print/print_format.h"
#include "documents/returns_print/online_return_invoice_print.h"
#include "documents/returns_print/return_details_document.h"
#include "documents/returns_print/return_invoice_document.h"
#include "documents/returns_print/returns_list_document.h"
#include "documents/sales_register_print/register_print_output.h"
#include "documents/returns_print/returns_print.h"

#include <QDebug>
#include <QPointer>

#include <exception>
#include <memory>

namespace {

// A stored choice as the refund text reads it: a null text is none.
QVariant storedChoice(const QString& stored) { return stored.isNull() ? QVariant() : QVariant(stored); }

// A print outcome as the register's dialogs take it: the error, or empty.
PrintOutput::Done printedAs(ReturnsStore::Printed done) {
    // The flag is shared because a std::function can be copied: whichever copy runs first reports,
    // and the others stay silent.
    auto once = std::make_shared<bool>(false);
    return [done = std::move(done), once](const PrintOutcome& o) {
        if (*once) return;
        *once = true;
        // A cancelled print gives empty text like a successful one, so the dialogs show no error
        // for it.
        done(o.ok || o.cancelled ? QString() : o.error);
    };
}

}  // namespace

// The side is read before the store is moved from. This rests on m_side being declared before
// m_store in the class; with the two swapped, side() would be called through an emptied pointer.
ReturnsRegisterController::ReturnsRegisterController(std::unique_ptr<ReturnsStore> store, QObject* parent)
    : Controller(parent), m_side(store->side()), m_store(std::move(store)) {
    // m_branches stays null for a store without branches, and the other methods test that pointer
    // to tell the two cases apart.
    if (m_store->branches()) m_branches = std::make_unique<BranchesMixin>(this);
}

ReturnsRegisterController::~ReturnsRegisterController() = default;

void ReturnsRegisterController::onInit() {
    if (!m_branches) {
        getData();
        return;
    }
    // With branches, the first load waits until they are known, because mayLoad refuses a user
    // kept to a branch while none is selected.
    QPointer<ReturnsRegisterController> self(this);
    m_branches->ensureBranchesInitialized([self] {
        if (!self) return;
        self->loadCompanyInfo();
        self->getData();
    });
}

// A failed answer leaves the record held before. getData does not wait for this one, so the rows
// may arrive first.
void ReturnsRegisterController::loadCompanyInfo() {
    QPointer<ReturnsRegisterController> self(this);
    m_store->companyInfo({this, [self](const StoreAnswer<CompanyInfoModel>& a) {
                              if (self && a.ok()) self->m_companyInfo = a.value;
                          }});
}

bool ReturnsRegisterController::mayLoad() {
    // Three cases let a load through: no branches at all, a user who sees every branch, or a
    // selected branch. Otherwise the loading state is cleared and the reason shown, so the caller
    // just returns.
    if (!m_branches || m_branches->canViewAllBranches() || m_branches->selectedBranchId()) return true;
    isLoading = false;
    Q_EMIT changed();
    CustomDefaultDialogs::error(txt("105"), txt("1351"));
    return false;
}

void ReturnsRegisterController::onClose() { searchController.clear(); }

QDateTime ReturnsRegisterController::now() const { return m_clock ? m_clock() : AppClock::now(); }

qint64 ReturnsRegisterController::localKey(const QDateTime& at) { return ReturnsRegisterRows::localKey(at); }

std::optional<qint64> ReturnsRegisterController::localKey(const QString& createdAt) {
    return ReturnsRegisterRows::localKey(createdAt);
}

// The side plays no part in the match; both registers follow the same rule.
bool ReturnsRegisterController::refundMatches(ReturnSide, const QString& stored, const QString& chosen) {
    return LocalReturnsSideStore::refundMatches(stored, chosen);
}

// A sales failure reads as text 502 followed by the cause; a purchases failure is text 479 alone
// and drops the cause.
QString ReturnsRegisterController::loadFailureMessage(const QString& why) const {
    return purchases() ? txt("479") : txt("502") + why;
}

QString ReturnsRegisterController::detailsMissingMessage() const { return purchases() ? txt("502") : txt("503"); }

void ReturnsRegisterController::setPrinting(bool on) {
    // Signals go out on a real change only, so setting the same state twice does not notify the
    // page again.
    if (m_isPrinting == on) return;
    m_isPrinting = on;
    Q_EMIT printingChanged(on);
}

void ReturnsRegisterController::setPrintingReturn(bool on) {
    if (m_isPrintingReturn == on) return;
    m_isPrintingReturn = on;
    Q_EMIT printingReturnChanged(on);
}

// --- loading -------------------------------------------------------------

void ReturnsRegisterController::getData() {
    if (!mayLoad()) return;
    isLoading = true;
    Q_EMIT changed();
    QPointer<ReturnsRegisterController> self(this);
    try {
        // A user kept to a branch lists that branch's returns.
        std::optional<QString> branchOnly;
        // An empty branchOnly asks for every branch. For a user kept to one, mayLoad has already
        // made sure that a branch is selected.
        if (m_branches && !m_branches->canViewAllBranches()) branchOnly = m_branches->selectedBranchId();
        m_store->load(branchOnly, this, [self](const ReturnsRegisterLoad& load) {
            if (self) self->takeLoad(load);
        });
    } catch (const std::exception& e) {
        // Covers an error thrown by the call itself, where no answer may follow to clear the
        // loading state.
        isLoading = false;
        Q_EMIT changed();
        CustomDefaultDialogs::error(txt("105"), loadFailureMessage(QString::fromUtf8(e.what())));
    }
}

void ReturnsRegisterController::takeLoad(const ReturnsRegisterLoad& load) {
    isLoading = false;
    if (!load.ok) {
        Q_EMIT changed();
        CustomDefaultDialogs::error(txt("105"), load.error.isEmpty() ? txt("502") : load.error);
        return;
    }
    SqlPagedRows<ReturnRegisterRow> fresh;
    showRows(fresh, load);
    // The first screen is read now: a list that does not read keeps the
    // rows shown before and says why.
    if (!fresh.isEmpty()) fresh.at(0);
    if (!fresh.lastError().isEmpty()) {
        Q_EMIT changed();
        CustomDefaultDialogs::error(txt("105"), fresh.lastError());
        return;
    }
    allReturns = std::move(fresh);
    // This test reads the choices, not the applied filters. Locally they are applied again over
    // the new rows; online they stay in the dialog while the full list is shown.
    if (!m_store->online() && hasActiveFilters()) {
        // What the page says is applied stays applied after a reload.
        applyFilters();
        return;
    }
    filteredReturns = allReturns;
    ++m_listVersion;
    // Every row is shown again: nothing narrows them now, whatever the
    // filter dialog still holds.
    m_appliedPeriod = QStringLiteral("all");
    m_appliedMethod = QStringLiteral("all");
    m_appliedSearch.clear();
    // Figures that came with the load are taken as they are; without them they are counted from
    // filteredReturns, which is why that list is set first.
    if (load.statistics) {
        totalReturns = load.statistics->totalReturns;
        totalReturnsAmount = load.statistics->totalAmount;
        todayReturns = load.statistics->todayReturns;
    } else {
        calculateStatistics();
    }
    Q_EMIT changed();
}

// --- filters -------------------------------------------------------------

void ReturnsRegisterController::keepFilterChoices(const QString& period, const QString& refundMethod,
                                                  const QString& search) {
    // The online register's dialog opens again with what it held.
    if (!m_store->online()) return;
    // Only the choices change here. The applied filters stay, so a printout still names what
    // narrowed the rows on screen.
    selectedDateFilter = period;
    selectedRefundMethod = refundMethod;
    searchController.setText(search);
}

// Tells whether the rows on screen were narrowed, whereas hasActiveFilters looks at the choices.
// After an online reload the two can differ: a kept choice of "week" is active but not applied.
bool ReturnsRegisterController::hasAppliedFilters() const {
    return m_appliedPeriod != QLatin1String("all") || m_appliedMethod != QLatin1String("all") || !m_appliedSearch.isEmpty();
}

// Must run only once the new rows are in place. Marking earlier would make a failed filter name
// choices that the list does not reflect.
void ReturnsRegisterController::markApplied() {
    m_appliedPeriod = selectedDateFilter;
    m_appliedMethod = selectedRefundMethod;
    m_appliedSearch = searchController.text();
}

bool ReturnsRegisterController::hasActiveFilters() const {
    return selectedDateFilter != QLatin1String("all") || selectedRefundMethod != QLatin1String("all") ||
           !searchController.text().isEmpty();
}

void ReturnsRegisterController::showRows(SqlPagedRows<ReturnRegisterRow>& rows, const ReturnsRegisterLoad& load) {
    // A load carries either a query, whose rows are read on demand, or the rows themselves. With a
    // query, the total from the figures is passed on as the row count.
    if (load.query) {
        rows.setQuery(SqliteService::db(), *load.query, &ReturnsRegisterRows::read,
                      [](const ReturnRegisterRow& r) { return r.id; });
        if (load.statistics) rows.setKnownCount(load.statistics->totalReturns);
    } else {
        rows.setRows(load.rows);
    }
}

ReturnRegisterFilters ReturnsRegisterController::currentFilters() const {
    ReturnRegisterFilters f;
    // The clock is read once, so the period and the start of today come from the same moment even
    // around midnight.
    const QDateTime at = now();
    const QDate today = at.toLocalTime().date();
    if (selectedDateFilter != QLatin1String("all")) {
        // At 15:00 on 10 March, "today" starts at 00:00 that day, "month" at 00:00 on 1 March, and
        // "week" goes back 604800 seconds, to 15:00 on 3 March if the clocks did not change. Any
        // other period starts with the year 2000.
        if (selectedDateFilter == QLatin1String("today")) f.after = localKey(today.startOfDay());
        else if (selectedDateFilter == QLatin1String("week")) f.after = localKey(at.addSecs(-7 * 24 * 3600));
        else if (selectedDateFilter == QLatin1String("month"))
            f.after = localKey(QDate(today.year(), today.month(), 1).startOfDay());
        else f.after = localKey(QDate(2000, 1, 1).startOfDay());
    }
    if (selectedRefundMethod != QLatin1String("all")) f.refundMethod = selectedRefundMethod;
    f.search = searchController.text();
    f.todayFrom = localKey(today.startOfDay());
    return f;
}

// Always starts from allReturns, never from the rows shown, so a new filter replaces the previous
// one instead of narrowing it further.
void ReturnsRegisterController::filterInto(QList<ReturnRegisterRow>& out) const {
    const ReturnRegisterFilters f = currentFilters();
    out.clear();
    // The cheap tests first: reading a date is the dearest step. No
    // reserve: a filter usually keeps a small part of a shop's history.
    const QList<ReturnRegisterRow> rows = allReturns.all();
    for (const ReturnRegisterRow& r : rows) {
        if (f.refundMethod && !m_store->matchesRefund(r.refundMethod, *f.refundMethod)) continue;
        if (!f.search.isEmpty()) {
            // A search looks for the text anywhere in the invoice number: "12" keeps 12, 312 and
            // 1204. A row without an original invoice number cannot match and drops out.
            if (!r.originalInvoiceNumber) continue;
            if (!QString::number(*r.originalInvoiceNumber).contains(f.search)) continue;
        }
        if (f.after) {
            // A row whose date does not read stays: it is never hidden by a period.
            const std::optional<qint64> k = localKey(r.createdAt);
            if (k && !(*k > *f.after)) continue;
        }
        out.append(r);
    }
}

// True means the store has dealt with the filters, even when it failed and the error was shown.
// Only false sends the caller on to narrow the loaded rows itself.
bool ReturnsRegisterController::filterInStore() {
    std::optional<ReturnsRegisterLoad> kept = m_store->filtered(currentFilters());
    if (!kept) return false;
    if (!kept->ok) {
        // The list and figures stay as they were.
        CustomDefaultDialogs::error(txt("105"), kept->error);
        return true;
    }
    SqlPagedRows<ReturnRegisterRow> fresh;
    showRows(fresh, *kept);
    // Reading the first row runs the query far enough for lastError to report a failure while the
    // old list is still in place.
    if (!fresh.isEmpty()) fresh.at(0);
    if (!fresh.lastError().isEmpty()) {
        CustomDefaultDialogs::error(txt("105"), fresh.lastError());
        return true;
    }
    filteredReturns = std::move(fresh);
    ++m_listVersion;
    markApplied();
    totalReturns = kept->statistics->totalReturns;
    totalReturnsAmount = kept->statistics->totalAmount;
    todayReturns = kept->statistics->todayReturns;
    Q_EMIT changed();
    return true;
}

// The order matters in the fallback: the rows are replaced first, since calculateStatistics counts
// filteredReturns, and changed() goes out last, so the page finds list, filter names and figures
// in agreement.
void ReturnsRegisterController::applyFilters() {
    if (filterInStore()) return;
    QList<ReturnRegisterRow> kept;
    filterInto(kept);
    filteredReturns.setRows(std::move(kept));
    ++m_listVersion;
    markApplied();
    calculateStatistics();
    Q_EMIT changed();
}

void ReturnsRegisterController::applyFilterChoices(const QString& period, const QString& refundMethod,
                                                   const QString& search) {
    selectedDateFilter = period;
    selectedRefundMethod = refundMethod;
    searchController.setText(search);
    applyFilters();
}

void ReturnsRegisterController::clearFilters() {
    selectedDateFilter = QStringLiteral("all");
    selectedRefundMethod = QStringLiteral("all");
    searchController.clear();
    // The store is asked again although nothing is filtered, because its figures must go back to
    // the whole register along with its rows. Otherwise the loaded rows are shown as they are.
    if (filterInStore()) return;
    filteredReturns = allReturns;
    ++m_listVersion;
    markApplied();
    calculateStatistics();
    Q_EMIT changed();
}

// Counts the shown rows, so the figures follow the filters. totalReturns includes a row whose date
// does not read, but todayReturns leaves it out, as it cannot be placed in a day.
void ReturnsRegisterController::calculateStatistics() {
    totalReturns = filteredReturns.size();
    totalReturnsAmount = filteredTotal();
    const qint64 midnight = localKey(now().toLocalTime().date().startOfDay());
    qint64 today = 0;
    const QList<ReturnRegisterRow> shown = filteredReturns.all();
    for (const ReturnRegisterRow& r : shown) {
        const std::optional<qint64> k = localKey(r.createdAt);
        if (k && *k > midnight) ++today;
    }
    todayReturns = today;
}

// For rows that are not held this gives back totalReturnsAmount itself, so calculateStatistics
// then leaves that figure unchanged.
double ReturnsRegisterController::filteredTotal() const {
    // Rows read as shown: the store summed them with the figures.
    if (!filteredReturns.isHeld()) return totalReturnsAmount;
    double sum = 0;
    const QList<ReturnRegisterRow> shown = filteredReturns.all();
    for (const ReturnRegisterRow& r : shown) sum += r.finalReturnAmount;
    return sum;
}

// --- details -------------------------------------------------------------

void ReturnsRegisterController::getReturnDetails(const QString& returnId) {
    Q_EMIT changed();
    QPointer<ReturnsRegisterController> self(this);
    try {
        m_store->details(returnId, this, [self](const QVariant& reply, const QString& failure) {
            if (self) self->takeDetails(reply, failure);
        });
    } catch (const std::exception& e) {
        Q_EMIT changed();
        CustomDefaultDialogs::error(txt("105"), loadFailureMessage(QString::fromUtf8(e.what())));
    }
}

// Failures come in two kinds: no map means no usable reply, explained by the failure text, while a
// map without success brings its own message or falls back to the side's text. Both leave the
// previously selected return in place.
void ReturnsRegisterController::takeDetails(const QVariant& replyValue, const QString& failure) {
    if (replyValue.typeId() != QMetaType::QVariantMap) {
        Q_EMIT changed();
        CustomDefaultDialogs::error(txt("105"), loadFailureMessage(failure));
        return;
    }
    const QVariantMap reply = replyValue.toMap();
    if (!CrudOutcome::succeeded(reply)) {
        const QString message = reply.value(QStringLiteral("message")).toString();
        CustomDefaultDialogs::error(txt("105"), message.isEmpty() ? detailsMissingMessage() : message);
        return;
    }
    const QVariant info = reply.value(QStringLiteral("return_info"));
    selectedReturnLines = reply.value(QStringLiteral("return_details")).toList();
    // A reply without the return itself has nothing to show.
    if (info.typeId() != QMetaType::QVariantMap) {
        // With the selection cleared, printSelectedReturn answers with text 606 instead of
        // printing the return opened before.
        selectedReturn.reset();
        Q_EMIT changed();
        return;
    }
    selectedReturn = info.toMap();
    Q_EMIT changed();
    // Sent after selectedReturn and its lines are set, because the dialog is opened from this
    // signal and reads them.
    Q_EMIT showReturnDetailsDialog();
}

// --- printing ------------------------------------------------------------

QVariantMap ReturnsRegisterController::filterMap() const {
    return {{QStringLiteral("date_filter"), m_appliedPeriod},
            {QStringLiteral("refund_method"), m_appliedMethod},
            {QStringLiteral("search"), m_appliedSearch}};
}

ReturnsListFilters ReturnsRegisterController::listFilters() const {
    return {.period = m_appliedPeriod, .refundMethod = m_appliedMethod, .search = m_appliedSearch};
}

QVariantMap ReturnsRegisterController::selectedDetails() const {
    return {{QStringLiteral("return_info"), selectedReturn.value_or(QVariantMap())},
            {QStringLiteral("return_details"), selectedReturnLines}};
}

QString ReturnsRegisterController::listPrinted(const QList<ReturnRegisterRow>& rows,
                                               const ReturnsListFilters& filters) const {
    try {
        return m_listPrinter ? m_listPrinter(purchases(), rows, filters)
                             : ReturnsPrint::printReturnsList(purchases(), rows, filters);
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    }
}

QString ReturnsRegisterController::detailsPrinted(const SavedReturn& saved) const {
    try {
        return m_detailsPrinter ? m_detailsPrinter(saved) : ReturnsPrint::printReturnDetails(saved);
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    }
}

// The local path calls done before returning; online, done waits for the print setup. Callers must
// be ready for both.
void ReturnsRegisterController::printList(const QList<ReturnRegisterRow>& shown, const ReturnsListFilters& filters,
                                          ReturnsStore::Printed done) {
    if (!m_store->online()) {
        done(listPrinted(shown, filters));
        return;
    }
    const bool purch = purchases();
    // The sales list names each refund method in the interface language;
    // the purchases list prints it as stored.
    QList<ReturnRegisterRow> rows = shown;
    // Works on a copy, so the translated names reach the paper only. The register's own rows keep
    // the stored method, which the refund filter compares.
    if (!purch)
        for (ReturnRegisterRow& r : rows) r.refundMethod = detailsRefundText(storedChoice(r.refundMethod));
    OnlineReturnInvoicePrint::withSetup(
        m_companyInfo, this, [purch, rows, filters, done](const ReturnPrintSetup* setup, const QString& error) {
            // No setup means nothing can be printed, and error says why.
            if (!setup) return done(error);
            try {
                const Print::PrintDocument doc = ReturnsListDocument::build(purch, rows, filters, *setup);
                RegisterPrintOutput::deliverOnItsPage(doc, ReturnsListDocument::fileName(purch, AppClock::nowMSecs()),
                                                      printedAs(done));
            } catch (const std::exception& e) {
                done(QString::fromUtf8(e.what()));
            }
        });
}

void ReturnsRegisterController::printDetails(const SavedReturn& saved, ReturnsStore::Printed done) {
    if (!m_store->online()) {
        done(detailsPrinted(saved));
        return;
    }
    // The return and done are captured by value: the setup may arrive after the caller has
    // returned, and printSelectedReturn passes a record that it holds only locally.
    OnlineReturnInvoicePrint::withSetup(m_companyInfo, this, [saved, done](const ReturnPrintSetup* setup, const QString& error) {
        if (!setup) return done(error);
        try {
            const Print::PrintDocument doc = ReturnInvoiceDocument::build(saved, *setup);
            RegisterPrintOutput::deliverOnItsPage(doc, ReturnDetailsDocument::fileName(saved), printedAs(done));
        } catch (const std::exception& e) {
            done(QString::fromUtf8(e.what()));
        }
    });
}

void ReturnsRegisterController::printFilteredResults(ReturnsStore::Printed done) {
    // Takes every filtered row, not just those read for the screen, and names the applied filters,
    // since choices not yet applied did not shape this list.
    printList(filteredReturns.all(), listFilters(), std::move(done));
}

void ReturnsRegisterController::printSelectedReturn(ReturnsStore::Printed done) {
    if (!selectedReturn) {
        done(txt("606"));
        return;
    }
    // The details are turned into a printable record first. If that fails, done gets the reason
    // before the printing state was ever switched on.
    const SavedReturnRead read = m_store->savedReturn(selectedDetails());
    if (!read.record) {
        done(read.error);
        return;
    }
    // Must be set before printDetails: a local printout finishes inside that call, and setting it
    // afterwards would leave the state on.
    setPrintingReturn(true);
    QPointer<ReturnsRegisterController> self(this);
    printDetails(*read.record, [self, done = std::move(done)](const QString& error) {
        // The state is cleared before done runs, so the caller finds the printout finished. done
        // itself does not depend on the controller still being there.
        if (self) self->setPrintingReturn(false);
        done(error);
    });
}
