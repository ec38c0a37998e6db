#include "controller/vouchers/voucher_register_view_controller.h"

#include "core/functions/app_clock.h"

#include "core/class/crud_outcome.h"
#include "core/class/custom_default_dialogs.h"
#include "core/class/dialog_presenter.h"
#include "core/class/navigator.h"
#include "core/functions/money.h"
#include "core/localization/my_translation.h"
#include "core/services/sqlite/sql_runner.h"
#include "core/services/sqlite_service.h"
#include "data/data_source/local/company_info/local_company_info_data.h"
#include "data/data_source/local/vouchers/voucher_delete.h"
#include "data/data_source/local/vouchers/voucher_register_data.h"
#include "core/functions/json_read.h"
#include "documents/print/voucher_print_helper.h"

#include <QColor>
#include <QDate>
#include <QDateTime>
#include <QDebug>
#include <QSqlQuery>
#include "core/constant/kit_palette.h"

namespace {

const QColor kRegisterRed = KitPalette::red;
const QColor kRegisterGreen = KitPalette::green;
const QColor kRegisterNavy = KitPalette::navy;

}  // namespace

VoucherRegisterController::VoucherRegisterController(VoucherRegisterKind kind, QObject* parent)
    : Controller(parent), m_kind(kind) {}

VoucherRegisterController::~VoucherRegisterController() {
    // A list no page took over is still ours.
    if (m_model && !m_model->parent()) delete m_model;
}

QStringList VoucherRegisterController::partyKinds() const {
    if (isPayment()) return {QStringLiteral("supplier"), QStringLiteral("employee"), QStringLiteral("expense"), QStringLiteral("other")};
    return {QStringLiteral("customer"), QStringLiteral("employee"), QStringLiteral("other")};
}

QStringList VoucherRegisterController::columns() const {
    return {txt("2111"), txt("231"),  txt("280"), txt("274"), txt(isPayment() ? "2121" : "2124"),
            txt(isPayment() ? "2115" : "2043"), txt("319"), txt("34")};
}

QString VoucherRegisterController::kindText(const QString& kind) const {
    if (kind == QLatin1String("supplier") && isPayment()) return txt("122");
    if (kind == QLatin1String("customer") && !isPayment()) return txt("1454");
    if (kind == QLatin1String("employee")) return txt("2112");
    if (kind == QLatin1String("expense") && isPayment()) return txt("1051");
    if (kind == QLatin1String("other")) return txt("2113");
    return QStringLiteral("-");
}

QString VoucherRegisterController::fmtDate(const QString& text) {
    if (text.isEmpty()) return QStringLiteral("-");
    QDateTime when = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (!when.isValid()) when = QDateTime::fromString(text, Qt::ISODate);
    if (when.isValid()) return when.date().toString(QStringLiteral("yyyy-MM-dd"));
    const QDate day = QDate::fromString(text, Qt::ISODate);
    if (day.isValid()) return day.toString(QStringLiteral("yyyy-MM-dd"));
    const QDateTime spaced = QDateTime::fromString(text.left(19), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    if (spaced.isValid()) return spaced.date().toString(QStringLiteral("yyyy-MM-dd"));
    return text;
}

TableRow VoucherRegisterController::buildRow(const QVariantMap& v) const {
    const QString id = v.value(QStringLiteral("id")).toString();
    const QString number = v.value(QStringLiteral("voucher_number")).toString();
    // Through its text: a stored null is the number 0.
    const std::optional<double> amount = JsonRead::safeDoubleOrNull(v.value(QStringLiteral("amount")).toString());
    TableCell amountCell(amount ? Money::text(*amount) : QStringLiteral("0"));
    amountCell.foreground = isPayment() ? kRegisterRed : kRegisterGreen;
    amountCell.bold = true;
    const bool cash = v.value(QStringLiteral("payment_method")).toString() == QLatin1String("cash");
    const TableCell method = TableCell::badged(cash ? txt("2116") : txt("2117"), cash ? KitPalette::honeydew : KitPalette::cloud,
                                               cash ? kRegisterGreen : kRegisterNavy);
    const QString kind = v.value(isPayment() ? QStringLiteral("payment_to") : QStringLiteral("payment_from")).toString();
    QString kindCell = kindText(kind);
    if (isPayment() && (kind == QLatin1String("expense") || kind == QLatin1String("other")))
        kindCell += QStringLiteral(" ") + v.value(QStringLiteral("expense_type")).toString();
    const QString name = v.value(isPayment() ? QStringLiteral("payee_name") : QStringLiteral("payer_name")).toString();
    QPointer<const VoucherRegisterController> self(this);
    const TableAction print{.id = QStringLiteral("print"), .icon = AppIcon::Print, .toolTip = txt("319"),
                            .look = TableAction::Look::Icon, .color = isPayment() ? kRegisterNavy : kRegisterGreen,
                            .onTriggered = [self](const QVariant& key) {
                                if (!self) return;
                                if (const QVariantMap* voucher = self->voucherById(key.toString()))
                                    const_cast<VoucherRegisterController*>(self.data())->printVoucherFromModel(*voucher);
                            }};
    auto* me = const_cast<VoucherRegisterController*>(this);
    const TableAction remove{.id = QStringLiteral("delete"), .icon = AppIcon::Delete, .toolTip = txt("34"),
                             .look = TableAction::Look::Icon, .color = kRegisterRed,
                             .onTriggered = [p = QPointer<VoucherRegisterController>(me)](const QVariant& key) {
                                 if (p) p->askDelete(key.toString());
                             }};
    return TableRow{id,
                    {number.isEmpty() ? QStringLiteral("-") : number, fmtDate(v.value(QStringLiteral("voucher_date")).toString()),
                     amountCell, method, kindCell, name.isEmpty() ? QStringLiteral("-") : name, print, remove}};
}

void VoucherRegisterController::getData() {
    m_status = StatusRequest::loading;
    Q_EMIT changed();
    if (!m_model) {
        // Owned by this controller: a page built again (a language switch)
        // shows the same register, whose rows are built here.
        QPointer<VoucherRegisterController> self(this);
        m_model = new VoucherRegisterModel(
            m_kind, [self](const QVariantMap& v) { return self ? self->buildRow(v) : TableRow{v.value(QStringLiteral("id")), {}}; },
            this);
        m_model->setColumns(columns());
    } else {
        m_model->reload();
    }
    if (!m_model->lastError().isEmpty()) {
        m_status = StatusRequest::failure;
        qWarning().noquote() << (isPayment() ? txt("2027") : QStringLiteral("Error in getData")) + QStringLiteral(": ") + m_model->lastError();
    } else {
        m_status = StatusRequest::success;
    }
    Q_EMIT changed();
}

void VoucherRegisterController::retranslate() {
    if (!m_model) return;
    m_model->setColumns(columns());
    getData();
}

void VoucherRegisterController::goToAddVoucher() {
    Navigator::get()->to(isPayment() ? QStringLiteral("/local-payment-voucher-add") : QStringLiteral("/local-receipt-voucher-add"));
}

void VoucherRegisterController::applyPaymentMethodFilter(const QString& value) {
    if (value.isEmpty()) return;
    m_method = value;
    if (m_model) m_model->setFilters(m_method, m_party);
    Q_EMIT changed();
}

void VoucherRegisterController::applyPartyFilter(const QString& value) {
    if (value.isEmpty()) return;
    m_party = value;
    if (m_model) m_model->setFilters(m_method, m_party);
    Q_EMIT changed();
}

void VoucherRegisterController::clearFilters() {
    m_method = QStringLiteral("all");
    m_party = QStringLiteral("all");
    if (m_model) m_model->setFilters(m_method, m_party);
    Q_EMIT changed();
}

void VoucherRegisterController::askDelete(const QString& id) {
    QPointer<VoucherRegisterController> self(this);
    DialogPresenter::confirm(txt("125"), txt("2122"), txt("16"), txt("17"), [self, id](bool yes) {
        if (yes && self) self->deleteVoucher(id);
    }, QStringLiteral("deleteVoucher"));
}

void VoucherRegisterController::deleteVoucher(const QString& id) {
    const QVariantMap answer = isPayment() ? VoucherDelete::deletePayment(id) : VoucherDelete::deleteReceipt(id);
    const QString status = CrudOutcome::word(answer);
    if (CrudOutcome::meansSuccess(status)) {
        // The whole register comes back; the filter choices stay as they were.
        if (m_model) m_model->setFilters(QStringLiteral("all"), QStringLiteral("all"));
        CustomDefaultDialogs::success(txt("24"), txt(isPayment() ? "2025" : "2048"));
    } else if (status == QLatin1String("denied")) {
        CustomDefaultDialogs::permissionDenied();
    } else {
        CustomDefaultDialogs::error(txt("105"), answer.value(QStringLiteral("message")).toString());
    }
    Q_EMIT changed();
}

const QVariantMap* VoucherRegisterController::voucherById(const QString& id) const {
    return m_model ? m_model->voucherById(id) : nullptr;
}

VoucherPrintData VoucherRegisterController::rowPrintData(const QVariantMap& v, bool receipt) {
    const auto text = [&v](const char* key) {
        const QVariant x = v.value(QString::fromLatin1(key));
        return x.isNull() ? QString() : x.toString();
    };
    VoucherPrintData d;
    d.isReceipt = receipt;
    d.voucherNumber = text("voucher_number");
    d.date = QDateTime::fromString(text("voucher_date"), Qt::ISODate);
    if (!d.date.isValid()) d.date = AppClock::now();
    d.amount = text("amount");
    d.paymentMethod = text("payment_method").isEmpty() ? QStringLiteral("cash") : text("payment_method");
    d.partyType = text(receipt ? "payment_from" : "payment_to");
    d.partyName = text(receipt ? "payer_name" : "payee_name");
    if (!text("invoice_id").isEmpty()) d.invoiceId = text("invoice_id");
    const QString expense = receipt ? QString() : text("expense_type");
    const QString desc = text("description");
    d.description = !expense.isEmpty() && !desc.isEmpty() ? expense + QStringLiteral(" - ") + desc : (expense.isEmpty() ? desc : expense);
    return d;
}

VoucherPrintData VoucherRegisterController::printDataOf(const QVariantMap& v, bool receipt) {
    const auto text = [&v](const char* key) {
        const QVariant x = v.value(QString::fromLatin1(key));
        return x.isNull() ? QString() : x.toString();
    };
    VoucherPrintData d = rowPrintData(v, receipt);
    d.treasuryName = voucherTreasuryName(text("treasury_id"));
    d.bankName = voucherBankName(text("bank_id"));
    const QVariantMap company = LocalCompanyInfoData::readableCompanyRow();
    const auto field = [&company](const char* key) {
        const QVariant x = company.value(QString::fromLatin1(key));
        return x.isNull() ? QString() : x.toString();
    };
    d.companyName = CompanyInfoModel::paperName(field("name_ar"), field("name_en"));
    d.phone = field("phone");
    d.address = field("address");
    d.taxNumber = field("tax_number");
    if (!field("logo").isEmpty()) d.logoPath = field("logo");
    return d;
}

void VoucherRegisterController::printVoucherFromModel(const QVariantMap& voucher) {
    if (!m_printingId.isEmpty() || !m_askPaper) return;
    QPointer<VoucherRegisterController> self(this);
    const QString id = voucher.value(QStringLiteral("id")).toString();
    m_askPaper(voucher.value(QStringLiteral("voucher_number")).toString(), [self, voucher, id](const std::optional<QString>& paper) {
        if (!self || !paper) return;
        self->m_printingId = id;
        Q_EMIT self->changed();
        const QString errorText = txt(self->isPayment() ? "2014" : "2029");
        const auto finish = [self, errorText](const QString& error) {
            if (!error.isEmpty()) {
                qWarning().noquote() << errorText + QStringLiteral(": ") + error;
                CustomDefaultDialogs::error(txt("105"), errorText + QStringLiteral(": ") + error);
            }
            if (!self) return;
            self->m_printingId.clear();
            Q_EMIT self->changed();
        };
        try {
            VoucherPrintHelper::printVoucher(printDataOf(voucher, !self->isPayment()), *paper,
                                             [finish](const PrintOutcome& out) { finish(out.ok ? QString() : out.error); });
        } catch (const std::exception& e) {
            finish(QString::fromUtf8(e.what()));
        }
    });
}
