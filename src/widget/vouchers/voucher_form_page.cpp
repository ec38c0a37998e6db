/*
 * Builds the receipt or payment voucher form on a page and ties it to its controller. The rows are
 * made once; after that two lambdas keep them current: refill rebuilds the account, party, cash
 * box and bank fields whose lists changed, and sync sets visibility, selections, the submit button
 * and the printing overlay from the controller's state. Field callbacks only pass the user's
 * choice to the controller, whose signals bring the result back. The text fields work directly on
 * the controller's own text members. Rows that do not apply are hidden rather than removed, so
 * validators of hidden fields must test whether they count.
 */
#include "widget/vouchers/voucher_form_page.h"

#include "widget/general/balance_hint.h"

#include "controller/vouchers/voucher_form_controller.h"
#include "controller/vouchers/voucher_register_view_controller.h"
#include "core/functions/money.h"
#include "core/localization/bidi_text.h"
#include "core/localization/my_translation.h"
#include "data/services/cost_center_service.h"
#include "core/functions/valid_input.h"
#include "core/functions/json_read.h"
#include "widget/cost_center/cost_center_field.h"
#include "widget/general/kit_palette.h"
#include "widget/general/app_icons.h"
#include "widget/general/system_form_screen.h"
#include "widget/general/dropdown_field.h"
#include "widget/general/local_custom_form_field_builder.h"
#include "widget/general/padded_box.h"
#include "widget/general/printing_overlay.h"
#include "widget/journal/journal_auto_toggle.h"
#include "widget/vouchers/voucher_account_picker.h"
#include "widget/vouchers/voucher_paper_dialog.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <functional>
#include <memory>

namespace {

using VoucherFieldBuilder = LocalCustomFormFieldBuilder;

// Binds the two length limits, leaving a validator that takes the text alone.
TextValidator voucherRule(int min, int max) {
    return [min, max](const QString& v) { return validInput(v, min, max, QString()); };
}

// ar and en name the map keys that hold the two names, as cash boxes and banks use different ones.
// Ids become strings, the form in which the controller is told of a choice.
QList<DropdownItem<QString>> voucherNamedRows(const QVariantList& rows, const char* ar, const char* en) {
    QList<DropdownItem<QString>> out;
    for (const QVariant& r : rows) {
        const QVariantMap m = r.toMap();
        out.append({m.value(QStringLiteral("id")).toString(),
                    translateDatabase(m.value(QString::fromLatin1(ar)).toString(), m.value(QString::fromLatin1(en)).toString())});
    }
    return out;
}

// "Invoice #2 | 56.35 | 2026-12-17": what is due in cents and the day, as
// the registers show them; number, amount and day kept whole in Arabic.
QString voucherInvoiceText(const QVariantMap& inv) {
    // In Arabic the piece is wrapped so that it keeps its left-to-right order inside the
    // right-to-left line; otherwise it is used as it is.
    const auto kept = [](const QString& t) { return translateDatabase(ltrIsolate(t), t); };
    return translateDatabase(QStringLiteral("فاتورة"), QStringLiteral("Invoice")) + QStringLiteral(" ") +
           kept(QStringLiteral("#") + inv.value(QStringLiteral("id")).toString()) + QStringLiteral(" | ") +
           kept(Money::text(JsonRead::safeDouble(inv.value(QStringLiteral("remaining"))))) + QStringLiteral(" | ") +
           kept(VoucherRegisterController::fmtDate(inv.value(QStringLiteral("created_at")).toString()));
}

// The invoice picker's entries for the current party: its unpaid invoices,
// or the single on-account entry.
QStringList voucherInvoiceTexts(const VoucherFormController* c) {
    // Never returns an empty list: two unpaid invoices give two texts, none gives the one
    // on-account text. voucherInvoiceIndex() and the picker's callback rely on the same rule.
    QStringList texts;
    for (const QVariant& v : c->unpaidInvoices()) texts.append(voucherInvoiceText(v.toMap()));
    if (texts.isEmpty())
        texts.append(translateDatabase(QStringLiteral("دفعة تحت الحساب (بلا فاتورة)"), QStringLiteral("On-account (no invoice)")));
    return texts;
}

// Position of the controller's chosen invoice among voucherInvoiceTexts(), or -1 for no selection.
// With unpaid ids 7 and 9 and "9" chosen it gives 1; with no unpaid invoices it gives 0 only if
// the on-account entry is the one chosen.
int voucherInvoiceIndex(const VoucherFormController* c) {
    const auto id = c->selectedInvoiceId();
    if (c->unpaidInvoices().isEmpty()) return id && *id == VoucherFormController::kUnderAccount ? 0 : -1;
    for (int i = 0; i < c->unpaidInvoices().size(); ++i)
        if (id && c->unpaidInvoices()[i].toMap().value(QStringLiteral("id")).toString() == *id) return i;
    return -1;
}

// A field built from one of the server's pick lists, with the list it shows.
struct VoucherPick {
    // The list the field was built from, compared with the next one to decide on a rebuild.
    QVariantList list;
    QPointer<QWidget> field;
};
// One record for each replaceable field; a null field means that it has not been built yet.
struct VoucherPickFields {
    VoucherPick account, party, treasury, bank;
};

// A row item whose one field is replaced in place.
QWidget* voucherPickSlot() {
    // The slot stays in the form while the field inside it comes and goes; without margins or
    // spacing it takes no room of its own.
    auto* slot = new QWidget;
    auto* column = new QVBoxLayout(slot);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    return slot;
}

// The slot's field built again when the list it shows has changed. The old
// field leaves the form at once (the form's checks find only the new one)
// and is freed once the event it may be handling is over.
void voucherPickRefill(QWidget* slot, VoucherPick& pick, const QVariantList& list, const std::function<QWidget*()>& build) {
    // The field test matters on the first run: an empty new list equals the empty default, yet a
    // field must still be built.
    if (pick.field && pick.list == list) return;
    // build() also reads the controller's current selection, but a changed selection alone does
    // not lead here, only a changed list.
    pick.list = list;
    QLayout* column = slot->layout();
    // takeAt() passes the layout item to the caller, so it is deleted here. Deleting the item does
    // not delete its widget, which is why the widget is handled separately.
    while (QLayoutItem* item = column->takeAt(0)) {
        if (QWidget* old = item->widget()) {
            old->setParent(nullptr);
            // deleteLater() because the rebuild may be running inside a signal of this very
            // widget.
            old->deleteLater();
        }
        delete item;
    }
    pick.field = build();
    column->addWidget(pick.field);
    // A widget added to a parent that is already visible stays hidden until it is shown. If the
    // slot's row is hidden, this only takes effect when the row appears.
    pick.field->show();
}

}  // namespace

// c must not be null, as it is read at once. Whether the form is a receipt is taken here once, and
// rows, titles and party kinds follow from it, so a form cannot switch between receipt and payment
// later.
FormScreen* buildVoucherForm(QWidget* page, VoucherFormController* c, AppSystem system) {
    const bool receipt = c->isReceipt();
    // The callbacks below can outlive the controller, so they capture this pointer and test it
    // rather than use c.
    QPointer<VoucherFormController> guard(c);
    using B = VoucherFieldBuilder;
    QList<LocalFormRowModel> rows;

    rows.append({{B::custom(new JournalAutoToggle(VoucherFormController::kJournalKey))}});
    rows.append({{B::textField(&c->voucherNumber, QStringLiteral("2111"), AppIcon::Receipt, QStringLiteral("2111"),
                               voucherRule(1, 50), {.readOnly = true}),
                  B::datePicker(QStringLiteral("231"), QStringLiteral("231"),
                                [guard](const QDate& d) {
                                    if (guard) guard->setVoucherDate(d);
                                },
                                c->voucherDate().date())}});

    // The first value of each pair is the key that the controller gets and that is compared later;
    // only the second is translated. "expense" is offered for payments alone.
    QList<DropdownItem<QString>> kinds;
    if (receipt)
        kinds = {{QStringLiteral("customer"), txt("1454")}, {QStringLiteral("employee"), txt("2112")},
                 {QStringLiteral("other"), txt("2113")}};
    else
        kinds = {{QStringLiteral("supplier"), txt("122")}, {QStringLiteral("employee"), txt("2112")},
                 {QStringLiteral("expense"), txt("1051")}, {QStringLiteral("other"), txt("2113")}};
    rows.append({{B::dropdown<QString>(receipt ? QStringLiteral("2042") : QStringLiteral("2114"), AppIcon::People, kinds,
                                       receipt ? QStringLiteral("2042") : QStringLiteral("2114"),
                                       [guard](const QString& k) {
                                           if (guard) guard->onPartyKindChanged(k);
                                       },
                                       std::optional<QString>(c->partyKind()))}});

    // The pick lists come from the server one by one: each list's field is
    // built again in its own place when its list changes, so the rest of the
    // form (the bars, the scroll, an open drop-down, the focus) stays.
    auto picks = std::make_shared<VoucherPickFields>();
    // The slots go into the rows empty; refill puts the fields in before the form is built.
    auto* accountSlot = voucherPickSlot();
    rows.append({{B::custom(accountSlot)}});
    auto* partySlot = voucherPickSlot();
    rows.append({{B::custom(partySlot)}});

    const QString invoiceLabel = translateDatabase(QStringLiteral("اختر الفاتورة"), QStringLiteral("Select Invoice"));
    auto* invoiceBox = new DropdownField(
        invoiceLabel, invoiceLabel, AppIcon::Receipt, voucherInvoiceTexts(c), voucherInvoiceIndex(c),
        [guard](int i) {
            if (!guard) return;
            // Without unpaid invoices the box holds one entry that stands for no invoice, so the
            // index is not used to look anything up.
            if (guard->unpaidInvoices().isEmpty())
                guard->onInvoiceChanged(VoucherFormController::kUnderAccount);
            else if (i >= 0 && i < guard->unpaidInvoices().size())
                guard->onInvoiceChanged(guard->unpaidInvoices()[i].toMap().value(QStringLiteral("id")).toString());
        },
        {});
    invoiceBox->setObjectName(QStringLiteral("voucherInvoiceField"));
    rows.append({{B::custom(invoiceBox)}});

    // Present for each kind, but sync makes it read-only while a party is picked from a list.
    rows.append({{B::textField(&c->partyName, receipt ? QStringLiteral("2043") : QStringLiteral("2115"), AppIcon::Person,
                               receipt ? QStringLiteral("2043") : QStringLiteral("2115"), voucherRule(2, 100))}});
    if (!receipt)
        rows.append({{B::textField(&c->expenseType, QStringLiteral("2119"), AppIcon::Category, QStringLiteral("2119"),
                                   [guard](const QString& v) -> std::optional<QString> {
                                       // The field exists in every payment form, and its row is
                                       // hidden for other kinds. Passing here keeps an unseen
                                       // empty field from blocking the save.
                                       if (!guard || guard->partyKind() != QLatin1String("expense")) return std::nullopt;
                                       return validInput(v, 2, 100, QString());
                                   })}});
    rows.append({{B::textField(&c->amount, QStringLiteral("280"), AppIcon::Money, QStringLiteral("280"),
                               [](const QString& v) { return VoucherFormController::amountRule(v); })}});
    const QList<DropdownItem<QString>> methods{{QStringLiteral("cash"), txt("2116")}, {QStringLiteral("bank"), txt("2117")}};
    rows.append({{B::dropdown<QString>(QStringLiteral("274"), AppIcon::Payments, methods, QStringLiteral("274"),
                                       [guard](const QString& m) {
                                           if (guard) guard->onPaymentMethodChanged(m);
                                       },
                                       std::optional<QString>(c->paymentMethod()))}});
    // Both rows are always in the form; sync shows the one that fits the payment method.
    auto* treasurySlot = voucherPickSlot();
    auto* bankSlot = voucherPickSlot();
    rows.append({{B::custom(treasurySlot)}});
    rows.append({{B::custom(bankSlot)}});
    // A cash box or bank drop-down of its list's names.
    using Choose = void (VoucherFormController::*)(const std::optional<QString>&);
    // Cash box and bank differ only in texts, icon, name keys and the controller method to call,
    // so that method is passed as a member pointer.
    const auto named = [guard](const char* key, AppIcon icon, const QVariantList& list, const char* ar, const char* en,
                               Choose choose, const std::optional<QString>& chosen) {
        return B::dropdown<QString>(QString::fromLatin1(key), icon, voucherNamedRows(list, ar, en), QString::fromLatin1(key),
                                    [guard, choose](const QString& id) {
                                        if (guard) (guard.data()->*choose)(id);
                                    },
                                    chosen);
    };
    // Captures by value because it stays connected to a signal after this function returns. picks
    // is a shared pointer, so each run sees the lists recorded by the run before. The build
    // lambdas may capture by reference, since voucherPickRefill() calls them before it returns.
    const auto refill = [=] {
        if (!guard) return;
        // Each call compares its own list, so when only the banks arrive, the other three fields
        // stay as they are, with their focus and selection.
        voucherPickRefill(accountSlot, picks->account, guard->accounts(), [&] {
            // While the account list is empty this is the loading note; the rebuild on a filled
            // list replaces it with the drop-down.
            auto* picker = new VoucherAccountPicker(
                guard->accounts(), guard->selectedAccountId(),
                [guard](qint64 id) {
                    if (guard) guard->onAccountChanged(id);
                },
                [guard] { return guard && guard->showsAccountPicker(); });
            picker->setObjectName(receipt ? QStringLiteral("_AccountDrop") : QStringLiteral("_AccountDropdown"));
            return picker;
        });
        voucherPickRefill(partySlot, picks->party, guard->parties(), [&] {
            QList<DropdownItem<QString>> parties;
            for (const QVariant& p : guard->parties()) {
                const QVariantMap m = p.toMap();
                const QString name = m.value(QStringLiteral("name")).toString();
                // A party without a name still gets a visible entry that can be chosen.
                parties.append({m.value(QStringLiteral("id")).toString(), name.isEmpty() ? QStringLiteral("-") : name});
            }
            const QString partyKey = receipt ? QStringLiteral("2123") : QStringLiteral("2007");
            QWidget* partyBox = B::dropdown<QString>(
                receipt ? QStringLiteral("414") : QStringLiteral("115"), AppIcon::Person, parties,
                receipt ? QStringLiteral("414") : QStringLiteral("115"),
                [guard](const QString& id) {
                    if (guard) guard->onPartyChanged(id);
                },
                guard->selectedPartyId(),
                [guard, partyKey](const std::optional<QString>& v) -> std::optional<QString> {
                    // A party is demanded only while the kind is one picked from a list; for the
                    // other kinds the row is hidden and an empty choice passes.
                    if (!guard || !guard->isPartyKind() || v) return std::nullopt;
                    return txt(partyKey);
                });
            partyBox->setObjectName(QStringLiteral("voucherPartyField"));
            return partyBox;
        });
        voucherPickRefill(treasurySlot, picks->treasury, guard->treasuries(), [&] {
            return named("2118", AppIcon::Safe, guard->treasuries(), "name_ar", "name_en",
                         &VoucherFormController::onTreasuryChanged, guard->selectedTreasuryId());
        });
        voucherPickRefill(bankSlot, picks->bank, guard->banks(), [&] {
            return named("2120", AppIcon::Bank, guard->banks(), "bank_name_ar", "bank_name_en",
                         &VoucherFormController::onBankChanged, guard->selectedBankId());
        });
    };
    // Fills the slots before the form is made from the rows, so it starts with its fields in
    // place.
    refill();
    // The kit's info icon before the words: "ℹ" drawn in the interface's
    // face read as a stray "i" after the Arabic amount.
    auto* balanceRow = new QWidget;
    auto* balanceLine = paddedRow(balanceRow, 0, 6);
    auto* balanceIcon = new QLabel;
    balanceIcon->setObjectName(QStringLiteral("voucherBalanceIcon"));
    auto* balanceHint = new QLabel;
    balanceHint->setObjectName(QStringLiteral("voucherBalanceHint"));
    balanceLine->addWidget(balanceIcon);
    balanceLine->addWidget(balanceHint, 1);
    rows.append({{B::custom(balanceRow)}});
    const auto center = c->selectedCostCenterId();
    rows.append({{B::custom(new CostCenterField(center ? std::optional<int>(int(*center)) : std::nullopt,
                                                [guard](const std::optional<CostCenterModel>& m) {
                                                    if (!guard) return;
                                                    // Clearing the cost center is passed on as well, as
                                                    // an empty value, so that the controller does not
                                                    // keep the old one.
                                                    guard->onCostCenterChanged(m ? m->id
                                                                  : std::nullopt);
                                                },
                                                c->costCenterLoader()))}});
    rows.append({{B::textField(&c->description, QStringLiteral("2000"), AppIcon::Info, QStringLiteral("2000"), {},
                               {.maxLines = 2})}});
    rows.append({{B::textField(&c->notes, QStringLiteral("497"), AppIcon::Info, QStringLiteral("497"), {}, {.maxLines = 3})}});

    FormScreen* form = systemFormScreen(
        system, QStringLiteral("30"), QStringLiteral("15"), QStringLiteral("14"), &c->formKey, rows,
        [guard] {
            if (guard) guard->addVoucher();
        },
        receipt ? QStringLiteral("1974") : QStringLiteral("1975"), c->statusRequest(), {.useConfirmationDialog = false});
    // The form goes onto the page before the rows are looked up below, as that lookup climbs the
    // widgets' parents.
    mountFormScreen(page, form, c);
    auto* overlay = new PrintingOverlay(page);
    overlay->hide();

    QPointer<QWidget> pageGuard(page);
    const QString paperTitle = receipt ? QStringLiteral("2036") : QStringLiteral("2010");
    // The asker is given to the controller, so it keeps the page through a guard that reads null
    // once the page is deleted.
    c->setPaperAsker([pageGuard, paperTitle](const QString& number, VoucherFormController::PaperAnswer answer) {
        VoucherPaperDialog::ask(pageGuard, paperTitle, number, std::move(answer));
    });

    // The party name is the text field after the voucher number.
    const QList<CustomTextForm*> fields = form->textFields();
    // Found by position: 0 is the voucher number, 1 the party name. A text field added above these
    // rows would shift the positions and make sync act on the wrong field.
    CustomTextForm* nameField = fields.size() > 1 ? fields[1] : nullptr;
    // In a receipt position 2 is the amount, since no expense row is added there; the test on
    // receipt keeps the amount from being hidden.
    CustomTextForm* expenseField = !receipt && fields.size() > 2 ? fields[2] : nullptr;
    // The expense type's whole row (its label with it) goes with the field.
    const auto wholeRow = [](QWidget* item) {
        // Climbs until it meets the widget named "formRow". If there is none it returns the item
        // itself, and for a null item it returns null, which is what expenseRow is in a receipt.
        QWidget* row = item;
        while (row && row->objectName() != QLatin1String("formRow")) row = row->parentWidget();
        return row ? row : item;
    };
    QWidget* expenseRow = wholeRow(expenseField);
    // The fields shown for some payees or methods only go with their whole
    // rows: a row left in place kept its gap in the form while hidden.
    QWidget* accountRow = wholeRow(accountSlot);
    QWidget* partyRow = wholeRow(partySlot);
    QWidget* invoiceRow = wholeRow(invoiceBox);
    QWidget* treasuryRow = wholeRow(treasurySlot);
    QWidget* bankRow = wholeRow(bankSlot);
    QWidget* balanceLineRow = wholeRow(balanceRow);
    // The box must pay the amount typed: short of it is a warning before the save.
    const auto showVoucherBalance = [=] {
        if (!guard) return;
        const auto hint = guard->balanceHint();
        // No hint means that there is nothing to compare, so the whole row goes, and the return
        // comes before the hint is read.
        balanceLineRow->setVisible(hint.has_value());
        if (!hint) return;
        showBalanceHint(balanceHint, *hint);
        // Green when the balance covers the amount, red when it falls short.
        balanceIcon->setPixmap(AppIcons::pixmap(AppIcon::Info, hint->enough ? KitPalette::green : KitPalette::red, 16));
    };
    // Brings the whole form to the controller's state and can be run any number of times. It reads
    // the state afresh on each run and keeps none of its own.
    const auto sync = [=] {
        if (!guard) return;
        // A kind picked from a list shows the party and invoice rows and locks the name; any other
        // kind hides both rows and lets the name be typed.
        const bool party = guard->isPartyKind();
        accountRow->setVisible(guard->showsAccountPicker());
        partyRow->setVisible(party);
        invoiceRow->setVisible(party);
        // A party the controller let go (the payee kind changed and back)
        // leaves the drop-down empty, so its "must be selected" shows under it.
        if (auto* partyField = qobject_cast<DropdownField*>(picks->party.field.data()); partyField && !guard->selectedPartyId()) {
            // With signals blocked, emptying the box is not taken for a choice by the user.
            const QSignalBlocker block(partyField->comboBox());
            partyField->setCurrentIndex(-1);
        }
        if (expenseRow) expenseRow->setVisible(guard->partyKind() == QLatin1String("expense"));
        if (nameField) nameField->lineEdit()->setReadOnly(party);
        const bool cash = guard->paymentMethod() == QLatin1String("cash");
        // Any method other than "cash" shows the bank row, so exactly one of the two rows is
        // visible.
        treasuryRow->setVisible(cash);
        bankRow->setVisible(!cash);
        {
            // The entries depend on the party and are rebuilt on each run. Signals are blocked
            // because clear() and addItems() move the current index by themselves.
            const QSignalBlocker block(invoiceBox->comboBox());
            invoiceBox->comboBox()->clear();
            invoiceBox->comboBox()->addItems(voucherInvoiceTexts(guard));
            // Has to come after the refill: a QComboBox may select its first entry when items are
            // added to an empty one, and this puts back the controller's choice, or none for -1.
            invoiceBox->setCurrentIndex(voucherInvoiceIndex(guard));
        }
        showVoucherBalance();
        // The button is disabled while a save runs, so a second press cannot start another.
        form->submitButton()->setEnabled(!guard->isSaving());
        // The overlay is placed by hand and takes the page's size at each sync; raise() then puts
        // it above the form.
        overlay->setGeometry(pageGuard ? pageGuard->rect() : QRect());
        overlay->setVisible(guard->isPrinting());
        if (guard->isPrinting()) overlay->raise();
    };
    // A list comes before the change that goes with it: its field is in
    // place when the change shows the form.
    QObject::connect(c, &VoucherFormController::listsChanged, form, refill);
    // Using form as the context object ends these connections when the form is deleted, so the
    // lambdas do not run on freed widgets.
    QObject::connect(c, &VoucherFormController::changed, form, sync);
    // Typing an amount updates the balance line only; a full sync would rebuild the invoice box at
    // each keystroke.
    QObject::connect(&c->amount, &TextEditingController::textChanged, form, showVoucherBalance);
    // Applies the starting state, as no signal has arrived yet and rows that do not apply would
    // otherwise be visible.
    sync();
    return form;
}
