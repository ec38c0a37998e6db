/*
 * Narrows loaded stock rows in two stages for a stock screen, and carries the state of its update
 * dialog and report printing. takeRows stores the rows with lower-cased search keys; _applyFilters
 * reduces them to the rows passing the scope and low-stock tests; search reduces those to the
 * displayed rows, recounts the figures and emits changed(). Each key list must stay index-aligned
 * with its row list, because search pairs them by position. An update runs from openUpdateDialog
 * through submitUpdateDialog to the subclass's updateStock.
 */
#include "controller/stock/stock_view_controller_base.h"

#include "core/class/custom_default_dialogs.h"
#include "core/localization/my_translation.h"
#include "core/functions/json_read.h"
#include "core/functions/latin_digits.h"

#include <QPointer>
#include <QRegularExpression>
#include <QSet>

StockViewControllerBase::StockViewControllerBase(bool branches, QObject* parent)
    : Controller(parent), m_branches(branches) {}

// Both lists are function statics, so the returned reference stays valid after the call. The full
// list has 15 reasons; without transfer_in and transfer_out 13 remain, in the same order.
const QList<StockViewControllerBase::Reason>& StockViewControllerBase::manualReasons(bool withTransfers) {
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
    static const QList<Reason> withoutTransfers = [] {
        QList<Reason> kept;
        for (const Reason& r : all)
            if (!r.key.startsWith(QLatin1String("transfer_"))) kept.append(r);
        return kept;
    }();
    return withTransfers ? all : withoutTransfers;
}

QString StockViewControllerBase::_formatDate(const QDateTime& when) {
    return when.toString(QStringLiteral("d/M/yyyy HH:mm"));
}

bool StockViewControllerBase::isQuantityText(const QString& text) {
    // \d without Qt's Unicode option matches only 0 to 9, hence the pass through latinDigits
    // first. The pattern takes "12", "12." and ".5" but not ".", "-3" or "1e3".
    static const QRegularExpression unsignedDecimal(QStringLiteral("^(\\d+(\\.\\d*)?|\\.\\d+)$"));
    return unsignedDecimal.match(latinDigits(text)).hasMatch();
}

// An empty text is refused in either case; emptyIsError only decides whether the user is told.
bool StockViewControllerBase::acceptQuantity(const QString& text, bool emptyIsError) {
    if (text.isEmpty()) {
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

StockViewControllerBase::SearchKey StockViewControllerBase::searchKeyOf(const StockModel& m) const {
    const auto lower = [](const std::optional<QString>& v) { return v ? std::optional<QString>(v->toLower()) : std::nullopt; };
    // Where the rows are not of several branches the branch key stays nullopt, which search treats
    // as no match.
    return {lower(m.itemNameAr), lower(m.itemNameEn), m_branches ? lower(m.branchNameAr) : std::nullopt,
            lower(m.barcode), m.unitName.toLower()};
}

// The pointer leads into m_displayed and is good only until a search, filter or load changes that
// list; copy the record to keep it longer.
const StockModel* StockViewControllerBase::displayedRow(qint64 id) const {
    for (const StockModel& m : m_displayed)
        if (m.id == id) return &m;
    return nullptr;
}

// Only the source lists are emptied here: m_filtered, m_displayed and the figures stay as they
// were until the rows are taken or a filter runs.
void StockViewControllerBase::beginLoad() {
    m_stockList.clear();
    m_stockKeys.clear();
    m_status = StatusRequest::loading;
    Q_EMIT changed();
}

void StockViewControllerBase::takeRows(QList<StockModel> rows) {
    // Set before filtering, because _applyFilters ends in search, whose changed() must already
    // find the new status.
    m_status = StatusRequest::success;
    m_stockList = std::move(rows);
    m_stockKeys.clear();
    m_stockKeys.reserve(m_stockList.size());
    for (const StockModel& m : m_stockList) m_stockKeys.append(searchKeyOf(m));
    _applyFilters();
}

// Empties each stage and zeroes the figures, but emits no changed() itself, unlike takeRows.
void StockViewControllerBase::takeEmpty() {
    m_stockList.clear();
    m_stockKeys.clear();
    m_filtered.clear();
    m_filteredKeys.clear();
    m_displayed.clear();
    _calculateStatistics({});
    m_status = StatusRequest::empty;
}

void StockViewControllerBase::_applyFilters() {
    const std::function<bool(const StockModel&)> scope = scopeFilter();
    // With the band on, quantities 0, 3 and 5 pass and 6 does not: rows out of stock belong to the
    // band although the figures count them apart.
    const auto passes = [&](const StockModel& m) {
        if (scope && !scope(m)) return false;
        return !m_lowOnly || m.quantity <= kLowStock;
    };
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
        for (const StockModel& m : std::as_const(m_stockList))
            if (passes(m)) ++passing;
        m_filtered.reserve(passing);
        m_filteredKeys.reserve(passing);
        for (qsizetype i = 0; i < m_stockList.size(); ++i) {
            const StockModel& m = m_stockList.at(i);
            if (!passes(m)) continue;
            m_filtered.append(m);
            m_filteredKeys.append(i < m_stockKeys.size() ? m_stockKeys.at(i) : searchKeyOf(m));
        }
    }
    m_displayed = m_filtered;
    _calculateStatistics(m_filtered);
    // Runs the text still in the search field over the new selection, so toggling a filter keeps
    // the search. This call also emits changed().
    search(searchController.text());
}

void StockViewControllerBase::search(const QString& text) {
    // A text that did not come from the field is written into it, because _applyFilters later
    // reads the search from there.
    if (searchController.text() != text) searchController.setText(text);
    if (text.isEmpty()) {
        m_displayed = m_filtered;
    } else {
        const QString needle = text.toLower();
        const auto has = [&needle](const std::optional<QString>& v) { return v && v->contains(needle); };
        m_displayed.clear();
        m_displayed.reserve(m_filtered.size());
        for (qsizetype i = 0; i < m_filtered.size(); ++i) {
            const SearchKey& k = m_filteredKeys.at(i);
            if (has(k.nameAr) || has(k.nameEn) || has(k.branchAr) || has(k.barcode) || k.unit.contains(needle))
                m_displayed.append(m_filtered.at(i));
        }
    }
    _calculateStatistics(m_displayed);
    Q_EMIT changed();
}

void StockViewControllerBase::filterByLowStock() {
    m_lowOnly = !m_lowOnly;
    _applyFilters();
}

void StockViewControllerBase::_calculateStatistics(const QList<StockModel>& rows) {
    QSet<qint64> items;
    int low = 0;
    int out = 0;
    for (const StockModel& m : rows) {
        // A set counts each item once: rows with itemsId 7, 7 and 9 give 2 items and 3 entries.
        items.insert(m.itemsId);
        // Low and out of stock do not overlap: quantities 0, 3, 5 and 6 give low 2 and out 1. A
        // negative quantity counts in neither.
        if (m.quantity > 0 && m.quantity <= kLowStock) ++low;
        if (m.quantity == 0) ++out;
    }
    m_figures = {.totalItems = int(items.size()), .totalEntries = int(rows.size()), .lowStockCount = low,
                 .outOfStockCount = out};
}

void StockViewControllerBase::setPrinting(bool on) {
    if (m_printing == on) return;
    m_printing = on;
    Q_EMIT changed();
}

// search sets m_displayed and m_figures together, so the totals match the rows. The result holds
// its own row list, which later searches do not alter.
StockReportData StockViewControllerBase::reportData() const {
    StockReportData data;
    data.takeFigures(m_figures);
    data.rows = m_displayed;
    return data;
}

void StockViewControllerBase::printReport(const StockReportData& data) {
    // The outcome may come after this controller is gone: the user is still told, but the printing
    // flag is touched only while the controller lives.
    QPointer<StockViewControllerBase> self(this);
    StockReportPrintHelper::print(data, [self](const PrintOutcome& outcome) {
        if (!outcome.ok)
            CustomDefaultDialogs::error(txt("105"), txt("1449") + QStringLiteral(" : ") + outcome.error);
        else if (!outcome.cancelled)
            CustomDefaultDialogs::success(txt("24"), txt("1011"));
        if (self) self->setPrinting(false);
    });
}

void StockViewControllerBase::openUpdateDialog(const StockModel& record) {
    quantityController.setText(JsonRead::realText(record.quantity));
    notesController.clear();
    m_updateReason = QStringLiteral("manual_adjustment");
    // A copy, so a reload while the dialog is open neither changes nor drops the record being
    // edited.
    m_updateRecord = record;
    updateDialogStateChanged();
}

void StockViewControllerBase::chooseUpdateReason(const QString& key) {
    // An unknown key leaves the chosen reason as it was, and so does a transfer key where
    // m_branches is false.
    for (const Reason& r : manualReasons(m_branches))
        if (r.key == key) {
            m_updateReason = key;
            updateDialogStateChanged();
            return;
        }
}

void StockViewControllerBase::closeUpdateDialog() {
    if (!m_updateRecord) return;
    m_updateRecord.reset();
    updateDialogStateChanged();
}

void StockViewControllerBase::submitUpdateDialog() {
    if (!m_updateRecord) return;
    const QString text = quantityController.text();
    if (!acceptQuantity(text, true)) return;
    // The values are copied out first, since closeUpdateDialog destroys m_updateRecord. Closing
    // before updateStock also means that a second submit finds no record and does nothing.
    const StockModel record = *m_updateRecord;
    const QString reason = m_updateReason;
    const QString notes = notesController.text();
    closeUpdateDialog();
    updateStock(record, text, reason, notes);
}
