/*
 * Runs the entry form over an ExpensesStore: it loads cash boxes, banks and accounts, then hands
 * the checked draft over to be saved. With branches, loading waits until they are initialized;
 * without them it starts at once. Load answers come later, so each load remembers the
 * m_loadGeneration it started with and drops its answer if the branch has changed since. While a
 * save is under way, m_status is loading and further saves are ignored.
 */
#include "controller/expenses/expenses_add_controller.h"

#include "controller/expenses/expense_navigation.h"
#include "core/class/custom_default_dialogs.h"
#include "core/localization/my_translation.h"
#include "data/services/branch_manager.h"

#include <QPointer>

ExpensesAddControllerImp::ExpensesAddControllerImp(std::unique_ptr<ExpensesStore> store, QObject* parent)
    : ExpenseEntryForm(parent), m_store(std::move(store)) {}

void ExpensesAddControllerImp::onInit() {
    initializeFocusNodes();
    if (!m_store->branches()) {
        // The title is the first field; the description has the cursor at start.
        requestInitialFocus(focus2());
        loadTreasuriesAndBanks();
        loadExpenseAccounts();
        return;
    }
    requestInitialFocus(focus1());
    // This callback is passed without an owner, unlike those given to the store, so the guard
    // covers a page closed before the branches are ready.
    QPointer<ExpensesAddControllerImp> guard(this);
    m_branches.ensureBranchesInitialized([guard] {
        if (!guard) return;
        guard->loadTreasuriesAndBanks();
        guard->loadExpenseAccounts();
    });
    // An expense whose save was cut off (a reply lost, the program stopped)
    // is finished when the page opens.
    m_store->finishKept({this, [](const StoreAnswer<ExpenseSaved>& a) {
                             // A kept expense that is finished without a warning passes silently.
                             if (!a.value.warning.isEmpty()) CustomDefaultDialogs::warning(txt("483"), a.value.warning);
                         }});
}

void ExpensesAddControllerImp::loadExpenseAccounts() {
    const int generation = m_loadGeneration;
    m_store->expenseAccounts(selectedBranchId(), {this, [this, generation](const StoreAnswer<QVariantList>& a) {
                                                      // A load started at generation 0 is dropped once a
                                                      // branch change has made it 1. A failed answer
                                                      // leaves the accounts as they are.
                                                      if (generation != m_loadGeneration || !a.ok()) return;
                                                      expenseAccounts = a.value;
                                                      // Reads expenseAccounts, so it must follow the
                                                      // assignment; it does not notify, hence the call
                                                      // after it.
                                                      preselectAccount();
                                                      notify();
                                                  }});
}

void ExpensesAddControllerImp::loadTreasuriesAndBanks() {
    const int generation = m_loadGeneration;
    m_store->treasuries(selectedBranchId(), {this, [this, generation](const StoreAnswer<ExpenseHolders<TreasuryModel>>& t) {
        if (generation != m_loadGeneration) return;
        if (t.ok()) {
            treasuries = t.value.rows;
            selectedTreasuryId = t.value.chosen;
            notify();
        }
        // The banks are asked for after the cash boxes have answered, even if that answer failed,
        // so one failure does not cost both lists.
        m_store->banks(selectedBranchId(), {this, [this, generation](const StoreAnswer<ExpenseHolders<BankModel>>& b) {
            // Tested again because the branch may change between the two answers.
            if (generation != m_loadGeneration) return;
            if (b.ok()) {
                banks = b.value.rows;
                selectedBankId = b.value.chosen;
            }
            notify();
        }});
    }});
}

void ExpensesAddControllerImp::onBranchChanged(const std::optional<QString>& branchId) {
    // Compared before m_branches takes the new id; afterwards the move could no longer be seen.
    const bool moved = branchId != selectedBranchId();
    m_branches.onBranchChanged(branchId);
    if (!moved) return;
    // What was loaded belongs to the earlier branch: its cash box must not pay.
    ++m_loadGeneration;
    // Lists and choices are emptied before the new loads, so if these fail nothing of the earlier
    // branch can be chosen and passesChecks refuses the save.
    treasuries.clear();
    banks.clear();
    expenseAccounts.clear();
    selectedTreasuryId.reset();
    selectedBankId.reset();
    selectedAccountId.reset();
    selectedAccountName.reset();
    notify();
    loadTreasuriesAndBanks();
    loadExpenseAccounts();
}

void ExpensesAddControllerImp::onAccountChanged(const std::optional<qint64>& id) {
    selectedAccountId = id;
    // Over the local store the name is dropped up front; online it stays until a matching row
    // replaces it.
    if (!m_store->online()) selectedAccountName.reset();
    for (const QVariant& a : expenseAccounts) {
        const QVariantMap m = a.toMap();
        if (id && accountIdOf(m.value(QStringLiteral("id"))) == id) {
            selectedAccountName = m_store->accountName(m);
            break;
        }
    }
    notify();
}

ExpenseDraft ExpensesAddControllerImp::draft() const {
    // The fallbacks for category and date do not come into play in addExpense, where passesChecks
    // has already refused a form without them.
    return {.title = titleController.text(),
            .description = descriptionController.text(),
            .category = selectedCategory.value_or(QString()),
            .amountText = storedAmountText(),
            .date = expenseDate.value_or(QDate()),
            .branch = selectedBranchId(),
            .accountId = selectedAccountId,
            .accountName = selectedAccountName,
            .net = storedNet(),
            .tax = storedTax(),
            .percent = storedPercent(),
            .entered = _enteredAmount(),
            .final = finalAmount(),
            .useTax = useTax,
            .paymentMethod = paymentMethod,
            .treasuryId = selectedTreasuryId,
            .bankId = selectedBankId,
            .costCenterId = costCenterId,
            .invoiceImage = invoiceImage};
}

void ExpensesAddControllerImp::addExpense(bool shouldNavigate) {
    if (m_status == StatusRequest::loading) return;
    // Branch "1" passes only when BranchManager reports a selected branch; this is settled before
    // the form's own checks.
    if (m_store->branches() && selectedBranchId() == QLatin1String("1") && !BranchManager::hasSelectedBranch()) {
        CustomDefaultDialogs::error(txt("105"), txt("1351"));
        return;
    }
    if (!passesChecks()) return;
    setStatus(StatusRequest::loading);
    // The draft is built here as a set of values, so typing during the save does not alter what
    // was handed over.
    m_store->add(draft(), {this, [this, shouldNavigate](const StoreAnswer<ExpenseSaved>& a) {
                               // An answer can be ok and still wait; that does not count as saved,
                               // so the form is kept open and usable below.
                               if (a.ok() && !a.value.waits) {
                                   if (a.value.id) m_lastSavedId = a.value.id;
                                   // A saved local form stays busy: its page is replaced.
                                   if (m_store->online()) m_status = StatusRequest::success;
                                   // The route change is only queued in there, so this object
                                   // still exists for the notify that follows.
                                   if (shouldNavigate) ExpenseNavigation::afterSave(ExpenseNavigation::listRoute(m_store->online()), a.value.warning);
                                   else if (!a.value.warning.isEmpty()) CustomDefaultDialogs::warning(txt("483"), a.value.warning);
                                   notify();
                                   return;
                               }
                               // Nothing more was saved: the form stays as typed and usable, and says why.
                               setStatus(StatusRequest::none);
                               // Reached with an ok answer only when the expense waits: that calls
                               // for a warning at most, not an error.
                               if (a.ok()) {
                                   if (!a.value.warning.isEmpty()) CustomDefaultDialogs::warning(txt("483"), a.value.warning);
                                   return;
                               }
                               CustomDefaultDialogs::error(txt("105"), a.message);
                           }});
}
