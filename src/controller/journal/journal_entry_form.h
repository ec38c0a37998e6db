#pragma once

#include "core/class/controller.h"
#include "core/class/text_editing_controller.h"
#include "data/model/account_model.h"
#include "data/model/cost_center_model.h"
#include "data/model/journal_entry_line_model.h"

#include <QList>
#include <QString>

#include <optional>

// The manual journal entry form both systems share: its lines, their
// amounts, the totals and the balance, and the checks a save runs before it
// writes. The systems differ only in where the number, the accounts and the
// cost centers come from and in how the entry is written.
class JournalEntryForm : public Controller {
    Q_OBJECT
public:
    explicit JournalEntryForm(QObject* parent = nullptr);

    std::optional<QString> entryNumber;
    TextEditingController entryDate;
    TextEditingController description;
    double totalDebit = 0;
    double totalCredit = 0;
    bool isBalanced = false;
    QList<JournalEntryLineModel> lines;
    QList<AccountModel> accounts;
    QList<CostCenterModel> costCenters;

    void addLine();
    void removeLine(int index);
    void onAccountChanged(int index, std::optional<qint64> accountId);
    void onDebitChanged(int index, const QString& text);
    void onCreditChanged(int index, const QString& text);
    void onDescriptionChanged(int index, const QString& text);
    void onCostCenterChanged(int index, const CostCenterModel& center);
    void calculateTotals();
    void _maybeAddAutoLine(int index);
    // True while a save runs: the page disables Save, and a second press
    // does nothing, so one press writes one entry.
    bool isSaving() const { return m_saving; }
    virtual void addEntry() = 0;

    // A typed amount: a plain decimal number with ASCII digits, signed as
    // typed; anything else (letters, a lone point, a decimal comma,
    // Arabic-Indic digits) counts 0.
    static double amountOf(const QString& text);
    // The bar's text: "Balanced — Difference 0.00" or "Not balanced —
    // Difference " and the difference (the currency symbol follows it).
    QString balanceText() const;
    // The checks of a save, in order; the first failure is shown and stops it.
    bool checkBeforeSave();

protected:
    void setSaving(bool on);
    void resetLineNumbers();

private:
    bool m_saving = false;
};
