/*
 * Shows the cart's sale terms and totals in one row and writes the cashier's choices back to the
 * cart. The cart holds the state: a switch or payment button changes the cart and then calls
 * notifyCart(), while the percent fields are bound to the cart's text controllers and report
 * typing through percentEdited. The cart's changed signal runs refresh(), which sets the widgets
 * again from the cart. The constructor has to build the widgets before refresh() first runs,
 * because refresh() uses them without null checks.
 */
#include "widget/sales/pos/sales_bottom_bar.h"

#include "controller/sales/sales_cart_base.h"
#include "core/functions/money.h"
#include "core/localization/my_translation.h"
#include "widget/general/app_icons.h"
#include "widget/general/kit_palette.h"
#include "widget/general/number_field.h"
#include "widget/general/padded_box.h"
#include "widget/journal/journal_auto_toggle.h"
#include "widget/sales/pos/pos_text_binding.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QLabel* barCaption(const QString& text, QWidget* parent) {
    auto* l = new QLabel(text, parent);
    l->setStyleSheet(QStringLiteral("color: ") + KitPalette::css(KitPalette::Tailwind::gray500) + QStringLiteral("; font-size: 12px;"));
    return l;
}

QLineEdit* narrowBarField(const QString& name, QWidget* parent) {
    QLineEdit* f = NumberField::make(name, parent);
    f->setFixedWidth(50);
    f->setAlignment(Qt::AlignCenter);
    f->setMinimumHeight(30);
    return f;
}

}  // namespace

SalesBottomBar::SalesBottomBar(SalesCartBase* cart, Continue onContinue, QWidget* parent)
    : QWidget(parent), m_cart(cart), m_onContinue(std::move(onContinue)) {
    setObjectName(QStringLiteral("salesBottomBar"));
    // A QWidget subclass does not paint a style sheet background by itself; this attribute makes
    // it do so.
    setAttribute(Qt::WA_StyledBackground);
    // The selector names the object, so the white background and the top line stay on the bar
    // instead of spreading to its child widgets.
    setStyleSheet(QStringLiteral("QWidget#salesBottomBar { background: white; border-top: 1px solid ") + KitPalette::css(KitPalette::line) + QStringLiteral("; }"));
    auto* row = paddedRow(this, {10, 6, 10, 6}, 8);

    m_taxSwitch = _optionSwitch(KitPalette::navy, txt("201"), [this](bool on) {
        m_cart->taxEnabled = on;
        // Switching tax on writes 15 and switching it off writes 0, so a rate typed earlier is
        // replaced. Flag and text are both set before notifyCart().
        m_cart->taxPercentController.setText(on ? QStringLiteral("15") : QStringLiteral("0"));
        notifyCart();
    });
    m_taxSwitch->setObjectName(QStringLiteral("taxSwitch"));
    m_taxSwitch->setIcon(AppIcons::icon(AppIcon::Receipt, KitPalette::navy, 18));
    row->addWidget(m_taxSwitch);
    m_taxLabel = barCaption(txt("202"), this);
    row->addWidget(m_taxLabel);
    m_taxField = narrowBarField(QStringLiteral("taxPercentField"), this);
    bindPosLineEdit(m_taxField, &m_cart->taxPercentController);
    // textEdited fires for typing but not for setText(), so a rate written by the program does not
    // come back here as an edit.
    connect(m_taxField, &QLineEdit::textEdited, m_cart, &SalesCartBase::percentEdited);
    row->addWidget(m_taxField);

    row->addWidget(barCaption(txt("203"), this));
    m_discountField = narrowBarField(QStringLiteral("discountPercentField"), this);
    bindPosLineEdit(m_discountField, &m_cart->discountPercentController);
    connect(m_discountField, &QLineEdit::textEdited, m_cart, &SalesCartBase::percentEdited);
    row->addWidget(m_discountField);

    row->addWidget(barCaption(txt("204"), this));
    m_changeSwitch = _optionSwitch(KitPalette::gold, txt("204"), [this](bool on) {
        m_cart->changeDiscount = on;
        notifyCart();
    });
    m_changeSwitch->setObjectName(QStringLiteral("changeDiscountSwitch"));
    m_changeSwitch->setIcon(AppIcons::icon(AppIcon::Money, KitPalette::gold.darker(120), 18));
    row->addWidget(m_changeSwitch);

    // These two captions are local because their text never changes after this; the tax caption is
    // a member because refresh() writes the rate into it.
    QLabel* subtotalCaption = nullptr;
    QLabel* netCaption = nullptr;
    row->addWidget(amountChip(&subtotalCaption, &m_subtotal, false));
    subtotalCaption->setText(txt("198"));
    m_taxChip = amountChip(&m_taxCaption, &m_tax, false);
    row->addWidget(m_taxChip);
    row->addWidget(amountChip(&netCaption, &m_net, true));
    netCaption->setText(txt("200"));
    m_subtotal->setObjectName(QStringLiteral("subtotalValue"));
    m_tax->setObjectName(QStringLiteral("taxValue"));
    m_net->setObjectName(QStringLiteral("netValue"));

    row->addStretch(1);
    // The values "cash" and "deferred" go to the cart as they are and must match the strings
    // refresh() compares with, or neither button would show as chosen.
    m_cash = _paymentMethod(txt("142"), QStringLiteral("cash"));
    m_credit = _paymentMethod(txt("143"), QStringLiteral("deferred"));
    row->addWidget(m_cash);
    row->addWidget(m_credit);
    m_journal = new JournalAutoToggle(QStringLiteral("journal_auto_sales"), this);
    row->addWidget(m_journal);

    m_continue = new QPushButton(this);
    m_continue->setObjectName(QStringLiteral("continueButton"));
    m_continue->setMinimumHeight(40);
    m_continue->setCursor(Qt::PointingHandCursor);
    m_continue->setStyleSheet(QStringLiteral("QPushButton { background: ") + KitPalette::css(KitPalette::navy) + QStringLiteral("; color: white; border-radius: 10px; "
                                             "padding: 0 18px; font-weight: bold; } QPushButton:disabled { "
                                             "background: ") + KitPalette::css(KitPalette::grey) + QStringLiteral("; }"));
    connect(m_continue, &QPushButton::clicked, this, [this] {
        // The callback may be empty, and a tap during a save is dropped, so the payment step does
        // not open on a cart that is being stored.
        if (m_onContinue && !m_cart->isSaving) m_onContinue(*m_cart);
    });
    row->addWidget(m_continue);

    // Connected once the whole row exists; the direct refresh() then fills in the cart's present
    // state without waiting for a change.
    connect(m_cart, &Controller::changed, this, &SalesBottomBar::refresh);
    refresh();
}

// Builds a checkable icon button whose onChange receives the state after the tap. clicked is not
// emitted by setChecked(), so refresh() can set the button from the cart without starting another
// change.
QToolButton* SalesBottomBar::_optionSwitch(const QColor& color, const QString& toolTip,
                                           std::function<void(bool)> onChange) {
    auto* b = new QToolButton(this);
    b->setCheckable(true);
    b->setToolTip(toolTip);
    b->setFixedSize(34, 34);
    b->setCursor(Qt::PointingHandCursor);
    const QString tint = KitPalette::css(KitPalette::alpha(color, 0.2));
    b->setStyleSheet((QStringLiteral("QToolButton { border: 1px solid ") + KitPalette::css(KitPalette::line) + QStringLiteral("; border-radius: 6px; background: white; }"
                                    "QToolButton:checked { background: %1; border: 1px solid %2; }"))
                         .arg(tint, KitPalette::css(color)));
    // A tap passes the negated value, read from the cart rather than the button.
    connect(b, &QToolButton::clicked, this, [b, onChange] { onChange(b->isChecked()); });
    return b;
}

// Builds one of the two payment buttons. They are not in an exclusive group: a tap flips the
// button even if its method was already chosen, and refresh() puts both back in line with the
// cart's paymentMethod.
QPushButton* SalesBottomBar::_paymentMethod(const QString& label, const QString& value) {
    auto* b = new QPushButton(label, this);
    b->setObjectName(value == QLatin1String("cash") ? QStringLiteral("cashMethod") : QStringLiteral("creditMethod"));
    b->setCheckable(true);
    b->setMinimumHeight(34);
    b->setCursor(Qt::PointingHandCursor);
    // Credit stays chosen from one sale to the next, so it stands out in
    // amber and bold: a cashier sees it before the next sale goes on account.
    const bool credit = value == QLatin1String("deferred");
    b->setStyleSheet((QStringLiteral("QPushButton { border: 1px solid ") + KitPalette::css(KitPalette::line) + QStringLiteral("; border-radius: 8px; padding: 0 12px; "
                                    "background: white; color: ") + KitPalette::css(KitPalette::darkNavy) + QStringLiteral("; } QPushButton:checked { background: %1; "
                                    "color: white;%2 }"))
                         .arg(credit ? KitPalette::hex(KitPalette::ochre) : KitPalette::hex(KitPalette::navy),
                              credit ? (QStringLiteral(" font-weight: bold; border: 2px solid ") + KitPalette::css(KitPalette::darkOchre) + QStringLiteral(";")) : QString()));
    connect(b, &QPushButton::clicked, this, [this, value] {
        m_cart->setPaymentMethod(value);
        notifyCart();
    });
    return b;
}

// Builds a small column of caption over amount and returns it, handing both labels back through
// the pointers. The labels start empty, so the caller sets the caption and refresh() the amount;
// strong gives the larger bold look used for the net.
QWidget* SalesBottomBar::amountChip(QLabel** caption, QLabel** value, bool strong) {
    auto* chip = new QWidget(this);
    auto* column = paddedColumn(chip, {6, 0, 6, 0}, 0);
    *caption = barCaption(QString(), chip);
    *value = new QLabel(chip);
    (*value)->setStyleSheet(strong ? (QStringLiteral("font-weight: bold; font-size: 17px; color: ") + KitPalette::css(KitPalette::navy) + QStringLiteral(";"))
                                   : (QStringLiteral("font-size: 13px; color: ") + KitPalette::css(KitPalette::darkNavy) + QStringLiteral(";")));
    column->addWidget(*caption);
    column->addWidget(*value);
    return chip;
}

// Callers change the cart first and call this last, since it passes no values along.
void SalesBottomBar::notifyCart() { m_cart->termsChanged(); }

// Copies the cart's state into the widgets and changes nothing in the cart, so it can run any
// number of times.
void SalesBottomBar::refresh() {
    const SalesCartBase& c = *m_cart;
    m_taxSwitch->setChecked(c.taxEnabled);
    m_taxLabel->setVisible(c.taxEnabled);
    m_taxField->setVisible(c.taxEnabled);
    m_changeSwitch->setChecked(c.changeDiscount);
    m_subtotal->setText(Money::text(c.totalAmount()));
    // With tax off the rate's label, its field and this chip are hidden together; their values are
    // still updated underneath.
    m_taxChip->setVisible(c.taxEnabled);
    // The caption uses the rate as typed: with the text 15 it ends in "15%".
    m_taxCaption->setText(txt("205") + c.taxPercentController.text() + QLatin1Char('%'));
    m_tax->setText(Money::text(c.taxAmount()));
    m_net->setText(Money::text(c.finalAmount()));
    m_cash->setChecked(c.paymentMethod == QLatin1String("cash"));
    m_credit->setChecked(c.paymentMethod == QLatin1String("deferred"));
    // An empty cart hides the button altogether, while a running save leaves it visible but
    // disabled, with its own text and icon.
    m_continue->setVisible(!c.cartItems.isEmpty());
    m_continue->setEnabled(!c.isSaving);
    m_continue->setText(c.isSaving ? txt("390") : txt("389"));
    m_continue->setIcon(c.isSaving ? AppIcons::icon(AppIcon::Refresh, Qt::white, 16)
                                   // The back arrow drawn for the other direction points onward.
                                   : AppIcons::icon(AppIcon::ArrowBack, Qt::white, 16,
                                                    layoutDirection() == Qt::RightToLeft ? Qt::LeftToRight
                                                                                         : Qt::RightToLeft));
}
