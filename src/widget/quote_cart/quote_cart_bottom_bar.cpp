/*
 * Draws the strip under the quotation cart and keeps it in step with the cart controller. The
 * constructor builds the options row and the amounts row, connects the controller's changed signal
 * to refresh() and calls it once by hand. Typing flows the other way: the percent fields are bound
 * to the controller's texts and report each edit to it, and the save buttons call it directly.
 * refresh() compares what the cart says with the remembered values, visibility and saving state,
 * so that a keystroke touches few widgets. The four amount boxes share one index order across the
 * arrays.
 */
#include "widget/quote_cart/quote_cart_bottom_bar.h"

#include "controller/quote_cart/quote_cart_controller.h"
#include "core/functions/money.h"
#include "core/localization/my_translation.h"
#include "widget/general/amount_label.h"
#include "widget/general/app_icons.h"
#include "widget/general/kit_palette.h"
#include "widget/general/padded_box.h"
#include "widget/sales/pos/pos_text_binding.h"
#include "widget/general/number_field.h"

#include <algorithm>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

QLabel* greyCaption(const QString& text, QWidget* parent) {
    auto* l = new QLabel(text, parent);
    l->setStyleSheet(QStringLiteral("color: ") + KitPalette::css(KitPalette::Tailwind::gray500) + QStringLiteral("; font-size: 12px;"));
    return l;
}

// A spinning mark is more than a save needs: an hourglass glyph in the
// button's place of its icon says "busy".
QIcon busyIcon() { return AppIcons::icon(AppIcon::Clock, Qt::white, 16); }

}  // namespace

// Makes an empty box: the amount label has no text until the caller sets it, and it is handed back
// through amount, which may be null when the caller does not need it. The box belongs to parent;
// without one the caller owns it.
QWidget* QuoteCartBottomBar::buildAmountBox(const QColor& color, AppIcon icon, const QString& label, AmountLabel** amount,
                                            bool isMain, QWidget* parent) {
    auto* box = new QFrame(parent);
    // QLabel derives from QFrame, so the style is tied to this object name; a bare QFrame rule
    // would put the border and the background on the labels inside as well.
    box->setObjectName(QStringLiteral("amountBox"));
    // The main box writes its colour twice, as a 10 % tint and as a solid border: red 10, green
    // 20, blue 30 gives rgba(10,20,30,0.10) and #0a141e.
    box->setStyleSheet(isMain ? QStringLiteral("QFrame#amountBox { background: rgba(%1,%2,%3,0.10); border: 2px solid %4; "
                                               "border-radius: 10px; }")
                                    .arg(color.red()).arg(color.green()).arg(color.blue()).arg(color.name())
                              : (QStringLiteral("QFrame#amountBox { background: ") + KitPalette::css(KitPalette::Material::grey50) + QStringLiteral("; border: 1px solid ") + KitPalette::css(KitPalette::line) + QStringLiteral("; "
                                               "border-radius: 10px; }")));
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(8, 4, 8, 4);
    auto* mark = new QLabel(box);
    mark->setPixmap(AppIcons::pixmap(icon, color, 18));
    row->addWidget(mark);
    auto* column = new QVBoxLayout;
    column->setSpacing(0);
    auto* caption = new QLabel(label, box);
    caption->setStyleSheet(QStringLiteral("color: ") + KitPalette::css(KitPalette::Tailwind::gray500) + QStringLiteral("; font-size: 11px; border: none; background: transparent;"));
    column->addWidget(caption);
    auto* value = new AmountLabel(box);
    value->setObjectName(QStringLiteral("amountValue"));
    // Only the weight is set on this font, so family and size still come from the surrounding
    // widgets.
    QFont bold;
    bold.setBold(true);
    value->setFont(bold);
    value->setColor(isMain ? color : KitPalette::darkNavy);
    column->addWidget(value);
    row->addLayout(column);
    if (amount) *amount = value;
    return box;
}

QuoteCartBottomBar::QuoteCartBottomBar(QuoteCartController* cart, bool online, QWidget* parent)
    : QWidget(parent), m_cart(cart), m_online(online) {
    setObjectName(QStringLiteral("quoteBottomBar"));
    // A QWidget subclass does not paint a style sheet's background and border on its own; without
    // this attribute the bar would lose its white ground and its top line.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("QWidget#quoteBottomBar { background: white; border-top: 1px solid ") + KitPalette::css(KitPalette::line) + QStringLiteral("; }"));
    auto* column = paddedColumn(this, {10, 6, 10, 6}, 6);
    // Both rows must exist before the first refresh(), which uses the tag, the amount boxes and
    // the save buttons without null checks.
    column->addWidget(_buildOptionsRow());
    column->addWidget(_buildAmountsAndActions());
    connect(m_cart, &Controller::changed, this, &QuoteCartBottomBar::refresh);
    refresh();
}

QWidget* QuoteCartBottomBar::_buildOptionsRow() {
    auto* rowHost = new QWidget(this);
    auto* row = paddedRow(rowHost, 0, 6);
    // Adds one icon, caption, field and percent sign to the row and returns the field through the
    // pointer. It captures locals by reference, so it can be used only inside this method.
    const auto group = [&](AppIcon icon, const QString& label, QLineEdit** field, TextEditingController* text,
                           const QString& name) {
        auto* mark = new QLabel(rowHost);
        mark->setPixmap(AppIcons::pixmap(icon, KitPalette::grey, 16));
        row->addWidget(mark);
        row->addWidget(greyCaption(label, rowHost));
        auto* edit = new QLineEdit(rowHost);
        edit->setObjectName(name);
        edit->setFixedSize(50, 28);
        edit->setAlignment(Qt::AlignCenter);
        NumberField::mark(edit);
        // A percent is digits, which need no shaping: each keystroke lays
        // the text out without it (letters of joining scripts still get it).
        // Only the strategy is the field's own; the rest follows the screen.
        QFont digits;
        digits.setStyleStrategy(QFont::PreferNoShaping);
        edit->setFont(digits);
        edit->setStyleSheet(QStringLiteral("QLineEdit { background: ") + KitPalette::css(KitPalette::pageWash) + QStringLiteral("; border: 1px solid ") + KitPalette::css(KitPalette::line) + QStringLiteral("; border-radius: 6px; }"
                                           "QLineEdit:focus { border: 2px solid ") + KitPalette::css(KitPalette::navy) + QStringLiteral("; }"));
        bindPosLineEdit(edit, text);
        // textEdited fires for the user's typing and not for setText(), so a percent that code
        // puts in the field is not reported as a percent edit.
        connect(edit, &QLineEdit::textEdited, m_cart, &QuoteCartController::percentEdited);
        row->addWidget(edit);
        row->addWidget(greyCaption(QStringLiteral("%"), rowHost));
        row->addSpacing(10);
        *field = edit;
    };
    // The field is bound to a text object inside the controller, so the cart has to outlive the
    // bar.
    group(AppIcon::Percent, translateDatabase("الضريبة:", "Tax:"), &m_tax, &m_cart->taxController,
          QStringLiteral("quoteTaxField"));
    group(AppIcon::Money, translateDatabase("الخصم:", "Discount:"), &m_discount, &m_cart->discountController,
          QStringLiteral("quoteDiscountField"));
    // The tag is built even when prices are not tax-inclusive; m_tagShown starts as true to match
    // a label that nobody has hidden, and the first refresh() hides it if needed.
    m_tag = new QLabel(rowHost);
    m_tag->setObjectName(QStringLiteral("taxInclusiveTag"));
    m_tag->setText(QStringLiteral("✓ ") + translateDatabase("شامل الضريبة", "Tax Inclusive"));
    m_tag->setStyleSheet(QStringLiteral("color: white; background: ") + KitPalette::css(KitPalette::green) + QStringLiteral("; border-radius: 8px; padding: 2px 8px;"));
    row->addWidget(m_tag);
    row->addStretch(1);
    return rowHost;
}

QWidget* QuoteCartBottomBar::_buildAmountsAndActions() {
    auto* host = new QWidget(this);
    auto* row = paddedRow(host, 0, 8);
    // On a narrow window the boxes scroll sideways instead of squeezing the save buttons off the
    // row.
    auto* scroll = new QScrollArea(host);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setFixedHeight(58);
    auto* strip = new QWidget(scroll);
    auto* boxes = paddedRow(strip, 0, 6);
    const QColor net = m_online ? KitPalette::green : KitPalette::Material::green500;
    // The order here is the index used by m_boxes, m_amounts and m_labels, by the values and shown
    // arrays in refresh() and by the header's box getters. Moving an entry means changing all of
    // them together.
    const struct {
        QColor color;
        AppIcon icon;
        const char* key;
        bool main;
    } specs[4] = {{KitPalette::navy, AppIcon::ShoppingCart, "198", false},
                  {KitPalette::gold, AppIcon::Percent, "205", false},
                  {KitPalette::red, AppIcon::Money, "199", false},
                  {net, AppIcon::Payments, "200", true}};
    for (int i = 0; i < 4; ++i) {
        m_labels[i] = txt(specs[i].key);
        m_boxes[i] = buildAmountBox(specs[i].color, specs[i].icon, m_labels[i], &m_amounts[i], specs[i].main, strip);
        boxes->addWidget(m_boxes[i]);
    }
    boxes->addStretch(1);
    // The strip is put in after its four boxes, so the size hint read next covers them all: a hint
    // of 64 makes the area 64 high, while a hint of 50 leaves it at 58.
    scroll->setWidget(strip);
    // As tall as the boxes are in this font, so no border is cut off.
    scroll->setFixedHeight(std::max(58, strip->sizeHint().height()));
    row->addWidget(scroll, 1);

    const auto action = [&](const QColor& color, const QString& text, const QString& name) {
        // "&" is a text of its own here, not a key mnemonic ("Save & Print").
        auto* b = new QPushButton(QString(text).replace(QLatin1Char('&'), QStringLiteral("&&")), host);
        b->setObjectName(name);
        b->setMinimumHeight(40);
        b->setCursor(Qt::PointingHandCursor);
        // The outer parentheses make arg() work on the whole joined text; without them it would
        // apply to the last piece, which holds no %1.
        b->setStyleSheet((QStringLiteral("QPushButton { background: %1; color: white; border-radius: 8px; padding: 6px 14px; "
                                        "font-weight: bold; } QPushButton:disabled { background: ") + KitPalette::css(KitPalette::grey) + QStringLiteral("; }"))
                             .arg(color.name()));
        row->addWidget(b);
        return b;
    };
    m_save = action(KitPalette::navy, translateDatabase("حفظ عرض السعر", "Save Quote"), QStringLiteral("saveQuoteButton"));
    m_savePrint = action(KitPalette::darkNavy, translateDatabase("حفظ وطباعة", "Save & Print"),
                         QStringLiteral("saveAndPrintQuoteButton"));
    connect(m_save, &QPushButton::clicked, m_cart, &QuoteCartController::saveQuote);
    connect(m_savePrint, &QPushButton::clicked, m_cart, &QuoteCartController::saveAndPrintQuote);
    m_save->setIcon(AppIcons::icon(AppIcon::Save, Qt::white, 16));
    m_savePrint->setIcon(AppIcons::icon(AppIcon::Print, Qt::white, 16));
    return host;
}

// Runs on every change the controller signals, so it sets a widget only when the new state differs
// from the remembered one. The remembered members must therefore be updated together with the
// widgets, or a later call would skip a needed repaint.
void QuoteCartBottomBar::refresh() {
    // A typed percent leaves the lines as they were: their amounts are kept
    // and only the amounts that follow from the percents are made again.
    const bool percentEdit = m_lineAmountsKnown && m_cart->isPercentEdit();
    // m_lineAmountsKnown is false until the first pass, so that pass reads the lines even if the
    // cart reports a percent edit at that moment.
    if (!percentEdit) {
        m_lineAmounts = m_cart->lineAmounts();
        m_lineAmountsKnown = true;
    }
    // The totals are worked out on each call, from fresh or kept line amounts, because the
    // percents may have changed either way.
    const DocumentTotals t = m_cart->totalsFrom(m_lineAmounts);
    const double values[4] = {t.total, t.tax, t.discount, t.finalAmount};
    // The tax box follows the percent and the discount box follows the amount: with tax at 15 %
    // and an empty cart the tax box stays visible, but a discount that comes to 0 is hidden.
    const bool shown[4] = {true, m_cart->taxPercent() > 0, t.discount > 0, true};
    for (int i = 0; i < 4; ++i) {
        // Outside a percent edit all four amounts are formatted, even equal ones. The first pass
        // needs this: m_values starts at 0, so an empty cart's zeros would look unchanged and the
        // labels would stay blank. During a percent edit an amount that keeps its value is not
        // formatted again.
        if (!percentEdit || values[i] != m_values[i]) {
            m_values[i] = values[i];
            const QString text = Money::text(values[i]);
            if (m_amounts[i]->text() != text) m_amounts[i]->setText(text);
        }
        // m_boxShown starts as true for all four, the state of freshly built boxes, so the first
        // pass hides the ones that do not apply.
        if (m_boxShown[i] != shown[i]) {
            m_boxShown[i] = shown[i];
            m_boxes[i]->setVisible(shown[i]);
        }
    }
    const bool tag = m_cart->isTaxInclusive();
    if (m_tagShown != tag) {
        m_tagShown = tag;
        m_tag->setVisible(tag);
    }
    const bool saving = m_cart->isSaving;
    // The second test also catches a save button whose enabled state disagrees with the cart
    // although the remembered flag matches. In an idle first pass neither test holds, and the
    // icons set while building stay.
    if (saving != m_shownSaving || m_save->isEnabled() == saving) {
        m_shownSaving = saving;
        m_save->setEnabled(!saving);
        m_savePrint->setEnabled(!saving);
        m_save->setIcon(saving ? busyIcon() : AppIcons::icon(AppIcon::Save, Qt::white, 16));
        m_savePrint->setIcon(saving ? busyIcon() : AppIcons::icon(AppIcon::Print, Qt::white, 16));
    }
}

// Visibility is asked relative to the bar, so the answer is right even while the bar's window is
// not on screen. Each entry is the label, an equals sign and the amount as displayed, such as
// label=115.00.
QStringList QuoteCartBottomBar::shownBoxes() const {
    QStringList out;
    for (int i = 0; i < 4; ++i)
        if (m_boxes[i]->isVisibleTo(const_cast<QuoteCartBottomBar*>(this))) out.append(m_labels[i] + QLatin1Char('=') + m_amounts[i]->text());
    return out;
}
