/*
 * Holds the voucher dialog's common part: form reset and checks, status, branch lookup and print
 * options. Saving and deleting are pure virtual, so a subclass supplies them and can use
 * acceptForm() and setStatus() on the way. The branch hooks answer empty or false until a subclass
 * overrides them.
 */
#include "controller/warehouse_vouchers/warehouse_vouchers_base.h"

#include "core/class/custom_default_dialogs.h"
#include "core/class/dialog_presenter.h"
#include "core/localization/my_translation.h"

WarehouseVouchersBase::WarehouseVouchersBase(WarehouseController& screen, QObject* parent)
    : QObject(parent), m_screen(screen) {
    connect(&m_printer, &WarehouseVoucherPrinter::printingChanged, this, &WarehouseVouchersBase::printingChanged);
}

void WarehouseVouchersBase::setStatus(StatusRequest status) {
    // Set before the signal, so listeners read the new value.
    m_status = status;
    emit changed();
}

QString WarehouseVouchersBase::_generateNextInvoiceNumber(const QString& type) const {
    return WarehouseVoucherForm::nextInvoiceNumber(type, m_screen.transactions());
}

void WarehouseVouchersBase::showAddTransactionDialog(const QString& type) {
    // Reset comes first: a slot run by the signal reads the form at once.
    form.reset(type, m_screen.transactions());
    emit addTransactionDialogRequested(type);
}

bool WarehouseVouchersBase::acceptForm(const QString& type) {
    // No refusal means the voucher may go; either kind of refusal shows its message and returns
    // false, leaving the dialog open.
    const auto refusal = form.check(type, m_screen.items());
    if (!refusal) return true;
    if (refusal->insufficient) {
        // Amber, no buttons, over the open dialog; not an error, so nothing is logged.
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

BranchesModel WarehouseVouchersBase::branchOf(const WarehouseTransactionModel& voucher) const {
    // The call is virtual: with the base's empty list the result is the "Unknown" branch with id
    // "0".
    const QList<BranchesModel> list = branches();
    for (const BranchesModel& b : list)
        if (b.id && voucher.branchId && *b.id == *voucher.branchId) return b;
    if (!list.isEmpty()) return list.first();
    BranchesModel unknown;
    unknown.id = QStringLiteral("0");
    unknown.nameAr = QStringLiteral("غير محدد");
    unknown.nameEn = QStringLiteral("Unknown");
    return unknown;
}

WarehouseVoucherDocument::Options WarehouseVouchersBase::printOptions(const WarehouseTransactionModel& voucher) const {
    // The branch name stays at its default here; printTransactionInvoice() calls this virtually,
    // so an override can add it.
    WarehouseVoucherDocument::Options o;
    o.arabic = MyTranslation::currentLanguage() == QLatin1String("ar");
    o.formattedDate = WarehouseController::formatDate(voucher.date);
    return o;
}

void WarehouseVouchersBase::printTransactionInvoice(const WarehouseTransactionModel& voucher) {
    m_printer.printTransactionInvoice(voucher, printOptions(voucher));
}
