#include "controller/vouchers/voucher_form_controller.h"

#include "data/model/default_cash_holder.h"
#include "core/functions/app_clock.h"

#include "core/class/crud_outcome.h"
#include "core/constant/settings_keys.h"
#include "core/class/custom_default_dialogs.h"
#include "core/class/navigator.h"
#include "core/functions/money.h"
#include "core/functions/valid_input.h"
#include "core/localization/my_translation.h"
#include "core/services/features_helper.h"
#include "core/services/my_services.h"
#include "core/services/preferences.h"
#include "core/services/sqlite/sql_runner.h"
#include "core/services/sqlite_service.h"
#include "data/data_source/local/company_info/local_company_info_data.h"
#include "data/data_source/local/treasury/local_cash_data.h"
#include "documents/print/voucher_print_helper.h"
#include "core/functions/json_read.h"
#include "core/functions/latin_digits.h"

#include <QDebug>
#include <QPointer>
#include <QTimer>

#include <exception>

namespace {

QString voucherErrorText(const std::exception& e) {
    if (const auto* sql = dynamic_cast<const SqlRunner::Error*>(&e)) return sql->message();
    return QString::fromUtf8(e.what());
}

std::optional<QVariantMap> voucherRowById(const QVariantList& rows, const std::optional<QString>& id) {
    if (!id) return std::nullopt;
    for (const QVariant& r : rows) {
        const QVariantMap m = r.toMap();
        if (m.value(QStringLiteral("id")).toString() == *id) return m;
    }
    return std::nullopt;
}

}  // namespace

VoucherFormController::VoucherFormController(bool receipt, QObject* parent)
    : Controller(parent), m_kind(receipt ? QStringLiteral("customer") : QStringLiteral("supplier")), m_receipt(receipt) {}

void VoucherFormController::onInit() {
    generateVoucherNumber();
    loadTreasuriesAndBanks();
    loadParties();
    loadAccounts();
    loadCompanyInfo();
    _loadUnpaidInvoices();
}

void VoucherFormController::setStatus(StatusRequest s) {
    m_status = s;
    Q_EMIT changed();
}

void VoucherFormController::showError(const QString& message) { CustomDefaultDialogs::error(txt("105"), message); }

QString VoucherFormController::fieldText(const TextEditingController& f) const {
    const QString t = f.text();
    return t.isNull() ? QStringLiteral("") : t;
}

void VoucherFormController::generateVoucherNumber() {
    try {
        const QString next = nextNumber();
        if (!m_closed) voucherNumber.setText(next);
    } catch (const std::exception& e) {
        qWarning().noquote() << txt("2033") << voucherErrorText(e);
        if (!m_closed) voucherNumber.setText(QString::number(AppClock::nowMSecs()));
    }
    Q_EMIT changed();
}

void VoucherFormController::loadTreasuriesAndBanks(bool keepChoices) {
    try {
        m_treasuries = LocalCashData(CashKind::Treasury).getData();
        m_banks = LocalCashData(CashKind::Bank).getData();
        if (!keepChoices) {
            // The form starts at the box (bank) the shop made its default,
            // else the first listed.
            if (!m_treasuries.isEmpty()) m_treasuryId = DefaultCashHolder::idIn(m_treasuries);
            if (!m_banks.isEmpty()) m_bankId = DefaultCashHolder::idIn(m_banks);
        }
    } catch (const std::exception& e) {
        qWarning().noquote() << txt("2026") << voucherErrorText(e);
    }
    Q_EMIT changed();
}

void VoucherFormController::loadCompanyInfo() {
    try {
        const QVariantMap row = LocalCompanyInfoData::companyRow(SqliteService::db());
        if (!row.isEmpty()) m_company = row;
    } catch (const std::exception& e) {
        qWarning().noquote() << txt("2030") << voucherErrorText(e);
    }
}

void VoucherFormController::_loadUnpaidInvoices() {
    if (!m_partyId) {
        m_unpaid.clear();
        Q_EMIT changed();
        return;
    }
    try {
        m_unpaid = unpaidFor(*m_partyId);
        m_invoiceId = m_unpaid.isEmpty() ? kUnderAccount
                                         : m_unpaid.first().toMap().value(QStringLiteral("id")).toString();
    } catch (const std::exception& e) {
        m_unpaid.clear();
        m_invoiceId.reset();
        qWarning().noquote() << QStringLiteral("❌ خطأ في تحميل الفواتير غير المسددة: ") << voucherErrorText(e);
    }
    Q_EMIT changed();
}

void VoucherFormController::onPartyKindChanged(const std::optional<QString>& kind) {
    if (!kind) return;
    m_kind = *kind;
    if (!isPartyKind()) m_partyId.reset();
    Q_EMIT changed();
}

void VoucherFormController::onPartyChanged(const std::optional<QString>& id) {
    m_partyId = id;
    if (id) {
        const auto row = voucherRowById(m_parties, id);
        const QVariant name = row ? row->value(QStringLiteral("name")) : QVariant();
        partyName.setText(name.isNull() ? QStringLiteral("") : name.toString());
    }
    _loadUnpaidInvoices();
}

void VoucherFormController::onInvoiceChanged(const std::optional<QString>& id) {
    m_invoiceId = id;
    if (id && *id != kUnderAccount) {
        if (const auto inv = voucherRowById(m_unpaid, id))
            amount.setText(QString::number(JsonRead::safeDouble(inv->value(QStringLiteral("remaining"))), 'f', 2));
    }
    Q_EMIT changed();
}

void VoucherFormController::onAccountChanged(const std::optional<qint64>& id) {
    m_accountId = id;
    Q_EMIT changed();
}

void VoucherFormController::onPaymentMethodChanged(const std::optional<QString>& method) {
    if (!method) return;
    m_method = *method;
    Q_EMIT changed();
}

void VoucherFormController::onTreasuryChanged(const std::optional<QString>& id) {
    m_treasuryId = id;
    Q_EMIT changed();
}

void VoucherFormController::onBankChanged(const std::optional<QString>& id) {
    m_bankId = id;
    Q_EMIT changed();
}

void VoucherFormController::onCostCenterChanged(const std::optional<qint64>& id) {
    m_costCenterId = id;
    Q_EMIT changed();
}

void VoucherFormController::setVoucherDate(const QDate& date) {
    const QDateTime picked(date, QTime(0, 0));
    if (picked == m_date) return;
    m_date = picked;
    Q_EMIT changed();
}

std::optional<QString> VoucherFormController::amountRule(const QString& text) {
    if (auto refused = validInput(text, 1, 20, QStringLiteral("number"))) return refused;
    const std::optional<double> v = typedNumber(text);
    // A negative amount would move the money the other way round.
    if (!v || *v <= 0) return translateDatabase(QStringLiteral("يجب أن يكون أكبر من صفر"), QStringLiteral("Must be greater than zero"));
    return std::nullopt;
}

double VoucherFormController::balanceOf(const QVariantMap& row) {
    return JsonRead::safeDouble(row.value(QStringLiteral("current_balance")));
}

std::optional<Money::BalanceHint> VoucherFormController::balanceHint() const {
    const auto row = chosenLiquidRow();
    if (m_receipt || !row) return std::nullopt;
    return Money::balanceHint(m_method == QLatin1String("bank") ? Money::Source::Bank : Money::Source::CashBox,
                              balanceOf(*row), Money::round(typedNumberOr0(fieldText(amount))));
}

std::optional<QVariantMap> VoucherFormController::chosenLiquidRow() const {
    return m_method == QLatin1String("bank") ? voucherRowById(m_banks, m_bankId) : voucherRowById(m_treasuries, m_treasuryId);
}

void VoucherFormController::addVoucher() {
    if (isSaving()) return;  // one save at a time: the button is off until it ends
    if (!preChecks()) return;
    const bool cash = m_method == QLatin1String("cash");
    if (cash && (!m_treasuryId || m_treasuryId->isEmpty())) return showError(txt("2005"));
    if (!cash && (!m_bankId || m_bankId->isEmpty())) return showError(txt("2006"));
    if (isPartyKind() && (!m_partyId || m_partyId->isEmpty())) return showError(txt(missingPartyKey()));
    const double value = Money::round(typedNumberOr0(fieldText(amount)));
    if (!extraChecks(value)) return;
    if (isPartyKind() && !isUnderAccount()) {
        const auto inv = voucherRowById(m_unpaid, m_invoiceId);
        const double remaining = inv ? JsonRead::safeDouble(inv->value(QStringLiteral("remaining"))) : 0;
        if (value > remaining + 0.001)
            return showError(translateDatabase(QStringLiteral("المبلغ يتجاوز المتبقّي على الفاتورة ("),
                                               QStringLiteral("Amount exceeds invoice remaining (")) +
                             Money::text(remaining) + QStringLiteral(")"));
    }
    setStatus(StatusRequest::loading);
    QPointer<VoucherFormController> guard(this);
    submit(value, [guard](const SubmitOutcome& out) {
        if (guard) guard->afterSubmit(out);
    });
}

void VoucherFormController::submit(double amountValue, SubmitDone done) {
    const VoucherSaving::SavedVoucher saved = saveAndPost(amountValue);
    const QVariantMap& result = saved.result;
    SubmitOutcome out;
    if (!CrudOutcome::succeeded(result)) {
        out.kind = SubmitOutcome::Kind::Refused;
        out.message = result.value(QStringLiteral("message")).toString();
        return done(out);
    }
    out.voucherId = result.value(QStringLiteral("voucher_id")).toString();
    // The number saved is the one taken inside the save: print and show that one.
    out.voucherNumber = result.value(QStringLiteral("voucher_number")).toString();
    done(out);
}

void VoucherFormController::afterSubmit(const SubmitOutcome& out) {
    if (out.kind == SubmitOutcome::Kind::NoReply || out.kind == SubmitOutcome::Kind::Cancelled) {
        // Nothing came back: the filled form stays as it is, ready for another try.
        setStatus(StatusRequest::none);
        if (out.kind == SubmitOutcome::Kind::Cancelled) return;
        return showError(out.message.isEmpty() ? txt("479") : out.message);
    }
    if (out.kind == SubmitOutcome::Kind::Refused) {
        setStatus(m_unlockAfterRefusal ? StatusRequest::none : StatusRequest::failure);
        return showError(out.message.isEmpty() ? txt(failedSaveKey()) : out.message);
    }
    m_voucherId = out.voucherId;
    if (!out.voucherNumber.isEmpty()) voucherNumber.setText(out.voucherNumber);
    if (!out.entryError.isEmpty()) {
        qWarning().noquote() << out.entryError;
        // The voucher stands; the user learns the entry is missing before printing.
        QPointer<VoucherFormController> guard(this);
        DialogPresenter::get()->show({.kind = DialogPresenter::Kind::Warning, .title = txt("483"),
                                      .message = out.entryError,
                                      .confirmText = {}, .cancelText = {}, .helpTopic = {},
                                      .id = QStringLiteral("voucherEntryFailed"), .helpText = {}, .onHelp = {}, .note = {}},
                                     [guard](bool) {
                                         if (guard) guard->afterSave();
                                     });
        return;
    }
    afterSave();
}

VoucherSaving::SavedVoucher VoucherFormController::saveAndPost(double amountValue) {
    const bool post = FeaturesHelper::_typeOn(kJournalKey);
    return VoucherSaving::saveWithEntry([this] { return save(saveMap()); },
                                        post ? std::function<void(const QVariantMap&)>([this, amountValue](const QVariantMap& r) {
                                            m_voucherId = r.value(QStringLiteral("voucher_id")).toString();
                                            postEntry(amountValue);
                                        })
                                             : std::function<void(const QVariantMap&)>());
}

void VoucherFormController::afterSave() {
    QPointer<VoucherFormController> guard(this);
    printVoucher([guard] {
        if (guard) guard->leaveForList();
    });
}

void VoucherFormController::leaveForList() {
    m_status = StatusRequest::success;
    Q_EMIT changed();
    const QString route = listRoute();
    // The route change deletes this controller: leave after the current event.
    Navigator* nav = Navigator::get();
    if (!nav) return;
    QTimer::singleShot(0, nav, [nav, route] { nav->offAllNamed(route); });
}

void VoucherFormController::printVoucher(std::function<void()> done) {
    const auto finish = [done] {
        if (done) done();
    };
    if (!m_askPaper) return finish();
    QPointer<VoucherFormController> guard(this);
    m_askPaper(fieldText(voucherNumber), [guard, finish](const std::optional<QString>& paper) {
        if (!guard || !paper) return finish();
        guard->m_printing = true;
        Q_EMIT guard->changed();
        const auto stop = [guard, finish] {
            if (guard) {
                guard->m_printing = false;
                Q_EMIT guard->changed();
            }
            finish();
        };
        guard->preparePrint([guard, paper, stop] {
            if (!guard) return stop();
            try {
                VoucherPrintHelper::printVoucher(guard->buildVoucherData(), *paper, [guard, stop](const PrintOutcome& out) {
                    if (!out.ok && guard) {
                        qWarning().noquote() << txt(guard->printErrorKey()) << out.error;
                        showError(txt(guard->printErrorKey()) + QStringLiteral(": ") + out.error);
                    }
                    stop();
                });
            } catch (const std::exception& e) {
                qWarning().noquote() << txt(guard->printErrorKey()) << voucherErrorText(e);
                showError(txt(guard->printErrorKey()) + QStringLiteral(": ") + voucherErrorText(e));
                stop();
            }
        });
    });
}

void VoucherFormController::preparePrint(std::function<void()> ready) {
    try {
        if (!m_company) loadCompanyInfo();
        if (m_treasuries.isEmpty() || m_banks.isEmpty()) loadTreasuriesAndBanks(true);
    } catch (const std::exception& e) {
        qWarning().noquote() << txt(printErrorKey()) << voucherErrorText(e);
    }
    ready();
}

QString VoucherFormController::amountText() const { return Money::typed(fieldText(amount)); }

QVariantMap VoucherFormController::sharedSaveMap() const {
    const bool cash = m_method == QLatin1String("cash");
    const bool party = isPartyKind();
    const auto opt = [](const std::optional<QString>& v) { return v ? QVariant(*v) : QVariant(); };
    return {{QStringLiteral("voucher_number"), fieldText(voucherNumber)},
            {QStringLiteral("voucher_date"), m_date.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"))},
            {QStringLiteral("amount"), amountText()},
            {QStringLiteral("payment_method"), m_method},
            {QStringLiteral("treasury_id"), cash ? opt(m_treasuryId) : QVariant()},
            {QStringLiteral("bank_id"), cash ? QVariant() : opt(m_bankId)},
            {m_receipt ? QStringLiteral("payment_from") : QStringLiteral("payment_to"), m_kind},
            {m_receipt ? QStringLiteral("customer_id") : QStringLiteral("supplier_id"), party ? opt(m_partyId) : QVariant()},
            {m_receipt ? QStringLiteral("payer_name") : QStringLiteral("payee_name"), fieldText(partyName)},
            {QStringLiteral("description"), fieldText(description)},
            {QStringLiteral("notes"), fieldText(notes)},
            {QStringLiteral("invoice_id"), party && !isUnderAccount() ? opt(m_invoiceId) : QVariant(QStringLiteral(""))},
            {QStringLiteral("under_account"), party && isUnderAccount() ? 1 : 0}};
}

VoucherPrintData VoucherFormController::buildVoucherData() const {
    VoucherPrintData d;
    d.isReceipt = m_receipt;
    d.voucherNumber = fieldText(voucherNumber);
    d.date = m_date;
    d.amount = amountText();
    d.paymentMethod = m_method;
    d.partyType = m_kind;
    d.partyName = fieldText(partyName);
    if (const auto t = voucherRowById(m_treasuries, m_treasuryId)) d.treasuryName = t->value(QStringLiteral("name_ar")).toString();
    if (const auto b = voucherRowById(m_banks, m_bankId)) d.bankName = b->value(QStringLiteral("bank_name_ar")).toString();
    if (isPartyKind() && !isUnderAccount()) d.invoiceId = m_invoiceId;
    const QString desc = fieldText(description);
    const QString expense = (!m_receipt && m_kind == QLatin1String("expense")) ? fieldText(expenseType) : QString();
    if (!expense.isEmpty() && !desc.isEmpty())
        d.description = expense + QStringLiteral(" - ") + desc;
    else
        d.description = expense.isEmpty() ? desc : expense;
    if (m_company) {
        const auto text = [this](const char* key) {
            const QVariant v = m_company->value(QString::fromLatin1(key));
            return v.isNull() ? QString() : v.toString();
        };
        d.companyName = CompanyInfoModel::paperName(text("name_ar"), text("name_en"));
        d.phone = text("phone");
        d.address = text("address");
        d.taxNumber = text("tax_number");
        const QString logo = text("logo");
        if (!logo.isEmpty()) d.logoPath = logo;
    }
    return d;
}
