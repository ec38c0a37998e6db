/*
 * Takes a voucher from the add dialog to a saved, deleted or printed state. Opening resets the
 * form and picks a starting branch; saving passes the store's own refusal and then the form's
 * checks before the store is called. Save and delete both end in finish(), which reports the
 * answer and reloads the screen. The status turns to loading just before a store call and returns
 * to none through finish(), with changed() telling the page each time. Transactions, items and
 * branches are read from the screen controller at each use.
 */
#include "controller/warehouse_vouchers/warehouse_vouchers.h"

#include "core/class/custom_default_dialogs.h"
#include "core/class/dialog_presenter.h"
#include "core/functions/app_clock.h"
#include "core/localization/my_translation.h"
#include "core/services/my_services.h"
#include "core/services/preferences.h"

WarehouseVouchers::WarehouseVouchers(WarehouseController& screen, QObject* parent)
    : QObject(parent), m_screen(screen) {
    // Signal to signal: the printer's flag passes through unchanged, so a page needs to listen to
    // this object alone.
    connect(&m_printer, &WarehouseVoucherPrinter::printingChanged, this, &WarehouseVouchers::printingChanged);
}

void WarehouseVouchers::setStatus(StatusRequest status) {
    // Stored before the signal, so a slot that reads statusRequest() during changed() already sees
    // the new value.
    m_status = status;
    emit changed();
}

QString WarehouseVouchers::_generateNextInvoiceNumber(const QString& type) const {
    return WarehouseVoucherForm::nextInvoiceNumber(type, m_screen.transactions());
}

void WarehouseVouchers::showAddTransactionDialog(const QString& type) {
    const std::optional<QString>& filter = m_screen.selectedBranchFilter();
    // A filter that is set but empty counts as no filter. With filter "3" the picker starts at
    // "3"; with an empty filter and a first branch whose id is "1" it starts at "1"; with no
    // branch listed it falls to the device's.
    if (filter && !filter->isEmpty()) m_pickedBranch = filter;
    else if (!m_screen.branches().isEmpty() && m_screen.branches().first().id) m_pickedBranch = m_screen.branches().first().id;
    else m_pickedBranch = m_screen.store().deviceBranch();
    // Branch and form are both ready before the signal, because a directly connected slot opens
    // the dialog inside the emit and reads them at once.
    form.reset(type, m_screen.transactions());
    emit addTransactionDialogRequested(type);
}

bool WarehouseVouchers::picksBranch() const {
    return m_screen.store().branches();
}

bool WarehouseVouchers::canFilterBranches() const {
    return m_screen.store().branches() && m_screen.branchState().canViewAllBranches();
}

bool WarehouseVouchers::showsBranchColumn() const {
    // The role is read from the preferences at each call and must match "admin" exactly, case
    // included.
    return m_screen.store().branches() && prefs().getString(QStringLiteral("userType")) == QLatin1String("admin");
}

bool WarehouseVouchers::acceptForm(const QString& type) {
    // An empty result means the form passed; otherwise it holds the title key and the finished
    // message.
    const auto refusal = form.check(type, m_screen.items());
    if (!refusal) return true;
    if (refusal->insufficient) {
        // Amber, no buttons, over the open dialog; not an error, so nothing is logged.
        DialogPresenter::Request r;
        r.kind = DialogPresenter::Kind::Warning;
        r.title = txt(refusal->titleKey);
        r.message = refusal->message;
        r.id = QStringLiteral("warehouseInsufficientQuantity");
        // Without a registered presenter the warning is not shown, but the method still returns
        // false and the voucher is not sent.
        if (DialogPresenter* p = DialogPresenter::get()) p->show(r);
    } else {
        CustomDefaultDialogs::error(txt(refusal->titleKey), refusal->message);
    }
    return false;
}

// True means that the voucher was handed to the store, not that it was saved: the dialog closes
// first and the outcome arrives later in finish(). Both refusals come before the close request, so
// the user's entries stay on screen.
bool WarehouseVouchers::addTransaction(const QString& type) {
    if (const QString why = m_screen.store().addRefusal(); !why.isEmpty()) {
        CustomDefaultDialogs::error(txt("105"), why);
        return false;
    }
    if (!acceptForm(type)) return false;
    emit dialogCloseRequested();
    setStatus(StatusRequest::loading);
    m_screen.store().addVoucher(form, type, AppClock::now(), m_screen.items(), m_pickedBranch,
                                {this, [this](const StoreAnswer<>& a) {
                                     finish(a, QStringLiteral("139"), QStringLiteral("149"));
                                 }});
    return true;
}

void WarehouseVouchers::deleteTransaction(const QString& id) {
    // The id is captured by value, since the lambda runs when the user answers and the caller's
    // reference may be gone by then.
    DialogPresenter::confirm(txt("125"), txt("1580"), txt("34"), txt("141"),
                             [this, id](bool yes) {
                                 if (!yes) return;
                                 setStatus(StatusRequest::loading);
                                 m_screen.store().deleteVoucher(id, {this, [this](const StoreAnswer<>& a) {
                                                                         finish(a, QStringLiteral("1581"),
                                                                                QStringLiteral("1582"));
                                                                     }});
                             },
                             QStringLiteral("warehouseDeleteTransaction"));
}

void WarehouseVouchers::finish(const StoreAnswer<>& answer, const QString& successKey, const QString& fallbackKey) {
    if (answer.ok()) {
        CustomDefaultDialogs::success(txt("24"), txt(successKey));
        // The status stays at loading until the reload calls back, so the page does not look idle
        // while its lists still show the state before the change.
        m_screen.refreshData([this] { setStatus(StatusRequest::none); });
        return;
    }
    setStatus(StatusRequest::none);
    // A question let go: nothing was sent, nothing to say.
    if (answer.outcome == StoreOutcome::unsure && answer.message.isEmpty()) return;
    // An unsure outcome that carries a message is still shown here; an empty message is replaced
    // by the caller's fallback text.
    CustomDefaultDialogs::error(txt("105"), answer.message.isEmpty() ? txt(fallbackKey) : answer.message);
}

BranchesModel WarehouseVouchers::branchOf(const WarehouseTransactionModel& voucher) const {
    // One copy serves both the search and the fallback, so they look at the same list.
    const QList<BranchesModel> list = branches();
    // Both ids must be present to match, so a voucher without a branch never pairs with a branch
    // that has no id.
    for (const BranchesModel& b : list)
        if (b.id && voucher.branchId && *b.id == *voucher.branchId) return b;
    if (!list.isEmpty()) return list.first();
    BranchesModel unknown;
    unknown.id = QStringLiteral("0");
    unknown.nameAr = QStringLiteral("غير محدد");
    unknown.nameEn = QStringLiteral("Unknown");
    return unknown;
}

WarehouseVoucherDocument::Options WarehouseVouchers::printOptions(const WarehouseTransactionModel& voucher) const {
    WarehouseVoucherDocument::Options o;
    o.arabic = MyTranslation::currentLanguage() == QLatin1String("ar");
    o.formattedDate = WarehouseController::formatDate(voucher.date);
    if (m_screen.store().branches()) {
        // The branch name is filled in only where the store has branches; elsewhere it keeps its
        // default. A missing name in either language goes on as an empty string.
        const BranchesModel b = branchOf(voucher);
        o.branchName = translateDatabase(b.nameAr.value_or(QString()), b.nameEn.value_or(QString()));
    }
    return o;
}

void WarehouseVouchers::printTransactionInvoice(const WarehouseTransactionModel& voucher) {
    m_printer.printTransactionInvoice(voucher, printOptions(voucher));
}
