#include "controller/online_controller/stock/online_stock_view_controller.h"

#include "controller/local_controller/stock/local_stock_view_controller.h"
#include "core/class/custom_default_dialogs.h"
#include "core/class/navigator.h"
#include "core/localization/my_translation.h"
#include "core/services/my_services.h"
#include "data/data_source/remote/crud_access.h"
#include "data/data_source/remote/crud_list_reader.h"
#include "data/data_source/remote/stock_data/online_stock_rows.h"
#include "data/model/json_read.h"
#include "helper/online_stock/online_stock_report_source.h"
#include "helper/stock/stock_report_print_helper.h"

#include <QDebug>
#include <QJsonArray>
#include <QPointer>
#include <QSet>

#include <array>

namespace {

QString onlineStockStatusOf(const CrudResult& r) { return r.data.value(QStringLiteral("status")).toString(); }

}  // namespace

OnlineStockViewControllerImp::OnlineStockViewControllerImp(QObject* parent)
    : Controller(parent), m_stockData(sharedCrudOr(this)), m_branchesData(sharedCrudOr(this)),
      m_managersData(sharedCrudOr(this)) {}

const QList<OnlineStockViewControllerImp::Reason>& OnlineStockViewControllerImp::_getReasons() {
    static const QList<Reason> reasons = {
        {QStringLiteral("manual_adjustment"), QStringLiteral("1388")}, {QStringLiteral("found"), QStringLiteral("1389")},
        {QStringLiteral("correction"), QStringLiteral("1390")},        {QStringLiteral("inventory_count"), QStringLiteral("1391")},
        {QStringLiteral("production"), QStringLiteral("1392")},        {QStringLiteral("transfer_in"), QStringLiteral("1393")},
        {QStringLiteral("damage"), QStringLiteral("1394")},            {QStringLiteral("expired"), QStringLiteral("1395")},
        {QStringLiteral("lost"), QStringLiteral("1396")},              {QStringLiteral("theft"), QStringLiteral("1397")},
        {QStringLiteral("sample"), QStringLiteral("1398")},            {QStringLiteral("internal_use"), QStringLiteral("1399")},
        {QStringLiteral("transfer_out"), QStringLiteral("1400")},      {QStringLiteral("waste"), QStringLiteral("1401")},
        {QStringLiteral("quality_issue"), QStringLiteral("1402")},
    };
    return reasons;
}

void OnlineStockViewControllerImp::onInit() {
    loadCurrentManager();
    getBranches();
    getData();
}

bool OnlineStockViewControllerImp::canViewAllBranches() const {
    return m_currentManager && m_currentManager->userType.value_or(QString()) == QLatin1String("admin");
}

bool OnlineStockViewControllerImp::canUpdateStock() const {
    if (!m_currentManager) return false;
    const QString type = m_currentManager->userType.value_or(QString());
    return type == QLatin1String("admin") || type == QLatin1String("stock");
}

void OnlineStockViewControllerImp::loadCurrentManager() {
    const QString id = prefs().getString(QStringLiteral("id"));
    if (id.isEmpty()) {
        qDebug().noquote() << "online stock: nobody signed in";
        return;
    }
    m_managersData.getData(this, [this, id](const CrudResult& r) {
        if (r.isSuccess() && onlineStockStatusOf(r) == QLatin1String("success")) {
            for (const QJsonValue& v : r.data.value(QStringLiteral("data")).toArray()) {
                const QVariantMap row = v.toObject().toVariantMap();
                if (JsonRead::textOf(row.value(QStringLiteral("id"))) == id) {
                    m_currentManager = ManagersModel::fromJson(row);
                    break;
                }
            }
        } else {
            qDebug().noquote() << "online stock: user list not read";
        }
        // Whichever of the start-up loads ends last, the rows follow the real role.
        _applyFilters();
    });
}

void OnlineStockViewControllerImp::getBranches() {
    m_branchesData.getData(this, [this](const CrudResult& r) {
        if (r.isSuccess() && onlineStockStatusOf(r) == QLatin1String("success")) {
            m_branches.clear();
            for (const QJsonValue& v : r.data.value(QStringLiteral("data")).toArray())
                m_branches.append(BranchesModel::fromJson(v.toObject().toVariantMap()));
        }
        Q_EMIT changed();
    });
}

void OnlineStockViewControllerImp::takeListReply(QByteArrayView body) {
    CrudListReader::Outcome o;
    QList<StockModel> rows = OnlineStockRows::fromReply(body, &o);
    if (!o.ok) {
        qDebug().noquote() << "online stock: list reply not read:" << o.error;
        m_status = StatusRequest::serverException;
        Q_EMIT changed();
        return;
    }
    takeList(o.envelope.value(QStringLiteral("status")).toString(), std::move(rows));
}

void OnlineStockViewControllerImp::getData(std::function<void()> done) {
    m_stockList.clear();
    m_stockKeys.clear();
    m_status = StatusRequest::loading;
    Q_EMIT changed();
    m_stockData.getData(this, [this, done](const CrudResult& r) {
        if (r.isSuccess()) {
            takeListReply(r.body);
        } else {
            m_status = r.status;
            Q_EMIT changed();
        }
        if (done) done();
    });
}

void OnlineStockViewControllerImp::takeList(const QString& status, QList<StockModel> rows) {
    if (status == QLatin1String("success")) {
        m_status = StatusRequest::success;
        m_stockList = std::move(rows);
        m_stockKeys.clear();
        m_stockKeys.reserve(m_stockList.size());
        for (const StockModel& m : m_stockList) m_stockKeys.append(searchKeyOf(m));
        _applyFilters();
    } else if (status == QLatin1String("empty")) {
        m_status = StatusRequest::empty;
        m_filtered.clear();
        m_filteredKeys.clear();
        m_displayed.clear();
        _calculateStatistics({});
    } else {
        m_status = StatusRequest::failure;
    }
    Q_EMIT changed();
}

OnlineStockViewControllerImp::SearchKey OnlineStockViewControllerImp::searchKeyOf(const StockModel& m) {
    const auto lower = [](const std::optional<QString>& v) { return v ? std::optional<QString>(v->toLower()) : std::nullopt; };
    return {lower(m.itemNameAr), lower(m.itemNameEn), lower(m.branchNameAr), lower(m.barcode), m.unitName.toLower()};
}

QString OnlineStockViewControllerImp::scopeBranchId() const {
    if (m_currentManager && m_currentManager->branchId && !m_currentManager->branchId->isEmpty())
        return *m_currentManager->branchId;
    return QStringLiteral("1");
}

void OnlineStockViewControllerImp::_applyFilters() {
    std::optional<qint64> onlyBranch;
    bool anyBranch = false;
    if (canViewAllBranches()) {
        if (m_selectedBranchId && !m_selectedBranchId->isEmpty()) {
            bool ok = false;
            const qint64 b = m_selectedBranchId->toLongLong(&ok);
            onlyBranch = ok ? b : -1;  // text that is no id matches no row
        } else {
            anyBranch = true;
        }
    } else {
        bool ok = false;
        const qint64 b = scopeBranchId().toLongLong(&ok);
        onlyBranch = ok ? b : -1;
    }
    const auto passes = [&](const StockModel& m) {
        if (!anyBranch && m.branchId != *onlyBranch) return false;
        return !m_lowOnly || m.quantity <= kLowStock;
    };
    if (anyBranch && !m_lowOnly && m_stockKeys.size() == m_stockList.size()) {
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
    search(searchController.text());
}

void OnlineStockViewControllerImp::search(const QString& text) {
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

void OnlineStockViewControllerImp::filterByBranch(const std::optional<QString>& branchId) {
    m_selectedBranchId = branchId;
    _applyFilters();
}

void OnlineStockViewControllerImp::filterByLowStock() {
    m_lowOnly = !m_lowOnly;
    _applyFilters();
}

void OnlineStockViewControllerImp::_calculateStatistics(const QList<StockModel>& rows) {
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

void OnlineStockViewControllerImp::setPrinting(bool on) {
    if (m_printing == on) return;
    m_printing = on;
    Q_EMIT changed();
}

void OnlineStockViewControllerImp::showUpdateDialog(const StockModel& record) {
    if (!canUpdateStock()) {
        CustomDefaultDialogs::error(txt("150"), txt("1374"));
        return;
    }
    quantityController.setText(JsonRead::realText(record.quantity));
    notesController.clear();
    m_selectedReason = QStringLiteral("manual_adjustment");
    m_updateRecord = record;
    Q_EMIT dialogsChanged();
}

void OnlineStockViewControllerImp::setSelectedReason(const QString& key) {
    for (const Reason& r : _getReasons())
        if (r.key == key) {
            m_selectedReason = key;
            Q_EMIT dialogsChanged();
            return;
        }
}

void OnlineStockViewControllerImp::closeUpdateDialog() {
    if (!m_updateRecord) return;
    m_updateRecord.reset();
    Q_EMIT dialogsChanged();
}

void OnlineStockViewControllerImp::submitUpdateDialog() {
    if (!m_updateRecord) return;
    const QString text = quantityController.text();
    if (text.isEmpty()) {
        CustomDefaultDialogs::error(txt("150"), txt("1387"));
        return;
    }
    // The field is meant for an unsigned decimal: a sign would set a negative
    // stock and letters would reach the server as whatever it makes of them.
    if (!LocalStockViewControllerImp::isQuantityText(text)) {
        CustomDefaultDialogs::error(txt("150"), txt("632"));
        return;
    }
    const StockModel record = *m_updateRecord;
    const QString reason = m_selectedReason;
    const QString notes = notesController.text();
    closeUpdateDialog();
    updateStock(record, text, reason, notes);
}

void OnlineStockViewControllerImp::showTransferDialog(const StockModel& record) {
    if (!canUpdateStock()) {
        CustomDefaultDialogs::error(txt("150"), txt("1370"));
        return;
    }
    quantityController.clear();
    notesController.clear();
    m_targetBranchId.reset();
    m_transferRecord = record;
    Q_EMIT dialogsChanged();
}

QList<BranchesModel> OnlineStockViewControllerImp::transferTargets() const {
    QList<BranchesModel> out;
    const QString own = m_transferRecord ? QString::number(m_transferRecord->branchId) : QString();
    for (const BranchesModel& b : m_branches)
        if (b.id.value_or(QString()) != own) out.append(b);
    return out;
}

void OnlineStockViewControllerImp::setTargetBranchId(const std::optional<QString>& id) {
    m_targetBranchId = id;
    Q_EMIT dialogsChanged();
}

void OnlineStockViewControllerImp::closeTransferDialog() {
    if (!m_transferRecord) return;
    m_transferRecord.reset();
    m_targetBranchId.reset();
    Q_EMIT dialogsChanged();
}

void OnlineStockViewControllerImp::submitTransferDialog() {
    if (!m_transferRecord) return;
    const QString text = quantityController.text();
    if (text.isEmpty() || !m_targetBranchId || m_targetBranchId->isEmpty()) return;
    // A negative transfer would move stock from the target to the source.
    if (!LocalStockViewControllerImp::isQuantityText(text)) {
        CustomDefaultDialogs::error(txt("150"), txt("632"));
        return;
    }
    const StockModel record = *m_transferRecord;
    const QString target = *m_targetBranchId;
    const QString notes = notesController.text();
    closeTransferDialog();
    transferStock(record, target, text, notes);
}

void OnlineStockViewControllerImp::updateStock(const StockModel& record, const QString& quantityText,
                                               const QString& reason, const QString& notes) {
    if (!canUpdateStock()) {
        CustomDefaultDialogs::error(txt("150"), txt("1374"));
        return;
    }
    if (!LocalStockViewControllerImp::isQuantityText(quantityText)) {
        CustomDefaultDialogs::error(txt("150"), txt("632"));
        return;
    }
    m_status = StatusRequest::loading;
    Q_EMIT changed();
    m_stockData.updateStockQuantity(QString::number(record.id), quantityText, reason, notes, this,
                                    [this](const CrudResult& r) { finishChange(r, QStringLiteral("1375"), QStringLiteral("1376")); });
}

void OnlineStockViewControllerImp::transferStock(const StockModel& record, const QString& targetBranchId,
                                                 const QString& quantityText, const QString& notes) {
    if (!canUpdateStock()) {
        CustomDefaultDialogs::error(txt("150"), txt("1370"));
        return;
    }
    if (!LocalStockViewControllerImp::isQuantityText(quantityText)) {
        CustomDefaultDialogs::error(txt("150"), txt("632"));
        return;
    }
    m_status = StatusRequest::loading;
    Q_EMIT changed();
    m_stockData.transferStock(QString::number(record.branchId), targetBranchId, QString::number(record.itemsId),
                              record.unitName, quantityText, notes, this,
                              [this](const CrudResult& r) { finishChange(r, QStringLiteral("1377"), QStringLiteral("1378")); });
}

void OnlineStockViewControllerImp::finishChange(const CrudResult& r, const QString& doneKey, const QString& failKey) {
    if (!r.isSuccess()) {
        m_status = r.status;
        CustomDefaultDialogs::error(txt("150"), txt("626"));
    } else if (onlineStockStatusOf(r) == QLatin1String("success")) {
        m_status = StatusRequest::success;
        CustomDefaultDialogs::success(txt("24"), txt(doneKey));
        QPointer<OnlineStockViewControllerImp> self(this);
        refreshData([self] {
            if (!self) return;
            // A reload that failed keeps its state: stale rows must not look current.
            if (self->m_status == StatusRequest::success || self->m_status == StatusRequest::empty)
                self->m_status = StatusRequest::none;
            Q_EMIT self->changed();
        });
        return;
    } else {
        const QString message = r.data.value(QStringLiteral("message")).toString();
        CustomDefaultDialogs::error(txt("150"), message.isEmpty() ? txt(failKey) : message);
        m_status = StatusRequest::failure;
    }
    m_status = StatusRequest::none;
    Q_EMIT changed();
}

void OnlineStockViewControllerImp::openAdjustmentLog(const StockModel& record) {
    if (Navigator* nav = Navigator::get())
        nav->to(kAdjustmentsRoute, QVariantMap{{QStringLiteral("stock_id"), QString::number(record.id)},
                                               {QStringLiteral("item_name"), record.itemName()}});
}

void OnlineStockViewControllerImp::openTransferLog(const StockModel& record) {
    if (Navigator* nav = Navigator::get())
        nav->to(kTransfersRoute, QVariantMap{{QStringLiteral("item_id"), QString::number(record.itemsId)},
                                             {QStringLiteral("item_name"), record.itemName()}});
}

void OnlineStockViewControllerImp::loadCompanyInfo(std::function<void()> done) {
    QPointer<OnlineStockViewControllerImp> self(this);
    OnlineStockReportSource::loadCompanyInfo(
        this,
        [self, done](std::optional<CompanyInfoModel> info) {
            if (!self) return;
            if (info) self->m_companyInfo = std::move(info);
            if (done) done();
        });
}

void OnlineStockViewControllerImp::printStockReport() {
    if (m_printing) return;
    setPrinting(true);
    QPointer<OnlineStockViewControllerImp> self(this);
    loadCompanyInfo([self] {
        if (!self) return;
        OnlineStockReportSource::loadCompanyLogo(self->m_companyInfo, self, [self](QImage logo) {
            if (!self) return;
            StockReportData data;
            data.companyName = OnlineStockReportSource::companyName(self->m_companyInfo);
            data.logo = std::move(logo);
            data.totalItems = self->m_totalItems;
            data.lowStockCount = self->m_lowCount;
            data.outOfStockCount = self->m_outCount;
            data.totalEntries = self->m_totalEntries;
            data.rows = self->m_displayed;
            data.look = OnlineStockReportSource::look();
            StockReportPrintHelper::print(data, [self](const PrintOutcome& outcome) {
                if (!outcome.ok)
                    CustomDefaultDialogs::error(txt("105"), txt("1449") + QStringLiteral(" : ") + outcome.error);
                else if (!outcome.cancelled)
                    CustomDefaultDialogs::success(txt("24"), txt("1011"));
                if (self) self->setPrinting(false);
            });
        });
    });
}

