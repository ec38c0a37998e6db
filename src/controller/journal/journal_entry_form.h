#pragma once

#include "core/class/controller.h"
#include "core/class/text_editing_controller.h"
#include "data/model/account_model.h"
#include "data/model/cost_center_model.h"
#include "data/model/journal_entry_line_model.h"
#include "controller/branches/branches_mixin.h"
#include "data/store/journal_store.h"

#include <QList>
#include <QString>

#include <memory>
#include <optional>

// The manual journal entry form of either system over its store: its lines,
// their amounts, the totals and the balance, the checks a save runs before it
// writes, and the save. The store gives the number, the accounts and the cost
// centers (for the form's branch where it has branches) and writes the entry
// unposted.
class JournalEntryForm : public Controller {
    Q_OBJECT
public:
    explicit JournalEntryForm(std::unique_ptr<JournalStore> store, QObject* parent = nullptr);

    bool isOnline() const { return m_store->online(); }
    void onInit() override;
    void generateEntryNumber();
    void loadFinalAccounts();
    void loadCostCenters();
    // The branch picker's choice; the number, accounts and cost centers stay
    // those loaded for the first branch.
    void onBranchChanged(const std::optional<QString>& branchId);
    BranchesMixin& branches() { return m_branches; }
    QString branchId() const { return m_branches.selectedBranchId().value_or(QString()); }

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
    void addEntry();

    // A typed amount: a plain decimal number with ASCII digits, signed as
    // typed; anything else (letters, a lone point, a decimal comma,
    // Arabic-Indic digits) counts 0.
    static double amountOf(const QString& text);
    // The bar's text: "Balanced — Difference 0.00" or "Not balanced —
    // Difference " and the difference (the currency symbol follows it).
    QString balanceText() const;
    // The checks of a save, in order; the first failure is shown and stops it
    // (locally a warning titled "Notice", online an error titled "Warning";
    // the unbalanced refusal is the same in both).
    bool checkBeforeSave();

private:
    void setSaving(bool on);
    void resetLineNumbers();
    void finishSave(const StoreAnswer<>& answer);
    // A refused line check, in the system's own dialog.
    void refuseLine(const QString& ar, const QString& en);
    JournalEntryDraft draft() const;

    std::unique_ptr<JournalStore> m_store;
    BranchesMixin m_branches{this};
    bool m_saving = false;
    // True while the store is asked to save: an answer given meanwhile came
    // from the local file at once, a later one from a server's reply.
    bool m_asking = false;
};
