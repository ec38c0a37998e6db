/*
 * Runs the return entry form for sales or purchases against the company's server, through a store
 * the constructor builds and hands to the base controller. Opening the page starts the
 * company-details read and then the base set-up; the details are held in m_companyInfo until a
 * print needs them. Labels follow the interface language at the time of each call, so a picked
 * value may be in either language when it reaches the store.
 */
#include "controller/online_controller/online_returns/online_return_entry_controller.h"

#include "controller/online_controller/online_returns/online_return_choices.h"
#include "controller/online_controller/online_returns/online_return_entry_store.h"
#include "core/localization/my_translation.h"
#include "core/services/my_services.h"
#include "data/model/returns/return_choices.h"
#include "data/data_source/remote/company_info/company_info_remote.h"
#include "documents/returns_print/online_return_invoice_print.h"

#include <QPointer>

namespace {

bool arabicNow() { return MyTranslation::currentLanguage() == QLatin1String("ar"); }

}  // namespace

OnlineReturnEntryController::OnlineReturnEntryController(ReturnSide side, QObject* parent)
    : ReturnEntryController(side, std::make_unique<OnlineReturnEntryStore>(side), parent) {}

void OnlineReturnEntryController::onInit() {
    loadCompanyInfo();
    // The read above answers through a callback, so the base set-up must not count on
    // m_companyInfo being filled.
    ReturnEntryController::onInit();
}

QStringList OnlineReturnEntryController::returnReasons() const { return OnlineReturnChoices::reasons(arabicNow()); }

QStringList OnlineReturnEntryController::returnRefundMethod() const {
    return OnlineReturnChoices::refundMethods(arabicNow());
}

// Only a party-credit value on the purchases side gets another name; the rest come back unchanged,
// being labels already.
QString OnlineReturnEntryController::refundMethodName(const QString& value) const {
    // Goods sent back to a supplier are settled against what is owed to him.
    if (side() == ReturnSide::Purchases && ReturnChoices::isPartyCredit(value))
        return ReturnChoices::refundMethodName(value, arabicNow(), true);
    return value;
}

QString OnlineReturnEntryController::storedUserId() const { return prefs().getString(QStringLiteral("id")); }

void OnlineReturnEntryController::loadCompanyInfo() {
    // A QPointer turns null when its object is destroyed, so a reply that outlives the controller
    // changes nothing.
    QPointer<OnlineReturnEntryController> self(this);
    CompanyInfoRemote::viewCompanyInfo(this, [self](const std::optional<CompanyInfoModel>& info, const QString&) {
        // A failed read keeps what was there and says nothing.
        if (self && info) self->m_companyInfo = info;
    });
}

void OnlineReturnEntryController::printReturnInvoice(const QString& returnId, PrintOutput::Done done) {
    OnlineReturnInvoicePrint::Form form;
    form.purchases = side() == ReturnSide::Purchases;
    form.returnId = returnId;
    const Submitted& sent = submitted();
    // With no submitted invoice, an empty view takes its place, so the print still gets a complete
    // form.
    form.invoice = sent.invoice.value_or(ReturnInvoiceView{});
    form.lines = sent.lines;
    form.picked = sent.picked;
    form.refundMethod = sent.refundMethod;
    form.returnReason = sent.returnReason;
    form.notes = sent.notes;
    form.pricesIncludeTax = sent.pricesIncludeTax;
    OnlineReturnInvoicePrint::print(form, m_companyInfo, this, std::move(done));
}
