#include "controller/online_controller/warehouse_vouchers/online_warehouse_vouchers.h"

#include "core/class/branch_manager.h"
#include "core/class/custom_default_dialogs.h"
#include "core/class/dialog_presenter.h"
#include "core/localization/my_translation.h"
#include "data/data_source/remote/crud_access.h"

OnlineWarehouseVouchers::OnlineWarehouseVouchers(OnlineWarehouseControllerImp& controller, QObject* parent)
    : QObject(parent), m_controller(controller), m_data(sharedCrudOr(this)) {}

void OnlineWarehouseVouchers::setStatus(StatusRequest status) {
    m_status = status;
    emit changed();
}

QString OnlineWarehouseVouchers::_generateNextInvoiceNumber(const QString& type) const {
    return WarehouseVoucherForm::nextInvoiceNumber(type, m_controller.transactions());
}

void OnlineWarehouseVouchers::showAddTransactionDialog(const QString& type) {
    form.reset(type, m_controller.transactions());
    const std::optional<QString>& filter = m_controller.selectedBranchFilter();
    if (filter && !filter->isEmpty()) m_pickedBranch = filter;
    else if (!m_controller.branches().isEmpty() && m_controller.branches().first().id)
        m_pickedBranch = m_controller.branches().first().id;
    else m_pickedBranch = OnlineWarehouseControllerImp::getCurrentBranchId();
    emit addTransactionDialogRequested(type);
}

bool OnlineWarehouseVouchers::addTransaction(const QString& type) {
    const QString current = OnlineWarehouseControllerImp::getCurrentBranchId();
    if (current == QLatin1String("1") && !BranchManager::hasSelectedBranch()) {
        CustomDefaultDialogs::error(txt("105"), txt("1351"));
        return false;
    }
    if (const auto refusal = form.check(type, m_controller.items())) {
        if (refusal->insufficient) {
            DialogPresenter::Request r;
            r.kind = DialogPresenter::Kind::Warning;
            r.title = txt(refusal->titleKey);
            r.message = refusal->message;
            r.id = QStringLiteral("warehouseInsufficientQuantity");
            if (DialogPresenter* p = DialogPresenter::get()) p->show(r);
        } else {
            CustomDefaultDialogs::error(txt(refusal->titleKey), refusal->message);
        }
        return false;
    }
    emit dialogCloseRequested();
    const QVariantMap voucher = form.voucher(type, QDateTime::currentDateTime(), m_controller.items(), current,
                                             m_pickedBranch.value_or(current));
    setStatus(StatusRequest::loading);
    m_data.addTransaction(voucher, this, [this](const CrudResult& r) { finish(r, QStringLiteral("139"), QStringLiteral("149")); });
    return true;
}

void OnlineWarehouseVouchers::deleteTransaction(const QString& id) {
    DialogPresenter::confirm(txt("125"), txt("1580"), txt("34"), txt("141"),
                             [this, id](bool yes) {
                                 if (!yes) return;
                                 setStatus(StatusRequest::loading);
                                 m_data.deleteTransaction(id, this, [this](const CrudResult& r) {
                                     finish(r, QStringLiteral("1581"), QStringLiteral("1582"));
                                 });
                             },
                             QStringLiteral("warehouseDeleteTransaction"));
}

void OnlineWarehouseVouchers::finish(const CrudResult& r, const QString& successKey, const QString& fallbackKey) {
    if (r.isSuccess() && r.data.value(QStringLiteral("status")).toString() == QLatin1String("success")) {
        CustomDefaultDialogs::success(txt("24"), txt(successKey));
        m_controller.refreshData([this] { setStatus(StatusRequest::none); });
        return;
    }
    const QString message = r.isSuccess() ? r.data.value(QStringLiteral("message")).toString() : QString();
    CustomDefaultDialogs::error(txt("105"), message.isEmpty() ? txt(fallbackKey) : message);
    setStatus(StatusRequest::none);
}
