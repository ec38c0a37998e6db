/*
 * Reads one kind of record, cash boxes or banks, through the store and keeps it in two layers:
 * m_all holds the rows as read, and m_shown holds positions into m_all. Filters and search rebuild
 * m_shown and leave m_all alone, so the totals, which walk m_shown, follow what is on screen. Code
 * that replaces or shortens m_all must rebuild m_shown before changed() goes out, or positions
 * would point at other rows or past the end. Store answers come back in callbacks, and the screen
 * learns of each outcome through changed().
 */
#include "controller/treasury/cash_list_controller.h"

#include "core/class/custom_default_dialogs.h"
#include "core/class/navigator.h"
#include "core/localization/my_translation.h"
#include "core/functions/json_read.h"
#include "data/model/bank_model.h"
#include "data/model/treasury_model.h"

#include <QPointer>
#include <QTimer>

CashListController::CashListController(CashKind kind, std::unique_ptr<CashStore> store, QObject* parent)
    : Controller(parent), m_kind(kind), m_store(std::move(store)) {}

void CashListController::onInit() {
    if (!m_store->branches()) return getData();
    // The branches may arrive after the page has been closed. The QPointer is null by then, so no
    // load starts on a destroyed controller.
    QPointer<CashListController> self(this);
    m_branches.ensureBranchesInitialized([self] {
        if (self) self->getData();
    });
}

void CashListController::getData() {
    // Rows and positions are emptied together before the request goes out, so the loading state
    // shows no rows of an earlier branch and an old index fails the range check in goToEdit.
    m_all.clear();
    m_status = StatusRequest::loading;
    showEverything();
    Q_EMIT changed();
    m_store->list(kind(), m_branches.selectedBranchId(), {this, [this](StoreAnswer<QList<QVariantMap>> a) {
                      // An answer that is not ok leaves an empty list; its status then tells the
                      // screen why there is nothing to show.
                      m_all = a.ok() ? std::move(a.value) : QList<QVariantMap>();
                      m_status = a.status();
                      showEverything();
                      Q_EMIT changed();
                  }});
}

QVariantMap CashListController::recordJson(const QVariantMap& row) const {
    // The round trip through the model gives the form the keys and values that toJson writes
    // instead of the row's raw columns.
    return kind() == CashKind::Treasury ? TreasuryModel::fromJson(row).toJson() : BankModel::fromJson(row).toJson();
}

void CashListController::showEverything() {
    // clearFilters comes through here too, so a new generation means positions must be read again,
    // not that the rows themselves differ. applyAllFilters and search leave the number alone.
    ++m_generation;
    m_shown.resize(m_all.size());
    for (int i = 0; i < m_all.size(); ++i) m_shown[i] = i;
}

QString CashListController::nameArOf(const QVariantMap& row) const {
    return row.value(CashTables::of(kind()).nameArColumn).toString();
}

QString CashListController::nameEnOf(const QVariantMap& row) const {
    return row.value(CashTables::of(kind()).nameEnColumn).toString();
}

double CashListController::balanceOf(const QVariantMap& row) {
    return JsonRead::safeDouble(row.value(QStringLiteral("current_balance")));
}

bool CashListController::isActive(const QVariantMap& row) {
    // Compared as text, so the number 1 and the string "1" both count as active, while a boolean
    // true reads as "true" and does not.
    return row.value(QStringLiteral("is_active")).toString() == QLatin1String("1");
}

// The caller lowers the search text once for the whole list. Text in mixed case would miss,
// because only the row's side is lowered here.
bool CashListController::matchesName(const QVariantMap& row, const QString& lower) const {
    if (nameArOf(row).toLower().contains(lower) || nameEnOf(row).toLower().contains(lower)) return true;
    return kind() == CashKind::Bank && row.value(QStringLiteral("account_number")).toString().toLower().contains(lower);
}

void CashListController::applyNameFilter(const QString& text) {
    m_nameFilter = text;
    applyAllFilters();
}

void CashListController::applyStatusFilter(const QString& status) {
    m_statusFilter = status;
    applyAllFilters();
}

void CashListController::applyBranchFilter(const QString& branchId) {
    // An empty id is stored as "all" because applyAllFilters tests for that word; left empty, it
    // would keep just the rows whose branch_id is empty.
    m_branchFilter = branchId.isEmpty() ? QStringLiteral("all") : branchId;
    applyAllFilters();
}

void CashListController::search(const QString& text) {
    // The text is not stored, so the next applyAllFilters drops the search and brings the stored
    // filters back.
    if (text.isEmpty()) {
        m_shown.resize(m_all.size());
        for (int i = 0; i < m_all.size(); ++i) m_shown[i] = i;
    } else {
        const QString lower = text.toLower();
        m_shown.clear();
        for (int i = 0; i < m_all.size(); ++i)
            if (matchesName(m_all.at(i), lower)) m_shown.append(i);
    }
    Q_EMIT changed();
}

bool CashListController::showsBranches() {
    BranchesMixin* b = branchesMixin();
    return b && b->canViewAllBranches();
}

QString CashListController::getBranchName(const QString& branchId) {
    if (branchId.isEmpty()) return txt("457");
    if (BranchesMixin* b = branchesMixin()) {
        for (const BranchesModel& branch : b->branches()) {
            // A branch without an id reads as an empty string here and cannot match, since an
            // empty branchId has already returned.
            if (branch.id.value_or(QString()) != branchId) continue;
            const QString ar = branch.nameAr.value_or(QString());
            const QString en = branch.nameEn.value_or(QString());
            const QString unknownAr = kind() == CashKind::Treasury ? txt("2031") : QStringLiteral("غير معروف");
            return translateDatabase(ar.isEmpty() ? unknownAr : ar, en.isEmpty() ? QStringLiteral("Unknown") : en);
        }
    }
    return branchId;
}

// A row must pass each filter that is set. With name "main", branch "3" and status "active", it
// stays when a name contains "main", branch_id reads "3" and is_active reads "1".
void CashListController::applyAllFilters() {
    const QString lower = m_nameFilter.toLower();
    m_shown.clear();
    for (int i = 0; i < m_all.size(); ++i) {
        const QVariantMap& row = m_all.at(i);
        if (!lower.isEmpty() && !matchesName(row, lower)) continue;
        if (m_branchFilter != QLatin1String("all") && row.value(QStringLiteral("branch_id")).toString() != m_branchFilter)
            continue;
        if (m_statusFilter != QLatin1String("all")) {
            // Any status other than "all" and "active" asks for "0". A row without is_active reads
            // as empty text and matches neither, so it appears only under "all".
            const QString want = m_statusFilter == QLatin1String("active") ? QStringLiteral("1") : QStringLiteral("0");
            if (row.value(QStringLiteral("is_active")).toString() != want) continue;
        }
        m_shown.append(i);
    }
    Q_EMIT changed();
}

void CashListController::clearFilters() {
    m_nameFilter.clear();
    m_statusFilter = QStringLiteral("all");
    m_branchFilter = QStringLiteral("all");
    showEverything();
    Q_EMIT changed();
}

double CashListController::getTotalBalance() const {
    double sum = 0.0;
    // The positions are used unchecked, which relies on m_shown matching m_all. With m_shown {0,
    // 2} over balances 100, 50 and 25, the sum is 125.
    for (int i : m_shown) sum += balanceOf(m_all.at(i));
    return sum;
}

int CashListController::getActiveCount() const {
    int n = 0;
    for (int i : m_shown) n += isActive(m_all.at(i)) ? 1 : 0;
    return n;
}

QString CashListController::listRoute() const {
    return routePrefix() + (kind() == CashKind::Treasury ? QStringLiteral("treasury-view") : QStringLiteral("bank-view"));
}

QString CashListController::recordArgument() const {
    return kind() == CashKind::Treasury ? QStringLiteral("treasuryModel") : QStringLiteral("bankModel");
}

void CashListController::goToAdd() const {
    if (Navigator* nav = Navigator::get())
        nav->to(routePrefix() + (kind() == CashKind::Treasury ? QStringLiteral("treasury-add") : QStringLiteral("bank-add")));
}

void CashListController::goToEdit(int index) const {
    // The index is a position in m_all, not a row of the visible table. With m_shown {2, 5}, the
    // second visible row has to be passed as 5.
    if (index < 0 || index >= m_all.size()) return;
    if (Navigator* nav = Navigator::get())
        nav->to(routePrefix() + (kind() == CashKind::Treasury ? QStringLiteral("treasury-edit") : QStringLiteral("bank-edit")),
                QVariantMap{{recordArgument(), recordJson(m_all.at(index))}});
}

// The movement controller looks for the same "treasuryModel" or "bankModel" key in its onInit, so
// a key changed on one side alone would leave that screen with an empty record.
void CashListController::viewTransactions(int index) const {
    if (index < 0 || index >= m_all.size()) return;
    if (Navigator* nav = Navigator::get())
        nav->to(routePrefix() + (kind() == CashKind::Treasury ? QStringLiteral("treasury-transactions")
                                                              : QStringLiteral("bank-transactions")),
                QVariantMap{{recordArgument(), recordJson(m_all.at(index))}});
}

void CashListController::deleteRecord(const QString& id) {
    QPointer<CashListController> guard(this);
    // The zero timer runs on a later pass of the event loop, after the calling handler has
    // returned. The id is captured by value because the caller's string may be gone by then.
    QTimer::singleShot(0, this, [guard, id] {
        if (guard) guard->deleteNow(id);
    });
}

void CashListController::deleteNow(const QString& id) {
    m_store->remove(kind(), id, {this, [this, id](StoreAnswer<> a) {
                        if (a.ok()) {
                            // Going from the end keeps the positions still to be visited valid
                            // after removeAt; going forwards would skip the row that slides into
                            // the freed place.
                            for (int i = int(m_all.size()) - 1; i >= 0; --i)
                                if (m_all.at(i).value(QStringLiteral("id")).toString() == id) m_all.removeAt(i);
                            // Removal shifts the rows behind it, so the old positions no longer
                            // fit. All remaining rows are shown until a filter is applied again.
                            showEverything();
                            CustomDefaultDialogs::success(txt("24"), txt(kind() == CashKind::Treasury ? "2056" : "1984"));
                        } else {
                            // No reply at all: the row may still be there.
                            CustomDefaultDialogs::error(txt("105"), a.outcome == StoreOutcome::unreachable ? txt("479") : a.message);
                        }
                        Q_EMIT changed();
                    }});
}
