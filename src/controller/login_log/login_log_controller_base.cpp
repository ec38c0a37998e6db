/*
 * Supplies the filters, paging and deletion prompt of a login log, while a subclass supplies
 * loadData() and deleteOldLogs(). Setters store their values before calling loadData(), so the
 * subclass can read the finished state. Nothing here emits changed(); announcing new rows, counts
 * or status falls to the subclass.
 */
#include "controller/login_log/login_log_controller_base.h"

#include "core/class/dialog_presenter.h"
#include "core/localization/my_translation.h"

#include <QPointer>

LoginLogControllerBase::LoginLogControllerBase(QObject* parent) : Controller(parent) {}

int LoginLogControllerBase::totalPages() const {
    // Rounded up in 64 bits, so 31 records give 60 / 30 = 2 pages; the bounds keep the result from
    // 1 to kMaxPages.
    const qint64 pages = (qint64(m_total) + kPageSize - 1) / kPageSize;
    return int(qBound(qint64(1), pages, qint64(kMaxPages)));
}

bool LoginLogControllerBase::hasFilters() const {
    // A subclass with a filter of its own has to override this and add its test.
    return !m_search.text().isEmpty() || !m_statusFilter.isEmpty() || !m_dateFrom.isEmpty() || !m_dateTo.isEmpty();
}

void LoginLogControllerBase::applySearch(const QString& text) {
    if (m_clearing) return;
    // The field and the controller share the text; a caller may hand it in.
    if (m_search.text() != text) {
        // While the flag is up, a text listener that calls applySearch() returns at once, leaving
        // one load for one change.
        m_clearing = true;
        m_search.setText(text);
        m_clearing = false;
    }
    loadData();
}

void LoginLogControllerBase::applyStatusFilter(const QString& value) {
    m_statusFilter = value;
    loadData();
}

void LoginLogControllerBase::applyDateRange(const QString& from, const QString& to) {
    m_dateFrom = from;
    m_dateTo = to;
    loadData();
}

void LoginLogControllerBase::resetFilters() {
    // Clearing the field must not trigger a search load before the status and dates are emptied
    // too.
    m_clearing = true;
    m_search.clear();
    m_clearing = false;
    m_statusFilter.clear();
    m_dateFrom.clear();
    m_dateTo.clear();
}

void LoginLogControllerBase::clearFilters() {
    // Resetting loads nothing by itself, so an override can clear its own filters as well and
    // still load once.
    resetFilters();
    loadData();
}

void LoginLogControllerBase::nextPage() {
    if (!canGoNext()) return;
    // Moved before the load, which must keep this page when given false; a reset to page 0 would
    // undo the step.
    ++m_page;
    loadData(false);
}

void LoginLogControllerBase::prevPage() {
    if (!canGoPrev()) return;
    --m_page;
    loadData(false);
}

void LoginLogControllerBase::setPage(QList<LoginLogModel> logs, int total) {
    m_logs = std::move(logs);
    m_total = total;
}

QList<LoginLogModel> LoginLogControllerBase::readLogs(const QList<QVariantMap>& rows) {
    QList<LoginLogModel> out;
    out.reserve(rows.size());
    // One malformed row throws and discards the whole local list; the rows already held change
    // only through setPage().
    for (const QVariantMap& row : rows) out.append(LoginLogModel::fromJson(row));
    return out;
}

QString LoginLogControllerBase::confirmTitle() {
    return translateDatabase(QStringLiteral("تأكيد الحذف"), QStringLiteral("Confirm Delete"));
}

QString LoginLogControllerBase::confirmMessage(int days) {
    const QString n = QString::number(days);
    return translateDatabase(QStringLiteral("سيتم حذف سجلات أقدم من ") + n + QStringLiteral(" يوم. هل أنت متأكد؟"),
                             QStringLiteral("Records older than ") + n + QStringLiteral(" days will be deleted. Are you sure?"));
}

QString LoginLogControllerBase::deleteFailedMessage() {
    return translateDatabase(QStringLiteral("تعذّر حذف السجلات القديمة، لم يُحذف شيء."),
                             QStringLiteral("The old records could not be deleted; nothing was removed."));
}

void LoginLogControllerBase::requestDeleteOldLogs(int days) {
    // Guards against a dialog that outlives the controller: a late yes then does nothing.
    QPointer<LoginLogControllerBase> self(this);
    DialogPresenter::confirm(confirmTitle(), confirmMessage(days), translateDatabase(QStringLiteral("حذف"), QStringLiteral("Delete")),
                             translateDatabase(QStringLiteral("إلغاء"), QStringLiteral("Cancel")),
                             [self, days](bool yes) {
                                 // A virtual call, so the subclass decides where the deletion
                                 // goes.
                                 if (yes && self) self->deleteOldLogs(days);
                             });
}
