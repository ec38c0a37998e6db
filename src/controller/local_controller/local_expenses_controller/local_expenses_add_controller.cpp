/*
 * Loads the cash boxes, banks and expense accounts when the form opens, and turns the filled form
 * into one LocalExpenseSave: the expense row, its voucher, and the figures and switches that go
 * with them. addExpense runs in a fixed order: checks, loading status, values from the form, image
 * copy, database save, navigation. A refusal by the image copy or the database puts the status
 * back to none and shows a dialog, so the user can try again with the same input.
 */
#include "controller/local_controller/local_expenses_controller/local_expenses_add_controller.h"

#include "core/functions/app_clock.h"

#include "controller/expenses/expense_navigation.h"
#include "core/class/crud_outcome.h"
#include "core/class/custom_default_dialogs.h"
#include "core/localization/my_translation.h"
#include "core/services/features_helper.h"
#include "core/services/image_service.h"
#include "core/services/my_services.h"
#include "core/services/sqlite/sql_runner.h"
#include "core/constant/settings_keys.h"
#include "data/data_source/local/accounts/local_accounts_data.h"
#include "data/data_source/local/local_expenses_data/local_expenses_data.h"
#include "data/data_source/local/treasury/local_bank_data.h"
#include "data/data_source/local/treasury/local_treasury_data.h"

#include <QDateTime>
#include <QDebug>
#include <QFile>

#include <exception>

namespace {

// Every row of Data's table into list, the first one chosen (nothing for
// none). False when the read failed: list and choice stay as they were, and
// the reason is logged after failure.
template <class Holder, class Data>
bool expenseHoldersRead(QList<Holder>& list, std::optional<QString>& chosen, const QString& failure) {
    // The rows go into a local list first, so an exception halfway through the reading or
    // converting leaves the caller's list and choice untouched.
    try {
        QList<Holder> read;
        for (const QVariant& r : Data().getData()) read.append(Holder::fromJson(r.toMap()));
        list = read;
        // The choice is taken anew on each successful read; an empty table clears it, so no id
        // remains that the list doesn't hold.
        chosen = list.isEmpty() ? std::nullopt : list.first().id;
        return true;
    } catch (const std::exception& e) {
        qWarning().noquote() << failure + QString::fromUtf8(e.what());
        return false;
    }
}

}  // namespace

void LocalAddExpensesControllerImp::onInit() {
    initializeFocusNodes();
    // The title is the first field; the description has the cursor at start.
    requestInitialFocus(focus2());
    // Each load handles its own read failure, so one that fails doesn't keep the next from
    // running.
    _loadTreasuries();
    _loadBanks();
    _loadExpenseAccounts();
}

void LocalAddExpensesControllerImp::_loadExpenseAccounts() {
    QVariantList stored;
    try {
        stored = LocalAccountsData().getExpenseFormAccounts();
    } catch (const SqlRunner::Error& e) {
        qWarning().noquote() << QStringLiteral("⚠️ خطأ في تحميل حسابات المصروفات: ") + e.message();
        // Returning here keeps the accounts and the selected account from before the failed read.
        return;
    }
    QVariantList rows;
    for (const QVariant& r : stored) {
        const QVariantMap a = r.toMap();
        // The rows are rebuilt with fixed types, the id as a 64-bit number and the rest as text; a
        // null name becomes an empty string.
        rows.append(QVariantMap{{QStringLiteral("id"), a.value(QStringLiteral("id")).toLongLong()},
                                {QStringLiteral("code"), a.value(QStringLiteral("code")).toString()},
                                {QStringLiteral("name_ar"), a.value(QStringLiteral("name_ar")).toString()},
                                {QStringLiteral("name_en"), a.value(QStringLiteral("name_en")).toString()}});
    }
    expenseAccounts = rows;
    // Has to follow the assignment above, because the preselection picks from expenseAccounts.
    preselectAccount();
    notify();
}

void LocalAddExpensesControllerImp::_loadTreasuries() {
    if (expenseHoldersRead<TreasuryModel, LocalTreasuryData>(treasuries, selectedTreasuryId,
                                                             QStringLiteral("⚠️ خطأ في تحميل الخزائن: ")))
        notify();
}

void LocalAddExpensesControllerImp::_loadBanks() {
    if (expenseHoldersRead<BankModel, LocalBankData>(banks, selectedBankId, QStringLiteral("⚠️ خطأ في تحميل البنوك: ")))
        notify();
}

void LocalAddExpensesControllerImp::addExpense(bool shouldNavigate) {
    // A second press during a save would otherwise write the expense twice.
    if (m_status == StatusRequest::loading) return;
    // Must come before the row is built: expenseDate is dereferenced below without a test of its
    // own, so a date has to be set by then.
    if (!passesChecks()) return;
    setStatus(StatusRequest::loading);

    const QString userId = prefs().getString(QStringLiteral("id"));
    // Every method other than "cash" counts as a bank payment when the voucher's holder is chosen
    // below.
    const bool cash = paymentMethod == QLatin1String("cash");
    const QString category = selectedCategory.value_or(QString());
    const QString title = titleController.text();
    LocalExpenseSave save;
    // The invoice path starts empty and is replaced further down once the picked image has been
    // copied. An account that isn't chosen is stored as null, not as 0 or an empty text.
    save.row = {{QStringLiteral("expense_title"), title},
                {QStringLiteral("expense_description"), descriptionController.text()},
                {QStringLiteral("expense_amount"), storedAmountText()},
                {QStringLiteral("expense_category"), category},
                {QStringLiteral("expense_date"), expenseDate->toString(QStringLiteral("yyyy-MM-dd"))},
                {QStringLiteral("expense_invoice"), QStringLiteral("")},
                {QStringLiteral("account_id"), selectedAccountId ? QVariant(*selectedAccountId) : QVariant()},
                {QStringLiteral("account_name"), selectedAccountName ? QVariant(*selectedAccountName) : QVariant()},
                {QStringLiteral("net_amount"), storedNet()},
                {QStringLiteral("tax_amount"), storedTax()},
                {QStringLiteral("tax_percent"), storedPercent()}};
    const QString description = category + QStringLiteral(" - ") + title;
    // At most one of treasury_id and bank_id is filled. With "cash", box 3 and bank 2 selected,
    // the voucher gets treasury_id 3 and a null bank_id, although the form still holds both
    // choices. The voucher date is midnight of the expense's date, while created_at takes the
    // current time from AppClock. Without an account name the category stands in as payee.
    save.voucher = {{QStringLiteral("voucher_date"), QDateTime(*expenseDate, QTime(0, 0)).toString(Qt::ISODateWithMs)},
                    {QStringLiteral("amount"), storedAmountText()},
                    {QStringLiteral("payment_method"), paymentMethod},
                    {QStringLiteral("treasury_id"), cash && selectedTreasuryId ? QVariant(*selectedTreasuryId) : QVariant()},
                    {QStringLiteral("bank_id"), !cash && selectedBankId ? QVariant(*selectedBankId) : QVariant()},
                    {QStringLiteral("payment_to"), QStringLiteral("expense")},
                    {QStringLiteral("supplier_id"), QVariant()},
                    {QStringLiteral("payee_name"), selectedAccountName && !selectedAccountName->isEmpty()
                                                       ? *selectedAccountName
                                                       : category},
                    {QStringLiteral("expense_type"), title},
                    {QStringLiteral("description"), description},
                    {QStringLiteral("source"), QStringLiteral("expense")},
                    {QStringLiteral("created_by"), userId.isEmpty() ? QVariant() : QVariant(userId)},
                    {QStringLiteral("created_at"), AppClock::now().toString(Qt::ISODateWithMs)}};
    // Read at each save, so a changed setting applies to the next expense without reopening the
    // form.
    save.postEntry = FeaturesHelper::journalAutoExpenses();
    save.costCenterId = costCenterId;
    // The numeric counterpart of the amount text in the row and voucher. With tax off and 250.5
    // typed, the total is 250.5 and the stored tax is 0; with tax on it is finalAmount().
    save.total = useTax ? finalAmount() : _enteredAmount();
    save.net = storedNet();
    save.tax = storedTax();
    save.userId = userId;
    // An unset preference counts as false, so a negative balance has to be allowed explicitly.
    save.allowNegativeBalance = prefs().getBool(SettingsKeys::allowNegativeBalance, false);

    QString copy;
    // The image is copied before the database save because the row stores the path of the copy,
    // not of the file the user picked. An empty result means the copy failed; nothing has been
    // written to the database at that point, so returning is enough.
    if (invoiceImage) {
        QString why;
        copy = ImageService().saveImageToLocal(*invoiceImage, &why);
        if (copy.isEmpty()) {
            setStatus(StatusRequest::none);
            CustomDefaultDialogs::error(txt("105"), why);
            return;
        }
        // insert replaces the empty value already under this key.
        save.row.insert(QStringLiteral("expense_invoice"), copy);
    }

    const QVariantMap answer = LocalExpensesData().saveExpense(save);
    if (!CrudOutcome::succeeded(answer)) {
        // No saved row points to the copy after a failed save, so it would stay behind as an
        // orphan. The user's own file isn't touched.
        if (!copy.isEmpty()) QFile::remove(copy);
        // The form stays as typed and usable; the dialog says why.
        setStatus(StatusRequest::none);
        CustomDefaultDialogs::error(txt("105"), answer.value(QStringLiteral("message")).toString());
        return;
    }
    // Set after a successful answer, so a failed save leaves the id of the previous one.
    m_lastSavedId = answer.value(QStringLiteral("expense_id")).toLongLong();
    if (shouldNavigate) ExpenseNavigation::afterSave(QStringLiteral("/localExpensesView"));
    notify();
}
