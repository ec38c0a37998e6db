#include "controller/online_controller/online_vouchers/online_voucher_list_controller.h"

#include "controller/online_controller/online_vouchers/online_payment_voucher_add_controller.h"
#include "controller/online_controller/online_vouchers/online_receipt_voucher_add_controller.h"
#include "core/class/crud_outcome.h"
#include "core/class/custom_default_dialogs.h"
#include "core/class/navigator.h"
#include "core/localization/my_translation.h"
#include "core/services/my_services.h"
#include "core/services/service_registry.h"
#include "data/data_source/local/vouchers/voucher_delete.h"
#include "data/data_source/remote/vouchers/online_payment_voucher_data.h"
#include "data/data_source/remote/vouchers/online_receipt_voucher_data.h"

#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>

#include <numeric>


OnlineVoucherListController::OnlineVoucherListController(VoucherRegisterKind kind, QObject* parent)
    : VoucherRegisterController(kind, parent) {
    QPointer<OnlineVoucherListController> self(this);
    m_model = new OnlineVoucherListModel(
        [self](const QVariantMap& v) { return self ? self->buildRow(v) : TableRow{v.value(QStringLiteral("id")), {}}; }, this);
    m_model->setColumns(columns());
}

void OnlineVoucherListController::onInit() {
    QPointer<OnlineVoucherListController> self(this);
    m_branches.ensureBranchesInitialized([self] {
        if (!self) return;
        // The branch column shows for administrators only: known now.
        self->m_model->setColumns(self->columns());
        self->getData();
    });
}

void OnlineVoucherListController::retranslate() {
    m_model->setColumns(columns());
    m_model->rebuildRows();
    Q_EMIT changed();
}

QStringList OnlineVoucherListController::columns() const {
    QStringList c = VoucherRegisterController::columns();
    if (m_branches.canViewAllBranches()) c.insert(6, txt("95"));
    return c;
}

const QVariantMap* OnlineVoucherListController::voucherById(const QString& id) const { return m_model->voucherById(id); }

TableRow OnlineVoucherListController::buildRow(const QVariantMap& voucher) const {
    TableRow row = VoucherRegisterController::buildRow(voucher);
    const QString id = voucher.value(QStringLiteral("id")).toString();
    for (TableCell& cell : row.cells)
        for (TableAction& a : cell.actions)
            if (a.id == QLatin1String("print") && !m_printingId.isEmpty() && m_printingId == id) {
                // Only the row being reprinted waits; the others stay ready.
                a.enabled = false;
                a.icon = AppIcon::Refresh;
            }
    if (m_branches.canViewAllBranches() && row.cells.size() >= 6)
        row.cells.insert(6, TableCell(getBranchName(voucher.value(QStringLiteral("branch_id")).toString())));
    return row;
}

QList<QVariantMap> OnlineVoucherListController::allVouchers() const {
    QList<QVariantMap> out;
    for (int i = 0; i < m_all.size(); ++i) out.append(m_all.map(i));
    return out;
}

QList<QVariantMap> OnlineVoucherListController::shownVouchers() const {
    QList<QVariantMap> out;
    for (int i = 0; i < m_model->rowCount(); ++i) out.append(m_model->voucherAt(i));
    return out;
}

void OnlineVoucherListController::showAll() {
    QList<int> all(m_all.size());
    std::iota(all.begin(), all.end(), 0);
    m_model->setVouchers(&m_all, std::move(all));
}

bool OnlineVoucherListController::takeReply(QByteArrayView json) {
    CrudListReader::Outcome o;
    OnlineVoucherRows rows = OnlineVoucherRows::fromReply(json, &o);
    const StatusRequest status = CrudOutcome::ofListReply(o.envelope);
    m_all = {};
    m_searchTextStale = true;
    if (!o.ok) {
        qWarning().noquote() << QStringLiteral("Error in getData: ") + o.error;
        setStatus(StatusRequest::serverException);
    } else {
        if (status == StatusRequest::success) m_all = std::move(rows);
        setStatus(status);
    }
    // A load shows every row; the filter choices keep their values.
    showAll();
    return o.ok;
}

void OnlineVoucherListController::getData() {
    m_all = {};
    m_searchTextStale = true;
    showAll();
    setStatus(StatusRequest::loading);
    Q_EMIT changed();
    const Crud::FormFields fields{{QStringLiteral("user_type"), prefs().getString(QStringLiteral("userType"))},
                                  {QStringLiteral("branch_id"), m_branches.selectedBranchId().value_or(QString())}};
    QPointer<OnlineVoucherListController> self(this);
    sendList(fields, [self](const CrudResult& r) {
        if (!self) return;
        if (!r.isSuccess()) {
            qWarning().noquote() << QStringLiteral("Error in getData: ") + r.error;
            self->setStatus(r.status);
        } else {
            self->takeReply(r.body);
        }
        Q_EMIT self->changed();
    });
}

void OnlineVoucherListController::goToAddVoucher() {
    if (Navigator* nav = Navigator::get()) nav->to(addRoute());
}

void OnlineVoucherListController::applyAllFilters() {
    const int method = m_all.column(QStringLiteral("payment_method"));
    const int party = m_all.column(partyField());
    const int branch = m_all.column(QStringLiteral("branch_id"));
    const bool anyMethod = m_method == QLatin1String("all");
    const bool anyParty = m_party == QLatin1String("all");
    const bool anyBranch = m_branch == QLatin1String("all");
    QList<int> shown;
    for (int i = 0; i < m_all.size(); ++i) {
        if (!anyMethod && m_all.text(i, method) != m_method) continue;
        if (!anyParty && m_all.text(i, party) != m_party) continue;
        if (!anyBranch && m_all.text(i, branch) != m_branch) continue;
        shown.append(i);
    }
    m_model->setVouchers(&m_all, std::move(shown));
    Q_EMIT changed();
}

void OnlineVoucherListController::applyPaymentMethodFilter(const QString& value) {
    if (value.isEmpty()) return;
    m_method = value;
    applyAllFilters();
}

void OnlineVoucherListController::applyPartyFilter(const QString& value) {
    if (value.isEmpty()) return;
    m_party = value;
    applyAllFilters();
}

void OnlineVoucherListController::applyBranchFilter(const QString& value) {
    if (value.isEmpty()) return;
    m_branch = value;
    applyAllFilters();
}

void OnlineVoucherListController::clearFilters() {
    m_method = m_party = m_branch = QStringLiteral("all");
    showAll();
    Q_EMIT changed();
}

QList<std::pair<QString, QString>> OnlineVoucherListController::branchChoices() const {
    QList<std::pair<QString, QString>> out;
    if (!m_branches.canViewAllBranches()) return out;
    for (const BranchesModel& b : m_branches.branches())
        if (b.id) out.append({*b.id, getBranchName(*b.id)});
    return out;
}

void OnlineVoucherListController::search(const QString& text) {
    if (text.isEmpty()) {
        showAll();
        Q_EMIT changed();
        return;
    }
    if (m_searchTextStale) {
        const int number = m_all.column(QStringLiteral("voucher_number"));
        const int name = m_all.column(nameField());
        m_searchText.clear();
        m_searchText.reserve(m_all.size());
        // A voucher without a number or a name is passed over on that field.
        for (int i = 0; i < m_all.size(); ++i) m_searchText.add({m_all.text(i, number), m_all.text(i, name)});
        m_searchTextStale = false;
    }
    QList<int> shown;
    m_searchText.forEachMatch(text, [&shown](qsizetype i) { shown.append(int(i)); });
    m_model->setVouchers(&m_all, std::move(shown));
    Q_EMIT changed();
}

QString OnlineVoucherListController::getBranchName(const QString& branchId) const {
    if (branchId.isEmpty()) return txt("457");
    for (const BranchesModel& b : m_branches.branches())
        if (b.id && *b.id == branchId) {
            const QString ar = b.nameAr.value_or(QString());
            const QString en = b.nameEn.value_or(QString());
            return translateDatabase(ar.isEmpty() ? QStringLiteral("غير معروف") : ar, en.isEmpty() ? QStringLiteral("Unknown") : en);
        }
    return branchId;
}

void OnlineVoucherListController::deleteVoucher(const QString& id) {
    // Deleting a voucher undoes money on the server: the same users as the local registers.
    if (!VoucherDelete::mayDelete(prefs().getString(QStringLiteral("userType")))) {
        CustomDefaultDialogs::permissionDenied();
        return;
    }
    QPointer<OnlineVoucherListController> self(this);
    sendDelete({{QStringLiteral("id"), id}}, [self, id](const CrudResult& r) {
        if (!self) return;
        if (!r.isSuccess()) {
            CustomDefaultDialogs::error(txt("105"), txt("479"));
        } else if (CrudOutcome::succeeded(r.data)) {
            const int idColumn = self->m_all.column(QStringLiteral("id"));
            for (int i = self->m_all.size() - 1; i >= 0; --i)
                if (self->m_all.text(i, idColumn) == id) self->m_all.removeAt(i);
            self->m_searchTextStale = true;
            // Every remaining voucher shows; the filter choices keep their values.
            self->showAll();
            CustomDefaultDialogs::success(txt("24"), txt(self->isPayment() ? QStringLiteral("2025") : QStringLiteral("2048")));
        } else {
            const QString message = r.data.value(QStringLiteral("message")).toString();
            CustomDefaultDialogs::error(txt("105"), message.isEmpty() ? txt("716") : message);
        }
        Q_EMIT self->changed();
    });
}

void OnlineVoucherListController::printVoucherFromModel(const QVariantMap& voucher) {
    if (!m_askPaper) return;
    QPointer<OnlineVoucherListController> self(this);
    const QString id = voucher.value(QStringLiteral("id")).toString();
    m_askPaper(voucher.value(QStringLiteral("voucher_number")).toString(), [self, voucher, id](const std::optional<QString>& paper) {
        if (!self || !paper) return;
        OnlineVoucherFormController* form = self->formController();
        if (!form) return;
        self->m_printingId = id;
        self->m_model->rebuildRows();
        Q_EMIT self->changed();
        form->printStoredVoucher(voucher, *paper, [self, id](const QString& error) {
            if (!error.isEmpty()) {
                qWarning().noquote() << txt("2028") + QStringLiteral(": ") + error;
                CustomDefaultDialogs::error(txt("105"), txt("2029") + QStringLiteral(": ") + error);
            }
            // A later reprint owns the mark now.
            if (!self || self->m_printingId != id) return;
            self->m_printingId.clear();
            self->m_model->rebuildRows();
            Q_EMIT self->changed();
        });
    });
}

void OnlinePaymentVoucherControllerImp::sendList(const Crud::FormFields& fields, Crud::Callback done) {
    OnlinePaymentVoucherData(Crud::get()).getData(fields, this, std::move(done));
}

void OnlinePaymentVoucherControllerImp::sendDelete(const Crud::FormFields& fields, Crud::Callback done) {
    OnlinePaymentVoucherData(Crud::get()).deleteData(fields, this, std::move(done));
}

OnlineVoucherFormController* OnlinePaymentVoucherControllerImp::formController() {
    // The list's route registers the form; its first lookup starts its lists loading.
    return Services::find<OnlinePaymentVoucherAddControllerImp>();
}

void OnlineReceiptVoucherControllerImp::sendList(const Crud::FormFields& fields, Crud::Callback done) {
    OnlineReceiptVoucherData(Crud::get()).getData(fields, this, std::move(done));
}

void OnlineReceiptVoucherControllerImp::sendDelete(const Crud::FormFields& fields, Crud::Callback done) {
    OnlineReceiptVoucherData(Crud::get()).deleteData(fields, this, std::move(done));
}

OnlineVoucherFormController* OnlineReceiptVoucherControllerImp::formController() {
    return Services::find<OnlineReceiptVoucherAddControllerImp>();
}
