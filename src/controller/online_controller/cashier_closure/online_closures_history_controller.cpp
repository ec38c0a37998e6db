/*
 * Lists past closings from the company server, with filters, a details signal and printing.
 * Opening, applying filters and choosing a branch all lead to getData(), which builds its fields
 * from the current filters and numbers the load so that late replies can be dropped. The
 * m_loadStarted flag keeps the delayed opening load from repeating a load a filter has already
 * begun.
 */
#include "controller/online_controller/cashier_closure/online_closures_history_controller.h"

#include "core/class/crud_outcome.h"
#include "core/class/custom_default_dialogs.h"
#include "core/localization/my_translation.h"
#include "core/services/my_services.h"
#include "data/data_source/remote/company_info/company_info_remote.h"
#include "data/domain/cashier_closure/closure_figures.h"
#include "documents/closure_print/closure_report_print.h"
#include "documents/closure_print/closures_history_report.h"

#include <QJsonArray>
#include <QPointer>

OnlineClosuresHistoryControllerImp::OnlineClosuresHistoryControllerImp(QObject* parent)
    : ClosuresHistoryControllerBase(parent), m_data(Crud::get()) {
    setObjectName(QStringLiteral("OnlineClosuresHistoryControllerImp"));
}

void OnlineClosuresHistoryControllerImp::onInit() {
    ClosuresHistoryControllerBase::onInit();
    // onClose leaves the flag true, so without this reset a page opened again would skip its
    // opening load.
    m_loadStarted = false;
    loadCompanyInfo();
    // The record opens on the closures there are, once the user's branch is
    // known (a user who is not signed in hears why when a filter is
    // applied); a filter applied meanwhile has loaded already.
    QPointer<OnlineClosuresHistoryControllerImp> self(this);
    m_branches.ensureBranchesInitialized([self] {
        if (self && !self->m_loadStarted && !prefs().getString(QStringLiteral("id")).isEmpty()) self->getData();
    });
}

// The flag is raised before the base closes, because the branch callback can still arrive while
// the object lives.
void OnlineClosuresHistoryControllerImp::onClose() {
    m_loadStarted = true;  // a page closed before its branch was known loads nothing
    ClosuresHistoryControllerBase::onClose();
}

void OnlineClosuresHistoryControllerImp::loadCompanyInfo() {
    QPointer<OnlineClosuresHistoryControllerImp> self(this);
    CompanyInfoRemote::viewCompanyInfo(this, [self](const std::optional<CompanyInfoModel>& info, const QString&) {
        if (self && info) self->companyInfo = info;
    });
}

bool OnlineClosuresHistoryControllerImp::isAdmin() const {
    return prefs().getString(QStringLiteral("userType")) == QLatin1String("admin");
}

// Administrators ask for the branch picked in the filter, with "all" sent as an empty id. Other
// users get their own selected branch, whatever the filter holds. An unset date goes out as empty
// text, and 5 March 2024 as "2024-03-05".
QVariantMap OnlineClosuresHistoryControllerImp::requestFields() const {
    QString branch;
    if (isAdmin()) {
        branch = selectedBranchFilter == BranchesMixin::kAll ? QString() : selectedBranchFilter;
    } else {
        branch = m_branches.selectedBranchId().value_or(QString());
    }
    const auto date = [](const std::optional<QDate>& d) {
        return d ? d->toString(QStringLiteral("yyyy-MM-dd")) : QString();
    };
    return {{QStringLiteral("branch_id"), branch},
            {QStringLiteral("user_id"), prefs().getString(QStringLiteral("id"))},
            {QStringLiteral("user_type"), prefs().getString(QStringLiteral("userType"))},
            {QStringLiteral("cashier_name"), cashierFilterText()},
            {QStringLiteral("id"), closureIdFilterText()},
            {QStringLiteral("from_date"), date(fromDate)},
            {QStringLiteral("to_date"), date(toDate)}};
}

void OnlineClosuresHistoryControllerImp::getData() {
    // Taken before the request is sent. If a second filter is applied while the first load is
    // pending, the first reply no longer matches the newest number and is dropped, along with its
    // error dialog.
    const quint64 load = m_loads.start();
    m_loadStarted = true;
    status = StatusRequest::loading;
    Q_EMIT changed();
    QPointer<OnlineClosuresHistoryControllerImp> self(this);
    m_data.getClosuresHistory(requestFields(), this, [self, load](const CrudResult& r) {
        if (!self || !self->m_loads.isNewest(load)) return;  // a newer load (or a clear) came since
        const QString title = translateDatabase("خطأ", "Error");
        const QString loadError = translateDatabase("خطأ في تحميل البيانات", "Error loading data");
        if (!r.isSuccess()) {
            self->status = r.status;
            CustomDefaultDialogs::error(title, loadError);
        } else if (CrudOutcome::ofList(r, kReplyReading) == StatusRequest::success) {
            self->takeReply(r.data.toVariantMap());
        } else {
            // The status comes from the same reading as the test above, so the two cannot disagree
            // about a reply.
            self->status = CrudOutcome::ofList(r, kReplyReading);
            const QString message = r.data.value(QStringLiteral("message")).toString();
            CustomDefaultDialogs::error(title, message.isEmpty() ? loadError : message);
        }
        Q_EMIT self->changed();
    });
}

void OnlineClosuresHistoryControllerImp::applyFilters() {
    // The branch counts as a filter for administrators alone, since requestFields ignores it for
    // other users.
    filtersApplied = anyFilterSet() || (isAdmin() && selectedBranchFilter != BranchesMixin::kAll);
    getData();
}

// The branch goes back to "all" before the base clears the rest, so a load begun there would
// already ask for every branch.
void OnlineClosuresHistoryControllerImp::clearFilters() {
    if (isAdmin()) selectedBranchFilter = BranchesMixin::kAll;
    ClosuresHistoryControllerBase::clearFilters();
}

void OnlineClosuresHistoryControllerImp::applyBranchFilter(const QString& value) {
    selectedBranchFilter = value;
    applyFilters();
}

// Looks among the closings already held, without a request. An unknown id emits nothing.
void OnlineClosuresHistoryControllerImp::viewClosureDetails(qint64 closureId) {
    if (const std::optional<QVariantMap> r = closures.find(closureId)) Q_EMIT detailsReady(*r);
}

// The record is converted when the lambda is created, so a list reloaded while the company details
// are fetched does not change what is printed.
void OnlineClosuresHistoryControllerImp::printWithCompany(const QVariantMap& record, const QString& id,
                                                          std::function<void()> done) {
    ClosureReportPrint::onlineCompany(companyInfo, this,
                                      [closure = ClosureRecord::of(record), id, done](const ClosureReportPrint::Company& c) {
        ClosureReportPrint::print(closure, id, c, [done](bool) { done(); }, true);
    });
}

void OnlineClosuresHistoryControllerImp::printHistory(std::function<void()> done) {
    QPointer<OnlineClosuresHistoryControllerImp> self(this);
    // Noted before the company lookup: the history report gets company details only if they were
    // already loaded when printing was asked for, and otherwise none.
    const bool hasCompany = companyInfo.has_value();
    ClosureReportPrint::onlineCompany(companyInfo, this, [self, hasCompany, done](const ClosureReportPrint::Company& c) {
        // done is called even when the page has gone, so whoever waits for the print is released.
        if (!self) return done();
        ClosuresHistoryReport::print(
            self->reportInput(), [c, hasCompany] { return hasCompany ? std::optional(c) : std::nullopt; }, done);
    });
}
