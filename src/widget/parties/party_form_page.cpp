/*
 * Builds the customer or supplier form from a PartyFormController and mounts it on a page.
 * buildPartyForm picks the titles and the online or local screen, partyRows lays the controller's
 * text fields out in rows for either kit, and partyExtra adds the one widget that may stand beside
 * them. The fields belong to the controller, so typed values live there, and the form's callbacks
 * go through guarded pointers because they may outlast it.
 */
#include "widget/parties/party_form_page.h"

#include "controller/branches/branches_mixin.h"
#include "widget/branches/branch_selector_widget.h"
#include "widget/general/custom_form_field_builder.h"
#include "widget/general/custom_local_form_screen.h"
#include "widget/general/custom_online_form_screen.h"
#include "widget/general/local_custom_form_field_builder.h"
#include "widget/journal/journal_auto_toggle.h"

#include <QPointer>
#include <QVBoxLayout>

namespace {

struct PartyFieldSpec {
    // Points into the controller, which also lets the pointer identify the field in the
    // comparisons below.
    TextEditingController* field;
    const char* key;
    AppIcon icon;
};

// B makes the fields and Row holds them, so one layout serves both the online and the local kit.
template <class B, class Row>
QList<Row> partyRows(PartyFormController* c) {
    QPointer<PartyFormController> guard(c);
    QList<QList<PartyFieldSpec>> layout = {
        {{&c->name, "70", AppIcon::Person}},
        {{&c->phone, "71", AppIcon::People}, {&c->email, "72", AppIcon::Info}},
        {{&c->address, "73", AppIcon::Home}},
        {{&c->taxNumber, "74", AppIcon::Receipt}},
        {{&c->commercialRegister, "7052", AppIcon::Business}},
        {{&c->buildingNumber, "1668", AppIcon::Building}, {&c->streetName, "1669", AppIcon::Home}},
        {{&c->district, "1670", AppIcon::Home}, {&c->city, "1671", AppIcon::Home}},
        {{&c->postalCode, "1672", AppIcon::Home}, {&c->additionalNumber, "1694", AppIcon::Home}}};
    // The optional amounts have to stay last: focus numbers are counted by position, and the
    // twelve fields above must keep 1 to 12.
    if (c->hasCreditLimit()) layout.append({{&c->creditLimit, "7100", AppIcon::Money}});
    if (c->hasOpeningBalance()) layout.append({{&c->openingBalance, "7101", AppIcon::Wallet}});

    // Enter walks name .. additional number; the amounts have no successor.
    int focusIndex = 0;
    QList<Row> rows;
    for (const QList<PartyFieldSpec>& specs : layout) {
        Row row;
        for (const PartyFieldSpec& s : specs) {
            const bool amount = s.field == &c->creditLimit || s.field == &c->openingBalance;
            // Counted up before use, so name gets node 1.
            FocusNode* node = c->focusNode(++focusIndex);
            // Phone has node 2 and leads to 3, email; additional number is node 12 and leads
            // nowhere. Credit limit and opening balance follow as 13 and 14 when both are present.
            // A new field among the first twelve means changing this bound.
            FocusNode* next = (!amount && focusIndex < 12) ? c->focusNode(focusIndex + 1) : nullptr;
            TextEditingController* field = s.field;
            const QString key = QString::fromLatin1(s.key);
            // The same text key is passed twice to the builder. The validator hands the field
            // itself to the controller, which can tell by it which rule to use, and returns
            // nullopt once the controller is gone.
            row.fields.append(B::textField(field, key, s.icon, key,
                                           [guard, field](const QString& v) -> std::optional<QString> {
                                               return guard ? guard->validate(field, v) : std::nullopt;
                                           },
                                           {.focusNode = node, .nextFocusNode = next, .isRequired = field == &c->name}));
        }
        rows.append(row);
    }
    return rows;
}

// Gives at most one widget: the journal switch comes first, and the branch picker is considered
// only for a form without an opening balance. nullptr means no extra widget.
QWidget* partyExtra(PartyFormController* c) {
    if (c->hasOpeningBalance()) {
        auto* toggle = new JournalAutoToggle(QStringLiteral("journal_auto_opening_balance"));
        toggle->setObjectName(QStringLiteral("partyOpeningToggle"));
        QPointer<PartyFormController> guard(c);
        QPointer<JournalAutoToggle> t(toggle);
        const auto follow = [guard, t] {
            if (guard && t) t->setVisible(guard->openingBalanceShowsSwitch());
        };
        // The switch is the context, so the connection ends when it is deleted even if the
        // controller lives on.
        QObject::connect(&c->openingBalance, &TextEditingController::textChanged, toggle, follow);
        // The signal reports later changes only, so the state for the balance already in the field
        // is set here.
        toggle->setVisible(c->openingBalanceShowsSwitch());
        return toggle;
    }
    if (BranchesMixin* branches = c->branchesMixin()) {
        QPointer<PartyFormController> guard(c);
        auto* picker = new BranchSelectorWidget(
            branches, {.selectedBranchId = [branches]() { return branches->selectedBranchId(); },
                       .onChanged = [branches](const std::optional<QString>& id) { branches->onBranchChanged(id); },
                       .label = QStringLiteral("95")});
        // A change in the controller redraws the picker, so a selection made outside it shows too.
        QObject::connect(c, &Controller::changed, picker, [picker] { picker->refresh(); });
        return picker;
    }
    return nullptr;
}

}  // namespace

FormScreen* buildPartyForm(QWidget* page, PartyFormController* c) {
    // Without a controller the page still gets a form, with no fields and no submit action.
    if (!c) return mountFormScreen<PartyFormController>(page, new CustomLocalFormScreen(QStringLiteral("30"), QStringLiteral("15"),
                                                                                        QStringLiteral("14"), nullptr, {}, {},
                                                                                        QString(), StatusRequest::none),
                                                        nullptr);
    const bool customer = c->kind() == PartyKind::Customer;
    const QString title = c->isEdit() ? (customer ? QStringLiteral("69") : QStringLiteral("111"))
                                      : (customer ? QStringLiteral("68") : QStringLiteral("110"));
    const QString button = c->isEdit() ? QStringLiteral("32") : QStringLiteral("30");
    QPointer<PartyFormController> guard(c);
    const auto submit = [guard] {
        if (guard) guard->submit();
    };
    // Saving asks for confirmation when an existing party is edited, not when a new one is added.
    const FormScreenOptions options{.useConfirmationDialog = c->isEdit(), .additionalWidget = partyExtra(c)};
    FormScreen* form = nullptr;
    // The two branches differ in the screen class and in the matching builder and row types; a
    // change to the arguments belongs in both.
    if (c->isOnline())
        form = new CustomOnlineFormScreen(button, QStringLiteral("15"), QStringLiteral("14"), &c->formKey,
                                          partyRows<CustomFormFieldBuilder, FormRowModel>(c), submit, title,
                                          c->statusRequest(), options);
    else
        form = new CustomLocalFormScreen(button, QStringLiteral("15"), QStringLiteral("14"), &c->formKey,
                                         partyRows<LocalCustomFormFieldBuilder, LocalFormRowModel>(c), submit, title,
                                         c->statusRequest(), options);
    return mountFormScreen(page, form, c);
}
