/*
 * Runs the online stock list: it reads the signed-in user, the branches and the stock rows through
 * separate requests, and limits the rows to the branches that user may see. The user's role and
 * branch decide both the row filter and who may change stock. Quantity updates and transfers share
 * one path: beginChange checks and marks the screen as loading, the request goes out, and
 * finishChange reports the result and reloads the list after a success. Printing is a chain in
 * which company details come first, then the logo, then the report.
 */
#include "controller/online_controller/stock/online_stock_view_controller.h"

#include "data/data_source/remote/sent_once/sent_once_kind.h"
#include "core/class/crud_outcome.h"
#include "core/class/custom_default_dialogs.h"
#include "core/class/navigator.h"
#include "core/localization/my_translation.h"
#include "core/services/my_services.h"
#include "data/data_source/remote/crud_access.h"
#include "data/data_source/remote/crud_list_reader.h"
#include "data/data_source/remote/stock_data/online_stock_rows.h"
#include "core/functions/json_read.h"
#include "documents/online_stock/online_stock_report_source.h"
#include "documents/stock/stock_report_print_helper.h"
#include "core/functions/latin_digits.h"

#include <QDebug>
#include <QJsonArray>
#include <QPointer>

#include <array>

OnlineStockViewControllerImp::OnlineStockViewControllerImp(QObject* parent)
    : StockViewControllerBase(true, parent), m_stockData(sharedCrudOr(this)), m_branchesData(sharedCrudOr(this)),
      m_managersData(sharedCrudOr(this)) {}

// None of these waits for another, so replies can arrive in any order. Until the user is known,
// the role checks answer false and the row filter uses the fallback branch.
void OnlineStockViewControllerImp::onInit() {
    loadCurrentManager();
    getBranches();
    getData();
}

bool OnlineStockViewControllerImp::canViewAllBranches() const {
    return m_currentManager && m_currentManager->userType.value_or(QString()) == QLatin1String("admin");
}

// False while the user is unknown, so changes are refused until the user list has been read and
// holds the stored id.
bool OnlineStockViewControllerImp::canUpdateStock() const {
    if (!m_currentManager) return false;
    const QString type = m_currentManager->userType.value_or(QString());
    return type == QLatin1String("admin") || type == QLatin1String("stock");
}

// Finds the user by looking for the stored id in the whole user list. With no stored id, a refused
// reply or no match, m_currentManager keeps its earlier value, which is empty at start-up.
void OnlineStockViewControllerImp::loadCurrentManager() {
    const QString id = prefs().getString(QStringLiteral("id"));
    if (id.isEmpty()) {
        qDebug().noquote() << "online stock: nobody signed in";
        return;
    }
    m_managersData.getData(this, [this, id](const CrudResult& r) {
        if (CrudOutcome::accepted(r)) {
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

// A reply that is not accepted keeps the branches already held; listeners are told in both cases.
void OnlineStockViewControllerImp::getBranches() {
    m_branchesData.getData(this, [this](const CrudResult& r) {
        if (CrudOutcome::accepted(r)) {
            m_branches.clear();
            for (const QJsonValue& v : r.data.value(QStringLiteral("data")).toArray())
                m_branches.append(BranchesModel::fromJson(v.toObject().toVariantMap()));
        }
        Q_EMIT changed();
    });
}

// Parses the raw body instead of r.data. An unreadable body ends as serverException and leaves the
// rows alone; a readable one is judged by the status word in its envelope.
void OnlineStockViewControllerImp::takeListReply(QByteArrayView body) {
    CrudListReader::Outcome o;
    QList<StockModel> rows = OnlineStockRows::fromReply(body, &o);
    if (!o.ok) {
        qDebug().noquote() << "online stock: list reply not read:" << o.error;
        m_status = StatusRequest::serverException;
        Q_EMIT changed();
        return;
    }
    takeList(CrudOutcome::word(o.envelope), std::move(rows));
}

// done runs after a failure as well as a success, and only once m_status has been settled, so a
// caller can read the result from m_status.
void OnlineStockViewControllerImp::getData(std::function<void()> done) {
    beginLoad();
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

// Only the success and empty words touch the rows; any other word changes just the status, so the
// previous rows stay in place.
void OnlineStockViewControllerImp::takeList(const QString& status, QList<StockModel> rows) {
    const StatusRequest meaning = CrudOutcome::ofListWord(status);
    if (meaning == StatusRequest::success) {
        takeRows(std::move(rows));
    } else if (meaning == StatusRequest::empty) {
        takeEmpty();
    } else {
        m_status = meaning;
    }
    Q_EMIT changed();
}

// Gives "1" when the user is unknown or has no branch, so the result is never empty.
QString OnlineStockViewControllerImp::scopeBranchId() const {
    if (m_currentManager && m_currentManager->branchId && !m_currentManager->branchId->isEmpty())
        return *m_currentManager->branchId;
    return QStringLiteral("1");
}

// For an admin, the chosen branch decides, and no choice returns an empty std::function, which
// must be tested before it is called. For anyone else m_selectedBranchId is ignored and
// scopeBranchId() decides: a user of branch "7" gets a filter that passes only rows whose branchId
// is 7.
std::function<bool(const StockModel&)> OnlineStockViewControllerImp::scopeFilter() const {
    QString branch;
    if (canViewAllBranches()) {
        if (!m_selectedBranchId || m_selectedBranchId->isEmpty()) return {};
        branch = *m_selectedBranchId;
    } else {
        branch = scopeBranchId();
    }
    bool ok = false;
    const qint64 b = branch.toLongLong(&ok);
    const qint64 only = ok ? b : -1;  // text that is no id matches no row
    return [only](const StockModel& m) { return m.branchId == only; };
}

void OnlineStockViewControllerImp::filterByBranch(const std::optional<QString>& branchId) {
    m_selectedBranchId = branchId;
    _applyFilters();
}

void OnlineStockViewControllerImp::showUpdateDialog(const StockModel& record) {
    if (!canUpdateStock()) {
        CustomDefaultDialogs::error(txt("150"), txt("1374"));
        return;
    }
    openUpdateDialog(record);
}

// A set m_transferRecord is what marks the dialog as open. The inputs and target are cleared
// first, so nothing typed for an earlier record carries over.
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

// Leaves out the branch the stock already sits in: for a record of branch 2, branches 1, 2 and 3
// give 1 and 3.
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
    if (!m_targetBranchId || m_targetBranchId->isEmpty()) return;
    // A negative transfer would move stock from the target to the source.
    if (!acceptQuantity(text, false)) return;
    // These copies must be taken before closeTransferDialog(), which resets both the record and
    // the target.
    const StockModel record = *m_transferRecord;
    const QString target = *m_targetBranchId;
    const QString notes = notesController.text();
    closeTransferDialog();
    transferStock(record, target, text, notes);
}

// The gate for both kinds of change. A refusal leaves m_status untouched; a true result leaves it
// at loading, so the caller must then send a request whose reply moves it on.
bool OnlineStockViewControllerImp::beginChange(const char* deniedKey, const QString& quantityText) {
    if (!canUpdateStock()) {
        CustomDefaultDialogs::error(txt("150"), txt(deniedKey));
        return false;
    }
    if (!isQuantityText(quantityText)) {
        CustomDefaultDialogs::error(txt("150"), txt("632"));
        return false;
    }
    m_status = StatusRequest::loading;
    Q_EMIT changed();
    return true;
}

// The role is checked here too, not just when the dialog opens. The text is validated as typed and
// goes through latinDigits only for the request.
void OnlineStockViewControllerImp::updateStock(const StockModel& record, const QString& quantityText,
                                               const QString& reason, const QString& notes) {
    if (!beginChange("1374", quantityText)) return;
    m_stockData.updateStockQuantity(QString::number(record.id), latinDigits(quantityText), reason, notes, this,
                                    [this](const CrudResult& r) { finishChange(r, QStringLiteral("1375"), QStringLiteral("1376")); });
}

void OnlineStockViewControllerImp::transferStock(const StockModel& record, const QString& targetBranchId,
                                                 const QString& quantityText, const QString& notes) {
    if (!beginChange("1370", quantityText)) return;
    // Sent once: a transfer whose reply was lost is asked about before it is
    // sent again.
    const SentOnceKind& kind = SentOnceKinds::stockTransfer();
    // The callback holds kind by reference, so that object has to live until the outcome arrives.
    // The source is named by branch, item and unit, not by the stock row's id.
    kind.send(OnlineStockData::transferFields(QString::number(record.branchId), targetBranchId,
                                              QString::number(record.itemsId), record.unitName, latinDigits(quantityText), notes),
              this, [this, &kind](const OnlineSaleGuard::Outcome& o) {
                  if (o.kind == OnlineSaleGuard::Outcome::Kind::NoAnswer) {
                      // It may be on the server: said so, never as a plain failure.
                      m_status = StatusRequest::none;
                      CustomDefaultDialogs::error(txt("150"), kind.unreadText(o));
                      Q_EMIT changed();
                      return;
                  }
                  // The outcome is turned into an ordinary reply so that transfers end by the same
                  // rules as updates.
                  finishChange(SentOnceKinds::asReply(kind, o), QStringLiteral("1377"), QStringLiteral("1378"));
              });
}

// Ends a change begun by beginChange. A success returns early and leaves the final status to the
// reload; the other paths fall through to none, which takes the screen out of loading.
void OnlineStockViewControllerImp::finishChange(const CrudResult& r, const QString& doneKey, const QString& failKey) {
    if (r.status == StatusRequest::none) {
        // A question let go: nothing was sent.
    } else if (!r.isSuccess()) {
        m_status = r.status;
        CustomDefaultDialogs::error(txt("150"), txt("626"));
    } else if (CrudOutcome::succeeded(r.data)) {
        m_status = StatusRequest::success;
        CustomDefaultDialogs::success(txt("24"), txt(doneKey));
        // The reload finishes later, possibly after the controller is gone, hence the QPointer
        // test before any member is used.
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
        // The server's own message is preferred; the translated failKey text is used only when it
        // sent none.
        const QString message = r.data.value(QStringLiteral("message")).toString();
        CustomDefaultDialogs::error(txt("150"), message.isEmpty() ? txt(failKey) : message);
        m_status = StatusRequest::failure;
    }
    m_status = StatusRequest::none;
    Q_EMIT changed();
}

// Passes the stock row's id, since this log covers one row; the transfer log below takes the
// item's id because it covers the item across branches and units.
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

// When no details arrive, the earlier ones are kept and done still runs, so printing goes on. If
// the controller is gone, done is not called.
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

// The flag is raised before the first request, so another press during the loads returns at once.
void OnlineStockViewControllerImp::printStockReport() {
    if (isPrinting()) return;
    setPrinting(true);
    QPointer<OnlineStockViewControllerImp> self(this);
    loadCompanyInfo([self] {
        if (!self) return;
        OnlineStockReportSource::loadCompanyLogo(self->m_companyInfo, self, [self](QImage logo) {
            if (!self) return;
            // Read after both loads, so the report reflects the list as it stands now, not as it
            // was when printing was requested.
            StockReportData data = self->reportData();
            data.companyName = OnlineStockReportSource::companyName(self->m_companyInfo);
            data.logo = std::move(logo);
            data.look = OnlineStockReportSource::look();
            self->printReport(data);
        });
    });
}

