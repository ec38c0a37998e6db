/*
 * Drives the stock screen over a single StockStore, local or online. Loaded rows pass through
 * three lists: all rows, those within the branch scope and low-stock band, and those the search
 * keeps; the first two carry search keys matched by position, and the statistics follow the last.
 * A quantity change or transfer runs from its dialog through beginChange, the store and
 * finishChange, which reloads the rows on success. Online, the manager's record decides both the
 * visible rows and the right to change them, so its arrival filters the rows again.
 */
#include "controller/stock/stock_view_controller.h"

#include "core/class/custom_default_dialogs.h"
#include "core/class/navigator.h"
#include "core/localization/my_translation.h"
#include "core/functions/json_read.h"
#include "core/functions/latin_digits.h"
#include "core/services/my_services.h"
#include "core/services/permission_service.h"
#include "data/data_source/local/company_info/local_company_info_data.h"
#include "documents/online_stock/online_stock_report_source.h"
#include "documents/report_docs/local_advanced_print_helper.h"

#include <QDebug>
#include <QPointer>
#include <QRegularExpression>
#include <QSet>

// m_branches asks m_store, not the parameter, which has been moved from by then; this relies on
// m_store being declared before m_branches in the class. The store must not be null.
StockViewController::StockViewController(std::unique_ptr<StockStore> store, QObject* parent)
    : Controller(parent), m_store(std::move(store)), m_branches(m_store->online()) {}

StockViewController::~StockViewController() = default;

const QList<StockViewController::Reason>& StockViewController::manualReasons(bool withTransfers) {
    static const QList<Reason> all = {
        {QStringLiteral("manual_adjustment"), QStringLiteral("1388")}, {QStringLiteral("found"), QStringLiteral("1389")},
        {QStringLiteral("correction"), QStringLiteral("1390")},        {QStringLiteral("inventory_count"), QStringLiteral("1391")},
        {QStringLiteral("production"), QStringLiteral("1392")},        {QStringLiteral("transfer_in"), QStringLiteral("1393")},
        {QStringLiteral("damage"), QStringLiteral("1394")},            {QStringLiteral("expired"), QStringLiteral("1395")},
        {QStringLiteral("lost"), QStringLiteral("1396")},              {QStringLiteral("theft"), QStringLiteral("1397")},
        {QStringLiteral("sample"), QStringLiteral("1398")},            {QStringLiteral("internal_use"), QStringLiteral("1399")},
        {QStringLiteral("transfer_out"), QStringLiteral("1400")},      {QStringLiteral("waste"), QStringLiteral("1401")},
        {QStringLiteral("quality_issue"), QStringLiteral("1402")},
    };
    // Built once from the full list, so its order is the same; the prefix drops transfer_in and
    // transfer_out and leaves 13 of the 15 reasons. Both lists are static, so the returned
    // reference stays valid.
    static const QList<Reason> withoutTransfers = [] {
        QList<Reason> kept;
        for (const Reason& r : all)
            if (!r.key.startsWith(QLatin1String("transfer_"))) kept.append(r);
        return kept;
    }();
    return withTransfers ? all : withoutTransfers;
}

QString StockViewController::_formatDate(const QDateTime& when) {
    return when.toString(QStringLiteral("d/M/yyyy HH:mm"));
}

bool StockViewController::isQuantityText(const QString& text) {
    // Accepts "12", "12." and ".5"; refuses an empty text, a lone ".", "-3" and "1e3". Here \d
    // matches ASCII digits alone, which is why the text goes through latinDigits first.
    static const QRegularExpression unsignedDecimal(QStringLiteral("^(\\d+(\\.\\d*)?|\\.\\d+)$"));
    return unsignedDecimal.match(latinDigits(text)).hasMatch();
}

bool StockViewController::acceptQuantity(const QString& text, bool emptyIsError) {
    if (text.isEmpty()) {
        // An empty text is refused either way; the flag decides only whether the user is told. The
        // update dialog asks for the message, the transfer dialog stays silent.
        if (emptyIsError) CustomDefaultDialogs::error(txt("150"), txt("1387"));
        return false;
    }
    // The field is meant for an unsigned decimal: a sign would set a negative
    // stock and letters would reach the store as whatever it makes of them.
    if (!isQuantityText(text)) {
        CustomDefaultDialogs::error(txt("150"), txt("632"));
        return false;
    }
    return true;
}

StockViewController::SearchKey StockViewController::searchKeyOf(const StockModel& m) const {
    const auto lower = [](const std::optional<QString>& v) { return v ? std::optional<QString>(v->toLower()) : std::nullopt; };
    // The keys are lower-cased because search lower-cases its needle and compares
    // case-sensitively. The branch name is left out where the store has a single branch, so a
    // search there cannot match on it.
    return {lower(m.itemNameAr), lower(m.itemNameEn), m_branches ? lower(m.branchNameAr) : std::nullopt,
            lower(m.barcode), m.unitName.toLower()};
}

// The result points into m_displayed, so it goes stale as soon as a search, a filter or a load
// rebuilds that list. Use it at once and do not keep it.
const StockModel* StockViewController::displayedRow(qint64 id) const {
    for (const StockModel& m : m_displayed)
        if (m.id == id) return &m;
    return nullptr;
}

void StockViewController::beginLoad() {
    // The filtered and displayed lists are not touched here. A filter applied before the answer
    // arrives runs over no rows, and takeRows filters again once they are in.
    m_stockList.clear();
    m_stockKeys.clear();
    m_status = StatusRequest::loading;
    Q_EMIT changed();
}

void StockViewController::takeRows(QList<StockModel> rows) {
    // The status and the keys must be set before _applyFilters, which uses the keys and ends in a
    // search that emits changed.
    m_status = StatusRequest::success;
    m_stockList = std::move(rows);
    m_stockKeys.clear();
    m_stockKeys.reserve(m_stockList.size());
    for (const StockModel& m : m_stockList) m_stockKeys.append(searchKeyOf(m));
    _applyFilters();
}

void StockViewController::takeEmpty() {
    m_stockList.clear();
    m_stockKeys.clear();
    m_filtered.clear();
    m_filteredKeys.clear();
    m_displayed.clear();
    // An empty list sets all four figures back to zero, so no count of the previous rows remains.
    _calculateStatistics({});
    m_status = StatusRequest::empty;
}

void StockViewController::_applyFilters() {
    const std::function<bool(const StockModel&)> scope = scopeFilter();
    const auto passes = [&](const StockModel& m) {
        if (scope && !scope(m)) return false;
        // With the band on, 5 passes and 5.5 does not. Zero and negative quantities pass too,
        // although the low-stock count leaves them out.
        return !m_lowOnly || m.quantity <= kLowStock;
    };
    // An empty scope function means no branch restriction. The sizes are compared because the keys
    // are shared as a whole here and must match the rows one to one.
    if (!scope && !m_lowOnly && m_stockKeys.size() == m_stockList.size()) {
        // Every row passes: the lists are shared, not copied.
        m_filtered = m_stockList;
        m_filteredKeys = m_stockKeys;
    } else {
        m_filtered.clear();
        m_filteredKeys.clear();
        // A record is large and not trivially movable: the lists are sized
        // once, to the rows that pass, so no row is copied twice and no
        // memory is taken for rows that do not.
        qsizetype passing = 0;
        // m_displayed may still share this list's storage, and a plain range-for over a non-const
        // QList would then detach it and copy every record.
        for (const StockModel& m : std::as_const(m_stockList))
            if (passes(m)) ++passing;
        m_filtered.reserve(passing);
        m_filteredKeys.reserve(passing);
        for (qsizetype i = 0; i < m_stockList.size(); ++i) {
            const StockModel& m = m_stockList.at(i);
            if (!passes(m)) continue;
            m_filtered.append(m);
            // Keys are appended in step with the rows, since search looks them up by index; a row
            // without a stored key gets one made on the spot.
            m_filteredKeys.append(i < m_stockKeys.size() ? m_stockKeys.at(i) : searchKeyOf(m));
        }
    }
    m_displayed = m_filtered;
    _calculateStatistics(m_filtered);
    // Applies the text still in the search field to the new rows, recounts the statistics for what
    // remains and emits changed, so callers of _applyFilters need not emit it themselves.
    search(searchController.text());
}

void StockViewController::search(const QString& text) {
    // Makes the field follow a search started from code. When the text came from the field itself
    // the two are equal and nothing is written back.
    if (searchController.text() != text) searchController.setText(text);
    if (text.isEmpty()) {
        m_displayed = m_filtered;
    } else {
        const QString needle = text.toLower();
        const auto has = [&needle](const std::optional<QString>& v) { return v && v->contains(needle); };
        m_displayed.clear();
        m_displayed.reserve(m_filtered.size());
        // Works from m_filtered, not from the rows on show, so deleting a letter brings rows back.
        // m_filtered and m_filteredKeys must have the same length, or the index runs past the
        // keys.
        for (qsizetype i = 0; i < m_filtered.size(); ++i) {
            const SearchKey& k = m_filteredKeys.at(i);
            if (has(k.nameAr) || has(k.nameEn) || has(k.branchAr) || has(k.barcode) || k.unit.contains(needle))
                m_displayed.append(m_filtered.at(i));
        }
    }
    _calculateStatistics(m_displayed);
    Q_EMIT changed();
}

void StockViewController::filterByLowStock() {
    // Each call flips the band; there is no separate call to switch it off.
    m_lowOnly = !m_lowOnly;
    _applyFilters();
}

void StockViewController::_calculateStatistics(const QList<StockModel>& rows) {
    QSet<qint64> items;
    int low = 0;
    int out = 0;
    for (const StockModel& m : rows) {
        // Items are counted by distinct itemsId and entries by row: one item held in two branches
        // is 1 item and 2 entries.
        items.insert(m.itemsId);
        // Quantities -1, 0, 3, 5 and 8 give a low-stock count of 2 (3 and 5) and an out-of-stock
        // count of 1; the -1 falls in neither.
        if (m.quantity > 0 && m.quantity <= kLowStock) ++low;
        if (m.quantity == 0) ++out;
    }
    m_figures = {.totalItems = int(items.size()), .totalEntries = int(rows.size()), .lowStockCount = low,
                 .outOfStockCount = out};
}

void StockViewController::setPrinting(bool on) {
    if (m_printing == on) return;
    m_printing = on;
    Q_EMIT changed();
}

StockReportData StockViewController::reportData() const {
    StockReportData data;
    data.takeFigures(m_figures);
    // The report holds its own list value, so a later search or filter does not change a report
    // already under way.
    data.rows = m_displayed;
    return data;
}

void StockViewController::printReport(const StockReportData& data) {
    // The outcome may come after the controller is gone. The messages do not need it, but the
    // printing flag does, so that alone is guarded.
    QPointer<StockViewController> self(this);
    StockReportPrintHelper::print(data, [self](const PrintOutcome& outcome) {
        if (!outcome.ok)
            CustomDefaultDialogs::error(txt("105"), txt("1449") + QStringLiteral(" : ") + outcome.error);
        else if (!outcome.cancelled)
            CustomDefaultDialogs::success(txt("24"), txt("1011"));
        if (self) self->setPrinting(false);
    });
}

void StockViewController::openUpdateDialog(const StockModel& record) {
    // The quantity and notes fields are shared with the transfer dialog, so each opening sets both
    // afresh. The signal comes last, when the fields, the reason and the record are all in place.
    quantityController.setText(JsonRead::realText(record.quantity));
    notesController.clear();
    m_updateReason = QStringLiteral("manual_adjustment");
    m_updateRecord = record;
    Q_EMIT dialogsChanged();
}

void StockViewController::setSelectedReason(const QString& key) {
    // A key outside this store's list, such as transfer_in where there are no branches, is
    // ignored: the earlier reason stays and no signal is sent.
    for (const Reason& r : manualReasons(m_branches))
        if (r.key == key) {
            m_updateReason = key;
            Q_EMIT dialogsChanged();
            return;
        }
}

void StockViewController::closeUpdateDialog() {
    if (!m_updateRecord) return;
    m_updateRecord.reset();
    Q_EMIT dialogsChanged();
}

void StockViewController::submitUpdateDialog() {
    if (!m_updateRecord) return;
    const QString text = quantityController.text();
    if (!acceptQuantity(text, true)) return;
    // Copies are taken first because closeUpdateDialog resets m_updateRecord, and a reference into
    // it would be left dangling.
    const StockModel record = *m_updateRecord;
    const QString reason = m_updateReason;
    const QString notes = notesController.text();
    closeUpdateDialog();
    updateStock(record, text, reason, notes);
}

void StockViewController::onInit() {
    // The loads do not wait for each other. Until the manager's record arrives, scopeFilter treats
    // the user as a non-administrator of branch "1".
    if (m_store->online()) {
        loadCurrentManager();
        getBranches();
    }
    getData();
}

void StockViewController::onRevisit() {
    // An online screen keeps its rows on a revisit; they are reloaded through getData or
    // refreshData.
    if (!m_store->online()) getData();
}

bool StockViewController::canViewAllBranches() const {
    return m_currentManager && m_currentManager->userType.value_or(QString()) == QLatin1String("admin");
}

bool StockViewController::canUpdateStock() const {
    // With no manager record, whether not loaded yet or failed to load, the right is refused.
    if (!m_currentManager) return false;
    const QString type = m_currentManager->userType.value_or(QString());
    return type == QLatin1String("admin") || type == QLatin1String("stock");
}

void StockViewController::loadCurrentManager() {
    const QString id = prefs().getString(QStringLiteral("id"));
    // With no stored id there is no request, so m_currentManager stays as it was and the rights
    // that depend on it are not gained.
    if (id.isEmpty()) {
        qDebug().noquote() << "online stock: nobody signed in";
        return;
    }
    m_store->manager(id, StoreReply<ManagersModel>(this, [this](const StoreAnswer<ManagersModel>& a) {
        if (a.ok()) m_currentManager = a.value;
        // Whichever of the start-up loads ends last, the rows follow the real role.
        _applyFilters();
    }));
}

void StockViewController::getBranches() {
    m_store->branchList(StoreReply<QList<BranchesModel>>(this, [this](const StoreAnswer<QList<BranchesModel>>& a) {
        // A failed answer leaves the branch list as it was, which is empty before the first
        // success.
        if (a.ok()) m_branchList = a.value;
        Q_EMIT changed();
    }));
}

void StockViewController::getData(std::function<void()> done) {
    beginLoad();
    m_store->rows(StoreReply<QList<StockModel>>(this, [this, done](const StoreAnswer<QList<StockModel>>& a) {
        // The answer is taken before done runs, so done sees the final status; the reload after an
        // online change depends on this.
        takeAnswer(a);
        if (done) done();
    }));
}

void StockViewController::takeAnswer(const StoreAnswer<QList<StockModel>>& answer) {
    if (answer.outcome == StoreOutcome::done) takeRows(answer.value);
    else if (answer.outcome == StoreOutcome::empty) takeEmpty();
    else m_status = answer.status();
    Q_EMIT changed();
}

QString StockViewController::scopeBranchId() const {
    if (m_currentManager && m_currentManager->branchId && !m_currentManager->branchId->isEmpty())
        return *m_currentManager->branchId;
    // Used when the manager is not loaded or the record names no branch.
    return QStringLiteral("1");
}

std::function<bool(const StockModel&)> StockViewController::scopeFilter() const {
    // One branch's file: every row is the user's.
    if (!m_store->online()) return {};
    QString branch;
    if (canViewAllBranches()) {
        // An administrator without a chosen branch gets an empty function, which _applyFilters
        // reads as every row passing.
        if (!m_selectedBranchId || m_selectedBranchId->isEmpty()) return {};
        branch = *m_selectedBranchId;
    } else {
        branch = scopeBranchId();
    }
    bool ok = false;
    // "7" keeps the rows whose branchId is 7, while a text such as "main" becomes -1.
    const qint64 b = branch.toLongLong(&ok);
    const qint64 only = ok ? b : -1;  // text that is no id matches no row
    return [only](const StockModel& m) { return m.branchId == only; };
}

void StockViewController::filterByBranch(const std::optional<QString>& branchId) {
    // The choice is stored for any user, but scopeFilter reads it for administrators alone; for
    // others the rows stay those of their own branch.
    m_selectedBranchId = branchId;
    _applyFilters();
}

void StockViewController::showUpdateDialog(const StockModel& record) {
    // Locally the dialog opens without a check, and the permission is tested in beginChange when
    // the change is submitted.
    if (m_store->online() && !canUpdateStock()) {
        CustomDefaultDialogs::error(txt("150"), txt("1374"));
        return;
    }
    openUpdateDialog(record);
}

void StockViewController::showTransferDialog(const StockModel& record) {
    // There is no online() test here: onInit loads the manager only for an online store, so
    // without that record the transfer is refused.
    if (!canUpdateStock()) {
        CustomDefaultDialogs::error(txt("150"), txt("1370"));
        return;
    }
    quantityController.clear();
    notesController.clear();
    // No target is carried over from an earlier transfer, and submitTransferDialog does nothing
    // until one is chosen.
    m_targetBranchId.reset();
    m_transferRecord = record;
    Q_EMIT dialogsChanged();
}

QList<BranchesModel> StockViewController::transferTargets() const {
    QList<BranchesModel> out;
    // The row's numeric branch id is turned into text to compare with the text ids of the list: 3
    // becomes "3". With no transfer open, the text is empty.
    const QString own = m_transferRecord ? QString::number(m_transferRecord->branchId) : QString();
    for (const BranchesModel& b : m_branchList)
        if (b.id.value_or(QString()) != own) out.append(b);
    return out;
}

void StockViewController::setTargetBranchId(const std::optional<QString>& id) {
    m_targetBranchId = id;
    Q_EMIT dialogsChanged();
}

void StockViewController::closeTransferDialog() {
    if (!m_transferRecord) return;
    m_transferRecord.reset();
    m_targetBranchId.reset();
    Q_EMIT dialogsChanged();
}

void StockViewController::submitTransferDialog() {
    if (!m_transferRecord) return;
    const QString text = quantityController.text();
    if (!m_targetBranchId || m_targetBranchId->isEmpty()) return;
    // A negative transfer would move stock from the target to the source.
    if (!acceptQuantity(text, false)) return;
    // Record and target are copied out because closeTransferDialog resets both before
    // transferStock uses them.
    const StockModel record = *m_transferRecord;
    const QString target = *m_targetBranchId;
    const QString notes = notesController.text();
    closeTransferDialog();
    transferStock(record, target, text, notes);
}

bool StockViewController::beginChange(const char* deniedKey, const QString& quantityText) {
    // Online the right is the server's record of the user; locally the
    // signed-in user's permissions, which say their own refusal.
    if (m_store->online() && !canUpdateStock()) {
        CustomDefaultDialogs::error(txt("150"), txt(deniedKey));
        return false;
    }
    if (!m_store->online() && !PermissionService::guard(PermissionService::canUpdateStock())) return false;
    // The dialogs have tested the text already, but updateStock and transferStock can be called
    // directly. Every refusal returns before the status changes, so the screen never shows loading
    // for a change that was not started.
    if (!isQuantityText(quantityText)) {
        CustomDefaultDialogs::error(txt("150"), txt("632"));
        return false;
    }
    m_status = StatusRequest::loading;
    Q_EMIT changed();
    return true;
}

void StockViewController::updateStock(const StockModel& record, const QString& quantityText, const QString& reason,
                                      const QString& notes) {
    if (!beginChange("1374", quantityText)) return;
    m_store->updateQuantity(record, quantityText, reason, notes, StoreReply<>(this, [this](const StoreAnswer<>& a) {
        finishChange(a, QStringLiteral("1375"), QStringLiteral("1376"));
    }));
}

void StockViewController::transferStock(const StockModel& record, const QString& targetBranchId,
                                        const QString& quantityText, const QString& notes) {
    if (!beginChange("1370", quantityText)) return;
    m_store->transfer(record, targetBranchId, quantityText, notes, StoreReply<>(this, [this](const StoreAnswer<>& a) {
        finishChange(a, QStringLiteral("1377"), QStringLiteral("1378"));
    }));
}

void StockViewController::finishChange(const StoreAnswer<>& answer, const QString& doneKey, const QString& failKey) {
    // The local file answers at once: its reload has ended when the change
    // ends, which keeps the change's own outcome. The server's reload ends
    // later, and a failed one keeps its state: stale rows must not look current.
    const bool atOnce = !m_store->online();
    switch (answer.outcome) {
        case StoreOutcome::done:
            CustomDefaultDialogs::success(txt("24"), txt(doneKey));
            if (atOnce) {
                // getData sets the status to that of the reload, so the change's own success is
                // written after it.
                getData();
                m_status = StatusRequest::success;
                Q_EMIT changed();
                return;
            }
            m_status = StatusRequest::success;
            refreshData([self = QPointer<StockViewController>(this)] {
                if (!self) return;
                // takeAnswer has just set the status of the reload. Success and empty both go back
                // to none, while a failed reload keeps its status for the screen to show.
                if (self->m_status == StatusRequest::success || self->m_status == StatusRequest::empty)
                    self->m_status = StatusRequest::none;
                Q_EMIT self->changed();
            });
            return;
        case StoreOutcome::empty:  // a question let go: nothing was sent
            break;
        case StoreOutcome::unsure:  // it may be on the server: said so, never as a plain failure
            CustomDefaultDialogs::error(txt("150"), answer.message);
            break;
        case StoreOutcome::unreachable:
            CustomDefaultDialogs::error(txt("150"), txt("626"));
            break;
        case StoreOutcome::refused:
            // The store's own explanation comes first; the general text is used when it gives
            // none.
            CustomDefaultDialogs::error(txt("150"), answer.message.isEmpty() ? txt(failKey) : answer.message);
            if (atOnce) {
                m_status = StatusRequest::failure;
                Q_EMIT changed();
                return;
            }
            break;
    }
    // Reached by the outcomes that start no reload. It ends the loading state set by beginChange,
    // which would otherwise stay on.
    m_status = StatusRequest::none;
    Q_EMIT changed();
}

void StockViewController::openAdjustmentLog(const StockModel& record) {
    // This log is opened by the id of the stock row, whereas the transfer log is opened by the
    // item's id. Without a navigator nothing happens.
    if (Navigator* nav = Navigator::get())
        nav->to(m_store->online() ? kAdjustmentsRoute : kLocalHistoryRoute,
                QVariantMap{{QStringLiteral("stock_id"), QString::number(record.id)},
                            {QStringLiteral("item_name"), record.itemName()}});
}

void StockViewController::openTransferLog(const StockModel& record) {
    if (Navigator* nav = Navigator::get())
        nav->to(kTransfersRoute, QVariantMap{{QStringLiteral("item_id"), QString::number(record.itemsId)},
                                             {QStringLiteral("item_name"), record.itemName()}});
}

// The paper's heading is drawn by the documents floor, above the stores: the
// company's record comes from the file or the server as the store is.
void StockViewController::loadCompanyInfo(std::function<void()> done) {
    if (!m_store->online()) {
        // A record that cannot be read leaves the earlier m_companyInfo in place, and done still
        // runs.
        if (std::optional<CompanyInfoModel> info = LocalCompanyInfoData::readableCompanyRecord()) m_companyInfo = info;
        if (done) done();
        return;
    }
    QPointer<StockViewController> self(this);
    OnlineStockReportSource::loadCompanyInfo(this, [self, done](std::optional<CompanyInfoModel> info) {
        // If the controller has gone by now, done is not called either.
        if (!self) return;
        if (info) self->m_companyInfo = std::move(info);
        if (done) done();
    });
}

void StockViewController::printStockReport() {
    // A second request is ignored while one is under way. The flag set next stays on through the
    // loading of name and logo until printReport gets its outcome.
    if (isPrinting()) return;
    setPrinting(true);
    if (!m_store->online()) {
        const std::optional<CompanyInfoModel> info = LocalCompanyInfoData::readableCompanyRecord();
        StockReportData data = reportData();
        if (info) data.companyName = info->paperName();
        data.logo = LocalAdvancedPrintHelper::_loadLogo(info);
        printReport(data);
        return;
    }
    QPointer<StockViewController> self(this);
    loadCompanyInfo([self] {
        if (!self) return;
        OnlineStockReportSource::loadCompanyLogo(self->m_companyInfo, self, [self](QImage logo) {
            if (!self) return;
            // The rows are taken once name and logo have arrived, so the report shows what is
            // displayed at that moment, not what was displayed when printing was requested.
            StockReportData data = self->reportData();
            data.companyName = OnlineStockReportSource::companyName(self->m_companyInfo);
            data.logo = std::move(logo);
            data.look = OnlineStockReportSource::look();
            self->printReport(data);
        });
    });
}
