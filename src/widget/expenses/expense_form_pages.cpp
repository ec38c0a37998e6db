#include "widget/expenses/expense_form_pages.h"

#include "controller/expenses/expense_edit_form.h"
#include "controller/expenses/expense_entry_form.h"
#include "core/constant/app_link.h"
#include "core/functions/valid_input.h"
#include "core/localization/my_translation.h"
#include "data/services/cost_center_service.h"
#include "controller/branches/branches_mixin.h"
#include "data/model/expense_categories.h"
#include "widget/branches/branch_selector_widget.h"
#include "widget/cost_center/cost_center_field.h"
#include "widget/expenses/expense_invoice_section.h"
#include "widget/expenses/expense_tax_section.h"
#include "widget/general/app_icons.h"
#include "widget/general/balance_hint.h"
#include "widget/general/custom_form_field_builder.h"
#include "widget/general/custom_local_form_screen.h"
#include "widget/general/custom_online_form_screen.h"
#include "widget/general/date_field.h"
#include "widget/general/dropdown_field.h"
#include "widget/general/form_screen.h"
#include "widget/general/kit_palette.h"
#include "widget/general/local_custom_form_field_builder.h"
#include "widget/journal/journal_auto_toggle.h"

#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QSignalBlocker>
#include <QStackedLayout>
#include <QVBoxLayout>

namespace {

using ExpenseRows = QList<QList<FormRowItem>>;

TextValidator expenseTextRule(int max) {
    return [max](const QString& v) { return validInput(v, 1, max, QString()); };
}

QList<DropdownItem<QString>> expenseCategoryItems() {
    QList<DropdownItem<QString>> items;
    for (const QString& key : ExpenseCategories::keys()) items.append({key, ExpenseCategories::displayName(key)});
    return items;
}

// A control in a lightly bordered box, like the other fields.
QWidget* expenseDropBox(QWidget* child) {
    auto* box = new QFrame;
    box->setObjectName(QStringLiteral("_DropBox"));
    box->setStyleSheet(QStringLiteral("#_DropBox { border: 1px solid %1; border-radius: 10px; }").arg(KitPalette::css(KitPalette::line)));
    auto* col = new QVBoxLayout(box);
    col->setContentsMargins(6, 4, 6, 4);
    col->addWidget(child);
    return box;
}

void expenseRefill(DropdownField* f, const QStringList& texts, int index) {
    const QSignalBlocker block(f->comboBox());
    f->comboBox()->clear();
    f->comboBox()->addItems(texts);
    f->setCurrentIndex(index);
}

FormScreen* expenseScreen(bool online, const QString& button, FormKey* key, const ExpenseRows& rows,
                          std::function<void()> submit, const QString& title, StatusRequest status) {
    if (online) {
        QList<FormRowModel> r;
        for (const auto& row : rows) r.append(FormRowModel{row});
        return new CustomOnlineFormScreen(button, QStringLiteral("15"), QStringLiteral("14"), key, r, std::move(submit), title,
                                          status, {.useConfirmationDialog = false});
    }
    QList<LocalFormRowModel> r;
    for (const auto& row : rows) r.append(LocalFormRowModel{row});
    return new CustomLocalFormScreen(button, QStringLiteral("15"), QStringLiteral("14"), key, r, std::move(submit), title,
                                     status, {.useConfirmationDialog = false});
}

// The form screen of rows on page in its system's look: button saves
// through c while c lives, and the screen's status follows c's.
FormScreen* mountExpenseForm(QWidget* page, ExpenseFormBase* c, bool online, const QString& button, const QString& title,
                             const ExpenseRows& rows) {
    QPointer<ExpenseFormBase> guard(c);
    FormScreen* form = expenseScreen(online, button, &c->formKey, rows,
                                     [guard] {
                                         if (guard) guard->save();
                                     },
                                     title, c->statusRequest());
    mountFormScreen(page, form, c);
    return form;
}

template <class B>
FormRowItem expenseText(TextEditingController* c, const QString& key, AppIcon icon, TextValidator rule, TextFieldOptions o) {
    return B::textField(c, key, icon, key, std::move(rule), o);
}

// The category dropdown of either form, kept in step with c.
template <class B>
QWidget* expenseCategoryField(ExpenseFormBase* c) {
    QPointer<ExpenseFormBase> guard(c);
    QWidget* category = B::template dropdown<QString>(
        txt(QStringLiteral("94")), AppIcon::Category, expenseCategoryItems(), txt(QStringLiteral("94")),
        [guard](const QString& k) {
            if (guard) guard->setCategory(k);
        },
        c->selectedCategory, [](const std::optional<QString>& v) -> std::optional<QString> {
            if (v) return std::nullopt;
            return txt("894");
        });
    category->setObjectName(QStringLiteral("expenseCategoryField"));
    return category;
}

// The expense date, required.
template <class B>
QWidget* expenseDateField(std::function<void(const QDate&)> onPicked, const std::optional<QDate>& date, bool readOnly) {
    QWidget* field = B::datePicker(
        txt(QStringLiteral("231")), txt(QStringLiteral("231")), std::move(onPicked), date,
        [](const std::optional<QDate>& d) -> std::optional<QString> {
            if (d) return std::nullopt;
            return txt("895");
        },
        readOnly);
    field->setObjectName(QStringLiteral("expenseDateField"));
    return field;
}

// The invoice image section of either form, acting on c.
ExpenseInvoiceSection* expenseInvoiceField(ExpenseInvoiceSection::Kind kind, ExpenseFormBase* c) {
    QPointer<ExpenseFormBase> guard(c);
    return new ExpenseInvoiceSection(kind, {.choose = [guard] { if (guard) guard->chooseInvoiceImage(); },
                                            .remove = [guard] { if (guard) guard->_removeInvoice(); },
                                            .drop = [guard](const QStringList& p) { return guard && guard->acceptDroppedPaths(p); }});
}

// The branch picker of the online forms for administrators; else none.
BranchSelectorWidget* expenseBranchField(const std::optional<ExpenseOnlineParts>& online) {
    if (!online || !online->branches) return nullptr;
    auto* branch = new BranchSelectorWidget(online->branches, {.selectedBranchId = online->selectedBranchId,
                                                               .onChanged = online->onBranchChanged,
                                                               .label = txt("95")});
    branch->setObjectName(QStringLiteral("expenseBranchField"));
    return branch;
}

template <class B>
ExpenseRows expenseEntryRows(ExpenseEntryForm* c, const std::optional<ExpenseOnlineParts>& online, QWidget** tail) {
    QPointer<ExpenseEntryForm> guard(c);
    ExpenseRows rows;
    rows.append({FormFieldBuilding::shareRow(new JournalAutoToggle(QStringLiteral("journal_auto_expenses")))});
    rows.append({expenseText<B>(&c->titleController, QStringLiteral("892"), AppIcon::Edit, expenseTextRule(100),
                                {.focusNode = c->focus1(), .nextFocusNode = c->focus2(), .isRequired = true})});
    rows.append({expenseText<B>(&c->descriptionController, QStringLiteral("893"), AppIcon::Info, expenseTextRule(255),
                                {.focusNode = c->focus2(), .nextFocusNode = c->focus3(), .maxLines = 3, .isRequired = true})});
    QWidget* category = expenseCategoryField<B>(c);
    rows.append({expenseText<B>(&c->amountController, QStringLiteral("280"), AppIcon::Money,
                                [](const QString& v) { return ExpenseEntryForm::amountRule(v); },
                                {.focusNode = c->focus3(), .isRequired = true}),
                 category});
    auto* tax = new ExpenseTaxSection(c->useTax, c->isTaxInclusive, &c->taxPercentController, c->netAmount(), c->taxAmount(),
                                      c->finalAmount(),
                                      {.onUseTax = [guard] { if (guard) guard->toggleUseTax(); },
                                       .onInclusive = [guard] { if (guard) guard->toggleTaxInclusive(); },
                                       .onPercent = [guard](const QString&) { if (guard) guard->notify(); }},
                                      false);
    rows.append({FormFieldBuilding::shareRow(tax)});
    QWidget* date = expenseDateField<B>(
        [guard](const QDate& d) {
            if (guard) guard->setExpenseDate(d);
        },
        c->expenseDate, false);
    rows.append({date});
    const QList<DropdownItem<QString>> methods{{QStringLiteral("cash"), txt("2116")}, {QStringLiteral("bank"), txt("2117")}};
    QWidget* method = B::template dropdown<QString>(
        txt(QStringLiteral("274")), AppIcon::Payments, methods, txt(QStringLiteral("274")),
        [guard](const QString& m) {
            if (guard) guard->onPaymentMethodChanged(m);
        },
        std::optional<QString>(c->paymentMethod));
    method->setObjectName(QStringLiteral("expenseMethodField"));
    rows.append({FormFieldBuilding::shareRow(expenseDropBox(method))});

    auto* source = new QWidget;
    auto* sourceCol = new QVBoxLayout(source);
    sourceCol->setContentsMargins(0, 0, 0, 0);
    auto* treasury = new DropdownField(txt("2118"), txt("2118"), AppIcon::Safe, {}, -1,
                                       [guard](int i) {
                                           if (guard && i >= 0 && i < guard->treasuries.size())
                                               guard->onTreasuryChanged(guard->treasuries[i].id);
                                       },
                                       {});
    treasury->setObjectName(QStringLiteral("expenseTreasuryField"));
    auto* bank = new DropdownField(txt("2120"), txt("2120"), AppIcon::Bank, {}, -1,
                                   [guard](int i) {
                                       if (guard && i >= 0 && i < guard->banks.size()) guard->onBankChanged(guard->banks[i].id);
                                   },
                                   {});
    bank->setObjectName(QStringLiteral("expenseBankField"));
    auto* balance = new QLabel;
    balance->setObjectName(QStringLiteral("_BalanceRow"));
    sourceCol->addWidget(treasury);
    sourceCol->addWidget(bank);
    sourceCol->addWidget(balance);
    rows.append({FormFieldBuilding::shareRow(expenseDropBox(source))});

    auto* column = new QWidget;
    auto* col = new QVBoxLayout(column);
    col->setContentsMargins(0, 0, 0, 0);
    BranchSelectorWidget* branch = expenseBranchField(online);
    if (branch) col->addWidget(branch);
    const bool arabic = MyTranslation::currentLanguage() == QLatin1String("ar");
    auto* accountBox = new QWidget;
    auto* accountStack = new QStackedLayout(accountBox);
    auto* loading = new QLabel(QStringLiteral("⏳ ") + (arabic ? QStringLiteral("جاري تحميل الحسابات...") : QStringLiteral("Loading accounts...")));
    loading->setObjectName(QStringLiteral("accountsLoading"));
    accountStack->addWidget(loading);
    auto* account = new DropdownField(
        arabic ? QStringLiteral("الحساب المحاسبي") : QStringLiteral("Accounting Account"),
        arabic ? QStringLiteral("الحساب المحاسبي") : QStringLiteral("Accounting Account"), AppIcon::AccountTree, {}, -1,
        [guard](int i) {
            if (guard && i >= 0 && i < guard->expenseAccounts.size())
                guard->onAccountChanged(ExpenseEntryForm::accountIdOf(guard->expenseAccounts[i].toMap().value(QStringLiteral("id"))));
        },
        [guard, arabic](int i) -> std::optional<QString> {
            if (!guard || guard->expenseAccounts.isEmpty() || i >= 0) return std::nullopt;
            return arabic ? QStringLiteral("يرجى اختيار الحساب المحاسبي") : QStringLiteral("Please select an account");
        });
    account->setObjectName(QStringLiteral("_AccountDropdown"));
    accountStack->addWidget(account);
    col->addWidget(accountBox);
    const auto center = c->costCenterId;
    col->addWidget(new CostCenterField(
        center ? std::optional<int>(int(*center)) : std::nullopt,
        [guard](const std::optional<CostCenterModel>& m) {
            if (guard) guard->setCostCenterId(m ? m->id : std::nullopt);
        },
        online ? CostCenterService::onlineLoader(AppLink::costCentersView(),
                                                 online->selectedBranchId ? online->selectedBranchId() : std::nullopt)
               : CostCenterService::localLoader()));
    auto* invoice =
        expenseInvoiceField(online ? ExpenseInvoiceSection::Kind::OnlineAdd : ExpenseInvoiceSection::Kind::LocalAdd, c);
    col->addWidget(invoice);
    rows.append({FormFieldBuilding::shareRow(column)});

    // Everything that follows the controller is refreshed in place.
    auto* sync = new QObject(column);
    const auto refresh = [=] {
        if (!guard) return;
        tax->setValues(guard->useTax, guard->isTaxInclusive, guard->netAmount(), guard->taxAmount(), guard->finalAmount());
        QStringList names;
        int index = -1;
        for (int i = 0; i < guard->treasuries.size(); ++i) {
            const TreasuryModel& t = guard->treasuries[i];
            names.append(translateDatabase(t.nameAr.value_or(QString()), t.nameEn.value_or(QString())));
            if (t.id == guard->selectedTreasuryId) index = i;
        }
        expenseRefill(treasury, names, index);
        names.clear();
        index = -1;
        for (int i = 0; i < guard->banks.size(); ++i) {
            const BankModel& b = guard->banks[i];
            names.append(translateDatabase(b.bankNameAr.value_or(QString()), b.bankNameEn.value_or(QString())));
            if (b.id == guard->selectedBankId) index = i;
        }
        expenseRefill(bank, names, index);
        const bool cash = guard->paymentMethod == QLatin1String("cash");
        treasury->setVisible(cash);
        bank->setVisible(!cash);
        // The box must pay the total: short of it is a warning before the save.
        const auto hint = guard->balanceHint();
        balance->setVisible(hint.has_value());
        if (hint) showBalanceHint(balance, *hint);
        names.clear();
        index = -1;
        for (int i = 0; i < guard->expenseAccounts.size(); ++i) {
            const QVariantMap a = guard->expenseAccounts[i].toMap();
            const QString code = a.value(QStringLiteral("code")).toString();
            // The chart's name in the interface's language (the Arabic one when it has no English).
            const QString name = translateDatabase(a.value(QStringLiteral("name_ar")).toString(),
                                                   a.value(QStringLiteral("name_en")).toString());
            names.append(code.isEmpty() ? name : code + QStringLiteral(" - ") + name);
            if (ExpenseEntryForm::accountIdOf(a.value(QStringLiteral("id"))) == guard->selectedAccountId && guard->selectedAccountId) index = i;
        }
        expenseRefill(account, names, index);
        accountStack->setCurrentIndex(guard->expenseAccounts.isEmpty() ? 0 : 1);
        if (branch) branch->refresh();
        invoice->setState(guard->invoiceImage, QString());
    };
    QObject::connect(c, &ExpenseEntryForm::changed, sync, refresh);
    QObject::connect(&c->amountController, &TextEditingController::textChanged, sync, refresh);
    QObject::connect(&c->taxPercentController, &TextEditingController::textChanged, sync, refresh);
    refresh();
    *tail = column;
    return rows;
}

}  // namespace

FormScreen* mountEmptyExpenseForm(QWidget* page) {
    return mountFormScreen<ExpenseEntryForm>(
        page, new CustomLocalFormScreen(QStringLiteral("30"), QStringLiteral("15"), QStringLiteral("14"), nullptr, {}, {}, QString(),
                                        StatusRequest::none),
        nullptr);
}

FormScreen* buildExpenseEntryForm(QWidget* page, ExpenseEntryForm* c, const std::optional<ExpenseOnlineParts>& online) {
    QWidget* tail = nullptr;
    const ExpenseRows rows = online ? expenseEntryRows<CustomFormFieldBuilder>(c, online, &tail)
                                    : expenseEntryRows<LocalCustomFormFieldBuilder>(c, online, &tail);
    return mountExpenseForm(page, c, online.has_value(), QStringLiteral("30"), QStringLiteral("434"), rows);
}

namespace {

template <class B>
ExpenseRows expenseEditRows(ExpenseEditForm* c, const std::optional<ExpenseOnlineParts>& online) {
    QPointer<ExpenseEditForm> guard(c);
    ExpenseRows rows;
    rows.append({expenseText<B>(&c->titleController, QStringLiteral("892"), AppIcon::Edit, expenseTextRule(100),
                                {.focusNode = c->focus1(), .nextFocusNode = c->focus2(), .isRequired = true})});
    rows.append({expenseText<B>(&c->descriptionController, QStringLiteral("893"), AppIcon::Info, expenseTextRule(255),
                                {.focusNode = c->focus2(), .maxLines = 3, .isRequired = true})});
    QWidget* category = expenseCategoryField<B>(c);
    rows.append({expenseText<B>(&c->amountController, QStringLiteral("280"), AppIcon::Money,
                                [](const QString& v) { return validInput(v, 1, 10, QStringLiteral("number")); },
                                {.readOnly = true}),
                 category});
    const ExpensesModel& m = c->expenseModel;
    const double tax = ExpensesModel::amountOf(m.taxAmount);
    rows.append({FormFieldBuilding::shareRow(new ExpenseTaxSection(tax > 0, false, nullptr, ExpensesModel::amountOf(m.netAmount), tax,
                                                 ExpensesModel::amountOf(m.expenseAmount), {}, true))});
    QWidget* date = expenseDateField<B>([](const QDate&) {}, c->expenseDate, true);
    rows.append({date});
    auto* invoice =
        expenseInvoiceField(online ? ExpenseInvoiceSection::Kind::OnlineEdit : ExpenseInvoiceSection::Kind::LocalEdit, c);
    rows.append({FormFieldBuilding::shareRow(invoice)});
    BranchSelectorWidget* branch = expenseBranchField(online);
    if (branch) rows.append({FormFieldBuilding::shareRow(branch)});
    auto* sync = new QObject(invoice);
    const auto refresh = [=] {
        if (!guard) return;
        invoice->setState(guard->invoiceImage, guard->storedInvoice());
        if (branch) branch->refresh();
    };
    QObject::connect(c, &ExpenseEditForm::changed, sync, refresh);
    refresh();
    return rows;
}

}  // namespace

FormScreen* buildExpenseEditForm(QWidget* page, ExpenseEditForm* c, const std::optional<ExpenseOnlineParts>& online) {
    const ExpenseRows rows = online ? expenseEditRows<CustomFormFieldBuilder>(c, online)
                                    : expenseEditRows<LocalCustomFormFieldBuilder>(c, online);
    return mountExpenseForm(page, c, online.has_value(), QStringLiteral("32"), QStringLiteral("896"), rows);
}
