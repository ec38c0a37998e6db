/*
 * Presents a FixedAssetFormController as a page for adding or editing an asset. Text fields are
 * bound to the controller's own text controllers, while dropdowns, date and cost center report
 * picks through its setters. The way back is follow(), which runs when the controller signals a
 * change or the cost is typed, and rebuilds dropdown rows, selections and visibility from the
 * controller's state. The constructor therefore builds all the cards first, then connects
 * follow(), then calls it once to fill what was created empty. Form values live in the controller,
 * not in the page.
 */
#include "widget/fixed_assets/fixed_asset_form_page.h"

#include "controller/fixed_assets/fixed_asset_form_controller.h"
#include "core/localization/my_translation.h"
#include "widget/cost_center/cost_center_field.h"
#include "widget/dynamic_currency_image/dynamic_currency_image.h"
#include "widget/general/balance_hint.h"
#include "widget/general/custom_text_form.h"
#include "widget/general/date_field.h"
#include "widget/general/dropdown_field.h"
#include "widget/general/kit_button.h"
#include "widget/general/padded_box.h"
#include "widget/general/system_main_layout.h"
#include "widget/items/item_section_card.h"
#include "widget/journal/journal_auto_toggle.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include "core/constant/kit_palette.h"

namespace {

// The order must match the texts given to the payment dropdown: row 0 is deferred or supplier, row
// 1 bank, row 2 treasury. Callback and follow() both translate through this list, so reordering
// one side alone would store the wrong method.
const QStringList& paymentValues() {
    static const QStringList list = {QStringLiteral("credit"), QStringLiteral("bank"), QStringLiteral("cash")};
    return list;
}

// Refills a dropdown only when its texts changed, then selects index.
void formRefill(DropdownField* f, const QStringList& texts, int index) {
    QComboBox* combo = f->comboBox();
    // Keeps the combo box from signalling while it is cleared, filled and selected. Otherwise a
    // refresh from the controller would look like a pick by the user and could go back into the
    // controller. The block ends with the function.
    const QSignalBlocker block(combo);
    // The counts are compared first, so itemText(i) is asked only for rows that exist, and the
    // loop stops at the first difference. With rows A, B and new texts A, C it stops after i = 1
    // and refills. Equal lists are left alone, which matters because follow() runs on every change
    // of the cost text.
    bool same = combo->count() == texts.size();
    for (int i = 0; same && i < texts.size(); ++i) same = combo->itemText(i) == texts[i];
    if (!same) {
        combo->clear();
        combo->addItems(texts);
    }
    // Done even when the rows were kept, since the selection can change alone; -1 stands for no
    // selection.
    f->setCurrentIndex(index);
}

// A cash box or bank by its name in the interface language; the other
// language's name when that one is missing, else its id.
QString moneyPlaceText(const std::optional<QString>& ar, const std::optional<QString>& en, const std::optional<QString>& id) {
    const QString a = ar.value_or(QString());
    const QString e = en.value_or(QString());
    // If the translated name is empty, the Arabic one is tried and then the English one: with a =
    // "" and e = "Main box" the result is "Main box". With both empty and the id "7" the row reads
    // "7"; without an id it is empty, but the row still exists.
    QString name = translateDatabase(a, e);
    if (name.isEmpty()) name = a.isEmpty() ? e : a;
    return name.isEmpty() ? id.value_or(QString()) : name;
}

// Code and name in one line: code 1201 and name Vehicles give "1201 - Vehicles". A missing part
// counts as empty text.
QString accountText(const AccountModel& a) {
    return a.code.value_or(QString()) + QStringLiteral(" - ") + translateName(a.nameAr.value_or(QString()), a.nameEn.value_or(QString()));
}

// Equal stretch lets the widgets share the row's width evenly. The row takes them over as its
// children.
QWidget* formRow(std::initializer_list<QWidget*> items) {
    auto* row = new QWidget;
    QHBoxLayout* h = paddedRow(row, 0, 12);
    for (QWidget* w : items) h->addWidget(w, 1);
    return row;
}

// An amount field with the currency symbol at its end.
QWidget* withCurrency(QWidget* field) {
    // The wrapper goes into the layout while the caller keeps its pointer to the inner field, as
    // with m_cost. Only the field stretches; the symbol keeps its own width.
    auto* box = new QWidget;
    auto* h = new QHBoxLayout(box);
    h->setContentsMargins(0, 0, 0, 0);
    h->addWidget(field, 1);
    h->addWidget(new DynamicCurrencyImage(22, 22), 0, Qt::AlignVCenter);
    return box;
}

}  // namespace

FixedAssetFormPage::FixedAssetFormPage(FixedAssetFormController* controller, Options options, QWidget* parent)
    : QWidget(parent), m_c(controller) {
    setObjectName(QStringLiteral("FixedAssetFormPage"));
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    // Without a controller the page stays an empty layout and its fields are never built. follow()
    // has the matching check, so the two must be kept together.
    if (!controller) return;
    FixedAssetFormController* c = controller;
    // The callbacks below capture this guarded pointer by value. It turns null when the controller
    // is deleted, and a pick made after that does nothing.
    QPointer<FixedAssetFormController> guard(c);
    // Settled once, when the page is built: it decides the title, the save button's text and icon,
    // and whether the journal switch appears.
    const bool edit = c->isEditing();

    auto* form = new QWidget;
    QVBoxLayout* col = paddedColumn(form, 16, 14);
    // The optional arguments are positional: number, then read-only, then line count. The notes
    // field passes false, false, 3 to reach the last one.
    const auto text = [](const QString& label, TextEditingController* t, AppIcon icon, bool number = false,
                         bool readOnly = false, int lines = 1) {
        return new CustomTextForm({.hintText = label, .labelText = label, .icon = icon, .controller = t,
                                   .isNumber = number, .readOnly = readOnly, .maxLines = lines});
    };
    // Starts with no rows and no selection; the rows come from follow(), so a dropdown made here
    // stays empty unless it is handled there too.
    const auto dropdown = [](const QString& label, AppIcon icon, std::function<void(int)> chosen) {
        return new DropdownField(label, label, icon, {}, -1, std::move(chosen), {});
    };

    // 1. Basic information.
    auto* basic = new ItemSectionCard(AppIcon::Info, translateDatabase("المعلومات الأساسية", "Basic Information"));
    // Read-only: the number is shown from the controller and cannot be typed over.
    auto* number = text(translateDatabase("رقم الأصل", "Asset Number"), &c->assetNumber, AppIcon::Badge, false, true);
    number->setObjectName(QStringLiteral("assetNumberField"));
    m_category = dropdown(translateDatabase("الفئة *", "Category *"), AppIcon::Category, [guard](int i) {
        if (!guard) return;
        // The list is fetched again at the time of the pick. Row i means the same entry as on
        // screen because follow() fills the dropdown from this list in the same order. The label
        // is what the user sees; the value is what the controller gets.
        const QList<QVariantMap> list = guard->categories();
        if (i >= 0 && i < list.size()) guard->onCategoryChanged(list[i].value(QStringLiteral("value")).toString());
    });
    m_category->setObjectName(QStringLiteral("assetCategoryField"));
    basic->content()->addWidget(formRow({number, m_category}));
    m_nameAr = text(translateDatabase("الاسم بالعربي *", "Arabic Name *"), &c->nameAr, AppIcon::Edit);
    m_nameAr->setObjectName(QStringLiteral("assetNameArField"));
    auto* nameEn = text(translateDatabase("الاسم بالإنجليزي", "English Name"), &c->nameEn, AppIcon::Edit);
    nameEn->setObjectName(QStringLiteral("assetNameEnField"));
    basic->content()->addWidget(formRow({m_nameAr, nameEn}));
    col->addWidget(basic);

    // 2. Financial information.
    auto* money = new ItemSectionCard(AppIcon::Money, translateDatabase("المعلومات المالية", "Financial Information"));
    // The controller keeps the date as ISO text, so it is parsed here for the field; text that
    // does not parse gives an invalid QDate. Picks go back as a QDate through
    // setAcquisitionDate().
    m_date = new DateField(translateDatabase("تاريخ الشراء *", "Purchase Date *"), QString(),
                           QDate::fromString(c->acquisitionDate.text(), Qt::ISODate),
                           [guard](const QDate& d) {
                               if (guard) guard->setAcquisitionDate(d);
                           },
                           {}, false);
    m_date->setObjectName(QStringLiteral("assetDateField"));
    m_date->pickerOpensOnToday();
    m_cost = text(translateDatabase("تكلفة الشراء *", "Purchase Cost *"), &c->purchaseCost, AppIcon::Money, true);
    m_cost->setObjectName(QStringLiteral("assetCostField"));
    auto* salvage = text(translateDatabase("القيمة الإنقاذية", "Salvage Value"), &c->salvageValue, AppIcon::Money, true);
    salvage->setObjectName(QStringLiteral("assetSalvageField"));
    money->content()->addWidget(formRow({m_date, withCurrency(m_cost), withCurrency(salvage)}));
    col->addWidget(money);

    // 3. Depreciation.
    auto* depreciation = new ItemSectionCard(AppIcon::TrendingDown, translateDatabase("معلومات الإهلاك", "Depreciation Information"));
    auto* years = text(translateDatabase("العمر الإنتاجي (سنوات) *", "Useful Life (Years) *"), &c->usefulLifeYears,
                       AppIcon::Clock, true);
    years->setObjectName(QStringLiteral("assetYearsField"));
    auto* months = text(translateDatabase("أشهر إضافية", "Additional Months"), &c->usefulLifeMonths, AppIcon::Calendar, true);
    months->setObjectName(QStringLiteral("assetMonthsField"));
    m_method = dropdown(translateDatabase("طريقة الإهلاك *", "Depreciation Method *"), AppIcon::TrendingDown, [guard](int i) {
        if (!guard) return;
        // Same contract as for the category: row order equals list order, and an index out of
        // range is ignored.
        const QList<QVariantMap> list = guard->depreciationMethods();
        if (i >= 0 && i < list.size()) guard->onDepreciationMethodChanged(list[i].value(QStringLiteral("value")).toString());
    });
    m_method->setObjectName(QStringLiteral("assetMethodField"));
    depreciation->content()->addWidget(formRow({years, months, m_method}));
    // Has a row of its own, so that when follow() hides it for other methods, years, months and
    // method keep their places.
    m_rate = text(translateDatabase("معدل الإهلاك %", "Depreciation Rate %"), &c->depreciationRate, AppIcon::Percent, true);
    m_rate->setObjectName(QStringLiteral("assetRateField"));
    depreciation->content()->addWidget(m_rate);
    col->addWidget(depreciation);

    // 4. Accounts.
    auto* accounts = new ItemSectionCard(AppIcon::AccountTree, translateDatabase("الحسابات المحاسبية", "Accounting Accounts"));
    auto* hint = new QLabel(translateDatabase("تُملأ تلقائياً عند اختيار الفئة، يمكنك تغييرها يدوياً",
                                              "Auto-filled when a category is selected, you can change them manually"));
    hint->setStyleSheet(QStringLiteral("color: ") + KitPalette::css(KitPalette::grey) + QStringLiteral("; font-size: 11px;"));
    accounts->content()->addWidget(hint);
    // Makes the callback for the three account fields from two member pointers, the list to read
    // and the setter to call. For the asset account it amounts to
    // guard->setAssetAccountId(guard->assetAccounts[i].id). The list is reached through the
    // controller at pick time, not copied here, so a list that was reloaded meanwhile is the one
    // indexed.
    const auto accountPick = [guard](QList<AccountModel> FixedAssetFormController::*list,
                                     void (FixedAssetFormController::*set)(std::optional<qint64>)) {
        return [guard, list, set](int i) {
            if (!guard) return;
            const QList<AccountModel>& l = (*guard).*list;
            if (i >= 0 && i < l.size()) ((*guard).*set)(l[i].id);
        };
    };
    m_assetAccount = dropdown(translateDatabase("حساب الأصل *", "Asset Account *"), AppIcon::AccountTree,
                              accountPick(&FixedAssetFormController::assetAccounts, &FixedAssetFormController::setAssetAccountId));
    m_assetAccount->setObjectName(QStringLiteral("assetAccountField"));
    m_expenseAccount = dropdown(translateDatabase("حساب مصروف الإهلاك *", "Depreciation Expense Account *"), AppIcon::AccountTree,
                                accountPick(&FixedAssetFormController::expenseAccounts,
                                            &FixedAssetFormController::setDepreciationExpenseAccountId));
    m_expenseAccount->setObjectName(QStringLiteral("assetExpenseAccountField"));
    m_accumulatedAccount = dropdown(translateDatabase("حساب مجمع الإهلاك *", "Accumulated Depreciation Account *"),
                                    AppIcon::AccountTree,
                                    accountPick(&FixedAssetFormController::accumulatedAccounts,
                                                &FixedAssetFormController::setAccumulatedDepreciationAccountId));
    m_accumulatedAccount->setObjectName(QStringLiteral("assetAccumulatedAccountField"));
    // Account texts can be long. With this policy the combo box's size hint follows the minimum
    // length of 20 characters instead of its longest row, so one long name does not widen the
    // whole form.
    for (DropdownField* f : {m_assetAccount, m_expenseAccount, m_accumulatedAccount}) {
        f->comboBox()->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        f->comboBox()->setMinimumContentsLength(20);
        accounts->content()->addWidget(f);
    }
    // The start value is given only here, as follow() does not touch this field: a cost center
    // changed in the controller later would not show. Clearing the field passes an empty optional
    // on.
    auto* center = new CostCenterField(
        c->costCenterId ? std::optional<int>(int(*c->costCenterId)) : std::nullopt,
        [guard](const std::optional<CostCenterModel>& m) {
            if (guard) guard->setCostCenterId(m ? m->id : std::nullopt);
        },
        options.costCenterLoader);
    center->setObjectName(QStringLiteral("assetCostCenterField"));
    accounts->content()->addWidget(center);
    col->addWidget(accounts);

    // 5. Additional information.
    auto* extra = new ItemSectionCard(AppIcon::Info, translateDatabase("معلومات إضافية", "Additional Information"));
    auto* place = text(translateDatabase("الموقع", "Location"), &c->location, AppIcon::Home);
    auto* serial = text(translateDatabase("الرقم التسلسلي", "Serial Number"), &c->serialNumber, AppIcon::Qr);
    extra->content()->addWidget(formRow({place, serial}));
    extra->content()->addWidget(text(translateDatabase("ملاحظات", "Notes"), &c->notes, AppIcon::Edit, false, false, 3));
    col->addWidget(extra);

    // 6. Payment.
    auto* payment = new ItemSectionCard(AppIcon::Payments, translateDatabase("طريقة الدفع", "Payment Method"));
    // Its three rows are fixed, so they are given here and follow() sets just the selection, -1
    // until then.
    m_payment = new DropdownField(translateDatabase("الدفع من", "Pay From"), translateDatabase("الدفع من", "Pay From"),
                                  AppIcon::Payments,
                                  {translateDatabase("آجل / مورد", "Deferred / Supplier"), translateDatabase("بنك", "Bank"),
                                   translateDatabase("خزينة", "Treasury")},
                                  -1,
                                  [guard](int i) {
                                      if (guard && i >= 0 && i < paymentValues().size()) guard->onPaymentMethodChanged(paymentValues()[i]);
                                  },
                                  {});
    m_payment->setObjectName(QStringLiteral("assetPaymentField"));
    payment->content()->addWidget(m_payment);
    // Supplier, treasury and bank fields are all created now, and follow() shows at most one of
    // them, according to the payment method. Hiding a field does not reset the id picked in it.
    m_supplier = dropdown(txt("115"), AppIcon::Truck, [guard](int i) {
        if (guard && i >= 0 && i < guard->suppliers.size()) guard->onSupplierChanged(guard->suppliers[i].id);
    });
    m_supplier->setObjectName(QStringLiteral("assetSupplierField"));
    m_treasury = dropdown(txt("2118"), AppIcon::Safe, [guard](int i) {
        if (guard && i >= 0 && i < guard->treasuries.size()) guard->onTreasuryChanged(guard->treasuries[i].id);
    });
    m_treasury->setObjectName(QStringLiteral("assetTreasuryField"));
    m_bank = dropdown(txt("2120"), AppIcon::Bank, [guard](int i) {
        if (guard && i >= 0 && i < guard->banks.size()) guard->onBankChanged(guard->banks[i].id);
    });
    m_bank->setObjectName(QStringLiteral("assetBankField"));
    m_balance = new QLabel;
    m_balance->setObjectName(QStringLiteral("_balanceRow"));
    // The casts give the braced list a single element type, which the loop needs, as the label and
    // the dropdowns are of different classes.
    for (QWidget* w : {static_cast<QWidget*>(m_supplier), static_cast<QWidget*>(m_treasury), static_cast<QWidget*>(m_bank),
                       static_cast<QWidget*>(m_balance)})
        payment->content()->addWidget(w);
    col->addWidget(payment);

    // The picker is made by the caller and becomes a child of the form once it is added.
    if (options.branchPicker) col->addWidget(options.branchPicker);
    // The automatic journal switch is offered only for a new asset, not when editing.
    if (!edit) {
        auto* toggle = new JournalAutoToggle(QStringLiteral("journal_auto_assets"));
        toggle->setObjectName(QStringLiteral("assetJournalToggle"));
        col->addWidget(toggle, 0, Qt::AlignLeading);
    }
    auto* save = new KitButton(edit ? translateDatabase("حفظ التعديلات", "Save Changes") : translateDatabase("حفظ الأصل", "Save Asset"),
                               edit ? AppIcon::Edit : AppIcon::Save);
    save->setRadius(12);
    save->setFixedHeight(48);
    save->setObjectName(QStringLiteral("assetSaveButton"));
    m_save = save;
    // After the click has finished: a save closes the page.
    connect(m_save, &QPushButton::clicked, this, [guard] {
        // Two lifetimes are covered: the queued call is dropped if the page is destroyed before it
        // is delivered, and the guard catches a controller that is gone.
        if (guard) guard->save();
    }, Qt::QueuedConnection);
    col->addWidget(m_save);
    col->addStretch(1);

    const QString title = edit ? translateDatabase("تعديل أصل ثابت", "Edit Fixed Asset") : translateDatabase("إضافة أصل ثابت", "Add Fixed Asset");
    MainLayoutArgs args{.showBackButton = true, .title = title};
    root->addWidget(systemMainLayout(options.online ? AppSystem::Online : AppSystem::Local, form, args));
    // Connected only now that all the fields exist, because follow() uses them without checking
    // each one.
    connect(c, &Controller::changed, this, &FixedAssetFormPage::follow);
    // The balance line weighs the box against the cost as it is typed.
    connect(&c->purchaseCost, &TextEditingController::textChanged, this, &FixedAssetFormPage::follow);
    // Fills the dropdowns created empty above and sets the first visibility, without waiting for a
    // change signal.
    follow();
}

// One-way refresh from the controller to the widgets, written so that it can run any number of
// times: unchanged rows are kept and dropdown signals are blocked. The refills come before the
// visibility part, which reads the resulting selections.
void FixedAssetFormPage::follow() {
    if (!m_c) return;
    FixedAssetFormController* c = m_c;
    {
        const QList<QVariantMap> list = c->categories();
        QStringList texts;
        int index = -1;
        for (int i = 0; i < list.size(); ++i) {
            texts.append(list[i].value(QStringLiteral("label")).toString());
            // Matched by value, not by label, so the choice survives a change of interface
            // language. With the values a, b, c and the chosen category b, index becomes 1; a
            // value that is not in the list leaves -1.
            if (c->assetCategory && list[i].value(QStringLiteral("value")).toString() == *c->assetCategory) index = i;
        }
        formRefill(m_category, texts, index);
    }
    {
        const QList<QVariantMap> list = c->depreciationMethods();
        QStringList texts;
        int index = -1;
        for (int i = 0; i < list.size(); ++i) {
            texts.append(list[i].value(QStringLiteral("label")).toString());
            if (list[i].value(QStringLiteral("value")).toString() == c->depreciationMethod) index = i;
        }
        formRefill(m_method, texts, index);
    }
    // The rate is shown for the declining balance method alone. Hiding it leaves the text in the
    // controller as it was.
    m_rate->setVisible(c->depreciationMethod == QLatin1String("declining_balance"));
    const auto accounts = [](DropdownField* f, const QList<AccountModel>& list, std::optional<qint64> chosen) {
        QStringList texts;
        int index = -1;
        for (int i = 0; i < list.size(); ++i) {
            texts.append(accountText(list[i]));
            // Testing chosen first matters because two empty optionals compare equal: an unset
            // choice must not select a row that lacks an id. The supplier, treasury and bank loops
            // below do the same.
            if (chosen && list[i].id == chosen) index = i;
        }
        formRefill(f, texts, index);
    };
    accounts(m_assetAccount, c->assetAccounts, c->assetAccountId);
    accounts(m_expenseAccount, c->expenseAccounts, c->depreciationExpenseAccountId);
    accounts(m_accumulatedAccount, c->accumulatedAccounts, c->accumulatedDepreciationAccountId);
    {
        QComboBox* combo = m_payment->comboBox();
        // The rows never change, so formRefill() is not needed, but the signals still have to be
        // blocked while the selection is set. "cash" selects row 2, and an unknown method gives
        // -1.
        const QSignalBlocker block(combo);
        m_payment->setCurrentIndex(int(paymentValues().indexOf(c->paymentMethod)));
    }
    {
        QStringList texts;
        int index = -1;
        for (int i = 0; i < c->suppliers.size(); ++i) {
            // A supplier without a name still gets a row. Skipping it would shift the later rows
            // against the list, and the callback would then pick the wrong supplier.
            texts.append(c->suppliers[i].name.value_or(QStringLiteral("-")));
            if (c->selectedSupplierId && c->suppliers[i].id == c->selectedSupplierId) index = i;
        }
        formRefill(m_supplier, texts, index);
    }
    {
        QStringList texts;
        int index = -1;
        for (int i = 0; i < c->treasuries.size(); ++i) {
            const TreasuryModel& t = c->treasuries[i];
            // One row per treasury, named or not, for the same index match; the bank loop keeps to
            // this as well.
            texts.append(moneyPlaceText(t.nameAr, t.nameEn, t.id));
            if (c->selectedTreasuryId && t.id == c->selectedTreasuryId) index = i;
        }
        formRefill(m_treasury, texts, index);
    }
    {
        QStringList texts;
        int index = -1;
        for (int i = 0; i < c->banks.size(); ++i) {
            const BankModel& b = c->banks[i];
            texts.append(moneyPlaceText(b.bankNameAr, b.bankNameEn, b.id));
            if (c->selectedBankId && b.id == c->selectedBankId) index = i;
        }
        formRefill(m_bank, texts, index);
    }
    // At most one of the three flags is true, and a method outside them hides all three fields.
    const bool credit = c->paymentMethod == QLatin1String("credit");
    const bool cash = c->paymentMethod == QLatin1String("cash");
    const bool bank = c->paymentMethod == QLatin1String("bank");
    m_supplier->setVisible(credit);
    m_treasury->setVisible(cash);
    m_bank->setVisible(bank);
    // Uses the selections just set above. Paying in cash with a treasury id that is not in the
    // list leaves index -1, so no balance line appears; a credit purchase never shows one.
    const bool chosen = (cash && m_treasury->currentIndex() >= 0) || (bank && m_bank->currentIndex() >= 0);
    m_balance->setVisible(chosen);
    if (chosen) {
        // The box must pay the cost: short of it is a warning before the save.
        showBalanceHint(m_balance, c->balanceHint());
    }
    // Text that does not parse leaves the field as it is. The comparison avoids setting a date the
    // field already shows, such as one just picked there and stored by the controller.
    const QDate date = QDate::fromString(c->acquisitionDate.text(), Qt::ISODate);
    if (date.isValid() && m_date->value() != date) m_date->setDate(date);
}
