/*
 * Turns the typed amount and percent into net, tax and total, keeps the payment and account
 * choices, and decides whether a save may go ahead. Nothing of the split is cached: the getters
 * read the texts and flags again, so the figures shown, checked and stored come from the same
 * inputs. With useTax off, the stored values bypass the split and rest on the entered amount
 * alone. passesChecks belongs before any use of the stored values, since it refuses amounts that
 * are not finite or not above zero.
 */
#include "controller/expenses/expense_entry_form.h"
#include "core/functions/latin_digits.h"

#include "core/constant/settings_keys.h"
#include "core/functions/app_clock.h"
#include "core/class/custom_default_dialogs.h"
#include "core/functions/document_totals.h"
#include "core/functions/money.h"
#include "core/functions/valid_input.h"
#include "core/localization/my_translation.h"
#include "core/services/my_services.h"
#include "core/functions/json_read.h"
#include "core/services/sqlite/seed_code.h"

#include <QLocale>

#include <cmath>

ExpenseEntryForm::ExpenseEntryForm(QObject* parent) : ExpenseFormBase(parent), taxPercentController(QStringLiteral("15")) {
    // Most expenses are entered on the day they are paid, as the other
    // documents' forms start.
    expenseDate = AppClock::today();
}

double ExpenseEntryForm::_enteredAmount() const { return typedNumberOr0(amountController.text()); }
double ExpenseEntryForm::_taxPercent() const { return typedNumberOr0(taxPercentController.text()); }

// One line of a document: the tax is split off the entered amount in halalas.
static DocumentTotals expenseTotals(double entered, bool taxed, bool inclusive, double percent) {
    DocumentTerms t;
    t.ratePercent = percent;
    t.taxed = taxed;
    // Inclusive counts only with tax on, so a flag left set after tax is switched off changes
    // nothing. At 15 percent, 115 entered as inclusive splits into 100 and 15; 100 entered as
    // exclusive becomes 115.
    t.pricesIncludeTax = taxed && inclusive;
    return DocumentTotals::of(entered, t);
}

double ExpenseEntryForm::netAmount() const {
    return expenseTotals(_enteredAmount(), useTax, isTaxInclusive, _taxPercent()).total;
}

double ExpenseEntryForm::taxAmount() const {
    return expenseTotals(_enteredAmount(), useTax, isTaxInclusive, _taxPercent()).tax;
}

double ExpenseEntryForm::finalAmount() const {
    return expenseTotals(_enteredAmount(), useTax, isTaxInclusive, _taxPercent()).finalAmount;
}

QString ExpenseEntryForm::storedAmountText() const {
    if (useTax) return Money::text(finalAmount());
    // Kept as typed unless it holds fractions of a halala.
    const double entered = _enteredAmount();
    // "12.50" equals its rounded value and is stored just as typed; "12.345" does not, so
    // Money::text writes it anew.
    return Money::round(entered) == entered ? amountController.text() : Money::text(entered);
}
double ExpenseEntryForm::storedNet() const { return useTax ? netAmount() : Money::round(_enteredAmount()); }
double ExpenseEntryForm::storedTax() const { return useTax ? taxAmount() : 0; }
// The percent input keeps its text while tax is off, so zero is given here instead of reading it.
double ExpenseEntryForm::storedPercent() const { return useTax ? _taxPercent() : 0; }

void ExpenseEntryForm::toggleUseTax() {
    useTax = !useTax;
    notify();
}
void ExpenseEntryForm::toggleTaxInclusive() {
    isTaxInclusive = !isTaxInclusive;
    notify();
}

std::optional<qint64> ExpenseEntryForm::accountIdOf(const QVariant& v) {
    bool ok = false;
    const qint64 id = v.toString().trimmed().toLongLong(&ok);
    if (ok) return id;
    // Ids may arrive as decimal text: "12.0" fails toLongLong but is a whole number and gives 12,
    // while "12.5" gives no id.
    const std::optional<double> d = JsonRead::finiteOrNull(v.toString());
    if (d && *d == std::floor(*d)) return qint64(*d);
    return std::nullopt;
}

void ExpenseEntryForm::onAccountChanged(const std::optional<qint64>& id) {
    selectedAccountId = id;
    // Cleared before the search, so an id without a matching row does not keep the name of the
    // earlier account.
    selectedAccountName.reset();
    for (const QVariant& a : expenseAccounts) {
        const QVariantMap m = a.toMap();
        // The test of id comes first because accountIdOf gives nullopt for an unreadable id; with
        // no account chosen, two empty optionals would compare equal and name that row.
        if (id && accountIdOf(m.value(QStringLiteral("id"))) == id) {
            selectedAccountName = m.value(QStringLiteral("name_ar")).toString();
            break;
        }
    }
    notify();
}

void ExpenseEntryForm::preselectAccount() {
    if (expenseAccounts.isEmpty()) return;
    // The first account stands in until a row with the wanted code is found. Listeners are not
    // told here; the caller does that once the choice is made.
    QVariantMap chosen = expenseAccounts.first().toMap();
    for (const QVariant& a : expenseAccounts)
        if (a.toMap().value(QStringLiteral("code")).toString() == SeedCode::generalExpenses()) {
            chosen = a.toMap();
            break;
        }
    selectedAccountId = accountIdOf(chosen.value(QStringLiteral("id")));
    selectedAccountName =
        translateDatabase(chosen.value(QStringLiteral("name_ar")).toString(), chosen.value(QStringLiteral("name_en")).toString());
}

void ExpenseEntryForm::onTreasuryChanged(const std::optional<QString>& id) {
    selectedTreasuryId = id;
    notify();
}
void ExpenseEntryForm::onBankChanged(const std::optional<QString>& id) {
    selectedBankId = id;
    notify();
}
void ExpenseEntryForm::onPaymentMethodChanged(const std::optional<QString>& method) {
    // An empty choice is ignored, so paymentMethod keeps its last value.
    if (!method) return;
    paymentMethod = *method;
    notify();
}
void ExpenseEntryForm::setExpenseDate(const std::optional<QDate>& date) {
    expenseDate = date;
    notify();
}
void ExpenseEntryForm::setCostCenterId(const std::optional<qint64>& id) {
    costCenterId = id;
    notify();
}

// Keeps two cases apart: nullopt means nothing is chosen, while a chosen id that is not in the
// loaded list counts as a balance of 0. Any method other than "cash" is looked up among the banks.
std::optional<double> ExpenseEntryForm::chosenBalance() const {
    if (paymentMethod == QLatin1String("cash")) {
        if (!selectedTreasuryId) return std::nullopt;
        for (const TreasuryModel& t : treasuries)
            if (t.id == selectedTreasuryId) return JsonRead::safeDouble(t.currentBalance.value_or(QString()));
        return 0.0;
    }
    if (!selectedBankId) return std::nullopt;
    for (const BankModel& b : banks)
        if (b.id == selectedBankId) return JsonRead::safeDouble(b.currentBalance.value_or(QString()));
    return 0.0;
}

std::optional<Money::BalanceHint> ExpenseEntryForm::balanceHint() const {
    const std::optional<double> balance = chosenBalance();
    if (!balance) return std::nullopt;
    // Uses the same total as passesChecks, so the hint and the refusal speak about one amount.
    return Money::balanceHint(paymentMethod == QLatin1String("cash") ? Money::Source::CashBox : Money::Source::Bank,
                              *balance, useTax ? finalAmount() : _enteredAmount());
}

QString ExpenseEntryForm::notAboveZeroText() {
    return translateDatabase(QStringLiteral("يجب أن يكون أكبر من صفر"), QStringLiteral("Must be greater than zero"));
}

std::optional<QString> ExpenseEntryForm::amountRule(const QString& text) {
    // The form of the text is judged first, then its value, so a text that validInput refuses gets
    // that message and not the one about zero.
    if (auto problem = validInput(text, 1, 10, QStringLiteral("number"))) return problem;
    const double v = typedNumberOr0(text);
    if (!std::isfinite(v) || v <= 0) return notAboveZeroText();
    return std::nullopt;
}

// Stops at the first failed check, so one dialog shows at a time. The balance comes last because
// it needs the cash box or bank that the earlier checks make sure of.
bool ExpenseEntryForm::passesChecks() {
    const auto refuse = [](const QString& title, const QString& message) {
        CustomDefaultDialogs::error(title, message);
        return false;
    };
    if (!selectedCategory) return refuse(txt("8"), txt("876"));
    if (!expenseDate) return refuse(txt("8"), txt("877"));
    if (paymentMethod == QLatin1String("cash") && !selectedTreasuryId)
        return refuse(txt("8"), translateDatabase(QStringLiteral("يرجى اختيار الخزينة"), QStringLiteral("Please select a treasury")));
    if (paymentMethod == QLatin1String("bank") && !selectedBankId)
        return refuse(txt("8"), translateDatabase(QStringLiteral("يرجى اختيار البنك"), QStringLiteral("Please select a bank")));
    if (!selectedAccountId)
        return refuse(txt("8"), translateDatabase(QStringLiteral("يرجى اختيار الحساب المحاسبي"),
                                                  QStringLiteral("Please select an accounting account")));
    // A negative or endless amount would pay money into the cash box.
    const double total = useTax ? finalAmount() : _enteredAmount();
    const double entered = _enteredAmount();
    // Finiteness is tested apart from the sign, because NaN compared with zero is false and would
    // slip through. The entered amount and the total are both tested, since the percent can spoil
    // the total of a good amount.
    if (!std::isfinite(entered) || entered <= 0 || !std::isfinite(total) || total <= 0 || !std::isfinite(storedNet()))
        return refuse(txt("8"), notAboveZeroText());
    if (!prefs().getBool(SettingsKeys::allowNegativeBalance, false)) {
        const double balance = chosenBalance().value_or(0);
        // Spending the whole balance is allowed: with 100 in the cash box a total of 100 passes
        // and 100.01 is refused.
        if (total > balance)
            return refuse(txt("105"), Money::shortBalanceText(paymentMethod == QLatin1String("cash") ? Money::Source::CashBox
                                                                                                  : Money::Source::Bank,
                                                          balance));
    }
    return true;
}
