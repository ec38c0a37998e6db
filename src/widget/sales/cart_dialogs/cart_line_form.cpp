/*
 * Applies keypad, step and add-on presses to two texts, an add-on list and a running add-on sum.
 * Quantity and price stay text until a step, total() or valid() parses them. The sum is never
 * recounted from the list: tick(), addonPlus() and addonMinus() shift it by the add-on's stored
 * price, so list and sum must change together.
 */
#include "widget/sales/cart_dialogs/cart_line_form.h"

#include "core/functions/json_read.h"
#include "core/functions/latin_digits.h"

#include <QVariantMap>

#include <cmath>

double CartLineForm::numberOf(const QString& text) { return typedNumberOr0(text); }

void CartLineForm::pressKey(const QString& key) {
    QString& text = activeText();
    if (key == QStringLiteral("⌫")) {
        if (!text.isEmpty()) text.chop(1);
    } else if (key == QLatin1String(".")) {
        // A second point is dropped: "1.5" stays "1.5".
        if (!text.contains(QLatin1Char('.'))) text.append(key);
    } else if (key.size() == 1 && key.at(0).isDigit()) {
        text.append(key);
    }
}

namespace {

QString addStepText(double v) {
    return v == std::floor(v) ? QString::number(qint64(v)) : QString::number(v, 'f', 2);
}

QString editStepText(double v) {
    QString t = QString::number(v);
    // An exponent form such as "1e+06" is left alone, since "1e+06.0" would no longer be a number.
    if (!t.contains(QLatin1Char('.')) && !t.contains(QLatin1Char('e'))) t += QStringLiteral(".0");
    return t;
}

}  // namespace

void CartLineForm::plus() {
    const double q = numberOf(quantity);
    quantity = m_kind == Kind::Add ? addStepText(q + 1) : editStepText(q + 0.5);
}

void CartLineForm::minus() {
    const double q = numberOf(quantity);
    if (m_kind == Kind::Add) {
        // The test is on the value before the step, so 1.5 still goes down to "0.50" while 1
        // stays.
        if (q > 1) quantity = addStepText(q - 1);
    } else if (q > 0.5) {
        quantity = editStepText(q - 0.5);
    }
}

double CartLineForm::total() const {
    // With an empty quantity, price 4 and add-ons of 2, Edit totals 1 × 4 + 2 = 6 and Add totals
    // 2. valid() still refuses that quantity in both kinds.
    const double q = typedNumber(quantity).value_or(m_kind == Kind::Edit ? 1.0 : 0.0);
    return q * numberOf(price) + m_addonsTotal;
}

bool CartLineForm::valid() const { return numberOf(quantity) > 0 && numberOf(price) > 0; }

int CartLineForm::indexOf(const QString& name) const {
    for (int i = 0; i < m_selection.size(); ++i)
        if (m_selection.at(i).first == name) return i;
    return -1;
}

double CartLineForm::quantityOf(const QString& name) const {
    const int i = indexOf(name);
    return i < 0 ? 0.0 : JsonRead::safeDouble(m_selection.at(i).second.value(QStringLiteral("quantity")));
}

double CartLineForm::priceOf(const QString& name) const {
    const int i = indexOf(name);
    return i < 0 ? 0.0 : JsonRead::safeDouble(m_selection.at(i).second.value(QStringLiteral("price")));
}

void CartLineForm::tick(const QString& name, double price, bool on) {
    const int i = indexOf(name);
    // Ticking a ticked add-on changes nothing, which keeps names unique and the first price in
    // force.
    if (on && i < 0) {
        m_selection.append({name, QVariantMap{{QStringLiteral("quantity"), 1}, {QStringLiteral("price"), price}}});
        m_addonsTotal += price;
    } else if (!on && i >= 0) {
        // Must come before removeAt(): both lookups go by name and would give 0 afterwards. Three
        // at 2 take 6 off.
        m_addonsTotal -= quantityOf(name) * priceOf(name);
        m_selection.removeAt(i);
        if (m_addonsTotal < 0) m_addonsTotal = 0;
    }
}

void CartLineForm::addonPlus(const QString& name) {
    const int i = indexOf(name);
    if (i < 0) return;
    m_selection[i].second[QStringLiteral("quantity")] = int(quantityOf(name)) + 1;
    m_addonsTotal += priceOf(name);
}

void CartLineForm::addonMinus(const QString& name) {
    const int i = indexOf(name);
    // Stops at one; only unticking removes the add-on.
    if (i < 0 || quantityOf(name) <= 1) return;
    m_selection[i].second[QStringLiteral("quantity")] = int(quantityOf(name)) - 1;
    m_addonsTotal -= priceOf(name);
    if (m_addonsTotal < 0) m_addonsTotal = 0;
}

void CartLineForm::startFrom(const Selection& selection, double addonsTotal) {
    // The given sum is taken as it is, not checked against the selection.
    m_selection = selection;
    m_addonsTotal = addonsTotal;
}
