/*
 * Starts the online cart and reads two things for it from the server: the company record and the
 * amount of a returned invoice. Both requests are answered later, and their callbacks check a
 * QPointer to the cart before they touch it. The company record is kept in companyInfo, from where
 * it reaches the display map and the record of each sale. The return's amount is written into the
 * exchange amount field.
 */
#include "controller/online_controller/online_sales_cart_controller/online_sales_cart_controller.h"

#include "documents/sales_print/online_sales_invoice_printer.h"
#include "data/services/branch_manager.h"
#include "core/class/crud.h"
#include "core/class/crud_outcome.h"
#include "core/class/custom_default_dialogs.h"
#include "core/constant/app_link.h"
#include "core/functions/console_print.h"
#include "core/localization/my_translation.h"
#include "controller/branches/no_branch_warning.h"
#include "data/data_source/remote/company_info/company_info_remote.h"
#include "core/functions/json_read.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QTimer>
#include <QUrl>

// The guard gets the address of m_data, so m_data must stay declared before m_guard in the class:
// members are built in that order and destroyed in reverse.
OnlineSalesCartController::OnlineSalesCartController(QObject* parent)
    : SalesCartBase(parent), m_data(Crud::get()), m_guard(&m_data, kPendingKey) {}

OnlineSalesCartController::~OnlineSalesCartController() = default;

void OnlineSalesCartController::onInit() {
    loadCompanyInfo();
    checkBranchAvailability();
    SalesCartBase::onInit();
}

QString OnlineSalesCartController::getCurrentBranchId() {
    // The fallback "1" looks the same as a chosen branch 1, so _save also asks hasSelectedBranch
    // before it sells.
    return BranchManager::getSelectedBranchId().value_or(QStringLiteral("1"));
}

void OnlineSalesCartController::checkBranchAvailability() {
    // With this as the context, the warning is dropped when the cart is destroyed before the timer
    // fires.
    QTimer::singleShot(0, this, [] { NoBranchWarning::showIfMissing(QStringLiteral("salesCartNoBranch")); });
}

void OnlineSalesCartController::loadCompanyInfo() {
    QPointer<OnlineSalesCartController> self(this);
    CompanyInfoRemote::viewCompanyInfo(this, [self](const std::optional<CompanyInfoModel>& info, const QString& error) {
        if (!self) return;
        if (!info) {
            // A failure leaves companyInfo as it was; a sale posted while it is empty is kept
            // without a company.
            Console::print(QStringLiteral("⚠️ company information: ") + error);
            return;
        }
        self->companyInfo = info;
        // The display may be showing the idle screen without a name.
        self->_notifyDisplay();
        Q_EMIT self->changed();
    });
}

QVariantMap OnlineSalesCartController::_companyInfo() {
    if (!companyInfo) return {};
    const QString logo = companyInfo->logo.value_or(QString());
    // A logo "a.png" becomes imageStatic() + "/logo/a.png"; an empty one stays empty instead of
    // pointing at the bare folder.
    return {{QStringLiteral("name_ar"), companyInfo->nameAr.value_or(QString())},
            {QStringLiteral("name_en"), companyInfo->nameEn.value_or(QString())},
            {QStringLiteral("logo"), logo.isEmpty() ? QString() : AppLink::imageStatic() + QStringLiteral("/logo/") + logo}};
}

void OnlineSalesCartController::fetchExchangeInvoiceAmount(const QString& returnNumber) {
    // The number goes as one query value, whatever the cashier typed.
    const QString url = AppLink::getReturnInvoiceAmount() + QStringLiteral("?invoice_id=") +
                        QString::fromLatin1(QUrl::toPercentEncoding(returnNumber));
    QPointer<OnlineSalesCartController> self(this);
    CompanyInfoRemote::get(url, this, [self](const CompanyGetResult& r) {
        if (!self) return;
        if (!r.error.isEmpty()) {
            Console::print(QStringLiteral("⚠️ return amount: ") + r.error);
            CustomDefaultDialogs::error(txt("105"), txt("607"));
            return;
        }
        QJsonParseError err{};
        const QJsonDocument doc = QJsonDocument::fromJson(Crud::jsonBytes(r.body, "application/json"), &err);
        if (err.error != QJsonParseError::NoError || !doc.isObject()) {
            CustomDefaultDialogs::error(txt("105"), txt("607"));
            return;
        }
        const QJsonObject o = doc.object();
        // Success needs both the server's success status and data that is not null. Otherwise the
        // server's own message is shown, or text 606 when it sent none.
        if (CrudOutcome::succeeded(o) &&
            o.contains(QStringLiteral("data")) && !o.value(QStringLiteral("data")).isNull()) {
            const QJsonValue amount = o.value(QStringLiteral("data")).toObject().value(QStringLiteral("final_return_amount"));
            self->exchangeAmountController.setText(JsonRead::realText(JsonRead::finiteDouble(amount.toVariant())));
            Q_EMIT self->changed();
            return;
        }
        const QString message = o.value(QStringLiteral("message")).toString();
        CustomDefaultDialogs::error(txt("105"), message.isEmpty() ? txt("606") : message, QStringLiteral("606"));
    });
}
