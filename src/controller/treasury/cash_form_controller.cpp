#include "controller/treasury/cash_form_controller.h"

#include "core/class/controller_field.h"
#include "core/class/crud_outcome.h"
#include "core/functions/money.h"

#include "core/class/custom_default_dialogs.h"
#include "core/class/navigator.h"
#include "core/localization/my_translation.h"
#include "core/services/service_registry.h"
#include "data/data_source/local/treasury/cash_movement_writer.h"

#include <QDebug>
#include <QPointer>
#include <QTimer>

#include <exception>

namespace {

QString cashFieldText(const TextEditingController& f) {
    const QString t = f.text();
    return t.isNull() ? QStringLiteral("") : t;
}

}  // namespace

CashFormController::CashFormController(CashKind kind, bool edit, QObject* parent)
    : Controller(parent), m_data(kind), m_edit(edit) {
    if (!edit) openingBalance.setText(Money::text(0));
}

QString CashFormController::recordArgument() const {
    return kind() == CashKind::Treasury ? QStringLiteral("treasuryModel") : QStringLiteral("bankModel");
}

void CashFormController::onInit() {
    if (m_edit) {
        Navigator* nav = Navigator::get();
        const QVariantMap args = nav ? nav->arguments().toMap() : QVariantMap();
        m_record = args.value(recordArgument()).toMap();
        fillFromRecord();
    }
    initializeFocusNodes();
    requestInitialFocus(focus1());
    _loadAccounts();
}

void CashFormController::setRecordForTest(const QVariantMap& record) {
    m_record = record;
    fillFromRecord();
}

void CashFormController::fillFromRecord() {
    const auto fill = [this](TextEditingController& f, const char* key) {
        const QVariant v = m_record.value(QString::fromLatin1(key));
        f.setText(v.isNull() ? QString() : v.toString());
    };
    const bool treasury = kind() == CashKind::Treasury;
    fill(nameAr, treasury ? "name_ar" : "bank_name_ar");
    fill(nameEn, treasury ? "name_en" : "bank_name_en");
    fill(description, "description");
    if (!treasury) {
        fill(accountNumber, "account_number");
        fill(iban, "iban");
        fill(swiftCode, "swift_code");
        fill(branchName, "branch_name");
        const QVariant type = m_record.value(QStringLiteral("account_type"));
        m_accountType = type.isNull() || type.toString().isEmpty() ? QStringLiteral("current") : type.toString();
    }
    m_active = m_record.value(QStringLiteral("is_active")).toString() == QLatin1String("1");
    m_default = m_record.value(QStringLiteral("is_default")).toString() == QLatin1String("1");
    const QVariant account = m_record.value(QStringLiteral("account_id"));
    m_selectedAccount = account.isNull() || account.toString().isEmpty() ? std::nullopt
                                                                         : std::optional<QString>(account.toString());
}

void CashFormController::toggleDefault(bool on) { setAndRepaint(*this, m_default, on); }

void CashFormController::toggleActive(bool on) { setAndRepaint(*this, m_active, on); }

void CashFormController::onAccountTypeChanged(const QString& type) {
    if (type.isEmpty()) return;
    m_accountType = type;
    Q_EMIT changed();
}

void CashFormController::selectAccount(const std::optional<QString>& id) {
    setAndRepaint(*this, m_selectedAccount, id);
}

void CashFormController::_loadAccounts() {
    try {
        m_accounts = m_data.assetAccounts();
    } catch (const std::exception& e) {
        qWarning().noquote() << QStringLiteral("⚠️ خطأ في تحميل الحسابات: ") + QString::fromUtf8(e.what());
    }
    Q_EMIT changed();
}

QVariantMap CashFormController::addValues() const {
    const bool treasury = kind() == CashKind::Treasury;
    QVariantMap v{{treasury ? QStringLiteral("name_ar") : QStringLiteral("bank_name_ar"), cashFieldText(nameAr)},
                  {treasury ? QStringLiteral("name_en") : QStringLiteral("bank_name_en"), cashFieldText(nameEn)},
                  {QStringLiteral("initial_balance"), Money::typed(openingBalance.text())},
                  {QStringLiteral("current_balance"), Money::typed(openingBalance.text())},
                  {QStringLiteral("description"), cashFieldText(description)},
                  {QStringLiteral("account_id"), m_selectedAccount ? QVariant(*m_selectedAccount) : QVariant()},
                  {QStringLiteral("is_active"), QStringLiteral("1")},
                  {QStringLiteral("is_default"), m_default ? QStringLiteral("1") : QStringLiteral("0")},
                  {QStringLiteral("created_at"), CashMovementWriter::nowText()}};
    if (!treasury) {
        v.insert(QStringLiteral("account_number"), cashFieldText(accountNumber));
        v.insert(QStringLiteral("iban"), cashFieldText(iban));
        v.insert(QStringLiteral("swift_code"), cashFieldText(swiftCode));
        v.insert(QStringLiteral("branch_name"), cashFieldText(branchName));
        v.insert(QStringLiteral("account_type"), m_accountType);
    }
    return v;
}

QVariantMap CashFormController::editValues() const {
    QVariantMap v = addValues();
    // An edit sends neither balance nor the birth data: a balance moves only
    // with its movement.
    v.remove(QStringLiteral("initial_balance"));
    v.remove(QStringLiteral("current_balance"));
    v.remove(QStringLiteral("created_at"));
    v.insert(QStringLiteral("id"), m_record.value(QStringLiteral("id")));
    v.insert(QStringLiteral("is_active"), m_active ? QStringLiteral("1") : QStringLiteral("0"));
    return v;
}

bool CashFormController::unchanged() const {
    const auto same = [this](const TextEditingController& f, const QString& key) {
        const QVariant v = m_record.value(key);
        if (v.isNull()) return false;  // a value the record lacks never equals a field
        return cashFieldText(f) == v.toString();
    };
    const bool treasury = kind() == CashKind::Treasury;
    if (!same(nameAr, treasury ? QStringLiteral("name_ar") : QStringLiteral("bank_name_ar")) ||
        !same(nameEn, treasury ? QStringLiteral("name_en") : QStringLiteral("bank_name_en")) ||
        !same(description, QStringLiteral("description")))
        return false;
    const QVariant account = m_record.value(QStringLiteral("account_id"));
    const std::optional<QString> stored =
        account.isNull() || account.toString().isEmpty() ? std::nullopt : std::optional<QString>(account.toString());
    if (stored != m_selectedAccount) return false;
    if (m_active != (m_record.value(QStringLiteral("is_active")).toString() == QLatin1String("1"))) return false;
    if (m_default != (m_record.value(QStringLiteral("is_default")).toString() == QLatin1String("1"))) return false;
    if (!treasury) {
        if (!same(accountNumber, QStringLiteral("account_number")) || !same(iban, QStringLiteral("iban")) ||
            !same(swiftCode, QStringLiteral("swift_code")) || !same(branchName, QStringLiteral("branch_name")))
            return false;
        if (m_record.value(QStringLiteral("account_type")).toString() != m_accountType) return false;
    }
    return true;
}

QString CashFormController::listRoute() const {
    return kind() == CashKind::Treasury ? QStringLiteral("/local-treasury-view") : QStringLiteral("/local-bank-view");
}

void CashFormController::setStatus(StatusRequest s) { setAndRepaint(*this, m_status, s); }

void CashFormController::save() { m_edit ? saveEdit() : saveAdd(); }


void CashFormController::saveAdd() {
    if (m_status == StatusRequest::loading) return;
    setStatus(StatusRequest::loading);
    const QVariantMap result = m_data.addData(addValues());
    const bool treasury = kind() == CashKind::Treasury;
    if (!CrudOutcome::succeeded(result)) {
        m_status = StatusRequest::failure;
        const QString message = result.value(QStringLiteral("message")).toString();
        CustomDefaultDialogs::error(txt("105"), message.isEmpty() ? txt(treasury ? "2055" : "1981") : message);
        Q_EMIT changed();
        return;
    }
    m_status = StatusRequest::success;
    CustomDefaultDialogs::success(txt("24"), txt(treasury ? "2052" : "1980"));
    Q_EMIT changed();
    // The route change runs from the navigator's own timer: it deletes this
    // form's controller.
    Navigator* nav = Navigator::get();
    if (!nav) return;
    QPointer<Navigator> guard(nav);
    const QString list = listRoute();
    // The list opens afresh, its controller new, and reads what was saved.
    QTimer::singleShot(kLeaveDelayMs, nav, [guard, list] {
        if (!guard) return;
        guard->offAllNamed(list);
    });
}

void CashFormController::saveEdit() {
    if (m_status == StatusRequest::loading) return;
    Navigator* nav = Navigator::get();
    if (unchanged()) {
        if (nav) nav->off(listRoute());
        CustomDefaultDialogs::warning(txt("24"), txt("35"));
        return;
    }
    setStatus(StatusRequest::loading);
    const QVariantMap result = m_data.editData(editValues());
    const bool treasury = kind() == CashKind::Treasury;
    if (!CrudOutcome::succeeded(result)) {
        m_status = StatusRequest::failure;
        const QString message = result.value(QStringLiteral("message")).toString();
        CustomDefaultDialogs::error(txt("105"), message.isEmpty() ? txt(treasury ? "2058" : "1983") : message);
        Q_EMIT changed();
        return;
    }
    m_status = StatusRequest::success;
    const CashKind k = kind();
    if (nav) nav->offAllNamed(listRoute());
    CustomDefaultDialogs::success(txt("24"), txt(k == CashKind::Treasury ? "2057" : "1982"));
}
