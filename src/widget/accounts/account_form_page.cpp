/*
 * Builds the form that adds or edits an account and keeps it in step with its controller. The text
 * fields work directly on the controller's own text members, while the dropdowns and check boxes
 * pass the user's choices to it through callbacks. In the other direction, the controller's
 * changed signal runs follow(), which writes its state back into the widgets. The same rows serve
 * an online and a local form screen, of which one is created. Callbacks hold the controller
 * through a QPointer, so they do nothing once it is gone.
 */
#include "widget/accounts/account_form_page.h"

#include "controller/accounts/account_form_controller.h"
#include "controller/accounts/account_form_rules.h"
#include "core/functions/valid_input.h"
#include "core/localization/my_translation.h"
#include "widget/general/app_icons.h"
#include "widget/general/custom_form_field_builder.h"
#include "widget/general/custom_local_form_screen.h"
#include "widget/general/custom_online_form_screen.h"
#include "widget/general/dropdown_field.h"
#include "widget/general/kit_palette.h"
#include "widget/general/local_custom_form_field_builder.h"
#include "widget/journal/journal_auto_toggle.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QPointer>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

std::optional<QString> accountCodeRule(const QString& v) { return validInput(v, 1, 50, QString()); }
std::optional<QString> accountNameRule(const QString& v) { return validInput(v, 1, 255, QString()); }

// Written once for both form screens, whose builders (B) and row types (Row) differ. middle must
// hold the type, nature and parent widgets in that order, as they are taken by position. toggle is
// used on the add form only. An add form gets seven rows; an edit form gets five, without the
// opening balance and its toggle.
template <class B, class Row>
QList<Row> accountRows(AccountFormController* c, QList<QWidget*> middle, QWidget* toggle) {
    const bool add = !c->isEdit();
    const QString codeLabel = translateDatabase("رمز الحساب", "Account Code");
    const QString codeHint = add ? translateDatabase("رمز الحساب (يتولّد تلقائياً)", "Account Code (auto-generated)") : codeLabel;
    const QString arName = translateDatabase("الاسم بالعربي", "Arabic Name");
    const QString enName = translateDatabase("الاسم بالإنجليزي", "English Name");
    const QString descLabel = translateDatabase("الوصف", "Description");
    QList<Row> rows;
    // The field is given the address of the controller's text member, so the controller must stay
    // alive as long as the field uses it.
    auto code = B::textField(&c->code, codeHint, add ? AppIcon::Refresh : AppIcon::Badge, codeLabel, accountCodeRule,
                             {.isRequired = true});
    // On the add form the field's one icon proposes the next free code again.
    if (add)
        code.onIconTap = [guard = QPointer<AccountFormController>(c)] {
            // The icon can be tapped after the controller has been destroyed; the guard is null by
            // then.
            if (guard) guard->generateNextCode();
        };
    rows.append(Row{{code}});
    rows.append(Row{{B::textField(&c->nameAr, arName, AppIcon::Person, arName, accountNameRule, {.isRequired = true}),
                     B::textField(&c->nameEn, enName, AppIcon::Person, enName, accountNameRule, {.isRequired = true})}});
    rows.append(Row{{middle[0], middle[1]}});
    rows.append(Row{{middle[2]}});
    if (add) {
        const QString opening = translateDatabase("الرصيد الافتتاحي", "Opening Balance");
        rows.append(Row{{B::textField(&c->openingBalance, translateDatabase("الرصيد الافتتاحي (اختياري)", "Opening Balance (optional)"),
                                      AppIcon::Wallet, opening)}});
        rows.append(Row{{LocalCustomFormFieldBuilder::custom(toggle)}});
    }
    // No rule is passed and the field is not marked as required, so an empty description does not
    // hold up the form here.
    rows.append(Row{{B::textField(&c->description, add ? translateDatabase("الوصف (اختياري)", "Description (optional)") : descLabel,
                                  AppIcon::Info, descLabel, {}, {.maxLines = 3})}});
    return rows;
}

}  // namespace

// Without a controller the page stays an empty layout: no field is built and nothing is connected.
AccountFormPage::AccountFormPage(AccountFormController* controller, QWidget* parent) : QWidget(parent), m_c(controller) {
    setObjectName(QStringLiteral("AccountFormPage"));
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    if (!controller) return;
    AccountFormController* c = controller;
    const bool add = !c->isEdit();
    // Copied into the callbacks below. It turns null when the controller is destroyed, where a
    // plain pointer would dangle.
    QPointer<AccountFormController> guard(c);

    // The labels keep the order of accountTypes(), because the callback and follow() both
    // translate between a position in this list and a choice at the same position there. The
    // natures work the same way.
    QStringList types;
    for (const AccountChoice& t : AccountFormRules::accountTypes()) types.append(t.label());
    QStringList natures;
    for (const AccountChoice& n : AccountFormRules::accountNatures()) natures.append(n.label());
    const QString typeLabel = translateDatabase("نوع الحساب", "Account Type");
    const QString natureLabel = translateDatabase("الطبيعة", "Nature");
    // Starts at -1, no selection, so that the validator can tell an untouched field from a choice
    // of the first entry.
    m_type = new DropdownField(
        typeLabel, typeLabel, AppIcon::Category, types, -1,
        [guard](int i) {
            // value() returns a default choice for an index outside the list, so a cleared
            // selection of -1 does not read out of bounds.
            if (guard) guard->onAccountTypeChanged(AccountFormRules::accountTypes().value(i).value);
        },
        [](int i) -> std::optional<QString> {
            if (i < 0) return translateDatabase("يرجى اختيار نوع الحساب", "Please select account type");
            return std::nullopt;
        });
    m_type->setObjectName(QStringLiteral("accountTypeField"));
    m_nature = new DropdownField(
        natureLabel, natureLabel, AppIcon::Balance, natures, -1,
        [guard](int i) {
            if (guard) guard->setAccountNature(AccountFormRules::accountNatures().value(i).value);
        },
        [](int i) -> std::optional<QString> {
            if (i < 0) return translateDatabase("يرجى اختيار الطبيعة", "Please select nature");
            return std::nullopt;
        });
    m_nature->setObjectName(QStringLiteral("accountNatureField"));
    const QString parentLabel = translateDatabase("الحساب الأب", "Parent Account");
    // Entry 0 stands for "no parent", which shifts the candidates by one: index 3 means list[2].
    // Index 0, -1 or one past the end gives nullopt. There is no validator, since an account may
    // have no parent.
    m_parent = new DropdownField(
        parentLabel, add ? translateDatabase("الحساب الأب (اختياري)", "Parent Account (optional)") : parentLabel,
        AppIcon::AccountTree, {AccountFormRules::noParentLabel()}, 0,
        [guard](int i) {
            if (!guard) return;
            // Read at the moment of the choice rather than captured, because follow() refills the
            // dropdown whenever the controller's candidates differ.
            const QList<AccountModel>& list = guard->parentAccounts();
            guard->onParentChanged(i >= 1 && i <= list.size() ? list[i - 1].id : std::nullopt);
        },
        {});
    m_parent->setObjectName(QStringLiteral("accountParentField"));
    QList<QWidget*> middle;
    // The order type, nature, parent is the one accountRows() relies on.
    for (DropdownField* d : {m_type, m_nature, m_parent}) middle.append(LocalCustomFormFieldBuilder::custom(d));

    if (add) {
        m_toggle = new JournalAutoToggle(QStringLiteral("journal_auto_opening_balance"));
        m_toggle->setObjectName(QStringLiteral("accountOpeningToggle"));
        QPointer<JournalAutoToggle> t(m_toggle);
        // Shows the toggle only while the controller asks for it. It runs on each edit of the
        // opening balance, and the toggle is the connection's context, so the connection ends with
        // it.
        const auto showToggle = [guard, t] {
            if (guard && t) t->setVisible(guard->openingBalanceShowsSwitch());
        };
        connect(&c->openingBalance, &TextEditingController::textChanged, m_toggle, showToggle);
        // Sets the first state by hand, since textChanged has not fired yet.
        m_toggle->setVisible(c->openingBalanceShowsSwitch());
    }

    auto* switches = new QWidget;
    auto* sv = new QVBoxLayout(switches);
    m_isParent = new QCheckBox(add ? translateDatabase("حساب رئيسي (يحتوي على حسابات فرعية)", "Main Account (contains sub-accounts)")
                                   : translateDatabase("حساب رئيسي", "Main Account"));
    m_isParent->setObjectName(QStringLiteral("accountMainSwitch"));
    m_isActive = new QCheckBox(translateDatabase("حساب نشط", "Active Account"));
    m_isActive->setObjectName(QStringLiteral("accountActiveSwitch"));
    // follow() sets this box from the controller, which fires toggled as well. Comparing first
    // stops that echo from being sent back as a new choice.
    connect(m_isParent, &QCheckBox::toggled, this, [guard](bool on) {
        if (guard && guard->isParent() != on) guard->setIsParent(on);
    });
    connect(m_isActive, &QCheckBox::toggled, this, [guard](bool on) {
        if (guard && guard->isActive() != on) guard->setIsActive(on);
    });
    sv->addWidget(m_isParent);
    sv->addWidget(m_isActive);

    const QString button = add ? translateDatabase("إضافة", "Add") : translateDatabase("حفظ", "Save");
    const QString title = add ? translateDatabase("إضافة حساب", "Add Account") : translateDatabase("تعديل حساب", "Edit Account");
    const QString confirm = translateDatabase("هل تريد حفظ التعديلات؟", "Do you want to save changes?");
    const QString confirmTitle = translateDatabase("تأكيد", "Confirm");
    const auto submit = [guard] {
        if (guard) guard->submit();
    };
    // Only an edit asks for confirmation before saving; the confirmation texts are passed in both
    // cases. The switches have no parent until the form receives them here.
    const FormScreenOptions options{.useConfirmationDialog = !add, .additionalWidget = switches};
    // The branches must stay exclusive: both would place the same dropdown and toggle widgets, and
    // a widget can sit in one form only.
    if (c->isOnline())
        m_form = new CustomOnlineFormScreen(button, confirm, confirmTitle, &c->formKey,
                                            accountRows<CustomFormFieldBuilder, FormRowModel>(c, middle, m_toggle), submit,
                                            title, c->statusRequest(), options);
    else
        m_form = new CustomLocalFormScreen(button, confirm, confirmTitle, &c->formKey,
                                           accountRows<LocalCustomFormFieldBuilder, LocalFormRowModel>(c, middle, m_toggle),
                                           submit, title, c->statusRequest(), options);
    root->addWidget(m_form);

    connect(c, &Controller::changed, this, &AccountFormPage::follow);
    // Fills the widgets with the controller's present state without waiting for a change. It comes
    // last because follow() uses the form, the dropdowns and both check boxes unchecked.
    follow();
}

// Copies the controller's state into the widgets. It runs on every change, so it has to be
// repeatable and must not send anything back as if the user had chosen it.
void AccountFormPage::follow() {
    if (!m_c) return;
    AccountFormController* c = m_c;
    m_form->setStatusRequest(c->statusRequest());
    // Gives -1 both for a missing value and for one that is not in the list, so the dropdown then
    // shows no selection.
    const auto indexOf = [](const QList<AccountChoice>& list, const std::optional<QString>& v) {
        if (!v) return -1;
        for (int i = 0; i < list.size(); ++i)
            if (list[i].value == *v) return i;
        return -1;
    };
    m_type->setCurrentIndex(indexOf(AccountFormRules::accountTypes(), c->accountType()));
    m_nature->setCurrentIndex(indexOf(AccountFormRules::accountNatures(), c->accountNature()));

    QComboBox* combo = m_parent->comboBox();
    // Clearing and refilling the combo moves its index. Unblocked, those signals could arrive as
    // the user's choice and replace the account's parent. The block lasts until follow() returns.
    const QSignalBlocker block(combo);
    const QList<AccountModel>& candidates = c->parentAccounts();
    QStringList texts{AccountFormRules::noParentLabel()};
    // 0 selects the "no parent" entry; -1 holds until the parent is found among the candidates.
    int selected = c->parentId() ? -1 : 0;
    int matches = 0;
    for (int i = 0; i < candidates.size(); ++i) {
        texts.append(AccountFormRules::parentLabel(candidates[i]));
        // Matches are counted because an id may occur twice. With candidates 7, 9, 9 and parent 9,
        // selected ends at 3 and matches at 2, so the selection falls back to -1 below.
        if (c->parentId() && candidates[i].id == c->parentId()) {
            selected = i + 1;
            ++matches;
        }
    }
    // A parent that is not exactly one of the candidates shows no selection; the form keeps it.
    if (c->parentId() && matches != 1) selected = -1;
    // The entries are replaced only if their number or a text differs, which leaves the list alone
    // on unrelated changes. The loop is skipped when the counts differ, so itemText() is read only
    // for existing rows.
    bool same = combo->count() == texts.size();
    for (int i = 0; same && i < texts.size(); ++i) same = combo->itemText(i) == texts[i];
    if (!same) {
        combo->clear();
        combo->addItems(texts);
    }
    // Runs even when the texts are unchanged, as the parent alone may be new, and after the
    // refill, which would reset the index.
    combo->setCurrentIndex(selected);
    // setChecked() fires toggled, but the handler finds the controller already at this value and
    // stops, so no loop arises.
    if (m_isParent->isChecked() != c->isParent()) m_isParent->setChecked(c->isParent());
    if (m_isActive->isChecked() != c->isActive()) m_isActive->setChecked(c->isActive());
}
