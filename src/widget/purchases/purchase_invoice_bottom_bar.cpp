/*
 * Shows the purchase's tax and discount settings, its totals and the button that leads on to
 * payment. The cart holds the figures and does the arithmetic: input is written to it, and its
 * changed signal brings rebuild() to repaint the switches, chips and button. The two percent
 * fields are the exception, being tied both ways to text controllers inside the cart.
 */
#include "widget/purchases/purchase_invoice_bottom_bar.h"

#include "controller/purchases/purchase_cart_base.h"
#include "controller/purchases/purchase_entry_controller.h"
#include "core/functions/money.h"
#include "core/localization/my_translation.h"
#include "widget/general/app_icons.h"
#include "widget/general/focus_binding.h"
#include "widget/general/kit_palette.h"
#include "widget/journal/journal_auto_toggle.h"
#include "widget/general/number_field.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace {

// Stores the icon's number as a property for paintPurchaseSwitch(), which needs it to tint the
// icon again at each change of state.
QToolButton* purchaseOptionSwitch(AppIcon icon, const QString& tip, const QString& name) {
    auto* b = new QToolButton;
    b->setObjectName(name);
    b->setCheckable(true);
    b->setFixedSize(36, 36);
    b->setToolTip(tip);
    b->setCursor(Qt::PointingHandCursor);
    b->setProperty("purchaseIcon", int(icon));
    return b;
}

void paintPurchaseSwitch(QToolButton* b, bool on, const QColor& accent) {
    // setChecked() emits toggled. Blocking signals for the length of this function keeps a repaint
    // from looking like a user's action.
    const QSignalBlocker quiet(b);
    // A click has already flipped the button by itself. Setting it from the cart's value makes the
    // cart the final word.
    b->setChecked(on);
    b->setIcon(AppIcons::icon(AppIcon(b->property("purchaseIcon").toInt()), on ? accent : KitPalette::grey, 20));
    b->setStyleSheet(on ? QStringLiteral("QToolButton { background: %1; border: 1px solid %2; border-radius: 8px; }")
                              .arg(KitPalette::css(KitPalette::alpha(accent, 0.12)), KitPalette::css(accent))
                        : QStringLiteral("QToolButton { background: %1; border: 1px solid %2; border-radius: 8px; }")
                              .arg(KitPalette::css(KitPalette::readOnlyFill), KitPalette::css(KitPalette::line)));
}

QLabel* purchaseMiniLabel(const QString& text) {
    auto* l = new QLabel(text);
    l->setStyleSheet(QStringLiteral("color: %1; font-size: 11px;").arg(KitPalette::css(KitPalette::grey)));
    return l;
}

QLineEdit* purchasePercentField(const QString& name) {
    QLineEdit* e = NumberField::make(name);
    e->setFixedWidth(50);
    e->setAlignment(Qt::AlignCenter);
    e->setStyleSheet(QStringLiteral("QLineEdit { border: 1px solid %1; border-radius: 6px; padding: 2px; }"
                                    "QLineEdit:focus { border: 1.5px solid %2; }")
                         .arg(KitPalette::css(KitPalette::line), KitPalette::css(KitPalette::navy)));
    return e;
}

QLabel* purchaseAmountChip(const QString& name, const QColor& accent, bool bold) {
    auto* l = new QLabel;
    l->setObjectName(name);
    l->setAlignment(Qt::AlignCenter);
    // The third mark takes an optional font rule; for a chip that is not bold it becomes empty and
    // the sheet ends after the padding.
    l->setStyleSheet(QStringLiteral("QLabel { background: %1; color: %2; border-radius: 8px; padding: 4px 10px; %3 }")
                         .arg(KitPalette::css(KitPalette::alpha(accent, 0.1)), KitPalette::css(accent),
                              bold ? QStringLiteral("font-weight: bold; font-size: 15px;") : QString()));
    return l;
}

// Keeps a field and a text controller equal without echoing a keystroke
// back into the field (which would move the cursor).
void bindPurchaseText(QLineEdit* field, TextEditingController* text, PurchaseCartBase* cart) {
    // The cart's text is the starting value, so it goes into the field before either connection
    // exists.
    field->setText(text->text());
    // textEdited fires for typing but not for setText(), so a value set by the cart does not come
    // back as an edit. The controllers passed in are members of the cart, and with the cart as
    // context the connection ends along with them.
    QObject::connect(field, &QLineEdit::textEdited, cart, [text, cart](const QString& v) {
        text->setText(v);
        cart->percentEdited();
    });
    // Typing 15 sets the controller, whose signal finds 15 already in the field and does nothing.
    // If the cart then sets 14, the texts differ and the field is updated, without a call to
    // percentEdited().
    QObject::connect(text, &TextEditingController::textChanged, field, [field](const QString& v) {
        if (field->text() != v) field->setText(v);
    });
}

}  // namespace

PurchaseInvoiceBottomBar::PurchaseInvoiceBottomBar(PurchaseCartBase* cart,
                                                   PurchaseEntryController* entry,
                                                   std::function<void()> onContinue, QWidget* parent)
    : QWidget(parent), m_cart(cart) {
    setObjectName(QStringLiteral("purchaseBottomBar"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(10, 6, 10, 6);
    m_taxSwitch = purchaseOptionSwitch(AppIcon::Receipt, txt("201"), QStringLiteral("purchaseTaxSwitch"));
    row->addWidget(m_taxSwitch);
    m_taxCaption = purchaseMiniLabel(txt("202"));
    row->addWidget(m_taxCaption);
    m_tax = purchasePercentField(QStringLiteral("purchaseTaxPercent"));
    row->addWidget(m_tax);
    row->addWidget(purchaseMiniLabel(txt("203")));
    m_discount = purchasePercentField(QStringLiteral("purchaseDiscountPercent"));
    row->addWidget(m_discount);
    row->addWidget(purchaseMiniLabel(txt("204")));
    m_changeSwitch = purchaseOptionSwitch(AppIcon::Money, txt("204"), QStringLiteral("purchaseChangeDiscountSwitch"));
    row->addWidget(m_changeSwitch);
    row->addStretch();
    m_subtotal = purchaseAmountChip(QStringLiteral("purchaseSubtotalChip"), KitPalette::navy, false);
    m_taxChip = purchaseAmountChip(QStringLiteral("purchaseTaxChip"), KitPalette::gold, false);
    m_net = purchaseAmountChip(QStringLiteral("purchaseNetChip"), KitPalette::green, true);
    row->addWidget(m_subtotal);
    row->addWidget(m_taxChip);
    row->addWidget(m_net);
    row->addStretch();
    m_journal = new JournalAutoToggle(QStringLiteral("journal_auto_purchases"));
    row->addWidget(m_journal);
    m_continue = new QPushButton;
    m_continue->setObjectName(QStringLiteral("purchaseContinueButton"));
    m_continue->setMinimumHeight(42);
    m_continue->setCursor(Qt::PointingHandCursor);
    m_continue->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: white; border-radius: 8px; "
                                             "font-weight: bold; padding: 6px 16px; } QPushButton:disabled { background: %2; }")
                                  .arg(KitPalette::css(KitPalette::navy), KitPalette::css(KitPalette::grey)));
    row->addWidget(m_continue);
    // The widgets exist even without a cart, so the accessors have something to return. Everything
    // after this point dereferences the cart.
    if (!cart) return;

    bindPurchaseText(m_tax, &cart->taxPercentController, cart);
    bindPurchaseText(m_discount, &cart->discountController, cart);
    // The focus objects are members of the bar because the entry controller receives their
    // addresses below; locals would be gone when the constructor returns.
    FocusBinding::bind(&m_taxFocus, m_tax);
    FocusBinding::bind(&m_discountFocus, m_discount);
    if (entry) {
        entry->watchFocus(&m_taxFocus);
        entry->watchFocus(&m_discountFocus);
    }
    // The new state is the opposite of the cart's value and does not depend on the button's own
    // checked state.
    connect(m_taxSwitch, &QToolButton::clicked, cart, [cart] {
        // The percent starts over at the default rate, whatever was typed.
        cart->setTaxEnabled(!cart->isTaxEnabled);
    });
    connect(m_changeSwitch, &QToolButton::clicked, cart, [cart] {
        // This setting is a plain field, so termsChanged() has to follow the assignment to let the
        // cart react to it.
        cart->isChangeDiscount = !cart->isChangeDiscount;
        cart->termsChanged();
    });
    // The callback is moved into the connection and is not kept elsewhere. The check is needed
    // because calling an empty std::function throws.
    connect(m_continue, &QPushButton::clicked, this, [onContinue = std::move(onContinue)] {
        if (onContinue) onContinue();
    });
    connect(cart, &Controller::changed, this, &PurchaseInvoiceBottomBar::rebuild);
    // Run once by hand, as the cart may not emit a change for some time and the chips and the
    // button have no text until then.
    rebuild();
}

void PurchaseInvoiceBottomBar::rebuild() {
    if (!m_cart) return;
    const PurchaseCartBase& c = *m_cart;
    paintPurchaseSwitch(m_taxSwitch, c.isTaxEnabled, KitPalette::navy);
    paintPurchaseSwitch(m_changeSwitch, c.isChangeDiscount, KitPalette::gold);
    // With tax off, its caption, field and chip disappear together, while the switch stays so that
    // tax can be turned on again.
    m_taxCaption->setVisible(c.isTaxEnabled);
    m_tax->setVisible(c.isTaxEnabled);
    m_taxChip->setVisible(c.isTaxEnabled);
    m_subtotal->setText(txt("198") + QLatin1Char('\n') + Money::text(c.totalAmount()));
    // The percent is shown just as it stands in the field, so a typed 15 gives "15%" with the tax
    // amount on the line below. The text is set even while the chip is hidden.
    m_taxChip->setText(txt("205") + c.taxPercentController.text() + QStringLiteral("%\n") +
                       Money::text(c.taxAmount()));
    m_net->setText(txt("200") + QLatin1Char('\n') + Money::text(c.finalAmount()));
    // An empty cart hides the button, so the payment step cannot be reached from here without
    // lines. A running save leaves it visible but disabled, with another label and no icon.
    m_continue->setVisible(!c.cartItems.isEmpty());
    m_continue->setEnabled(!c.isSaving);
    m_continue->setText(txt(c.isSaving ? "390" : "389"));
    m_continue->setIcon(c.isSaving ? QIcon() : AppIcons::icon(AppIcon::ArrowBack, Qt::white, 18, Qt::RightToLeft));
}
