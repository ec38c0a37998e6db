#include "controller/local_controller/stock/local_stock_view_controller.h"

#include "core/class/custom_default_dialogs.h"
#include "core/class/navigator.h"
#include "core/localization/my_translation.h"
#include "core/services/my_services.h"
#include "core/services/permission_service.h"
#include "data/model/json_read.h"
#include "helper/print/local_advanced_print_helper.h"
#include "helper/stock/stock_report_print_helper.h"

#include <QDebug>
#include <QPointer>
#include <QRegularExpression>
#include <QSet>

#include <exception>

LocalStockViewControllerImp::LocalStockViewControllerImp(QObject* parent) : Controller(parent) {}

const QList<LocalStockViewControllerImp::Reason>& LocalStockViewControllerImp::_getReasons() {
    static const QList<Reason> reasons = {
        {QStringLiteral("manual_adjustment"), QStringLiteral("1388")}, {QStringLiteral("found"), QStringLiteral("1389")},
        {QStringLiteral("correction"), QStringLiteral("1390")},        {QStringLiteral("inventory_count"), QStringLiteral("1391")},
        {QStringLiteral("production"), QStringLiteral("1392")},        {QStringLiteral("damage"), QStringLiteral("1394")},
        {QStringLiteral("expired"), QStringLiteral("1395")},           {QStringLiteral("lost"), QStringLiteral("1396")},
        {QStringLiteral("theft"), QStringLiteral("1397")},             {QStringLiteral("sample"), QStringLiteral("1398")},
        {QStringLiteral("internal_use"), QStringLiteral("1399")},      {QStringLiteral("waste"), QStringLiteral("1401")},
        {QStringLiteral("quality_issue"), QStringLiteral("1402")},
    };
    return reasons;
}

QString LocalStockViewControllerImp::_formatDate(const QDateTime& when) {
    return when.toString(QStringLiteral("d/M/yyyy HH:mm"));
}

bool LocalStockViewControllerImp::isQuantityText(const QString& text) {
    static const QRegularExpression unsignedDecimal(QStringLiteral("^(\\d+(\\.\\d*)?|\\.\\d+)$"));
    return unsignedDecimal.match(text).hasMatch();
}

LocalStockViewControllerImp::SearchKey LocalStockViewControllerImp::searchKeyOf(const StockModel& m) {
    const auto lower = [](const std::optional<QString>& v) { return v ? std::optional<QString>(v->toLower()) : std::nullopt; };
    return {lower(m.itemNameAr), lower(m.itemNameEn), lower(m.barcode), m.unitName.toLower()};
}

void LocalStockViewControllerImp::setEmpty() {
    m_stockList.clear();
    m_stockKeys.clear();
    m_filteredKeys.clear();
    m_filtered.clear();
    m_displayed.clear();
    _calculateStatistics({});
    m_status = StatusRequest::empty;
}

void LocalStockViewControllerImp::getData() {
    // The list is emptied before every load and filled from one answer, so
    // no row can ever appear twice whatever the loads overlap with.
    m_stockList.clear();
    m_stockKeys.clear();
    m_status = StatusRequest::loading;
    Q_EMIT changed();
    try {
        // Rows without an item id or otherwise unreadable are left out.
        int skipped = 0;
        QList<StockModel> loaded = m_stockData.getRecords(&skipped);
        if (skipped) qDebug().noquote() << "stock: unreadable rows skipped:" << skipped;
        if (loaded.isEmpty()) {
            setEmpty();
        } else {
            m_stockList = std::move(loaded);
            m_stockKeys.clear();
            m_stockKeys.reserve(m_stockList.size());
            for (const StockModel& m : m_stockList) m_stockKeys.append(searchKeyOf(m));
            m_status = StatusRequest::success;
            _applyFilters();
        }
    } catch (const std::exception& e) {
        qDebug().noquote() << "stock: load failed:" << e.what();
        m_status = StatusRequest::failure;
    }
    Q_EMIT changed();
}

void LocalStockViewControllerImp::_applyFilters() {
    m_filtered.clear();
    m_filteredKeys.clear();
    for (qsizetype i = 0; i < m_stockList.size(); ++i) {
        const StockModel& m = m_stockList.at(i);
        if (m_lowOnly && m.quantity > kLowStock) continue;
        m_filtered.append(m);
        m_filteredKeys.append(i < m_stockKeys.size() ? m_stockKeys.at(i) : searchKeyOf(m));
    }
    m_displayed = m_filtered;
    _calculateStatistics(m_filtered);
    search(searchController.text());
}

void LocalStockViewControllerImp::search(const QString& text) {
    if (searchController.text() != text) searchController.setText(text);
    if (text.isEmpty()) {
        m_displayed = m_filtered;
    } else {
        const QString needle = text.toLower();
        const auto has = [&needle](const std::optional<QString>& v) { return v && v->contains(needle); };
        m_displayed.clear();
        for (qsizetype i = 0; i < m_filtered.size(); ++i) {
            const SearchKey& k = m_filteredKeys.at(i);
            if (has(k.nameAr) || has(k.nameEn) || has(k.barcode) || k.unit.contains(needle)) m_displayed.append(m_filtered.at(i));
        }
    }
    _calculateStatistics(m_displayed);
    Q_EMIT changed();
}

void LocalStockViewControllerImp::filterByLowStock() {
    m_lowOnly = !m_lowOnly;
    _applyFilters();
}

void LocalStockViewControllerImp::_calculateStatistics(const QList<StockModel>& rows) {
    QSet<qint64> items;
    int low = 0;
    int out = 0;
    for (const StockModel& m : rows) {
        items.insert(m.itemsId);
        if (m.quantity > 0 && m.quantity <= kLowStock) ++low;
        if (m.quantity == 0) ++out;
    }
    m_totalItems = int(items.size());
    m_totalEntries = int(rows.size());
    m_lowCount = low;
    m_outCount = out;
}

void LocalStockViewControllerImp::showUpdateDialog(const StockModel& record) {
    quantityController.setText(JsonRead::realText(record.quantity));
    notesController.clear();
    m_chosenReason = QStringLiteral("manual_adjustment");
    m_dialogRecord = record;
    Q_EMIT updateDialogChanged();
}

void LocalStockViewControllerImp::setChosenReason(const QString& key) {
    for (const Reason& r : _getReasons())
        if (r.key == key) {
            m_chosenReason = key;
            Q_EMIT updateDialogChanged();
            return;
        }
}

void LocalStockViewControllerImp::closeUpdateDialog() {
    if (!m_dialogRecord) return;
    m_dialogRecord.reset();
    Q_EMIT updateDialogChanged();
}

void LocalStockViewControllerImp::submitUpdateDialog() {
    if (!m_dialogRecord) return;
    const QString text = quantityController.text();
    if (text.isEmpty()) {
        CustomDefaultDialogs::error(txt("150"), txt("1387"));
        return;
    }
    // The field is meant for an unsigned decimal: a sign, letters or blanks
    // would otherwise reach the database as some accidental number.
    if (!isQuantityText(text)) {
        CustomDefaultDialogs::error(txt("150"), txt("632"));
        return;
    }
    const StockModel record = *m_dialogRecord;
    const QString reason = m_chosenReason;
    const QString notes = notesController.text();
    closeUpdateDialog();
    updateStock(record, text, reason, notes);
}

void LocalStockViewControllerImp::updateStock(const StockModel& record, const QString& quantityText,
                                              const QString& reason, const QString& notes) {
    if (!PermissionService::guard(PermissionService::canUpdateStock())) return;
    if (!isQuantityText(quantityText)) {
        CustomDefaultDialogs::error(txt("150"), txt("632"));
        return;
    }
    m_status = StatusRequest::loading;
    Q_EMIT changed();
    const QVariant userId = prefs().value(QStringLiteral("id"));
    const QVariantMap result =
        m_stockData.updateStockQuantity(notes, reason, record.id, userId, quantityText.toDouble());
    if (result.value(QStringLiteral("status")).toString() == QLatin1String("success")) {
        CustomDefaultDialogs::success(txt("24"), txt("1375"));
        getData();
        m_status = StatusRequest::success;
    } else {
        const QString message = result.value(QStringLiteral("message")).toString();
        CustomDefaultDialogs::error(txt("150"), message.isEmpty() ? txt("1376") : message);
        m_status = StatusRequest::failure;
    }
    Q_EMIT changed();
}

void LocalStockViewControllerImp::printStockReport() {
    if (m_printing) return;
    m_printing = true;
    Q_EMIT changed();
    StockReportData data;
    const std::optional<QVariantMap> info = LocalAdvancedPrintHelper::_loadCompanyInfo();
    if (info)
        data.companyName = translateDatabase(info->value(QStringLiteral("name_ar")).toString(),
                                             info->value(QStringLiteral("name_en")).toString());
    data.logo = LocalAdvancedPrintHelper::_loadLogo(info);
    data.totalItems = m_totalItems;
    data.lowStockCount = m_lowCount;
    data.outOfStockCount = m_outCount;
    data.totalEntries = m_totalEntries;
    data.rows = m_displayed;
    QPointer<LocalStockViewControllerImp> self(this);
    StockReportPrintHelper::print(data, [self](const PrintOutcome& outcome) {
        if (!outcome.ok)
            CustomDefaultDialogs::error(txt("105"), txt("1449") + QStringLiteral(" : ") + outcome.error);
        else if (!outcome.cancelled)
            CustomDefaultDialogs::success(txt("24"), txt("1011"));
        if (!self) return;
        self->m_printing = false;
        Q_EMIT self->changed();
    });
}

void LocalStockViewControllerImp::openAdjustmentLog(const StockModel& record) {
    if (Navigator* nav = Navigator::get())
        nav->to(kHistoryRoute, QVariantMap{{QStringLiteral("stock_id"), QString::number(record.id)},
                                           {QStringLiteral("item_name"), record.itemName()}});
}
