/*
 * Keeps the loaded expenses in memory and derives the shown rows as positions in that list instead
 * of copies. m_days and, once a search needs it, m_haystacks run parallel to m_all by index, so
 * setLoaded refreshes them whenever m_all is replaced. Each search or filter setter stores its
 * value and calls applyAll, which recomputes the positions and signals the change.
 */
#include "controller/expenses/expenses_list_controller.h"

#include "core/class/navigator.h"
#include "core/services/permission_service.h"
#include "dynamic_currency_image/load_dynamic_currency_image.h"
#include "documents/expenses_print/expenses_report.h"

#include <QPointer>
#include <QSet>

QList<ExpensesModel> ExpensesListController::filteredExpenses() const {
    QList<ExpensesModel> out;
    out.reserve(m_shown.size());
    for (int i : m_shown) out.append(m_all[i]);
    return out;
}

ExpensesModel ExpensesListController::shownAt(qsizetype row) const {
    // A row outside the shown range answers a default-built expense instead of indexing past the
    // end.
    return row >= 0 && row < m_shown.size() ? m_all.at(m_shown.at(row)) : ExpensesModel{};
}

bool ExpensesListController::isShown(int position) const {
    return position >= 0 && position < m_all.size() && matchesSearch(position) && passesFilters(position);
}

namespace {

// "2025-03-05" as 20250305 without a date parser (a list of 100,000 rows
// is read at every opening); 0 when the text is no such date.
int expenseDayNumber(const std::optional<QString>& text) {
    // Text after the tenth character is ignored, so "2025-03-05 14:20" also gives 20250305.
    if (!text || text->size() < 10) return 0;
    const QChar* c = text->constData();
    int out = 0;
    for (int i : {0, 1, 2, 3, 5, 6, 8, 9}) {
        const char16_t d = c[i].unicode();
        // Only the ASCII digits 0 to 9 pass; digits of other scripts make the whole date 0.
        if (d < u'0' || d > u'9') return 0;
        out = out * 10 + (d - u'0');
    }
    return c[4] == u'-' && c[7] == u'-' ? out : 0;
}

// Uses the same scale as the text version, so dates compare as plain integers: 5 March 2025 is
// 2025 * 10000 + 3 * 100 + 5 = 20250305.
int expenseDayNumber(const QDate& d) { return d.year() * 10000 + d.month() * 100 + d.day(); }

}  // namespace

void ExpensesListController::setLoaded(QList<ExpensesModel> expenses) {
    m_all = std::move(expenses);
    // A new list of the same length would pass the size check in buildHaystacks and be searched by
    // the old texts, so they are dropped here.
    m_haystacks.clear();
    m_days.clear();
    m_days.reserve(m_all.size());
    for (const ExpensesModel& e : m_all) m_days.append(expenseDayNumber(e.expenseDate));
    ++m_version;
    applyAll();
}

void ExpensesListController::buildHaystacks() const {
    // Equal sizes mean the texts are already built. matchesSearch calls this for each row, so the
    // work is done once per loaded list.
    if (m_haystacks.size() == m_all.size()) return;
    m_haystacks.clear();
    m_haystacks.reserve(m_all.size());
    const QChar gap(0x1);
    for (const ExpensesModel& e : m_all)
        // The separator never occurs in a search, so no match spans two fields.
        m_haystacks.append((e.expenseTitle.value_or(QString()) + gap + e.expenseDescription.value_or(QString()) + gap + e.id)
                               .toLower());
}

void ExpensesListController::removeExpense(const QString& id) {
    // The positions behind a removed row shift, so the list is rebuilt through setLoaded, which
    // also renews the days, the search texts and the shown positions.
    QList<ExpensesModel> kept;
    kept.reserve(m_all.size());
    for (const ExpensesModel& e : m_all)
        if (e.id != id) kept.append(e);
    setLoaded(std::move(kept));
}

void ExpensesListController::setStatus(StatusRequest s) {
    m_status = s;
    Q_EMIT changed();
}

void ExpensesListController::setPrinting(bool on) {
    m_printing = on;
    Q_EMIT changed();
}

void ExpensesListController::goToAddExpense() {
    if (!PermissionService::guard(PermissionService::can(QStringLiteral("can_edit_invoice")))) return;
    if (Navigator* nav = Navigator::get()) nav->to(m_addRoute);
}

void ExpensesListController::goToEditExpense(const ExpensesModel& expense) {
    if (!PermissionService::guard(PermissionService::can(QStringLiteral("can_edit_invoice")))) return;
    if (Navigator* nav = Navigator::get())
        nav->to(m_editRoute, QVariantMap{{QStringLiteral("expenseModel"), QVariant::fromValue(expense)}});
}

void ExpensesListController::printReport(ExpensesReportInput in) {
    // The calls to filteredExpenses and getTotalAmount are virtual, so a subclass that reads its
    // rows elsewhere gets those rows and that total on paper.
    in.expenses = filteredExpenses();
    in.total = getTotalAmount();
    in.category = selectedCategory();
    in.fromDate = fromDate();
    in.toDate = toDate();
    in.currency = QImage::fromData(loadDynamicCurrencyImage());
    // The print may end after the controller is gone, hence the guard. The result is ignored:
    // printing ends on success and failure alike.
    QPointer<ExpensesListController> guard(this);
    ExpensesReport::print(in, [guard](bool) {
        if (guard) guard->setPrinting(false);
    });
}

bool ExpensesListController::matchesSearch(int i) const {
    if (m_needle.isEmpty()) return true;
    buildHaystacks();
    return m_haystacks[i].contains(m_needle);
}

bool ExpensesListController::passesFilters(int i) const {
    const ExpensesModel& e = m_all[i];
    // An expense without a category fails every chosen category.
    if (m_category && e.expenseCategory != m_category) return false;
    if (m_branch != kAllBranches && e.branchId.value_or(QString()) != m_branch) return false;
    // The dates filter only when both are set, and both ends count. From 1 to 31 March 2025 the
    // days 20250301 to 20250331 pass, while an unreadable date (0) is left out.
    if (m_from && m_to) {
        const int d = m_days[i];
        if (d == 0 || d < expenseDayNumber(*m_from) || d > expenseDayNumber(*m_to)) return false;
    }
    return true;
}

void ExpensesListController::applyAll() {
    // Raised before changed is emitted, so a slot that compares versions sees the new one.
    takeNewShownVersion();
    m_shown.clear();
    m_shown.reserve(m_all.size());
    for (int i = 0; i < m_all.size(); ++i)
        if (matchesSearch(i) && passesFilters(i)) m_shown.append(i);
    Q_EMIT changed();
}

void ExpensesListController::search(const QString& text) {
    m_search = text;
    m_needle = text.toLower();
    applyAll();
}

void ExpensesListController::filter() { applyAll(); }

void ExpensesListController::setSelectedCategory(const std::optional<QString>& key) {
    m_category = key;
    applyAll();
}
void ExpensesListController::setFromDate(const std::optional<QDate>& date) {
    m_from = date;
    applyAll();
}
void ExpensesListController::setToDate(const std::optional<QDate>& date) {
    m_to = date;
    applyAll();
}
void ExpensesListController::applyBranchFilter(const QString& branch) {
    m_branch = branch.isEmpty() ? kAllBranches : branch;
    applyAll();
}

void ExpensesListController::clearFilters() {
    // The fields are reset directly and not through their setters, so the list is filtered and
    // signalled once instead of once per field.
    m_category.reset();
    m_from.reset();
    m_to.reset();
    m_branch = kAllBranches;
    applyAll();
}

double ExpensesListController::getTotalAmount() const {
    double total = 0;
    for (int i : m_shown) total += m_all[i].amount();
    return total;
}

QStringList ExpensesListController::getAvailableCategories() const {
    QStringList out;
    QSet<QString> seen;
    // Reads all loaded expenses, not the shown ones, so choosing a category does not shrink the
    // choice. The order is that of first appearance.
    for (const ExpensesModel& e : m_all) {
        const QString key = e.expenseCategory.value_or(QString());
        if (!e.expenseCategory || seen.contains(key)) continue;
        seen.insert(key);
        out.append(key);
    }
    return out;
}
