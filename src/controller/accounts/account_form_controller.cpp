#include "controller/accounts/account_form_controller.h"
#include "core/functions/latin_digits.h"

#include "core/class/controller_field.h"
#include "controller/accounts/account_form_rules.h"
#include "core/class/custom_default_dialogs.h"
#include "core/class/navigator.h"
#include "core/localization/my_translation.h"
#include "core/services/service_registry.h"
#include "data/data_source/local/accounts/account_rules.h"
#include "core/functions/json_read.h"

#include <QPointer>

AccountFormController::AccountFormController(bool edit, bool online, QObject* parent)
    : Controller(parent), m_edit(edit), m_online(online) {}

QString AccountFormController::treeRoute() const {
    return m_online ? QStringLiteral("/onlineAccountsView") : QStringLiteral("/localAccountsView");
}

void AccountFormController::setStatus(StatusRequest s) { setAndRepaint(*this, m_status, s); }

QString AccountFormController::warningTitle() { return translateDatabase("تنبيه", "Warning"); }

void AccountFormController::onAccountTypeChanged(const QString& type) {
    m_type = type;
    if (!m_edit)
        if (const auto nature = AccountRules::natureForType(type)) m_nature = nature;
    Q_EMIT changed();
}

void AccountFormController::setAccountNature(const QString& nature) { setAndRepaint(*this, m_nature, nature); }

void AccountFormController::onParentChanged(std::optional<qint64> parentId) {
    m_parentId = parentId;
    if (!m_edit && parentId) {
        const AccountModel* parent = AccountFormRules::findById(m_all, parentId);
        m_type = parent ? parent->accountType : std::nullopt;
        m_nature = parent ? parent->accountNature : std::nullopt;
    }
    calculateLevel();
    if (!m_edit) generateNextCode();
}

void AccountFormController::calculateLevel() {
    setAndRepaint(*this, m_level, AccountRules::levelUnder(m_parentId, m_all));
}

void AccountFormController::generateNextCode() {
    if (const auto proposal = AccountRules::proposeCode(m_parentId, m_all)) code.setText(*proposal);
    Q_EMIT changed();
}

void AccountFormController::setIsParent(bool on) { setAndRepaint(*this, m_isParent, on); }

void AccountFormController::setIsActive(bool on) { setAndRepaint(*this, m_isActive, on); }

bool AccountFormController::openingBalanceShowsSwitch() const {
    const std::optional<double> v = typedNumber(openingBalance.text());
    return v && *v > 0;
}

void AccountFormController::readRecordArguments() {
    Navigator* nav = Navigator::get();
    const QVariantMap args = nav ? nav->arguments().toMap() : QVariantMap();
    m_record = args.value(QStringLiteral("accountModel")).toMap();
    fillFromRecord();
}

void AccountFormController::setRecordForTest(const QVariantMap& record) {
    m_record = record;
    fillFromRecord();
}

void AccountFormController::fillFromRecord() {
    const AccountModel a = AccountModel::fromJson(m_record);
    code.setText(a.code.value_or(QString()));
    nameAr.setText(a.nameAr.value_or(QString()));
    nameEn.setText(a.nameEn.value_or(QString()));
    description.setText(a.description.value_or(QString()));
    m_type = a.accountType;
    m_nature = a.accountNature;
    m_parentId = a.parentId;
    m_level = a.level.value_or(0);
    m_isParent = a.isParent.value_or(0) == 1;
    m_isActive = a.isActive.value_or(0) == 1;
}

bool AccountFormController::unchanged() const {
    const AccountModel a = AccountModel::fromJson(m_record);
    return code.text() == a.code.value_or(QString()) && nameAr.text() == a.nameAr.value_or(QString()) &&
           nameEn.text() == a.nameEn.value_or(QString()) && m_type == a.accountType && m_nature == a.accountNature &&
           m_parentId == a.parentId && m_isParent == (a.isParent.value_or(0) == 1) &&
           m_isActive == (a.isActive.value_or(0) == 1) && description.text() == a.description.value_or(QString());
}

void AccountFormController::setChart(const QList<AccountModel>& chart) {
    if (!m_edit) {
        m_all = chart;
        m_parents.clear();
        for (const AccountModel& a : chart)
            if (a.isParent.value_or(0) == 1) m_parents.append(a);
        return;
    }
    const std::optional<qint64> self = AccountModel::fromJson(m_record).id;
    m_all.clear();
    for (const AccountModel& a : chart)
        if (!self || a.id != self) m_all.append(a);
    m_parents = self ? AccountRules::parentCandidatesFor(*self, chart) : m_all;
}

void AccountFormController::clearChart() {
    m_all.clear();
    m_parents.clear();
}

bool AccountFormController::checkTypeAndNature() const {
    if (!m_type) {
        CustomDefaultDialogs::warning(warningTitle(),
                                      translateDatabase("يرجى اختيار نوع الحساب", "Please select an account type"));
        return false;
    }
    if (!m_nature) {
        CustomDefaultDialogs::warning(warningTitle(),
                                      translateDatabase("يرجى اختيار طبيعة الحساب", "Please select an account nature"));
        return false;
    }
    return true;
}

bool AccountFormController::editMaySave() const {
    if (unchanged()) {
        if (Navigator* nav = Navigator::get()) nav->off(treeRoute());
        CustomDefaultDialogs::warning(warningTitle(), translateDatabase("لا توجد تغييرات", "No changes detected"));
        return false;
    }
    return checkTypeAndNature();
}

QVariantMap AccountFormController::chartRow() const {
    return {{QStringLiteral("code"), code.text()},
            {QStringLiteral("name_ar"), nameAr.text()},
            {QStringLiteral("name_en"), nameEn.text()},
            {QStringLiteral("parent_id"), m_parentId ? QVariant(*m_parentId) : QVariant()},
            {QStringLiteral("level"), m_level},
            {QStringLiteral("account_type"), *m_type},
            {QStringLiteral("account_nature"), *m_nature},
            {QStringLiteral("is_parent"), m_isParent ? 1 : 0},
            {QStringLiteral("is_active"), m_isActive ? 1 : 0},
            {QStringLiteral("description"), description.text().isNull() ? QString(QLatin1String("")) : description.text()}};
}

void AccountFormController::refuseTakenCode() {
    setStatus(StatusRequest::none);
    CustomDefaultDialogs::warning(warningTitle(), translateDatabase("رمز الحساب موجود مسبقاً", "Account code already exists"));
}

void AccountFormController::finishLocalSave(const QString& successText) {
    QPointer<AccountFormController> self(this);
    // The chart opens afresh, its controller new, and reads what was saved.
    if (Navigator* nav = Navigator::get()) nav->offAllNamed(treeRoute());
    CustomDefaultDialogs::success(translateDatabase("نجاح", "Success"), successText);
    if (self) setStatus(StatusRequest::success);
}

void AccountFormController::setChartRows(const QVariantList& rows) {
    QList<AccountModel> chart;
    chart.reserve(rows.size());
    for (const QVariant& r : rows) chart.append(AccountModel::fromJson(r.toMap()));
    setChart(chart);
}
