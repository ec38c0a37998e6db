/*
 * Adds and deletes store-room vouchers on the server and settles which branch a new voucher
 * belongs to. Opening the dialog picks a starting branch, the picker may change it, and
 * addTransaction() puts it into the voucher together with the device's own branch. Adding and
 * deleting both end in finish(), which shows the result and has the screen's controller reload its
 * lists. The loading status set before a request is cleared there on either outcome.
 */
#include "controller/online_controller/warehouse_vouchers/online_warehouse_vouchers.h"

#include "core/functions/app_clock.h"

#include "data/data_source/remote/sent_once/sent_once_kind.h"
#include "core/class/crud_outcome.h"
#include "data/services/branch_manager.h"
#include "core/class/custom_default_dialogs.h"
#include "core/class/dialog_presenter.h"
#include "core/localization/my_translation.h"
#include "core/services/my_services.h"
#include "core/services/preferences.h"
#include "data/data_source/remote/crud_access.h"
#include "data/data_source/remote/warehouse/online_warehouse_store.h"

OnlineWarehouseVouchers::OnlineWarehouseVouchers(WarehouseController& controller, QObject* parent)
    : WarehouseVouchersBase(controller, parent), m_controller(controller), m_data(sharedCrudOr(this)) {}

void OnlineWarehouseVouchers::showAddTransactionDialog(const QString& type) {
    const std::optional<QString>& filter = m_controller.selectedBranchFilter();
    // Chosen afresh at each opening, so a branch picked in an earlier dialog is not carried over.
    // An empty filter counts as none. With no filter and a first branch of id "4", the pick is
    // "4"; if that first branch has no id, the device's branch is used and later branches are not
    // tried.
    if (filter && !filter->isEmpty()) m_pickedBranch = filter;
    else if (!m_controller.branches().isEmpty() && m_controller.branches().first().id)
        m_pickedBranch = m_controller.branches().first().id;
    else m_pickedBranch = OnlineWarehouseStore::deviceBranch();
    // Comes after the choice, so the dialog finds pickedBranchId() already set when it opens.
    WarehouseVouchersBase::showAddTransactionDialog(type);
}

bool OnlineWarehouseVouchers::canFilterBranches() const {
    return m_controller.branchState().canViewAllBranches();
}

bool OnlineWarehouseVouchers::showsBranchColumn() const {
    return prefs().getString(QStringLiteral("userType")) == QLatin1String("admin");
}

WarehouseVoucherDocument::Options OnlineWarehouseVouchers::printOptions(const WarehouseTransactionModel& voucher) const {
    WarehouseVoucherDocument::Options o = WarehouseVouchersBase::printOptions(voucher);
    const BranchesModel b = branchOf(voucher);
    // The base's options are kept and only the branch name is filled in. A name missing in either
    // language is passed as empty text.
    o.branchName = translateDatabase(b.nameAr.value_or(QString()), b.nameEn.value_or(QString()));
    return o;
}

bool OnlineWarehouseVouchers::addTransaction(const QString& type) {
    const QString current = OnlineWarehouseStore::deviceBranch();
    // The value "1" alone does not show that a branch is missing. A device that has branch 1
    // selected passes, while the same "1" with nothing selected is refused.
    if (current == QLatin1String("1") && !BranchManager::hasSelectedBranch()) {
        CustomDefaultDialogs::error(txt("105"), txt("1351"));
        return false;
    }
    // A refused form returns before the close signal, so the dialog stays open with what was
    // typed.
    if (!acceptForm(type)) return false;
    emit dialogCloseRequested();
    // The form is read after the close signal has gone out, so a slot that runs directly on that
    // signal must not clear it. If no branch was picked, the device's branch stands in for it.
    const QVariantMap voucher = form.voucher(type, AppClock::now(), m_controller.items(), current,
                                             m_pickedBranch.value_or(current));
    setStatus(StatusRequest::loading);
    // Sent once: a voucher whose reply was lost is looked for on the
    // server's list of vouchers before it is sent again.
    const SentOnceKind& kind = SentOnceKinds::warehouseTransaction();
    // The callback keeps a reference to kind, so it relies on that object outliving the request.
    kind.send(Crud::fieldsOf(voucher), this, [this, &kind](const OnlineSaleGuard::Outcome& o) {
        finish(SentOnceKinds::asReply(kind, o), QStringLiteral("139"), QStringLiteral("149"));
    });
    // True means the voucher was handed over for sending, not that it was saved; the outcome
    // arrives later through finish().
    return true;
}

void OnlineWarehouseVouchers::deleteTransaction(const QString& id) {
    DialogPresenter::confirm(txt("125"), txt("1580"), txt("34"), txt("141"),
                             [this, id](bool yes) {
                                 // Declining leaves the status and the voucher as they were. The
                                 // id is captured by value because the answer comes after this
                                 // method has returned.
                                 if (!yes) return;
                                 setStatus(StatusRequest::loading);
                                 m_data.deleteTransaction(id, this, [this](const CrudResult& r) {
                                     finish(r, QStringLiteral("1581"), QStringLiteral("1582"));
                                 });
                             },
                             QStringLiteral("warehouseDeleteTransaction"));
}

void OnlineWarehouseVouchers::finish(const CrudResult& r, const QString& successKey, const QString& fallbackKey) {
    if (CrudOutcome::accepted(r)) {
        CustomDefaultDialogs::success(txt("24"), txt(successKey));
        // Loading lasts until the reload has ended, so the status does not clear while the lists
        // are still being replaced.
        m_controller.refreshData([this] { setStatus(StatusRequest::none); });
        return;
    }
    setStatus(StatusRequest::none);
    // A question let go: nothing was sent, nothing to say.
    if (r.status == StatusRequest::none) return;
    // A failure's own text (a voucher that may already be saved), else the server's reason.
    const QString message = r.isSuccess() ? r.data.value(QStringLiteral("message")).toString() : r.error;
    // A reply that was refused with a message shows that message; one refused without a message
    // shows the text of fallbackKey.
    CustomDefaultDialogs::error(txt("105"), message.isEmpty() ? txt(fallbackKey) : message);
}
