#include "controller/online_controller/online_returns/online_returns_register_controller.h"

#include "core/functions/app_clock.h"

#include "controller/online_controller/online_returns/online_returns_register_store.h"
#include "core/class/custom_default_dialogs.h"
#include "core/localization/my_translation.h"
#include "core/services/my_services.h"
#include "data/data_source/remote/company_info/company_info_remote.h"
#include "core/functions/json_read.h"
#include "documents/print/print_format.h"
#include "documents/returns_print/online_return_invoice_print.h"
#include "documents/returns_print/return_details_document.h"
#include "documents/returns_print/returns_list_document.h"
#include "documents/sales_register_print/register_print_output.h"

#include <QDateTime>
#include <QPointer>

#include <exception>

namespace {

// A print outcome as the register's dialogs take it: the error, or empty.
PrintOutput::Done printedAs(ReturnsRegisterStore::Printed done) {
    auto once = std::make_shared<bool>(false);
    return [done = std::move(done), once](const PrintOutcome& o) {
        if (*once) return;
        *once = true;
        done(o.ok || o.cancelled ? QString() : o.error);
    };
}

// The server's details as the details document reads a return; throws
// PrintError when the figures or the date cannot be read.
StoredReturn detailsOf(bool purchases, const QVariantMap& details) {
    StoredReturn d;
    d.purchases = purchases;
    d.amountsAsSent = true;
    d.row = details.value(QStringLiteral("return_info")).toMap();
    d.lines = details.value(QStringLiteral("return_details")).toList();
    if (d.id().isEmpty())
        throw PrintError(Print::arEn(QStringLiteral("المرتجع غير موجود"), QStringLiteral("Return invoice not found")));
    const bool totalRead = JsonRead::safeDoubleOrNull(d.row.value(QStringLiteral("total_return_amount"))).has_value();
    const std::optional<double> rate = JsonRead::safeDoubleOrNull(d.row.value(QStringLiteral("tax_return_percent")));
    if (!totalRead || !rate)
        throw PrintError(Print::arEn(QStringLiteral("مبالغ المرتجع غير مقروءة"), QStringLiteral("The return's amounts cannot be read")));
    const QString createdAt = d.row.value(QStringLiteral("created_at")).toString();
    if (!createdAt.isEmpty() && !ReturnPrintText::storedTime(createdAt).isValid())
        throw PrintError(Print::arEn(QStringLiteral("تاريخ المرتجع غير مقروء"), QStringLiteral("The return's date cannot be read")));
    // The tax is the rate on top of the subtotal, as the server stored it.
    d.row.insert(QStringLiteral("invoice_tax_amount"), *rate);
    d.row.insert(QStringLiteral("invoice_tax_percent"), *rate);
    d.row.insert(QStringLiteral("invoice_tax_inclusive"), 0);
    return d;
}

}  // namespace

OnlineReturnsRegisterController::OnlineReturnsRegisterController(ReturnSide side, QObject* parent)
    : ReturnsRegisterController(side, nullptr, parent) {
    setStore(std::make_unique<OnlineReturnsRegisterStore>(side, [this] { return listFields(); }));
}

void OnlineReturnsRegisterController::onInit() {
    QPointer<OnlineReturnsRegisterController> self(this);
    m_branches.ensureBranchesInitialized([self] {
        if (!self) return;
        self->loadCompanyInfo();
        self->getData();
    });
}

Crud::FormFields OnlineReturnsRegisterController::listFields() const {
    Crud::FormFields f{{QStringLiteral("user_type"), prefs().getString(QStringLiteral("userType"), QStringLiteral("user"))},
                       {QStringLiteral("get_returns"), QStringLiteral("true")}};
    if (!m_branches.canViewAllBranches() && m_branches.selectedBranchId())
        f << std::pair{QStringLiteral("branch_id"), QVariant(*m_branches.selectedBranchId())};
    return f;
}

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

void OnlineReturnsRegisterController::keepFilterChoices(const QString& period, const QString& refundMethod,
                                                        const QString& search) {
    selectedDateFilter = period;
    selectedRefundMethod = refundMethod;
    searchController.setText(search);
}

QString OnlineReturnsRegisterController::detailsRefundText(const QVariant& stored) const {
    const bool arabic = MyTranslation::currentLanguage() == QLatin1String("ar");
    // The server's purchase returns are shown by the word it keeps.
    if (purchases()) return !stored.isValid() || stored.isNull() ? QStringLiteral("غير محدد") : stored.toString();
    if (!stored.isValid() || stored.isNull()) return arabic ? QStringLiteral("غير محدد") : QStringLiteral("Not specified");
    static const struct {
        const char* stored;
        const char* english;
    } labels[] = {{"نقدي", "Cash"}, {"تحويل بنكي", "Bank Transfer"}, {"رصيد عميل", "Customer Credit"},
                  {"إستبدال", "Replacement"}};
    const QString text = stored.toString();
    if (!arabic)
        for (const auto& l : labels)
            if (text == QString::fromUtf8(l.stored)) return QString::fromLatin1(l.english);
    return text;
}

void OnlineReturnsRegisterController::printList(const QVariantList& shown, const QVariantMap& filters,
                                                ReturnsRegisterStore::Printed done) {
    const bool purch = purchases();
    // The sales list names each refund method in the interface language;
    // the purchases list prints it as stored.
    QVariantList rows = shown;
    if (!purch)
        for (QVariant& r : rows) {
            QVariantMap m = r.toMap();
            m.insert(QStringLiteral("refund_method"), detailsRefundText(m.value(QStringLiteral("refund_method"))));
            r = m;
        }
    OnlineReturnInvoicePrint::withSetup(
        m_companyInfo, this, [purch, rows, filters, done](const ReturnPrintSetup* setup, const QString& error) {
            if (!setup) return done(error);
            try {
                const Print::PrintDocument doc = ReturnsListDocument::build(purch, rows, filters, *setup);
                RegisterPrintOutput::deliver(doc, setup->thermal,
                                             ReturnsListDocument::fileName(purch, AppClock::nowMSecs()),
                                             printedAs(done));
            } catch (const std::exception& e) {
                done(QString::fromUtf8(e.what()));
            }
        });
}

void OnlineReturnsRegisterController::printDetails(const QVariantMap& loaded, ReturnsRegisterStore::Printed done) {
    const bool purch = purchases();
    QVariantMap details = loaded;
    if (!purch) {
        QVariantMap info = details.value(QStringLiteral("return_info")).toMap();
        info.insert(QStringLiteral("refund_method"), detailsRefundText(info.value(QStringLiteral("refund_method"))));
        details.insert(QStringLiteral("return_info"), info);
    }
    OnlineReturnInvoicePrint::withSetup(
        m_companyInfo, this, [purch, details, done](const ReturnPrintSetup* setup, const QString& error) {
            if (!setup) return done(error);
            try {
                const StoredReturn d = detailsOf(purch, details);
                const Print::PrintDocument doc = ReturnDetailsDocument::build(d, *setup);
                RegisterPrintOutput::deliver(doc, setup->thermal, ReturnDetailsDocument::fileName(d), printedAs(done));
            } catch (const std::exception& e) {
                done(QString::fromUtf8(e.what()));
            }
        });
}
