/*
 * Loads closure records through the store, holds them with their totals and filters, and prints
 * one or all of them. Filter changes lead to getData, which numbers each load; an answer is used
 * only while its number is the newest, and clearing or closing makes running loads outdated. Lists
 * go in through showClosures, which also raises the list version, and the prints read from that
 * held list. Callbacks hold a QPointer because the page may be destroyed before they run.
 */
#include "controller/cashier_closure/closures_history_controller.h"

#include "core/class/custom_default_dialogs.h"
#include "core/services/my_services.h"
#include "documents/closure_print/closure_report_print.h"
#include "core/localization/my_translation.h"
#include "data/data_source/local/cashier_closure/local_closures_history_data.h"
#include "documents/closure_print/closures_history_report.h"
#include "core/functions/json_read.h"

#include <QDateTime>
#include <QPointer>

#include <cmath>

ClosuresHistoryController::ClosuresHistoryController(std::unique_ptr<CashierClosureStore> store, QObject* parent)
    : Controller(parent), m_store(std::move(store)) {
    setObjectName(QStringLiteral("ClosuresHistoryController"));
    // A null m_branches marks a store whose closures do not belong to branches; later methods test
    // it to choose their way.
    if (m_store->branches()) m_branches = std::make_unique<BranchesMixin>(this);
}

ClosuresHistoryController::~ClosuresHistoryController() = default;

void ClosuresHistoryController::onInit() {
    cashierFilterController = new TextEditingController(this);
    closuresIdFilterController = new TextEditingController(this);
    fromDateController = new TextEditingController(this);
    toDateController = new TextEditingController(this);
    // onClose leaves this true, so it is reset here for a controller that is started again.
    m_loadStarted = false;
    loadCompanyInfo();
    // The record opens on the closures there are, once the user's branch is
    // known where closures belong to branches (a user who is not signed in
    // hears why when a filter is applied); a filter applied meanwhile has
    // loaded already.
    if (!m_branches) {
        if (!prefs().getString(QStringLiteral("id")).isEmpty()) getData();
        return;
    }
    QPointer<ClosuresHistoryController> self(this);
    // This may run long after opening. The m_loadStarted test keeps it from repeating a load that
    // a filter has begun, or from starting one after onClose.
    m_branches->ensureBranchesInitialized([self] {
        if (self && !self->m_loadStarted && !prefs().getString(QStringLiteral("id")).isEmpty()) self->getData();
    });
}

void ClosuresHistoryController::loadCompanyInfo() {
    QPointer<ClosuresHistoryController> self(this);
    m_store->company(StoreReply<CompanyInfoModel>(this, [self](StoreAnswer<CompanyInfoModel> a) {
        if (self && a.ok()) self->companyInfo = a.value;
    }));
}

bool ClosuresHistoryController::isAdmin() const {
    return prefs().getString(QStringLiteral("userType")) == QLatin1String("admin");
}

bool ClosuresHistoryController::showsSearchFields() const {
    // With branches, the right to view all of them decides; without, the store does.
    return m_branches ? m_branches->canViewAllBranches() : m_store->showsSearchFields();
}

void ClosuresHistoryController::getData() {
    // The number goes into the reply's callback. If load 1 is still running when load 2 starts,
    // the answer to 1 is dropped even when it arrives last.
    const quint64 load = m_loads.start();
    m_loadStarted = true;
    // A store that loads behind the page keeps the present list and status on view until the
    // answer comes.
    if (!m_store->loadsBehindPage()) {
        status = StatusRequest::loading;
        Q_EMIT changed();
    }
    // The filters are copied into the query now, so edits made while it runs do not affect it.
    ClosuresHistoryQuery query{.cashier = cashierFilterText(),
                               .closureId = closureIdFilterText(),
                               .fromDate = fromDate,
                               .toDate = toDate,
                               .branchFilter = selectedBranchFilter,
                               .ownBranch = m_branches ? m_branches->selectedBranchId() : std::nullopt};
    QPointer<ClosuresHistoryController> self(this);
    m_store->history(query, StoreReply<ClosuresRead>(this, [self, load](StoreAnswer<ClosuresRead> a) {
        if (!self || !self->m_loads.isNewest(load)) return;  // a newer load (or a clear) came since
        if (!a.ok()) {
            // After a failure the earlier list, its totals and listLoaded stay; just the status
            // changes. A title sent with the error replaces the general one.
            self->status = a.status();
            CustomDefaultDialogs::error(a.value.errorTitle.isEmpty() ? txt("105") : a.value.errorTitle, a.message);
            Q_EMIT self->changed();
            return;
        }
        // List, totals and status are all set before changed() is emitted, so listeners do not see
        // new rows beside old totals.
        self->showClosures(std::move(a.value.rows));
        self->totals = a.value.totals;
        self->listLoaded = true;
        self->status = StatusRequest::success;
        Q_EMIT self->changed();
    }));
}

void ClosuresHistoryController::applyBranchFilter(const QString& value) {
    // Set before applyFilters, which reads it both for filtersApplied and for the query.
    selectedBranchFilter = value;
    applyFilters();
}

void ClosuresHistoryController::viewClosureDetails(qint64 closureId) {
    QPointer<ClosuresHistoryController> self(this);
    m_store->details(closureId, StoreReply<QVariantMap>(this, [self, closureId](StoreAnswer<QVariantMap> a) {
        if (!self) return;
        // Tested before ok(), since an empty outcome is no error here: the record is then looked
        // up in the loaded list. If the list has been replaced meanwhile and lacks the id, nothing
        // is emitted.
        if (a.outcome == StoreOutcome::empty) {
            // The list holds the closure's whole record.
            if (const std::optional<QVariantMap> r = self->closures.find(closureId)) Q_EMIT self->detailsReady(*r);
            return;
        }
        if (!a.ok()) {
            CustomDefaultDialogs::error(txt("105"), a.message);
            return;
        }
        Q_EMIT self->detailsReady(a.value);
    }));
}

void ClosuresHistoryController::printWithCompany(const QVariantMap& record, const QString& id, std::function<void()> done) {
    // The paper's company is where the system keeps it: the local file's,
    // or the server's record with its logo fetched.
    if (!m_store->online()) {
        // The lambda drops the print's result, as done takes no argument; callers learn that the
        // print ended, not whether it succeeded.
        ClosureReportPrint::print(ClosureRecord::of(record), id, ClosureReportPrint::localCompany(), [done](bool) { done(); },
                                  true);
        return;
    }
    // The record is converted before the company is fetched, so a list reloaded in between does
    // not alter this print.
    ClosureReportPrint::onlineCompany(companyInfo, this,
                                      [closure = ClosureRecord::of(record), id, done](const ClosureReportPrint::Company& c) {
        ClosureReportPrint::print(closure, id, c, [done](bool) { done(); }, true);
    });
}

void ClosuresHistoryController::printHistory(std::function<void()> done) {
    if (!m_store->online()) {
        // The company's read fails like any other step of the print.
        ClosuresHistoryReport::print(
            reportInput(), [] { return std::optional<ClosureReportPrint::Company>(ClosuresHistoryReport::localCompany()); },
            std::move(done));
        return;
    }
    QPointer<ClosuresHistoryController> self(this);
    // Noted before the fetch: if no company record had been loaded by now, the report is given no
    // company, whatever the callback receives.
    const bool hasCompany = companyInfo.has_value();
    ClosureReportPrint::onlineCompany(companyInfo, this, [self, hasCompany, done](const ClosureReportPrint::Company& c) {
        // The caller is told even when the page is gone, so a print flow ends with done on this
        // path too.
        if (!self) return done();
        ClosuresHistoryReport::print(
            self->reportInput(), [c, hasCompany] { return hasCompany ? std::optional(c) : std::nullopt; }, done);
    });
}

void ClosuresHistoryController::onClose() {
    m_loadStarted = true;  // a page closed before its branch was known loads nothing
    // Comes before the fields are deleted, so no late answer is shown on a closed page.
    m_loads.supersede();  // answers still on their way are dropped
    for (TextEditingController** f :
         {&cashierFilterController, &closuresIdFilterController, &fromDateController, &toDateController}) {
        // The pointers are set to null because the filter text getters test them and then answer
        // an empty text.
        delete *f;
        *f = nullptr;
    }
}

bool ClosuresHistoryController::anyFilterSet() const {
    return fromDate.has_value() || toDate.has_value() || !cashierFilterText().isEmpty() ||
           !closureIdFilterText().isEmpty();
}

void ClosuresHistoryController::applyFilters() {
    // The branch choice counts as a filter just for administrators. With branch "3" chosen and
    // nothing else set, an administrator gets true and another user false.
    filtersApplied = anyFilterSet() || (m_branches && isAdmin() && selectedBranchFilter != BranchesMixin::kAll);
    getData();
}

void ClosuresHistoryController::clearFilters() {
    m_store->dropLoad();  // a read still running is dropped
    if (m_branches && isAdmin()) selectedBranchFilter = BranchesMixin::kAll;
    // Must precede the reset below: an answer accepted after it would fill the cleared list again.
    m_loads.supersede();  // a load still running no longer counts
    if (cashierFilterController) cashierFilterController->clear();
    if (closuresIdFilterController) closuresIdFilterController->clear();
    fromDate.reset();
    toDate.reset();
    filtersApplied = false;
    listLoaded = false;
    showClosures({});
    totals.clear();
    // The superseded load returns without touching the status, so "loading" would otherwise stay
    // on for good. A success or failure is kept.
    if (status == StatusRequest::loading) status = StatusRequest::none;
    Q_EMIT changed();
    // Back to the opened look: every closure.
    if (m_store->reloadsWhenCleared() && !prefs().getString(QStringLiteral("id")).isEmpty()) getData();
}

void ClosuresHistoryController::showClosures(SqlPagedRows<QVariantMap> rows) {
    closures = std::move(rows);
    // Raised for an empty list as well, so a view comparing versions notices a clear.
    ++m_listVersion;
}

QString ClosuresHistoryController::_formatMoney(const QVariant& value, bool grouped) {
    return ClosuresHistoryReport::_formatMoney(value, grouped);
}

// Copies rows, totals and filters into one value, so the report does not depend on the controller
// once it has been built.
ClosuresHistoryReportInput ClosuresHistoryController::reportInput() const {
    ClosuresHistoryReportInput in;
    const QList<QVariantMap> rows = closures.all();
    in.closures.reserve(rows.size());
    for (const QVariantMap& row : rows) in.closures.append(ClosureHistoryRow::of(row));
    in.totals = ClosureHistoryTotals::of(totals);
    in.filtersApplied = filtersApplied;
    in.cashierFilter = cashierFilterText();
    in.closureIdFilter = closureIdFilterText();
    in.fromDate = fromDate;
    in.toDate = toDate;
    in.online = isOnline();
    return in;
}

qint64 ClosuresHistoryController::closureKey(const QVariantMap& record) { return closureKeyOf(record); }

QString ClosuresHistoryController::_formatDateTime(const QVariant& value) {
    if (!value.isValid() || value.isNull()) return QStringLiteral("-");
    const QString text = value.toString();
    // The stored form "yyyy-MM-ddTHH:mm[:ss[.zzz]]" is cut, not parsed: lists
    // of tens of thousands of rows format it on every load.
    if (text.size() >= 16 && (text.at(10) == u'T' || text.at(10) == u' ') && text.at(4) == u'-' &&
        text.at(7) == u'-' && text.at(13) == u':') {
        // toInt gives 0 for text that is no number, which makes the date invalid, but it accepts
        // signs such as "+5"; the digit test below rules those out.
        const QDate d(text.left(4).toInt(), text.mid(5, 2).toInt(), text.mid(8, 2).toInt());
        const int h = text.mid(11, 2).toInt(), m = text.mid(14, 2).toInt();
        bool digits = true;
        for (int i : {0, 1, 2, 3, 5, 6, 8, 9, 11, 12, 14, 15}) digits = digits && text.at(i).isDigit();
        // "2024-03-05T14:07:59" becomes "2024-03-05 14:07". A day such as 2024-02-30, an hour of
        // 24 or a 17th character other than ":" goes on to the parsers below.
        if (digits && d.isValid() && h < 24 && m < 60 && (text.size() == 16 || text.at(16) == u':'))
            return text.left(10) + u' ' + text.mid(11, 5);
    }
    // The slower way for other forms, tried in turn; if none fits, the text is returned unchanged
    // so the user still sees what is stored.
    QDateTime t = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (!t.isValid()) t = QDateTime::fromString(text, Qt::ISODate);
    if (!t.isValid()) t = QDateTime::fromString(text, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    return t.isValid() ? t.toString(QStringLiteral("yyyy-MM-dd HH:mm")) : text;
}

void ClosuresHistoryController::setLoaded(const QList<QVariantMap>& list, bool applied) {
    SqlPagedRows<QVariantMap> held;
    // Rows are keyed by closureKey, the number that printClosure and viewClosureDetails later pass
    // to find.
    held.setRows(list, &closureKey);
    showClosures(std::move(held));
    // The totals are computed from the given rows, so they match the list without asking the
    // store.
    totals = LocalClosuresHistoryData::_calculateTotals(list);
    filtersApplied = applied;
    status = StatusRequest::success;
    Q_EMIT changed();
}

void ClosuresHistoryController::printClosure(qint64 closureId) {
    // Prints from the loaded list alone and does not ask the store; an id outside that list ends
    // with a message.
    const std::optional<QVariantMap> r = closures.find(closureId);
    if (!r) {
        CustomDefaultDialogs::error(txt("105"), txt("698"));
        return;
    }
    m_printing = true;
    Q_EMIT changed();
    QPointer<ClosuresHistoryController> self(this);
    // The flag is cleared in the callback and not after this call, because the company may have to
    // be fetched first.
    printWithCompany(*r, QString::number(closureId), [self] {
        if (!self) return;
        self->m_printing = false;
        Q_EMIT self->changed();
    });
}

void ClosuresHistoryController::printClosuresHistory() {
    if (closures.isEmpty()) {
        CustomDefaultDialogs::error(txt("105"), txt("1473"));
        return;
    }
    // A second request during a print is ignored without a message; the empty list above is
    // reported in either case.
    if (m_printing) return;
    m_printing = true;
    Q_EMIT changed();
    QPointer<ClosuresHistoryController> self(this);
    printHistory([self] {
        if (!self) return;
        self->m_printing = false;
        Q_EMIT self->changed();
    });
}
