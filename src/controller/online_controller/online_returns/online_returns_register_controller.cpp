/*
 * Drives the online register of returns: it waits for the branches, then loads the company details
 * and the list, and prints either the list or one return. The store is given a callable that
 * rebuilds the request fields from the current branch and user type whenever it is called. Both
 * prints take the same path: the setup is fetched with the company details, the document is built,
 * and delivery reports back through one callback that carries an error text, empty when there is
 * none.
 */
#include "controller/online_controller/online_returns/online_returns_register_controller.h"

#include "core/functions/app_clock.h"

#include "controller/online_controller/online_returns/online_returns_register_store.h"
#include "core/class/custom_default_dialogs.h"
#include "core/localization/my_translation.h"
#include "core/services/my_services.h"
#include "data/data_source/remote/company_info/company_info_remote.h"
#include "core/services/sqlite/return_settlement.h"
#include "documents/print/print_format.h"
#include "documents/returns_print/online_return_invoice_print.h"
#include "documents/returns_print/return_details_document.h"
#include "documents/returns_print/return_invoice_document.h"
#include "documents/returns_print/returns_list_document.h"
#include "documents/sales_register_print/register_print_output.h"

#include <QDateTime>
#include <QPointer>

#include <exception>

namespace {

// A stored choice as the refund text reads it: a null text is none.
QVariant storedChoice(const QString& stored) { return stored.isNull() ? QVariant() : QVariant(stored); }

// A print outcome as the register's dialogs take it: the error, or empty.
PrintOutput::Done printedAs(ReturnsRegisterStore::Printed done) {
    // The flag sits behind a shared pointer because a std::function can be copied, and every copy
    // must see the same flag. A second outcome is then dropped instead of calling done again.
    auto once = std::make_shared<bool>(false);
    return [done = std::move(done), once](const PrintOutcome& o) {
        if (*once) return;
        *once = true;
        // A cancelled print reports an empty text, just like a successful one, so it is not shown
        // as an error.
        done(o.ok || o.cancelled ? QString() : o.error);
    };
}

}  // namespace

OnlineReturnsRegisterController::OnlineReturnsRegisterController(ReturnSide side, QObject* parent)
    : ReturnsRegisterController(side, nullptr, parent) {
    // The store is set here and not passed to the base, whose constructor runs before this class's
    // own members exist. The lambda holds a plain this, so it must not be called after the
    // controller is gone.
    setStore(std::make_unique<OnlineReturnsRegisterStore>(side, [this] { return listFields(); }));
}

void OnlineReturnsRegisterController::onInit() {
    QPointer<OnlineReturnsRegisterController> self(this);
    // The list waits for the branches because its fields and mayLoad() read the selected branch.
    // Loaded earlier, a user tied to one branch could be refused for having none.
    m_branches.ensureBranchesInitialized([self] {
        if (!self) return;
        self->loadCompanyInfo();
        self->getData();
    });
}

Crud::FormFields OnlineReturnsRegisterController::listFields() const {
    Crud::FormFields f{{QStringLiteral("user_type"), prefs().getString(QStringLiteral("userType"), QStringLiteral("user"))},
                       {QStringLiteral("get_returns"), QStringLiteral("true")}};
    // A user limited to branch 3 sends branch_id 3. One who may view all branches sends no
    // branch_id, even when a branch is selected.
    if (!m_branches.canViewAllBranches() && m_branches.selectedBranchId())
        f << std::pair{QStringLiteral("branch_id"), QVariant(*m_branches.selectedBranchId())};
    return f;
}

// Passes when the user may view all branches or has one selected. Otherwise the loading state is
// cleared and announced before the error is shown, so the page does not stay busy.
bool OnlineReturnsRegisterController::mayLoad() {
    if (m_branches.canViewAllBranches() || m_branches.selectedBranchId()) return true;
    isLoading = false;
    Q_EMIT changed();
    CustomDefaultDialogs::error(txt("105"), txt("1351"));
    return false;
}

void OnlineReturnsRegisterController::loadCompanyInfo() {
    QPointer<OnlineReturnsRegisterController> self(this);
    CompanyInfoRemote::viewCompanyInfo(this, [self](const std::optional<CompanyInfoModel>& info, const QString&) {
        if (self && info) self->m_companyInfo = info;
    });
}

// Only stores the choices; no load is requested here.
void OnlineReturnsRegisterController::keepFilterChoices(const QString& period, const QString& refundMethod,
                                                        const QString& search) {
    selectedDateFilter = period;
    selectedRefundMethod = refundMethod;
    searchController.setText(search);
}

// Checks run from the missing value to the known methods: none gives the "not specified" text, an
// unrecognised word is shown as stored, and a recognised one is named in the interface language.
QString OnlineReturnsRegisterController::detailsRefundText(const QVariant& stored) const {
    const bool arabic = MyTranslation::currentLanguage() == QLatin1String("ar");
    // The server's purchase returns are shown by the word it keeps.
    if (purchases()) return !stored.isValid() || stored.isNull() ? QStringLiteral("غير محدد") : stored.toString();
    if (!stored.isValid() || stored.isNull()) return arabic ? QStringLiteral("غير محدد") : QStringLiteral("Not specified");
    const QString text = stored.toString();
    // The result also serves as an index into refundForms() below, so that list must follow the
    // order of the enum.
    const ReturnSettlement::Refund refund = ReturnSettlement::refundOf(text);
    if (refund == ReturnSettlement::Refund::Other) return text;
    // The details name an exchange by the online entry's word.
    if (!arabic && refund == ReturnSettlement::Refund::Exchange)
        return ReturnSettlement::refundForms().at(int(refund)).otherEnglish;
    return ReturnSettlement::shownText(refund, arabic);
}

void OnlineReturnsRegisterController::printList(const QList<ReturnRegisterRow>& shown, const ReturnsListFilters& filters,
                                                ReturnsRegisterStore::Printed done) {
    const bool purch = purchases();
    // The sales list names each refund method in the interface language;
    // the purchases list prints it as stored.
    QList<ReturnRegisterRow> rows = shown;
    // Works on the copied rows, so the list on the page keeps its stored values. A null text is
    // made an invalid QVariant first, since a QVariant holding a null string need not count as
    // null.
    if (!purch)
        for (ReturnRegisterRow& r : rows) r.refundMethod = detailsRefundText(storedChoice(r.refundMethod));
    // Rows, filters and done are captured by value because the setup may arrive after this method
    // has returned.
    OnlineReturnInvoicePrint::withSetup(
        m_companyInfo, this, [purch, rows, filters, done](const ReturnPrintSetup* setup, const QString& error) {
            // A null setup means the preparation failed, and its error is passed straight on.
            if (!setup) return done(error);
            try {
                const Print::PrintDocument doc = ReturnsListDocument::build(purch, rows, filters, *setup);
                RegisterPrintOutput::deliverOnItsPage(doc, ReturnsListDocument::fileName(purch, AppClock::nowMSecs()),
                                                      printedAs(done));
            } catch (const std::exception& e) {
                // An exception from building or delivering ends here as an error text, so it does
                // not escape into the code that called the callback.
                done(QString::fromUtf8(e.what()));
            }
        });
}

SavedReturnRead OnlineReturnsRegisterController::selectedRecord() const {
    SavedReturnRead read = SavedReturn::fromServerDetails(purchases(), selectedDetails());
    // The read may carry no record, so that is checked first. For sales the stored refund method
    // is replaced by its display text; purchases keep the word as read.
    if (read.record && !purchases()) read.record->refundMethod = detailsRefundText(storedChoice(read.record->refundMethod));
    return read;
}

// Prints the record as given: the refund text is not converted here, as selectedRecord() does that
// for sales.
void OnlineReturnsRegisterController::printDetails(const SavedReturn& saved, ReturnsRegisterStore::Printed done) {
    OnlineReturnInvoicePrint::withSetup(m_companyInfo, this, [saved, done](const ReturnPrintSetup* setup, const QString& error) {
        if (!setup) return done(error);
        try {
            const Print::PrintDocument doc = ReturnInvoiceDocument::build(saved, *setup);
            // ReturnDetailsDocument supplies only the file name; the content is the invoice
            // document built above.
            RegisterPrintOutput::deliverOnItsPage(doc, ReturnDetailsDocument::fileName(saved), printedAs(done));
        } catch (const std::exception& e) {
            done(QString::fromUtf8(e.what()));
        }
    });
}
