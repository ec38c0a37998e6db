// What a saved sale shows the cashier, the same for a sale kept in the local
// store and one the company server accepted.

#include "controller/sales/sales_cart_base.h"

#include "core/class/custom_default_dialogs.h"
#include "core/class/dialog_presenter.h"
#include "core/class/navigator.h"
#include "core/functions/money.h"
#include "core/localization/my_translation.h"
#include "data/domain/parties/credit_party.h"
#include "documents/print/print_output.h"

#include <QPointer>
#include <QStringList>

bool SalesCartBase::_warnIfCashShort() const {
    if (paymentMethod != QLatin1String("cash")) return false;
    if (paymentKind != QLatin1String("cash_payment") && paymentKind != QLatin1String("exchange_payment")) return false;
    if (receivedAmount() >= finalAmount()) return false;
    CustomDefaultDialogs::warning(txt("483"), txt("605"), QStringLiteral("605"));
    return true;
}

bool SalesCartBase::_warnIfCreditWithoutCustomer() const {
    const QVariant customer = selectedCustomer ? QVariant(selectedCustomer->id.value_or(QString())) : QVariant();
    if (!CreditParty::missing(paymentMethod, customer)) return false;
    CustomDefaultDialogs::warning(txt("483"), CreditParty::refusal(PartyKind::Customer));
    return true;
}

void SalesCartBase::_endSaving() {
    isSaving = false;
    Q_EMIT changed();
}

void SalesCartBase::_showSuccessDialog(const SavedSale& sale, bool printed, PrintSaved print) {
    // The company the sale was admitted with; one not read for it is the
    // display's.
    QString company;
    if (sale.company) {
        company = translateDatabase(sale.company->nameAr.value_or(QString()), sale.company->nameEn.value_or(QString()));
    } else {
        const QVariantMap shown = _companyInfo();
        company = translateDatabase(shown.value(QStringLiteral("name_ar")).toString(),
                                    shown.value(QStringLiteral("name_en")).toString());
    }
    const QString invoiceId = sale.invoiceNumber();
    const QString& method = sale.paymentMethod;
    const QString& kind = sale.paymentKind;
    const double finalAmount = sale.finalAmount;
    DialogPresenter* presenter = DialogPresenter::get();
    if (!presenter) return;
    // A print still waiting on its save or print dialog is not done: the
    // sale is saved, and the print button stays for a print the user dropped.
    printed = printed && !PrintOutput::isAskingTheUser();
    const QString payment = method == QLatin1String("deferred")   ? txt("143")
                            : kind == QLatin1String("cash_payment") ? txt("292")
                                                                    : txt("442");
    DialogPresenter::Request r;
    r.kind = DialogPresenter::Kind::Success;
    r.id = QStringLiteral("sale_success");
    r.title = txt(printed ? "392" : "139");
    r.message = QStringList{company, txt("210") + invoiceId, txt("103") + Money::text(finalAmount), txt("187") + payment}
                    .join(QLatin1Char('\n'));
    r.confirmText = txt("10");
    r.cancelText = txt("388");
    r.helpTopic = QStringLiteral("print_saved_sale");
    if (printed) {
        // Printed with the save: the print button stays, done.
        r.helpText = txt("387");
        r.helpDone = true;
    } else {
        r.helpText = txt("213");
        QPointer<SalesCartBase> self(this);
        r.onHelp = [self, print = std::move(print)] {
            if (!self || !print) return;
            const QString failure = print();
            if (!failure.isEmpty()) CustomDefaultDialogs::error(txt("105"), failure);
        };
    }
    presenter->show(r, [home = _homeRoute()](bool toHome) {
        if (!toHome) return;
        if (Navigator* nav = Navigator::get()) nav->offAllNamed(home);
    });
}
