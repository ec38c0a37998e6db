/*
 * Holds the arithmetic and input checks of the closing form: typed texts are turned into numbers,
 * combined with the loaded summary and compared with the counted cash. Nothing computed is stored;
 * expected cash and difference are worked out again at each call from the field texts and
 * cashierSummary, and the update methods only signal that they may have changed. The validators
 * answer an empty string for a valid text, otherwise a translated message.
 */
#include "controller/cashier_closure/cashier_closure_controller_base.h"

#include "core/class/custom_default_dialogs.h"
#include "core/functions/money.h"
#include "core/localization/my_translation.h"
#include "core/services/my_services.h"
#include "data/domain/cashier_closure/closure_figures.h"
#include "core/functions/json_read.h"
#include "core/functions/latin_digits.h"

#include <cmath>

CashierClosureControllerBase::CashierClosureControllerBase(QObject* parent) : Controller(parent) {}

std::optional<double> CashierClosureControllerBase::numberOf(const QString& text) {
    // A text of blanks is not a number.
    return typedNumber(text);
}

QString CashierClosureControllerBase::validateCashierName(const QString& text) {
    return text.isEmpty() ? txt("630") : QString();
}

QString CashierClosureControllerBase::validateOpeningBalance(const QString& text) {
    if (text.isEmpty()) return txt("631");
    return numberOf(text) ? QString() : txt("632");
}

QString CashierClosureControllerBase::validateActualCash(const QString& text) {
    if (text.isEmpty()) return txt("633");
    return numberOf(text) ? QString() : txt("632");
}

void CashierClosureControllerBase::updateOpeningBalance(const QString& text) {
    // Writes only a text that differs, so a change that came from the field itself is not set into
    // it a second time.
    if (openingBalanceController.text() != text) openingBalanceController.setText(text);
    refresh();
}

void CashierClosureControllerBase::updateActualCash(const QString& text) {
    if (actualCashController.text() != text) actualCashController.setText(text);
    refresh();
}

void CashierClosureControllerBase::updateNotes(const QString&) { refresh(); }

double CashierClosureControllerBase::figure(const QString& kind, const QString& key) const {
    const QVariant v = cashierSummary.value(kind);
    // A kind that is missing or not a map counts as 0, so a partial summary still gives figures.
    if (v.typeId() != QMetaType::QVariantMap) return 0;
    return JsonRead::finiteDouble(v.toMap().value(key));
}

double CashierClosureControllerBase::getExpectedCash() const {
    // Until a summary is loaded the expected cash is 0, and getCashDifference then equals the
    // counted cash.
    if (!isSummaryLoaded) return 0;
    // The figures in halalas, as the closing stores them.
    const double opening = Money::round(numberOf(openingBalanceController.text()).value_or(0));
    // Each part is rounded before it is added and the sum once more, which keeps binary fractions
    // from piling up. Opening 100, cash sales 250.50, exchange sales 20 and returns 30.25 give
    // 340.25.
    return Money::round(opening + Money::round(figure(QStringLiteral("cash_sales"))) +
                        Money::round(figure(QStringLiteral("exchange_sales"))) -
                        Money::round(returnsForExpectedCash()));
}

double CashierClosureControllerBase::getCashDifference() const {
    // Positive means more cash than expected: 350 counted against 340.25 gives 9.75. An empty or
    // unreadable field counts as 0.
    return Money::round(Money::round(numberOf(actualCashController.text()).value_or(0)) - getExpectedCash());
}

QString CashierClosureControllerBase::beginSummaryLoad() {
    summaryStatus = StatusRequest::loading;
    refresh();
    const QString userId = prefs().getString(QStringLiteral("id"));
    if (userId.isEmpty()) {
        CustomDefaultDialogs::error(txt("105"), txt("624"));
        summaryStatus = StatusRequest::failure;
        refresh();
    }
    return userId;
}
