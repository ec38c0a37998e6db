/*
 * Builds the payroll's dialogs: full and partial payment, the monthly run, adding, editing and
 * listing deductions, and the read-only salary details. A dialog is filled, opened over the given
 * widget and returned without waiting for the user; what was entered reaches the controller later,
 * from the accepting button's handler. Those handlers hold the controller in a QPointer, because
 * it may be gone by then, and close the dialog before they call it. Adding and listing deductions
 * load their data first and open from the load's callback, so these two can return null. The
 * dialogs delete themselves on closing, so callers must not keep a plain pointer to one.
 */
#include "widget/employees/salary_dialogs.h"

#include "core/functions/latin_digits.h"
#include "widget/general/balance_hint.h"
#include "core/functions/app_clock.h"

#include "controller/employees/salary_controller.h"
#include "core/class/confirm_question.h"
#include "core/class/custom_default_dialogs.h"
#include "core/functions/money.h"
#include "core/localization/my_translation.h"
#include "core/functions/json_read.h"
#include "widget/dynamic_currency_image/dynamic_currency_image.h"
#include "widget/general/app_icons.h"
#include "widget/general/fitting_scroll_area.h"
#include "widget/employees/staff_page_parts.h"
#include "widget/general/kit_palette.h"
#include "widget/items/item_panel_dialog.h"
#include "widget/general/number_field.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include <memory>

namespace SalaryDialogs {

namespace {

// The label has no parent yet; the layout it is added to gives it one. Without a name its object
// name stays empty.
QLabel* salaryLabel(const QString& text, const char* name = nullptr) {
    auto* l = new QLabel(text);
    if (name) l->setObjectName(QString::fromLatin1(name));
    l->setWordWrap(true);
    return l;
}

// Appends the label and the field to the layout and returns the field, so that the accepting
// handler can read it. The value is shown as given, without formatting.
QLineEdit* amountField(QVBoxLayout* v, const QString& label, const QString& value, const char* name) {
    v->addWidget(salaryLabel(label));
    auto* f = new QLineEdit(value);
    f->setObjectName(QString::fromLatin1(name));
    NumberField::mark(f);
    v->addWidget(f);
    return f;
}

QPlainTextEdit* twoLines(QVBoxLayout* v, const QString& label, const QString& value, const char* name) {
    v->addWidget(salaryLabel(label));
    auto* f = new QPlainTextEdit(value);
    f->setObjectName(QString::fromLatin1(name));
    // Two lines of the field's own font plus a fixed 16 pixels: a line spacing of 18 gives a
    // height of 52. Longer text scrolls inside the field.
    f->setFixedHeight(f->fontMetrics().lineSpacing() * 2 + 16);
    // Tab goes on to the next field instead of putting a tab character into the text.
    f->setTabChangesFocus(true);
    v->addWidget(f);
    return f;
}

// Cancel before the accepting button, in the reading order.
QPushButton* footerPair(ItemPanelDialog* d, const QString& acceptText, const char* acceptName,
                        std::function<void()> onAccept) {
    auto* row = new QHBoxLayout;
    auto* cancel = new QPushButton(txt("141"));
    cancel->setObjectName(QStringLiteral("salaryDialogCancel"));
    QObject::connect(cancel, &QPushButton::clicked, d, [d] { d->close(); });
    auto* ok = new QPushButton(acceptText);
    ok->setObjectName(QString::fromLatin1(acceptName));
    ok->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: white; border-radius: 8px; padding: 8px 14px; }")
                          .arg(KitPalette::css(KitPalette::navy)));
    // The button just runs the handler and does not close the dialog. Closing is the handler's
    // task, so that refused input leaves the dialog open with what was typed. With the dialog as
    // context the connection ends together with it.
    QObject::connect(ok, &QPushButton::clicked, d, std::move(onAccept));
    row->addWidget(cancel, 1);
    row->addWidget(ok, 1);
    d->body()->addLayout(row);
    return ok;
}

// The common frame of the dialogs that take input or list deductions. A click outside does not
// close it, so a half-filled form is not lost by accident; the deductions list turns that back on
// for itself.
ItemPanelDialog* card(AppIcon icon, const QString& title, int width, const char* name) {
    auto* d = new ItemPanelDialog(icon, title, width);
    d->setObjectName(QString::fromLatin1(name));
    d->setAttribute(Qt::WA_DeleteOnClose);
    d->setClosesOnOutsideTap(false);
    return d;
}

// The method and the cash box or bank a payment is made from; each choice
// goes to the controller at once, so the paying account follows it.
void paymentSourceFields(SalaryControllerImp* c, QVBoxLayout* v) {
    // The handlers below live as long as their combo boxes, which may be longer than the
    // controller.
    QPointer<SalaryControllerImp> guard(c);
    v->addWidget(salaryLabel(txt("274")));
    auto* method = new QComboBox;
    method->setObjectName(QStringLiteral("paymentMethod"));
    method->addItem(txt("2116"), QStringLiteral("cash"));
    method->addItem(txt("2117"), QStringLiteral("bank_transfer"));
    // The index follows the order of the two entries above. Any method other than "cash" shows as
    // the bank transfer.
    method->setCurrentIndex(c->paymentMethod == QLatin1String("cash") ? 0 : 1);
    v->addWidget(method);
    // Makes one labelled picker and is used for both cash boxes and banks. The two kinds of row
    // keep their names under different keys, so the keys are passed in. It is called before this
    // function returns, which is why capturing by reference is fine.
    const auto sourceBox = [&](const char* label, const char* name, const QList<QVariantMap>& rows,
                               const std::optional<qint64>& chosen, const char* arKey, const char* enKey) {
        // Label and picker share one widget, so that hiding it hides both.
        auto* box = new QWidget;
        auto* col = new QVBoxLayout(box);
        col->setContentsMargins(0, 0, 0, 0);
        col->addWidget(salaryLabel(txt(label)));
        auto* pick = new QComboBox;
        pick->setObjectName(QString::fromLatin1(name));
        for (const QVariantMap& r : rows) {
            pick->addItem(translateDatabase(r.value(QString::fromLatin1(arKey)).toString(),
                                            r.value(QString::fromLatin1(enKey)).toString()),
                          r.value(QStringLiteral("id")).toLongLong());
            // Runs right after the entry is added, so the last index is this row: if the third row
            // has the chosen id, count() is 3 and index 2 is selected. With no match the box stays
            // on its first entry.
            if (chosen && r.value(QStringLiteral("id")).toLongLong() == *chosen) pick->setCurrentIndex(pick->count() - 1);
        }
        // activated reports the user's choice, so the selection made while filling the box is not
        // sent to the controller.
        QObject::connect(pick, &QComboBox::activated, box, [guard, pick](int i) {
            if (guard && i >= 0) guard->choosePaymentSource(pick->itemData(i).toLongLong());
        });
        col->addWidget(pick);
        v->addWidget(box);
        return box;
    };
    QWidget* treasury = sourceBox("2118", "paymentTreasury", c->paymentTreasuries, c->selectedTreasuryId, "name_ar", "name_en");
    QWidget* bank = sourceBox("2120", "paymentBank", c->paymentBanks, c->selectedBankId, "bank_name_ar", "bank_name_en");
    // Exactly one of the two boxes is visible at a time. Both stay in the layout, so each keeps
    // its selection when the method is switched back and forth.
    const auto show = [treasury, bank](bool cash) {
        treasury->setVisible(cash);
        bank->setVisible(!cash);
    };
    show(c->paymentMethod == QLatin1String("cash"));
    QObject::connect(method, &QComboBox::activated, method, [guard, method, show](int i) {
        if (!guard || i < 0) return;
        // The controller is told first and the boxes then follow its paymentMethod, not the entry
        // picked. They therefore match the controller even if it holds on to another method.
        guard->choosePaymentMethod(method->itemData(i).toString());
        show(guard->paymentMethod == QLatin1String("cash"));
    });
}

// A missing name goes in as an empty string, so the choice between the two languages is left to
// translateDatabase().
QString nameOf(const EmployeeSalaryModel& s) {
    return translateDatabase(s.employeeNameAr.value_or(QString()), s.employeeNameEn.value_or(QString()));
}

// Both payment dialogs come from here. With full set, the amount starts as the whole remaining
// balance and there are no notes; otherwise the amount starts empty and a notes field is added.
ItemPanelDialog* payment(SalaryControllerImp* c, const EmployeeSalaryModel& salary, QWidget* from, bool full) {
    QPointer<SalaryControllerImp> guard(c);
    const double remaining = SalaryValues::number(salary.remainingBalance);
    // The controller's texts are shared by successive dialogs, so they are reset on opening: a
    // reference typed for the last payment must not turn up in this one. The notes are cleared for
    // the partial payment, the one that has a field for them.
    c->paymentAmountController.setText(full ? Money::text(remaining) : QString());
    c->transactionRefController.clear();
    if (!full) c->notesController.clear();
    auto* d = card(AppIcon::Payments, full ? txt("750") : txt("757"), 420, full ? "salaryPaymentDialog" : "salaryPartialDialog");
    auto* v = d->body();
    v->addWidget(salaryLabel(txt("751") + nameOf(salary), "paymentEmployee"));
    v->addWidget(salaryLabel(txt("752") + salary.salaryMonth.value_or(QString()) + QStringLiteral("/") +
                                 salary.salaryYear.value_or(QString()),
                             "paymentMonth"));
    auto* rem = new QHBoxLayout;
    rem->addWidget(salaryLabel(txt("753") + Money::text(remaining), "paymentRemaining"));
    rem->addWidget(new DynamicCurrencyImage(24, 24));
    rem->addStretch(1);
    v->addLayout(rem);
    QLineEdit* amount = amountField(v, txt("754"), c->paymentAmountController.text(), "paymentAmount");
    // The method and source pickers appear only if the controller lets the payment's source be
    // chosen. They stand above the balance hint, which depends on that choice.
    if (c->choosesPaymentSource()) paymentSourceFields(c, v);
    // The paying account must hold the amount: short of it is a warning before the payment.
    auto* balance = new QLabel;
    balance->setObjectName(QStringLiteral("salaryBalanceHint"));
    balance->setAlignment(Qt::AlignLeading | Qt::AlignVCenter);
    balance->setWordWrap(true);
    v->addWidget(balance);
    // Asks the controller about the amount as typed at this moment. No hint, or no controller,
    // hides the label; a hint is shown but does not block the payment here.
    const auto showBalance = [guard, amount, balance] {
        const auto hint = guard ? guard->paymentBalanceHint(amount->text()) : std::nullopt;
        balance->setVisible(hint.has_value());
        if (hint) showBalanceHint(balance, *hint);
    };
    showBalance();
    QObject::connect(amount, &QLineEdit::textChanged, balance, showBalance);
    // The paying account can change without a key being pressed in the amount field, so the hint
    // is also worked out again on the controller's changed(). The label is the context, so the
    // connection ends when the dialog goes.
    QObject::connect(c, &Controller::changed, balance, showBalance);
    QLineEdit* ref = amountField(v, txt("755"), QString(), "paymentReference");
    // amountField() marks its field for numbers. A reference is free text, so the input hints are
    // set back to none.
    ref->setInputMethodHints(Qt::ImhNone);
    // Null in the full payment. The handler tests it before use, or reaches it only in the partial
    // branch.
    QPlainTextEdit* notes = full ? nullptr : twoLines(v, txt("513"), QString(), "paymentNotes");
    const QString id = salary.id.value_or(QString());
    // The handler runs after this function has returned, so it works on copies of the id and the
    // salary row, not on the caller's object. The refusal check thus compares with the balance as
    // it was on opening.
    const EmployeeSalaryModel row = salary;
    footerPair(d, full ? txt("756") : txt("757"), "paymentConfirm", [=] {
        if (!guard) return;
        guard->paymentAmountController.setText(amount->text());
        guard->transactionRefController.setText(ref->text());
        if (notes) guard->notesController.setText(notes->toPlainText());
        // An empty text means that the payment may go ahead. Any other text is shown, and the
        // early return leaves the dialog open for a correction.
        const QString refusal = full ? SalaryControllerImp::fullPaymentRefusal(row, amount->text())
                                     : SalaryControllerImp::partialPaymentRefusal(row, amount->text());
        if (!refusal.isEmpty()) {
            CustomDefaultDialogs::error(txt("105"), refusal);
            return;
        }
        const double value = typedNumberOr0(amount->text());
        // Closing does not destroy the dialog at once: WA_DeleteOnClose defers that to the event
        // loop, so the reference and the notes can still be read below. Do not move these reads
        // into a later callback.
        d->close();
        if (full)
            guard->paySalary(id, ref->text(), value);
        else
            guard->partialPayment(id, ref->text(), notes->toPlainText(), value);
    });
    d->openOver(from);
    return d;
}

}  // namespace

// A missing status matches none of the codes and gets grey, like an unknown one.
QColor statusColour(const std::optional<QString>& status) {
    if (status == QLatin1String("pending")) return KitPalette::gold;
    if (status == QLatin1String("paid")) return KitPalette::green;
    if (status == QLatin1String("partially_paid")) return KitPalette::darkNavy;
    return KitPalette::grey;
}

ItemPanelDialog* showPayment(SalaryControllerImp* c, const EmployeeSalaryModel& s, QWidget* from) {
    return payment(c, s, from, true);
}
ItemPanelDialog* showPartialPayment(SalaryControllerImp* c, const EmployeeSalaryModel& s, QWidget* from) {
    return payment(c, s, from, false);
}

// Asks for the month and year to run and whether mails are to be sent. Today's date preselects
// both.
ItemPanelDialog* showDownloadSalaries(SalaryControllerImp* c, QWidget* from) {
    QPointer<SalaryControllerImp> guard(c);
    const QDate today = AppClock::today();
    auto* d = card(AppIcon::Payments, txt("776"), 460, "downloadSalariesDialog");
    auto* v = d->body();
    v->addWidget(salaryLabel(txt("777")));
    auto* month = new QComboBox;
    month->setObjectName(QStringLiteral("runMonth"));
    for (int m = 1; m <= 12; ++m) month->addItem(SalaryControllerImp::_getMonthName(m), m);
    // Months count from 1 and entries from 0, so March (3) is entry 2. The handler reads the month
    // from the entry's data and needs no such shift.
    month->setCurrentIndex(today.month() - 1);
    v->addWidget(month);
    v->addWidget(salaryLabel(txt("778")));
    auto* year = new QComboBox;
    year->setObjectName(QStringLiteral("runYear"));
    // Five years with the current one in the middle: in 2025 the entries are 2023 to 2027, and
    // index 2 is 2025. Changing the first year offered means changing that index as well.
    for (int y = today.year() - 2; y <= today.year() + 2; ++y) year->addItem(QString::number(y), y);
    year->setCurrentIndex(2);
    v->addWidget(year);
    auto* info = new QFrame;
    info->setObjectName(QStringLiteral("runInfo"));
    // The rule is tied to the object name, so the background applies to the frame and is not
    // inherited by the icon and text inside it.
    info->setStyleSheet(QStringLiteral("#runInfo { background: %1; border-radius: 8px; }").arg(KitPalette::css(KitPalette::alpha(KitPalette::navy, 0.08))));
    auto* ih = new QHBoxLayout(info);
    ih->addWidget(AppIcons::label(AppIcon::Info, KitPalette::navy, 20));
    ih->addWidget(salaryLabel(txt("779")), 1);
    v->addWidget(info);
    auto* mails = new QCheckBox(txt("1542"));
    mails->setObjectName(QStringLiteral("runSendEmails"));
    mails->setChecked(true);
    // As wide as its box and words, the whole of it answers a click.
    v->addWidget(mails, 0, Qt::AlignLeading);
    auto* sub = salaryLabel(txt("1543"));
    sub->setStyleSheet(QStringLiteral("color: %1; font-size: 11px;").arg(KitPalette::css(KitPalette::grey)));
    v->addWidget(sub);
    footerPair(d, txt("780"), "runConfirm", [=] {
        // The choices are read first, then the dialog closes, then the controller is called. If
        // the controller is gone the dialog still closes and nothing is run.
        const int m = month->currentData().toInt();
        const int y = year->currentData().toInt();
        const bool send = mails->isChecked();
        d->close();
        if (guard) guard->downloadSalaries(m, y, send);
    });
    d->openOver(from);
    return d;
}

namespace {

// Expects activeEmployees to be loaded, which showAddDeduction() sees to. Employees and deduction
// types are copied into the combo boxes, so a later change in the controller does not alter an
// open dialog.
ItemPanelDialog* buildAddDeduction(SalaryControllerImp* c, QWidget* from) {
    QPointer<SalaryControllerImp> guard(c);
    // The deduction's month is fixed when the dialog opens: opened on 31 March and confirmed after
    // midnight, it is still entered for March.
    const QDate opened = AppClock::today();
    c->deductionAmountController.clear();
    c->deductionReasonController.clear();
    auto* d = card(AppIcon::Minus, txt("761"), 460, "addDeductionDialog");
    auto* v = d->body();
    v->addWidget(salaryLabel(txt("762")));
    auto* employee = new QComboBox;
    employee->setObjectName(QStringLiteral("deductionEmployee"));
    // An employee whose Arabic name is missing or empty is listed under a substitute text; the id
    // behind the entry is what goes into the request.
    for (const EmployeeModel& e : c->activeEmployees)
        employee->addItem(e.nameAr && !e.nameAr->isEmpty() ? *e.nameAr : txt("457"), e.id.value_or(QString()));
    // A combo box selects its first entry as soon as one is added. Setting -1 after the filling
    // leaves it unselected, so the user has to choose, and the handler refuses an index below 0.
    // The type box below does the same.
    employee->setCurrentIndex(-1);
    v->addWidget(employee);
    v->addWidget(salaryLabel(txt("763")));
    auto* type = new QComboBox;
    type->setObjectName(QStringLiteral("deductionType"));
    // Deduction types are named in Arabic in both interface languages, as
    // the payroll names them.
    for (const EmployeeDeductionTypeModel& t : c->deductionTypes)
        type->addItem(t.deductionNameAr && !t.deductionNameAr->isEmpty() ? *t.deductionNameAr
                                                                         : t.deductionNameEn.value_or(QString()),
                      t.id.value_or(QString()));
    type->setCurrentIndex(-1);
    v->addWidget(type);
    QLineEdit* amount = amountField(v, txt("764"), QString(), "deductionAmount");
    QPlainTextEdit* reason = twoLines(v, txt("765"), QString(), "deductionReason");
    footerPair(d, txt("30"), "deductionAdd", [=] {
        if (!guard) return;
        // The controller receives the typed texts before the check, so it holds them even if the
        // input is then refused.
        guard->deductionAmountController.setText(amount->text());
        guard->deductionReasonController.setText(reason->toPlainText());
        // The amount must be a number above 0: "abc" or "-50" never reach the books.
        if (employee->currentIndex() < 0 || type->currentIndex() < 0 ||
            !SalaryControllerImp::validDeductionAmount(amount->text())) {
            CustomDefaultDialogs::error(txt("105"), txt("766"));
            return;
        }
        // All values are sent as text, the amount just as it was typed and the month without a
        // leading zero, such as "3". The map is complete before the dialog closes.
        const QVariantMap request{{"employee_id", employee->currentData().toString()},
                                  {"deduction_type_id", type->currentData().toString()},
                                  {"deduction_amount", amount->text()},
                                  {"deduction_reason", reason->toPlainText()},
                                  {"salary_month", QString::number(opened.month())},
                                  {"salary_year", QString::number(opened.year())}};
        d->close();
        guard->addEmployeeDeduction(request);
    });
    d->openOver(from);
    return d;
}

}  // namespace

// Returns the dialog if the employees arrive before loadActiveEmployees() returns. Otherwise the
// result is null and the dialog opens later by itself, so callers have to allow for null.
ItemPanelDialog* showAddDeduction(SalaryControllerImp* c, QWidget* from) {
    QPointer<SalaryControllerImp> guard(c);
    QPointer<QWidget> host(from);
    // The callback may run after this function has ended, so the place it writes to is shared
    // between the two, not a local variable. The QPointer inside turns null when the dialog is
    // deleted.
    auto opened = std::make_shared<QPointer<ItemPanelDialog>>();
    // The dialog opens once the employees are in; when they cannot be
    // loaded the controller has said why and nothing opens.
    c->loadActiveEmployees([guard, host, opened](bool ok) {
        // The page may have been closed during the loading; without it there is nothing to open
        // the dialog over.
        if (ok && guard && host) *opened = buildAddDeduction(guard, host);
    });
    return *opened;
}

// Changes the amount and the reason of one entry. The employee is shown as a plain label and
// cannot be changed here.
ItemPanelDialog* showEditDeduction(SalaryControllerImp* c, const EmployeeDeductionModel& entry, QWidget* from) {
    QPointer<SalaryControllerImp> guard(c);
    // The entry's values overwrite whatever the last dialog left in the controller, and the fields
    // below are filled from there.
    c->deductionAmountController.setText(entry.deductionAmount.value_or(QString()));
    c->deductionReasonController.setText(entry.deductionReason.value_or(QString()));
    auto* d = card(AppIcon::Edit, txt("773"), 460, "editDeductionDialog");
    auto* v = d->body();
    auto* who = salaryLabel(txt("472") + (entry.employeeName ? *entry.employeeName : txt("457")), "editDeductionEmployee");
    who->setStyleSheet(QStringLiteral("font-weight: bold;"));
    v->addWidget(who);
    QLineEdit* amount = amountField(v, txt("764"), c->deductionAmountController.text(), "deductionAmount");
    QPlainTextEdit* reason = twoLines(v, txt("765"), c->deductionReasonController.text(), "deductionReason");
    const QString id = entry.id.value_or(QString());
    footerPair(d, txt("775"), "deductionUpdate", [=] {
        if (!guard) return;
        guard->deductionAmountController.setText(amount->text());
        guard->deductionReasonController.setText(reason->toPlainText());
        // The same check as for a new deduction, so an edit cannot put in an amount that adding
        // would refuse.
        if (!SalaryControllerImp::validDeductionAmount(amount->text())) {
            CustomDefaultDialogs::error(txt("105"), txt("774"));
            return;
        }
        d->close();
        // The id and the two changed values are all that is sent; the entry's month and type are
        // not part of the update.
        guard->updateDeduction(id, {{"deduction_amount", amount->text()}, {"deduction_reason", reason->toPlainText()}});
    });
    d->openOver(from);
    return d;
}

namespace {

// The cards of the loaded deductions, or the "no deductions" line.
QWidget* deductionCards(SalaryControllerImp* c, QWidget* host) {
    // Returns a widget without a parent, which the caller must hand to the scroll area. The host
    // is not its parent but the widget that an edit dialog opens over.
    QPointer<SalaryControllerImp> guard(c);
    QPointer<QWidget> from(host);
    auto* content = new QWidget;
    auto* list = new QVBoxLayout(content);
    if (c->employeeDeductions.isEmpty()) {
        auto* none = salaryLabel(txt("770"), "noDeductions");
        none->setAlignment(Qt::AlignCenter);
        none->setStyleSheet(KitPalette::textSheet(KitPalette::grey));
        list->addWidget(none);
    }
    for (const EmployeeDeductionModel& e : c->employeeDeductions) {
        auto* item = new QFrame;
        item->setObjectName(QStringLiteral("deductionCard"));
        // All cards share one object name, so the entry's id is kept on the card to tell them
        // apart.
        item->setProperty("deductionId", e.id.value_or(QString()));
        item->setStyleSheet(QStringLiteral("#deductionCard { border: 1px solid %1; border-radius: 8px; }")
                                .arg(KitPalette::css(KitPalette::line)));
        auto* h = new QHBoxLayout(item);
        auto* text = new QVBoxLayout;
        auto* title = salaryLabel(e.employeeName ? *e.employeeName : txt("457"));
        title->setStyleSheet(QStringLiteral("font-weight: bold;"));
        text->addWidget(title);
        auto* amountRow = new QHBoxLayout;
        auto* line = salaryLabel(translateName(e.deductionNameAr.value_or(QString()), e.deductionNameEn.value_or(QString())) +
                                     QStringLiteral(" - ") + Money::text(SalaryValues::number(e.deductionAmount)),
                                 "deductionLine");
        amountRow->addWidget(line);
        amountRow->addWidget(new DynamicCurrencyImage(14, 14));
        amountRow->addStretch(1);
        text->addLayout(amountRow);
        const QString grey = QStringLiteral("color: %1; font-size: 11px;").arg(KitPalette::css(KitPalette::grey));
        if (e.deductionReason && !e.deductionReason->isEmpty()) {
            auto* r = salaryLabel(txt("771") + *e.deductionReason, "deductionReasonLine");
            r->setStyleSheet(grey);
            text->addWidget(r);
        }
        auto* m = salaryLabel(txt("752") + e.salaryMonth.value_or(QString()) + QStringLiteral("/") + e.salaryYear.value_or(QString()));
        m->setStyleSheet(grey);
        text->addWidget(m);
        h->addLayout(text, 1);
        auto* edit = new QPushButton(AppIcons::icon(AppIcon::Edit, KitPalette::gold), QString());
        edit->setObjectName(QStringLiteral("deductionEdit"));
        edit->setToolTip(txt("773"));
        // The entry is captured as a copy, because a reload replaces the controller's list while
        // this card may still be on screen. The handler's context is the cards' common widget, so
        // it ends when the cards are replaced.
        QObject::connect(edit, &QPushButton::clicked, content, [guard, from, e] {
            if (guard && from) showEditDeduction(guard, e, from);
        });
        h->addWidget(edit);
        auto* del = new QPushButton(AppIcons::icon(AppIcon::Delete, KitPalette::red), QString());
        del->setObjectName(QStringLiteral("deductionDelete"));
        del->setToolTip(txt("34"));
        const QString id = e.id.value_or(QString());
        QObject::connect(del, &QPushButton::clicked, content, [guard, id] {
            if (!guard) return;
            // The question comes first and the deletion runs as its action. The card is not
            // removed here; it goes when the reloaded list is built.
            ConfirmQuestion::thenRun({.title = txt("125"),
                                      .message = txt("772"),
                                      .confirmText = txt("34"),
                                      .cancelText = txt("141"),
                                      .id = QStringLiteral("deductionDelete"),
                                      .destructive = true},
                                     guard, [c = guard.data(), id] { c->deleteDeduction(id); });
        });
        h->addWidget(del);
        list->addWidget(item);
    }
    // Takes up the spare height, so that a few cards stay at the top instead of being spread out.
    list->addStretch(1);
    return content;
}

// The employee id just selects the title here, an empty one giving the title for all. The cards
// show whatever the load before this call has put into the controller.
ItemPanelDialog* buildDeductionsList(SalaryControllerImp* c, QWidget* from, const QString& employeeId) {
    QPointer<SalaryControllerImp> guard(c);
    QPointer<QWidget> host(from);
    auto* d = card(AppIcon::Minus, employeeId.isEmpty() ? txt("768") : txt("767"), 600, "deductionsListDialog");
    // Nothing is typed in this dialog, so a click outside may close it, unlike the forms made by
    // card().
    d->setClosesOnOutsideTap(true);
    auto* add = new QPushButton(AppIcons::icon(AppIcon::Plus, Qt::white), txt("769"));
    add->setObjectName(QStringLiteral("deductionsListAdd"));
    add->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: white; border-radius: 8px; padding: 8px 14px; }")
                           .arg(KitPalette::css(KitPalette::green)));
    // The list closes first, and the new dialog opens over the page beneath it, since the list
    // itself is about to be deleted.
    QObject::connect(add, &QPushButton::clicked, d, [d, guard, host] {
        d->close();
        if (guard && host) showAddDeduction(guard, host);
    });
    d->body()->addWidget(add);
    auto* scroll = new FittingScrollArea;
    scroll->setObjectName(QStringLiteral("deductionsListScroll"));
    scroll->setWidget(deductionCards(c, from));
    scroll->setWidgetResizable(true);
    d->body()->addWidget(scroll);
    // Edits and deletions reload the list while the dialog stays open: it
    // shows the reloaded entries, never more. The old cards go once the
    // click that led here has returned.
    auto shown = std::make_shared<int>(c->deductionsRevision);
    // changed() is also emitted for other reasons, so the revision decides: with 4 shown, a signal
    // at revision 4 does nothing and one at 5 rebuilds the cards. The number is in shared memory
    // because the handler has to update it between calls.
    QObject::connect(c, &Controller::changed, d, [guard, host, scroll, shown] {
        if (!guard || *shown == guard->deductionsRevision) return;
        *shown = guard->deductionsRevision;
        // The old widget is taken out before the new one is set, as setWidget() would delete it on
        // the spot, possibly while a button on one of its cards is still handling its click.
        if (QWidget* old = scroll->takeWidget()) old->deleteLater();
        QWidget* fresh = deductionCards(guard, host);
        scroll->setWidget(fresh);
        // A widget added to a shown scroll area is not shown with it.
        fresh->show();
    });
    d->addFooterButton(txt("152"), [d] { d->close(); }, false)->setObjectName(QStringLiteral("deductionsListClose"));
    d->openOver(from);
    return d;
}

}  // namespace

// Works like showAddDeduction(): null is returned when the entries arrive later. This callback
// brings no success flag, so the list opens whenever it is called and the page still exists.
ItemPanelDialog* showDeductionsList(SalaryControllerImp* c, QWidget* from, const QString& employeeId) {
    QPointer<SalaryControllerImp> guard(c);
    QPointer<QWidget> host(from);
    auto opened = std::make_shared<QPointer<ItemPanelDialog>>();
    c->loadEmployeeDeductions(employeeId, [guard, host, employeeId, opened] {
        if (guard && host) *opened = buildDeductionsList(guard, host, employeeId);
    });
    return *opened;
}

// Read-only and without a controller. The texts are taken from the salary while building, so the
// dialog does not depend on the caller's object afterwards. It is not made by card(), so closing
// on an outside click keeps the dialog's default.
ItemPanelDialog* showSalaryDetails(const EmployeeSalaryModel& s, QWidget* from) {
    auto* d = new ItemPanelDialog(AppIcon::Receipt, txt("871"), 520);
    d->setObjectName(QStringLiteral("salaryDetailsDialog"));
    d->setAttribute(Qt::WA_DeleteOnClose);
    auto* content = new QWidget;
    auto* v = new QVBoxLayout(content);
    // An invalid colour, the default, adds no colour rule and leaves the value in the normal text
    // colour. Weight and colour are joined into one sheet, because a second setStyleSheet() would
    // replace the first.
    auto row = [](const QString& label, const QString& value, bool bold, bool currency, const QColor& colour = QColor()) {
        auto* w = new QWidget;
        w->setObjectName(QStringLiteral("_dialogRow"));
        auto* h = new QHBoxLayout(w);
        h->setContentsMargins(0, 2, 0, 2);
        auto* l = new QLabel(label);
        auto* val = new QLabel(value);
        val->setObjectName(QStringLiteral("detailValue"));
        // The values of all rows have the same object name; the row's label, kept as a property,
        // tells them apart.
        val->setProperty("label", label);
        const QString weight = bold ? QStringLiteral("font-weight: bold; font-size: 15px;") : QString();
        l->setStyleSheet(weight);
        val->setStyleSheet(weight + (colour.isValid() ? QStringLiteral("color: %1;").arg(KitPalette::css(colour)) : QString()));
        h->addWidget(l);
        h->addStretch(1);
        h->addWidget(val);
        if (currency) h->addWidget(new DynamicCurrencyImage(14, 14));
        return w;
    };
    // Puts a heading with an icon over a box of rows. The rows are plain widgets, so a divider can
    // stand among them.
    auto section = [](const QString& title, AppIcon icon, const QList<QWidget*>& rows) {
        auto* w = new QWidget;
        w->setObjectName(QStringLiteral("_dialogSection"));
        auto* sv = new QVBoxLayout(w);
        sv->setContentsMargins(0, 0, 0, 0);
        auto* head = new QHBoxLayout;
        head->addWidget(AppIcons::label(icon, KitPalette::navy, 18));
        auto* t = new QLabel(title);
        t->setStyleSheet(QStringLiteral("font-weight: bold;"));
        head->addWidget(t);
        head->addStretch(1);
        sv->addLayout(head);
        sv->addWidget(StaffPageParts::detailBox(rows));
        return w;
    };
    auto amount = [](const std::optional<QString>& v) { return Money::text(SalaryValues::number(v)); };
    v->addWidget(section(txt("872"), AppIcon::Person,
                         {row(txt("872"), nameOf(s), false, false),
                          row(txt("782"), s.employeeCode ? *s.employeeCode : txt("457"), false, false),
                          row(txt("863"), s.salaryMonth.value_or(QString()) + QStringLiteral("/") + s.salaryYear.value_or(QString()),
                              false, false)}));
    // Made ahead of the section because it goes into its list of rows, between the deductions and
    // the net salary.
    auto* divider = new QFrame;
    divider->setFrameShape(QFrame::HLine);
    v->addWidget(section(txt("807"), AppIcon::Payments,
                         {row(txt("807"), amount(s.basicSalary), false, true),
                          row(txt("822"), amount(s.allowances), false, true, KitPalette::green),
                          row(txt("873"), amount(s.bonuses), false, true, KitPalette::green),
                          row(txt("865"), amount(s.deductions), false, true, KitPalette::red), divider,
                          row(txt("874"), amount(s.netSalary), true, true)}));
    v->addWidget(section(txt("866"), AppIcon::Wallet,
                         {row(txt("866"), amount(s.paidAmount), false, true, KitPalette::green),
                          row(txt("867"), amount(s.remainingBalance), false, true, KitPalette::gold)}));
    // The same colour is used for the icon, the text and, at 12 percent opacity, the background,
    // so the box matches the status at a glance.
    const QColor colour = statusColour(s.paymentStatus);
    auto* status = new QFrame;
    status->setObjectName(QStringLiteral("statusBox"));
    status->setStyleSheet(QStringLiteral("#statusBox { background: %1; border-radius: 8px; }").arg(KitPalette::css(KitPalette::alpha(colour, 0.12))));
    auto* sh = new QHBoxLayout(status);
    sh->addWidget(AppIcons::label(AppIcon::Info, colour, 18));
    sh->addWidget(new QLabel(txt("868")));
    sh->addStretch(1);
    auto* st = new QLabel(SalaryControllerImp::getPaymentStatusText(s.paymentStatus));
    st->setObjectName(QStringLiteral("statusText"));
    st->setStyleSheet(QStringLiteral("color: %1; font-weight: bold;").arg(KitPalette::css(colour)));
    sh->addWidget(st);
    v->addWidget(status);
    // The sections scroll, while the footer with the close button is added to the dialog itself
    // and stays in view on a low screen.
    auto* scroll = new FittingScrollArea;
    scroll->setWidget(content);
    scroll->setWidgetResizable(true);
    d->body()->addWidget(scroll);
    d->addFooterButton(txt("152"), [d] { d->close(); }, false)->setObjectName(QStringLiteral("salaryDetailsClose"));
    d->openOver(from);
    return d;
}

}  // namespace SalaryDialogs
