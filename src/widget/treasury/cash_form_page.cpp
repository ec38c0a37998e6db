/*
 * Builds the form for adding or editing a treasury or a bank from the state of one controller.
 * buildCashForm picks the title, the button and the frame, and cashRows supplies the rows, with
 * the kind and the edit mode deciding which fields appear. The text fields are given the addresses
 * of the controller's own members, while switches and drop-downs report through callbacks. Those
 * callbacks hold a QPointer to the controller, so they do nothing once it is gone.
 */
#include "widget/treasury/cash_form_page.h"

#include "controller/treasury/cash_form_controller.h"
#include "data/domain/treasury/cash_texts.h"
#include "core/functions/valid_input.h"
#include "core/localization/my_translation.h"
#include "controller/branches/branches_mixin.h"
#include "widget/branches/branch_selector_widget.h"
#include "widget/general/custom_form_field_builder.h"
#include "widget/general/custom_local_form_screen.h"
#include "widget/general/custom_online_form_screen.h"
#include "widget/general/local_custom_form_field_builder.h"
#include "widget/treasury/cash_account_selector.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>

namespace {

using CashFieldBuilder = LocalCustomFormFieldBuilder;

// Captures the limits and the type by value because the returned rule is called long after this
// function has ended.
TextValidator cashRule(int min, int max, const QString& type = QString()) {
    return [min, max, type](const QString& v) { return validInput(v, min, max, type); };
}

// A switch with its caption and a badge that reads its state.
QWidget* cashToggle(const QString& objectName, const QString& caption, const QString& on, const QString& off,
                    bool value, std::function<void(bool)> changed) {
    auto* box = new QWidget;
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    auto* check = new QCheckBox(caption);
    check->setObjectName(objectName);
    // Set before toggled is connected, so the starting value does not reach the changed callback
    // as if the user had switched it.
    check->setChecked(value);
    auto* badge = new QLabel;
    badge->setObjectName(objectName + QStringLiteral("Badge"));
    // Captured by value with the raw badge pointer. The connection below uses the badge as its
    // context, so Qt drops it when the badge is destroyed and paint cannot run on a dead label.
    const auto paint = [badge, on, off](bool v) {
        badge->setText(v ? on : off);
        badge->setStyleSheet(QStringLiteral("color: white; background: %1; border-radius: 8px; padding: 2px 8px;")
                                 .arg((v ? CashTexts::kGreen : CashTexts::kRed).name()));
    };
    // No signal has painted the badge yet, so its first text and colour are set by hand.
    paint(value);
    QObject::connect(check, &QCheckBox::toggled, badge, [paint, changed](bool v) {
        paint(v);
        if (changed) changed(v);
    });
    row->addWidget(check);
    row->addStretch(1);
    row->addWidget(badge);
    return box;
}

// The form's rows; F makes the text fields of the page's kit (the
// drop-down and the widgets are both kits').
template <class F, class Row>
QList<Row> cashRows(CashFormController* c) {
    const bool treasury = c->kind() == CashKind::Treasury;
    const bool edit = c->isEdit();
    QPointer<CashFormController> guard(c);
    using B = CashFieldBuilder;
    QList<Row> rows;
    // Counts the focus nodes handed out, starting at 1. A new treasury gets 1 and 2 for the names,
    // 3 for the opening balance and 4 for the description; on its edit form the balance is left
    // out and the description takes 3, so the chain has no gap.
    int focus = 0;
    // Each call uses up one number and links that node to the following one. Calls must therefore
    // happen in the order the fields are to be visited; inside a braced list C++ evaluates them
    // from left to right, so two fields in one row are numbered as written.
    const auto opts = [c, &focus](bool last = false) {
        ++focus;
        return TextFieldOptions{.focusNode = c->focusNode(focus), .nextFocusNode = last ? nullptr : c->focusNode(focus + 1),
                                .isRequired = false};
    };
    // A field its rule refuses empty is marked required ("*").
    const auto required = [&opts](bool last = false) {
        TextFieldOptions o = opts(last);
        o.isRequired = true;
        return o;
    };
    // Online: the form's branch, for administrators (not on the bank's edit form).
    if (BranchesMixin* branches = c->branchesMixin(); branches && !(edit && !treasury)) {
        rows.append({{B::custom(new BranchSelectorWidget(
            branches, {.selectedBranchId = [guard, branches]() -> std::optional<QString> {
                           // The branches pointer came from the controller, so it is used only
                           // while the controller is still alive.
                           if (!guard) return std::nullopt;
                           return branches->selectedBranchId();
                       },
                       .onChanged = [guard](const std::optional<QString>& id) {
                           if (guard) guard->onBranchChanged(id);
                       },
                       .label = txt("95")}))}});
    }
    if (treasury) {
        rows.append({{F::textField(&c->nameAr, QStringLiteral("2125"), AppIcon::Safe, QStringLiteral("2126"), cashRule(2, 100), required()),
                      F::textField(&c->nameEn, QStringLiteral("2127"), AppIcon::Safe, QStringLiteral("2128"), cashRule(2, 100), required())}});
        // The opening balance is offered on adding only, for treasuries here and for banks further
        // down.
        if (!edit)
            rows.append({{F::textField(&c->openingBalance, QStringLiteral("2084"), AppIcon::Money, QStringLiteral("2084"),
                                       cashRule(1, 20, QStringLiteral("number")), required())}});
        // Takes its number straight from the counter and names no next node, so the focus chain
        // ends here. The field before it already points to this number.
        rows.append({{F::textField(&c->description, edit ? QStringLiteral("2045") : QStringLiteral("2143"), AppIcon::Info,
                                   QStringLiteral("2045"), {}, {.focusNode = c->focusNode(++focus), .maxLines = 3})}});
    } else {
        rows.append({{F::textField(&c->nameAr, QStringLiteral("2077"), AppIcon::Bank, QStringLiteral("2078"), cashRule(2, 100), required()),
                      F::textField(&c->nameEn, QStringLiteral("2079"), AppIcon::Bank, QStringLiteral("2080"), cashRule(2, 100), required())}});
        rows.append({{F::textField(&c->accountNumber, QStringLiteral("2081"), AppIcon::Receipt, QStringLiteral("2081"), cashRule(1, 50), required()),
                      F::textField(&c->iban, QStringLiteral("IBAN"), AppIcon::Receipt, QStringLiteral("2082"), {}, opts())}});
        // Kept in a variable because the second field depends on the mode: the opening balance on
        // adding, the branch name on editing. On adding, the branch name moves to the row of the
        // account type instead.
        Row third{{F::textField(&c->swiftCode, QStringLiteral("Swift Code"), AppIcon::Receipt, QStringLiteral("2083"), {}, opts())}};
        if (!edit)
            third.fields.append(F::textField(&c->openingBalance, QStringLiteral("2084"), AppIcon::Money, QStringLiteral("2084"),
                                             cashRule(1, 20, QStringLiteral("number")), required()));
        else
            third.fields.append(F::textField(&c->branchName, QStringLiteral("2085"), AppIcon::Building, QStringLiteral("2086"), {}, opts()));
        rows.append(third);
        // The first word of each pair is the value passed to onAccountTypeChanged, and the second
        // is only its caption. The values must stay the same in every language.
        const QList<DropdownItem<QString>> types{{QStringLiteral("current"), txt("2088")},
                                                 {QStringLiteral("saving"), txt("2089")},
                                                 {QStringLiteral("business"), txt("2090")}};
        // The drop-down takes no focus number, so creating it before the branch name field does
        // not disturb the count.
        QWidget* typeBox = B::dropdown<QString>(QStringLiteral("2087"), AppIcon::Category, types, QStringLiteral("2087"),
                                                [guard](const QString& t) {
                                                    if (guard) guard->onAccountTypeChanged(t);
                                                },
                                                std::optional<QString>(c->accountType()));
        if (!edit)
            rows.append({{F::textField(&c->branchName, QStringLiteral("2085"), AppIcon::Building, QStringLiteral("2086"), {}, opts()),
                          typeBox}});
        else
            rows.append({{typeBox}});
        // On adding a bank the seven fields before it use 1 to 7 and this one gets 8; on editing
        // there are six, and it gets 7.
        rows.append({{F::textField(&c->description, QStringLiteral("2091"), AppIcon::Info, QStringLiteral("2045"), {},
                                   {.focusNode = c->focusNode(++focus), .maxLines = 3})}});
    }
    // Both kinds and both modes get this row; the selector reads the kind and the mode from the
    // controller itself.
    rows.append({{B::custom(new CashAccountSelector(c))}});
    const auto onActive = [guard](bool v) {
        if (guard) guard->toggleActive(v);
    };
    const auto onDefault = [guard](bool v) {
        if (guard) guard->toggleDefault(v);
    };
    // The active switch exists on the edit forms only, while the default switch below is on all of
    // them.
    if (edit)
        rows.append({{B::custom(cashToggle(QStringLiteral("cashActiveSwitch"), txt(treasury ? "2130" : "2093"), txt("723"),
                                           txt("724"), c->isActive(), onActive))}});
    const QString defaultCaption = treasury ? translateDatabase(QStringLiteral("خزنة افتراضية"), QStringLiteral("Default Treasury"))
                                            : translateDatabase(QStringLiteral("بنك افتراضي"), QStringLiteral("Default Bank"));
    // The Arabic words agree in gender with the noun, feminine for the treasury and masculine for
    // the bank, so they cannot be merged although the English ones are equal.
    const QString onWord = treasury ? translateDatabase(QStringLiteral("افتراضية"), QStringLiteral("Default"))
                                    : translateDatabase(QStringLiteral("افتراضي"), QStringLiteral("Default"));
    const QString offWord = treasury ? translateDatabase(QStringLiteral("غير افتراضية"), QStringLiteral("Not Default"))
                                     : translateDatabase(QStringLiteral("غير افتراضي"), QStringLiteral("Not Default"));
    rows.append({{B::custom(cashToggle(QStringLiteral("cashDefaultSwitch"), defaultCaption, onWord, offWord, c->isDefault(), onDefault))}});
    return rows;
}

}  // namespace

// Works out what differs between the four cases of kind and mode, creates the matching screen and
// hands it to mountFormScreen together with the page and the controller, returning that call's
// result.
FormScreen* buildCashForm(QWidget* page, CashFormController* c) {
    // Without a controller the page still gets a local frame, but with no form key, rows or submit
    // action. The template argument is spelled out because it cannot be deduced from nullptr.
    if (!c)
        return mountFormScreen<CashFormController>(page, new CustomLocalFormScreen(QStringLiteral("30"), QStringLiteral("15"),
                                                                                   QStringLiteral("14"), nullptr, {}, {},
                                                                                   QString(), StatusRequest::none),
                                                   nullptr);
    const bool treasury = c->kind() == CashKind::Treasury;
    const bool edit = c->isEdit();
    QPointer<CashFormController> guard(c);
    const QString title = edit ? (treasury ? QStringLiteral("2129") : QStringLiteral("2092"))
                               : (treasury ? QStringLiteral("1970") : QStringLiteral("1972"));
    // The screen keeps this action, so it checks the guard and a press after the controller is
    // gone does nothing.
    const auto submit = [guard] {
        if (guard) guard->save();
    };
    const QString button = edit ? QStringLiteral("32") : QStringLiteral("30");
    // Saving asks for confirmation on the edit forms only; adding goes without it.
    const FormScreenOptions options{.useConfirmationDialog = edit};
    FormScreen* form = nullptr;
    // cashRows tests the same mixin for its branch row, so that row can appear only in the online
    // frame. The field builder and the row model passed as template arguments must belong to the
    // same kit as the screen.
    if (c->branchesMixin()) {
        // An online form sits in the online frame, whose menu leads to the
        // online pages.
        form = new CustomOnlineFormScreen(button, QStringLiteral("15"), QStringLiteral("14"), &c->formKey,
                                          cashRows<CustomFormFieldBuilder, FormRowModel>(c), submit, title,
                                          c->statusRequest(), options);
    } else {
        form = new CustomLocalFormScreen(button, QStringLiteral("15"), QStringLiteral("14"), &c->formKey,
                                         cashRows<LocalCustomFormFieldBuilder, LocalFormRowModel>(c), submit, title,
                                         c->statusRequest(), options);
    }
    return mountFormScreen(page, form, c);
}
