/*
 * Runs the login log screen over a store that answers through callbacks. Filter setters and page
 * steps change the fields first and then call loadData(), which packs those fields into a query
 * and numbers it. The answer fills rows, total, counts and status, then emits changed(). Online,
 * the branch list is asked for before the first load; pruning old records ends in a reload as
 * well.
 */
#include "controller/login_log/login_log_controller.h"

#include "core/class/custom_default_dialogs.h"
#include "core/class/dialog_presenter.h"
#include "core/localization/my_translation.h"

#include <QPointer>

LoginLogController::LoginLogController(std::unique_ptr<LoginLogStore> store, QObject* parent)
    : Controller(parent), m_store(std::move(store)) {}

void LoginLogController::onInit() {
    if (!isOnline()) {
        loadData();
        return;
    }
    // The first load waits for the branch answer, but not for its success: done runs either way.
    _loadBranches([this] { loadData(); });
}

QList<LoginLogController::StatusOption> LoginLogController::statusOptions(bool online) {
    if (!online)
        return {{QString(), QStringLiteral("الكل")},
                {QStringLiteral("success"), QStringLiteral("نجاح")},
                {QStringLiteral("failed"), QStringLiteral("فشل")},
                {QStringLiteral("locked"), QStringLiteral("مقفل")},
                {QStringLiteral("logout"), QStringLiteral("خروج")}};
    return {{QString(), translateDatabase(QStringLiteral("الكل"), QStringLiteral("All"))},
            {QStringLiteral("success"), translateDatabase(QStringLiteral("نجاح"), QStringLiteral("Success"))},
            {QStringLiteral("failed"), translateDatabase(QStringLiteral("فشل"), QStringLiteral("Failed"))},
            {QStringLiteral("locked"), translateDatabase(QStringLiteral("مقفل"), QStringLiteral("Locked"))},
            {QStringLiteral("logout"), translateDatabase(QStringLiteral("خروج"), QStringLiteral("Logout"))}};
}

QString LoginLogController::branchLabel(const BranchesModel& b) {
    if (b.nameAr) return *b.nameAr;
    if (b.nameEn) return *b.nameEn;
    return b.id.value_or(QString());
}

void LoginLogController::_loadBranches(std::function<void()> done) {
    m_store->branchList({this, [this, done](StoreAnswer<QList<BranchesModel>> a) {
                             // On failure the earlier branch list stays, and the log can still
                             // load without it.
                             if (a.ok()) {
                                 m_branches = std::move(a.value);
                                 Q_EMIT changed();
                             }
                             if (done) done();
                         }});
}

void LoginLogController::applyBranchFilter(const QString& branchId) {
    // An empty id means no branch filter, as hasFilters() reads it.
    m_branchFilter = branchId;
    loadData();
}

void LoginLogController::loadData(bool reset) {
    // A changed filter can leave fewer pages, so the load starts again from page 0; the page steps
    // pass false to keep the page they have just set.
    if (reset) setCurrentPage(0);
    setStatus(StatusRequest::loading);
    Q_EMIT changed();
    // Each load takes the next number, and its answer is compared with the latest one. With loads
    // 4 and 5 under way, answer 4 is dropped whole, status included, so the screen stays loading
    // until 5 arrives.
    const quint64 seq = ++m_loadSeq;
    // Pages count from 0, so page 2 asks for offset 60.
    const LoginLogQuery q{.search = m_search.text(),
                          .status = m_statusFilter,
                          .dateFrom = m_dateFrom,
                          .dateTo = m_dateTo,
                          .offset = m_page * kPageSize,
                          .branchId = m_branchFilter};
    m_store->page(q, {this, [this, seq](StoreAnswer<LoginLogPage> a) {
                          if (seq != m_loadSeq) return;  // a newer load replaced this one
                          // Taken before the success check: counts that come with a failed answer
                          // are still shown, and an answer without counts keeps the old ones.
                          if (a.value.stats) setStats(std::move(*a.value.stats));
                          if (a.ok()) {
                              setPage(std::move(a.value.logs), a.value.total);
                              setStatus(StatusRequest::success);
                          } else {
                              setStatus(a.status());
                          }
                          Q_EMIT changed();
                      }});
}

void LoginLogController::deleteOldLogs(int days) {
    m_store->prune(days, {this, [this](const StoreAnswer<>& a) {
                              if (!a.ok()) {
                                  CustomDefaultDialogs::error(txt("105"), deleteFailedMessage());
                                  // The store decides whether the list must be read again even
                                  // after a failed deletion.
                                  if (!m_store->reloadsAfterFailedPrune()) return;
                              }
                              // Goes back to page 0, since the deletion may have removed the page
                              // that was open.
                              loadData();
                          }});
}

int LoginLogController::totalPages() const {
    // Rounds up: 61 records give (61 + 29) / 30 = 3 pages. An empty log gives 0, which the bound
    // below lifts to 1. The sum is made in 64 bits so that a total near the int limit cannot
    // overflow.
    const qint64 pages = (qint64(m_total) + kPageSize - 1) / kPageSize;
    return int(qBound(qint64(1), pages, qint64(kMaxPages)));
}

bool LoginLogController::hasFilters() const {
    return !m_search.text().isEmpty() || !m_statusFilter.isEmpty() || !m_dateFrom.isEmpty() || !m_dateTo.isEmpty() ||
           !m_branchFilter.isEmpty();
}

void LoginLogController::applySearch(const QString& text) {
    // Stops a call that comes back while this class itself is changing the search text, which
    // would otherwise start an extra load.
    if (m_clearing) return;
    // The field and the controller share the text; a caller may hand it in.
    if (m_search.text() != text) {
        m_clearing = true;
        m_search.setText(text);
        m_clearing = false;
    }
    loadData();
}

void LoginLogController::applyStatusFilter(const QString& value) {
    m_statusFilter = value;
    loadData();
}

void LoginLogController::applyDateRange(const QString& from, const QString& to) {
    // Both bounds are set before the single load, so no query goes out with one new and one old
    // date.
    m_dateFrom = from;
    m_dateTo = to;
    loadData();
}

void LoginLogController::resetFilters() {
    // Raised around clear() so that a text listener calling applySearch() does not load while the
    // other filters still hold their old values.
    m_clearing = true;
    m_search.clear();
    m_clearing = false;
    m_statusFilter.clear();
    m_dateFrom.clear();
    m_dateTo.clear();
}

void LoginLogController::clearFilters() {
    // The branch is cleared here, as resetFilters() leaves it alone.
    m_branchFilter.clear();
    resetFilters();
    loadData();
}

void LoginLogController::nextPage() {
    // With 30 records page 0 is the last, as 30 < 30 is false; with 31 there is a page 1.
    if (!canGoNext()) return;
    ++m_page;
    loadData(false);
}

void LoginLogController::prevPage() {
    if (!canGoPrev()) return;
    --m_page;
    loadData(false);
}

void LoginLogController::setPage(QList<LoginLogModel> logs, int total) {
    m_logs = std::move(logs);
    m_total = total;
}

QString LoginLogController::confirmTitle() {
    return translateDatabase(QStringLiteral("تأكيد الحذف"), QStringLiteral("Confirm Delete"));
}

QString LoginLogController::confirmMessage(int days) {
    const QString n = QString::number(days);
    return translateDatabase(QStringLiteral("سيتم حذف سجلات أقدم من ") + n + QStringLiteral(" يوم. هل أنت متأكد؟"),
                             QStringLiteral("Records older than ") + n + QStringLiteral(" days will be deleted. Are you sure?"));
}

QString LoginLogController::deleteFailedMessage() {
    return translateDatabase(QStringLiteral("تعذّر حذف السجلات القديمة، لم يُحذف شيء."),
                             QStringLiteral("The old records could not be deleted; nothing was removed."));
}

void LoginLogController::requestDeleteOldLogs(int days) {
    // The dialog may be answered after the controller is gone; the pointer then reads null and
    // nothing is deleted.
    QPointer<LoginLogController> self(this);
    DialogPresenter::confirm(confirmTitle(), confirmMessage(days), translateDatabase(QStringLiteral("حذف"), QStringLiteral("Delete")),
                             translateDatabase(QStringLiteral("إلغاء"), QStringLiteral("Cancel")),
                             [self, days](bool yes) {
                                 if (yes && self) self->deleteOldLogs(days);
                             });
}
