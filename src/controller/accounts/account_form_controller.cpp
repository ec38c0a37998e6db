/*
 * Keeps the entries of an account form, derives level, nature and code from them, and leads a
 * finished save back to the accounts tree. The level and code proposals read the chart in m_all,
 * so they depend on the chart having been loaded. An edit form must have its record before the
 * chart arrives, because setChart takes the edited account's id from it. After a save the path
 * splits on whether the store is online, and both branches must allow for the route change
 * deleting this controller.
 */
#include "controller/accounts/account_form_controller.h"
#include "core/functions/latin_digits.h"

#include "core/class/controller_field.h"
#include "controller/accounts/account_form_rules.h"
#include "core/class/custom_default_dialogs.h"
#include "controller/accounts/accounts_tree_controller.h"
#include "core/class/navigator.h"
#include "core/localization/my_translation.h"
#include "core/services/service_registry.h"
#include "data/data_source/local/accounts/account_rules.h"
#include "core/functions/json_read.h"

#include <QDebug>
#include <QPointer>
#include <QTimer>

#include <memory>

AccountFormController::AccountFormController(bool edit, std::unique_ptr<AccountsStore> store, QObject* parent)
    : Controller(parent), m_edit(edit), m_store(std::move(store)) {}

AccountFormController::~AccountFormController() = default;

QString AccountFormController::treeRoute() const {
    return isOnline() ? QStringLiteral("/onlineAccountsView") : QStringLiteral("/localAccountsView");
}

void AccountFormController::loadParentAccounts() {
    m_store->candidates({this, [this](StoreAnswer<QList<AccountModel>> a) {
                             // A failed read empties both lists, so no parents from an earlier
                             // read stay on offer, and no code is proposed.
                             if (!a.ok()) {
                                 clearChart();
                                 Q_EMIT changed();
                                 return;
                             }
                             setChart(a.value);
                             // A stored parent that is not among the candidates is only logged.
                             // m_parentId keeps it, so opening the form and saving another field
                             // does not change the parent.
                             if (m_edit && m_parentId) {
                                 bool found = false;
                                 for (const AccountModel& p : m_parents) found = found || p.id == m_parentId;
                                 if (!found)
                                     qDebug().noquote() << "account edit: stored parent" << *m_parentId << "is not a candidate";
                             }
                             // Must follow setChart, since the proposal is worked out from m_all.
                             if (!m_edit) generateNextCode();
                             Q_EMIT changed();
                         }});
}

void AccountFormController::setStatus(StatusRequest s) { setAndRepaint(*this, m_status, s); }

QString AccountFormController::warningTitle() { return translateDatabase("تنبيه", "Warning"); }

void AccountFormController::onAccountTypeChanged(const QString& type) {
    m_type = type;
    // A type with no implied nature leaves the current nature standing.
    if (!m_edit)
        if (const auto nature = AccountRules::natureForType(type)) m_nature = nature;
    Q_EMIT changed();
}

void AccountFormController::setAccountNature(const QString& nature) { setAndRepaint(*this, m_nature, nature); }

void AccountFormController::onParentChanged(std::optional<qint64> parentId) {
    m_parentId = parentId;
    // An id that is not in the chart clears type and nature, while choosing no parent leaves both
    // as they were. An edit form keeps its type, nature and code; only its level follows the new
    // parent.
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
    // Text that does not read as a number counts as no balance: "0.5" shows the switch, while "0",
    // "-3" and an empty field do not.
    const std::optional<double> v = typedNumber(openingBalance.text());
    return v && *v > 0;
}

void AccountFormController::readRecordArguments() {
    Navigator* nav = Navigator::get();
    // Without a navigator the record is an empty map, and the fields are filled as for a record
    // with no values.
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
    // Missing numbers read as 0, so a record without an active flag opens as inactive, although a
    // new add form starts active.
    m_level = a.level.value_or(0);
    m_isParent = a.isParent.value_or(0) == 1;
    m_isActive = a.isActive.value_or(0) == 1;
}

bool AccountFormController::unchanged() const {
    // Compares with the same defaults fillFromRecord uses, so a form just filled counts as
    // unchanged even where the record lacks a name or description. The level is left out, as it
    // follows from the parent. A new field must be added in both methods.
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
        // An add form offers only accounts marked as parents.
        for (const AccountModel& a : chart)
            if (a.isParent.value_or(0) == 1) m_parents.append(a);
        return;
    }
    const std::optional<qint64> self = AccountModel::fromJson(m_record).id;
    m_all.clear();
    // Leaves the edited account out, so it does not count when the level and code rules read
    // m_all. Accounts without an id stay in; if the record itself has no id, nothing is left out.
    for (const AccountModel& a : chart)
        if (!self || a.id != self) m_all.append(a);
    // The candidates are worked out from the full chart, edited account included, because the
    // links that would close a cycle run through it.
    m_parents = self ? AccountRules::parentCandidatesFor(*self, chart) : m_all;
}

void AccountFormController::clearChart() {
    m_all.clear();
    m_parents.clear();
}

bool AccountFormController::checkTypeAndNature() const {
    // Type comes before nature, so one save attempt shows at most one of the two warnings.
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
        // Leaving the page may delete this controller; what follows uses only static and free
        // functions, no members.
        if (Navigator* nav = Navigator::get()) nav->off(treeRoute());
        CustomDefaultDialogs::warning(warningTitle(), translateDatabase("لا توجد تغييرات", "No changes detected"));
        return false;
    }
    return checkTypeAndNature();
}

AccountDraft AccountFormController::draft() const {
    AccountDraft d;
    d.code = code.text();
    d.nameAr = nameAr.text();
    d.nameEn = nameEn.text();
    d.parentId = m_parentId;
    d.level = m_level;
    // A missing type or nature would become an empty string here, which is why checkTypeAndNature
    // has to pass first.
    d.accountType = m_type.value_or(QString());
    d.accountNature = m_nature.value_or(QString());
    d.isParent = m_isParent;
    d.isActive = m_isActive;
    d.description = description.text();
    return d;
}

void AccountFormController::finishSave(const StoreAnswer<>& answer, const QString& successText) {
    // Tested ahead of ok() so that a refusal gets a warning and returns the status to none,
    // instead of ending in the failure state.
    if (answer.outcome == StoreOutcome::refused) {
        setStatus(StatusRequest::none);
        CustomDefaultDialogs::warning(warningTitle(), answer.message);
        return;
    }
    if (!answer.ok()) {
        setStatus(StatusRequest::failure);
        CustomDefaultDialogs::error(translateDatabase("خطأ", "Error"), answer.message);
        return;
    }
    if (!answer.message.isEmpty()) CustomDefaultDialogs::warning(warningTitle(), answer.message);
    if (isOnline()) finishOnlineSave(successText);
    else finishLocalSave(successText);
}

void AccountFormController::finishLocalSave(const QString& successText) {
    // The route change may delete this controller, so the status is set through the guard and
    // skipped once the object is gone.
    QPointer<AccountFormController> self(this);
    // The chart opens afresh, its controller new, and reads what was saved.
    if (Navigator* nav = Navigator::get()) nav->offAllNamed(treeRoute());
    CustomDefaultDialogs::success(translateDatabase("نجاح", "Success"), successText);
    if (self) setStatus(StatusRequest::success);
}

void AccountFormController::finishOnlineSave(const QString& successText) {
    setStatus(StatusRequest::success);
    const QString route = treeRoute();
    // Holds a copy of the text and not this, because it can run after the controller has been
    // deleted.
    const auto done = [successText] {
        CustomDefaultDialogs::success(translateDatabase("نجاح", "Success"), successText);
    };
    Navigator* nav = Navigator::get();
    if (!nav) {
        done();
        return;
    }
    // The route change deletes this controller: it runs from the navigator's
    // own timer, after the reply that got here has been handled.
    QPointer<Navigator> guard(nav);
    QTimer::singleShot(0, nav, [guard, route, done] {
        if (!guard) return;
        guard->offAllNamed(route);
        // Looked up only after the route change, so that it finds the controller belonging to the
        // tree just opened.
        auto* tree = Services::find<AccountsTreeController>();
        if (!tree) {
            done();
            return;
        }
        tree->getData();
        // If no load is under way when getData returns, there may be no later change signal to
        // wait for, so the text is shown now.
        if (!tree->isLoading()) {
            done();
            return;
        }
        // The success text follows the tree's reload.
        auto conn = std::make_shared<QMetaObject::Connection>();
        *conn = QObject::connect(tree, &Controller::changed, tree, [tree, conn, done] {
            // The signal can also fire while the load is still running; those calls are ignored.
            // Disconnecting before done keeps later repaints of the tree from showing the text
            // again. The handle is shared because the lambda is created before connect returns it.
            if (tree->isLoading()) return;
            QObject::disconnect(*conn);
            done();
        });
    });
}
