#include "controller/journal/journal_entry_form.h"
#include "core/functions/latin_digits.h"

#include "core/functions/app_clock.h"

#include "core/class/custom_default_dialogs.h"
#include "core/functions/money.h"
#include "core/localization/my_translation.h"
#include "core/functions/json_read.h"
#include "data/domain/posting/ledger_rules.h"

#include <QDate>

#include <cmath>

JournalEntryForm::JournalEntryForm(QObject* parent) : Controller(parent) {
    entryDate.setText(AppClock::today().toString(Qt::ISODate));
    addLine();
    addLine();
}

void JournalEntryForm::addLine() {
    lines.append(JournalEntryLineModel::blank(lines.size() + 1));
    Q_EMIT changed();
}

void JournalEntryForm::resetLineNumbers() {
    for (int i = 0; i < lines.size(); ++i) lines[i].lineNumber = i + 1;
}

void JournalEntryForm::removeLine(int index) {
    if (lines.size() <= 2) {
        CustomDefaultDialogs::warning(translateDatabase("تنبيه", "Notice"),
                                      translateDatabase("يجب أن يحتوي القيد على طرفين على الأقل",
                                                        "Entry must have at least two lines"));
        return;
    }
    if (index < 0 || index >= lines.size()) return;
    lines.removeAt(index);
    resetLineNumbers();
    calculateTotals();
}

void JournalEntryForm::onAccountChanged(int index, std::optional<qint64> accountId) {
    if (!accountId || index < 0 || index >= lines.size()) return;
    JournalEntryLineModel& line = lines[index];
    line.accountId = accountId;
    line.account.reset();
    for (const AccountModel& a : accounts)
        if (a.id == accountId) line.account = a;
    Q_EMIT changed();
    _maybeAddAutoLine(index);
}

void JournalEntryForm::onDebitChanged(int index, const QString& text) {
    if (index < 0 || index >= lines.size()) return;
    const double value = amountOf(text);
    lines[index].debit = value;
    if (value > 0) lines[index].credit = 0;
    calculateTotals();
    _maybeAddAutoLine(index);
}

void JournalEntryForm::onCreditChanged(int index, const QString& text) {
    if (index < 0 || index >= lines.size()) return;
    const double value = amountOf(text);
    lines[index].credit = value;
    if (value > 0) lines[index].debit = 0;
    calculateTotals();
    _maybeAddAutoLine(index);
}

void JournalEntryForm::onDescriptionChanged(int index, const QString& text) {
    if (index >= 0 && index < lines.size()) lines[index].description = text;
}

void JournalEntryForm::onCostCenterChanged(int index, const CostCenterModel& center) {
    if (index < 0 || index >= lines.size()) return;
    lines[index].costCenterId = center.id;
    Q_EMIT changed();
}

void JournalEntryForm::calculateTotals() {
    totalDebit = 0;
    totalCredit = 0;
    for (const JournalEntryLineModel& l : lines) {
        totalDebit += l.debit;
        totalCredit += l.credit;
    }
    isBalanced = LedgerRules::balances(totalDebit, totalCredit);
    Q_EMIT changed();
}

void JournalEntryForm::_maybeAddAutoLine(int index) {
    if (index != lines.size() - 1) return;
    const JournalEntryLineModel& last = lines.constLast();
    if (last.accountId || last.debit > 0 || last.credit > 0) addLine();
}

double JournalEntryForm::amountOf(const QString& text) { return typedNumberOr0(text); }

QString JournalEntryForm::balanceText() const {
    if (isBalanced) return translateDatabase("متوازن — الفرق 0.00", "Balanced — Difference 0.00");
    return translateDatabase("غير متوازن — الفرق ", "Not balanced — Difference ") +
           Money::text(std::fabs(totalDebit - totalCredit));
}

bool JournalEntryForm::checkBeforeSave() {
    const QString notice = translateDatabase("تنبيه", "Notice");
    if (lines.size() < 2) {
        CustomDefaultDialogs::warning(notice, translateDatabase("يجب أن يحتوي القيد على طرفين على الأقل",
                                                                "Entry must have at least two lines"));
        return false;
    }
    if (!isBalanced) {
        const QString debit = JsonRead::realText(totalDebit);
        const QString credit = JsonRead::realText(totalCredit);
        CustomDefaultDialogs::error(
            translateDatabase("خطأ", "Error"),
            translateDatabase(QStringLiteral("القيد غير متوازن. المدين: ") + debit + QStringLiteral("، الدائن: ") + credit,
                              QStringLiteral("Entry is unbalanced. Debit: ") + debit + QStringLiteral(", Credit: ") +
                                  credit));
        return false;
    }
    for (const JournalEntryLineModel& l : lines) {
        if (!l.accountId) {
            CustomDefaultDialogs::warning(notice, translateDatabase("يرجى اختيار حساب لجميع الأطراف",
                                                                    "Please select an account for all lines"));
            return false;
        }
        if (l.debit == 0 && l.credit == 0) {
            CustomDefaultDialogs::warning(notice, translateDatabase("يرجى إدخال قيمة لجميع الأطراف",
                                                                    "Please enter an amount for all lines"));
            return false;
        }
    }
    return true;
}

void JournalEntryForm::setSaving(bool on) {
    m_saving = on;
    Q_EMIT changed();
}
