/*
 * Feeds a customer or supplier list page from the store it owns. Loads and filters go to the store
 * as requests, and their answers all pass through one method that sets the status and signals the
 * page, which then reads the rows by position. Three filters are remembered and applied together,
 * while the pickers' search runs apart from them. Printing copies the shown rows, then waits for
 * the company's details. Online lists also hold branch state, which must be ready before the first
 * load.
 */
#include "controller/parties/party_list_controller.h"

#include "core/class/custom_default_dialogs.h"
#include "core/class/navigator.h"
#include "core/localization/my_translation.h"
#include "core/services/permission_service.h"
#include "documents/report_docs/party_list_print.h"

#include <QTimer>

PartyListController::PartyListController(std::unique_ptr<PartiesStore> store, QObject* parent)
    : Controller(parent), m_store(std::move(store)) {
    if (m_store->online()) m_branches = std::make_unique<BranchesMixin>(this);
}

// A local list loads at once. An online one waits for its branches, because getData sends the
// selected branch's id to the store.
void PartyListController::onInit() {
    if (!m_branches) {
        getData();
        return;
    }
    m_branches->ensureBranchesInitialized([this] {
        getData();
        m_store->loadCompany();
    });
}

// Common end of reloads and filter changes. An empty result counts as a successful read and keeps
// the answer's own status; an unreachable store gives failedAs, and other outcomes a plain
// failure.
void PartyListController::takeAnswer(const StoreAnswer<>& a) {
    const bool read = a.outcome == StoreOutcome::done || a.outcome == StoreOutcome::empty;
    m_status = read ? a.status() : a.outcome == StoreOutcome::unreachable ? a.failedAs : StatusRequest::failure;
    Q_EMIT changed();
}

// Loading is signalled before the store is asked, so the page can show it. m_filter is not
// touched.
void PartyListController::getData() {
    m_status = StatusRequest::loading;
    Q_EMIT changed();
    // The branch id is empty for a local list and when no branch is selected.
    m_store->reload(m_branches ? m_branches->selectedBranchId().value_or(QString()) : QString(),
                    StoreReply<>(this, [this](const StoreAnswer<>& a) { takeAnswer(a); }));
}

// Unlike getData it does not pass through loading: the old status stays until the store answers.
void PartyListController::show(const PartyListFilter& filter) {
    m_store->show(filter, StoreReply<>(this, [this](const StoreAnswer<>& a) { takeAnswer(a); }));
}

// Each of the three setters changes its own value and sends all of them again, so the filters
// combine: a name typed after a balance was picked narrows that selection.
void PartyListController::applyNameFilter(const QString& text) {
    m_filter.name = text;
    applyAllFilters();
}

void PartyListController::applyBalanceFilter(const QString& value) {
    m_filter.balance = value;
    applyAllFilters();
}

void PartyListController::applyBranchFilter(const QString& value) {
    m_filter.branch = value;
    applyAllFilters();
}

void PartyListController::applyAllFilters() {
    PartyListFilter f = m_filter;
    // A search text must not join the three filters, so the copy is sent without one.
    f.search.reset();
    show(f);
}

void PartyListController::clearFilters() {
    m_filter = PartyListFilter{};
    show(m_filter);
}

// Starts from a fresh filter and leaves m_filter alone, so the next applyAllFilters brings the
// remembered values back.
void PartyListController::search(const QString& text) {
    PartyListFilter f;
    f.search = text;
    show(f);
}

// Takes the rows as filtered at this moment. Missing values become empty strings, and the balance
// text is parsed by PartyBalance::read.
QList<PartyListPrintRow> PartyListController::printRows() const {
    QList<PartyListPrintRow> rows;
    const int n = shownCount();
    rows.reserve(n);
    for (int i = 0; i < n; ++i) {
        const PartyModel& p = shownAt(i);
        rows.append({p.id.value_or(QString()), p.name.value_or(QString()), p.phone.value_or(QString()),
                     p.taxNumber.value_or(QString()), PartyBalance::read(p.balance.value_or(QString()))});
    }
    return rows;
}

bool PartyListController::companyKept() const { return m_store->companyKept(); }

// Needs m_branches, which printDocument tests first. A user who sees all branches gets the
// filter's choice, where "all" becomes no id; another user gets the selected branch, whatever the
// filter holds.
QString PartyListController::printBranchLabel() const {
    std::optional<QString> branch;
    if (m_branches->canViewAllBranches()) {
        if (m_filter.branch != QLatin1String("all")) branch = m_filter.branch;
    } else {
        branch = m_branches->selectedBranchId();
    }
    return m_branches->getBranchNameForPDF(branch);
}

// Rows and branch label are taken before the company is requested, so a filter changed during the
// wait does not alter the document.
void PartyListController::printDocument(std::function<void(bool)> done) {
    PartyListPrintData data;
    data.kind = kind();
    data.rows = printRows();
    if (m_branches) data.branchLabel = printBranchLabel();
    // The lambda is mutable because it completes its copy of the data and then moves it into the
    // print; it can serve one answer only. Without a company the three company texts keep their
    // defaults.
    m_store->paperCompany(StoreReply<PartyPaperCompany>(this, [data, done](const StoreAnswer<PartyPaperCompany>& a) mutable {
        if (const std::optional<CompanyInfoModel>& company = a.value.company) {
            data.companyName = company->paperName();
            data.companyAddress = company->address.value_or(QString());
            data.companyPhone = company->phone.value_or(QString());
        }
        data.logo = a.value.logo;
        PartyListPrint::print(std::move(data), done);
    }));
}

// A refused permission still calls done, with false, so the caller is not left waiting.
void PartyListController::print(std::function<void(bool)> done) {
    if (!PermissionService::guard(PermissionService::can(QStringLiteral("can_export_data")))) {
        if (done) done(false);
        return;
    }
    // The local file's list prints at once; the server's shows its progress
    // while the logo comes, and says when the document was handed over.
    if (!m_branches) return printDocument(std::move(done));
    m_printing = true;
    Q_EMIT changed();
    // The short delay returns to the event loop, which lets the page draw its progress before the
    // work starts. The timer is dropped if this controller is destroyed first.
    QTimer::singleShot(100, this, [this, done] {
        m_branches->ensureBranchesInitialized([this, done] {
            printDocument([this, done](bool ok) {
                // Progress ends on success and failure alike; the message that follows is for
                // success only.
                m_printing = false;
                Q_EMIT changed();
                if (ok) QTimer::singleShot(300, this, [] { CustomDefaultDialogs::success(txt("24"), txt("387")); });
                if (done) done(ok);
            });
        });
    });
}

QString PartyListController::addRoute() const {
    if (kind() == PartyKind::Customer) return isOnline() ? QStringLiteral("/onlineCustomersAdd") : QStringLiteral("/localCustomersAdd");
    return isOnline() ? QStringLiteral("/onlineSupplierAdd") : QStringLiteral("/localSupplierAdd");
}

QString PartyListController::editRoute() const {
    if (kind() == PartyKind::Customer) return isOnline() ? QStringLiteral("/onlineCustomersEdit") : QStringLiteral("/localCustomersEdit");
    return isOnline() ? QStringLiteral("/onlineSupplierEdit") : QStringLiteral("/localSupplierEdit");
}

QString PartyListController::listRoute() const {
    if (kind() == PartyKind::Customer) return isOnline() ? QStringLiteral("/onlineCustomersView") : QStringLiteral("/localCustomersView");
    return isOnline() ? QStringLiteral("/onlineSupplierView") : QStringLiteral("/localSupplierView");
}

// The edit form's readRecordArguments looks the record up under the same keys, so both places must
// change together.
QString PartyListController::editArgumentKey() const {
    return kind() == PartyKind::Customer ? QStringLiteral("customersModel") : QStringLiteral("supplierModel");
}

namespace {
// Shared by both ways to the forms, so adding and editing a kind need the same permission.
bool partyManageAllowed(PartyKind kind) {
    return PermissionService::guard(kind == PartyKind::Customer ? PermissionService::can(QStringLiteral("can_manage_customers"))
                                                                : PermissionService::can(QStringLiteral("can_manage_suppliers")));
}
}  // namespace

void PartyListController::goToAdd() {
    if (!partyManageAllowed(kind())) return;
    if (Navigator* nav = Navigator::get()) nav->to(addRoute());
}

void PartyListController::goToEdit(int row) {
    // A row that no longer exists, for instance after a reload shortened the list, is ignored
    // before the permission is asked for.
    if (row < 0 || row >= shownCount()) return;
    if (!partyManageAllowed(kind())) return;
    if (Navigator* nav = Navigator::get()) nav->to(editRoute(), QVariantMap{{editArgumentKey(), m_store->recordJson(row)}});
}

// No id gives a fixed text, and a local list, having no branches to search, gives the id itself.
// An id absent from the branches reads as unknown.
QString PartyListController::getBranchName(const std::optional<QString>& branchId) const {
    if (!branchId || branchId->isEmpty()) return txt("457");
    if (!m_branches) return *branchId;
    for (const BranchesModel& b : m_branches->branches()) {
        if (b.id.value_or(QString()) != *branchId) continue;
        const QString ar = b.nameAr.value_or(QString());
        const QString en = b.nameEn.value_or(QString());
        // Each language falls back by itself: with an empty Arabic name and the English name
        // "Main", English shows "Main" and Arabic shows its word for unknown.
        return translateDatabase(ar.isEmpty() ? QStringLiteral("غير معروف") : ar, en.isEmpty() ? QStringLiteral("Unknown") : en);
    }
    return translateDatabase(QStringLiteral("غير معروف"), QStringLiteral("Unknown"));
}
