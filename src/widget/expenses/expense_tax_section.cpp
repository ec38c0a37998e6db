/*
 * Shows the tax choices of an expense and the three resulting amounts, but calculates none of
 * them: they come in through the constructor and setValues. A click on the switch or the chip goes
 * out through a callback, and setValues then brings the widgets in line with the owner's state.
 * The percent text is tied both ways to a shared text controller. In read-only mode just the cards
 * are built, so the pointers to the other controls stay null.
 */
#include "widget/expenses/expense_tax_section.h"

#include "core/class/text_editing_controller.h"
#include "core/functions/money.h"
#include "core/localization/my_translation.h"
#include "widget/general/app_icons.h"
#include "widget/general/kit_palette.h"
#include "widget/general/number_field.h"

#include <QCheckBox>
#include <QDoubleValidator>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

ExpenseTaxSection::ExpenseTaxSection(bool useTax, bool inclusive, TextEditingController* percent, double net, double tax,
                                     double total, Callbacks callbacks, bool readOnly, QWidget* parent)
    : QWidget(parent), m_readOnly(readOnly) {
    setObjectName(QStringLiteral("ExpenseTaxSection"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* frame = new QFrame;
    frame->setObjectName(QStringLiteral("taxSectionBox"));
    if (!readOnly)
        frame->setStyleSheet(QStringLiteral("#taxSectionBox { background: white; border: 1px solid %1; border-radius: 12px; }")
                                 .arg(KitPalette::css(KitPalette::line)));
    auto* col = new QVBoxLayout(frame);
    col->setContentsMargins(readOnly ? 0 : 12, readOnly ? 0 : 10, readOnly ? 0 : 12, readOnly ? 0 : 10);
    outer->addWidget(frame);

    if (!readOnly) {
        auto* header = new QHBoxLayout;
        header->addWidget(AppIcons::label(AppIcon::Receipt, KitPalette::navy, 20));
        auto* title = new QLabel(txt("7053"));
        title->setStyleSheet(QStringLiteral("font-weight: 600; color: %1;").arg(KitPalette::css(KitPalette::darkNavy)));
        header->addWidget(title);
        header->addStretch(1);
        m_switch = new QCheckBox;
        m_switch->setObjectName(QStringLiteral("applyTaxSwitch"));
        m_switch->setChecked(useTax);
        m_switch->setAccessibleName(txt("7053"));
        // Listens to clicked, which comes from the user, and not to toggled, which setChecked in
        // setValues would also send. That keeps a refresh from calling back into the owner.
        connect(m_switch, &QCheckBox::clicked, this, [cb = callbacks.onUseTax] {
            if (cb) cb();
        });
        header->addWidget(m_switch);
        col->addLayout(header);

        m_percentRow = new QWidget;
        auto* row = new QHBoxLayout(m_percentRow);
        row->setContentsMargins(0, 0, 0, 0);
        row->addWidget(AppIcons::label(AppIcon::Percent, KitPalette::navy, 18));
        auto* percentCaption = new QLabel(txt("202"));
        row->addWidget(percentCaption);
        // Without a controller the field starts empty, and since it is then not connected,
        // onPercent is not called for typing.
        m_percent = new QLineEdit(percent ? percent->text() : QString());
        m_percent->setObjectName(QStringLiteral("taxPercentField"));
        NumberField::mark(m_percent);
        m_percent->setPlaceholderText(txt("202"));
        row->addWidget(m_percent, 1);
        if (percent) {
            // textEdited is sent for typing but not for setText. The controller is updated before
            // the callback runs, so a callback that reads it finds the new percent. With the
            // controller as context, the connection ends when it is destroyed.
            connect(m_percent, &QLineEdit::textEdited, percent, [percent, cb = callbacks.onPercent](const QString& t) {
                percent->setText(t);
                if (cb) cb(t);
            });
            // The way back, for changes made to the controller by other code. The field is the
            // context, so the connection ends with it.
            connect(percent, &TextEditingController::textChanged, m_percent, [this](const QString& t) {
                // Typed text returns here through the controller unchanged. Setting it again would
                // move the cursor to the end, so typing in the middle of "15" would jump after
                // each key.
                if (m_percent->text() != t) m_percent->setText(t);
            });
        }
        m_chip = new QPushButton(txt("7054"));
        m_chip->setObjectName(QStringLiteral("taxInclusiveChip"));
        m_chip->setCheckable(true);
        m_chip->setChecked(inclusive);
        m_chip->setCursor(Qt::PointingHandCursor);
        // A checkable button has already flipped itself when clicked arrives; setValues puts it
        // back in line with the owner's value.
        connect(m_chip, &QPushButton::clicked, this, [cb = callbacks.onInclusive] {
            if (cb) cb();
        });
        row->addWidget(m_chip);
        col->addWidget(m_percentRow);
    }

    m_cards = new QWidget;
    auto* cards = new QHBoxLayout(m_cards);
    cards->setContentsMargins(0, 0, 0, 0);
    cards->addWidget(card(QStringLiteral("1131"), KitPalette::grey, &m_net), 1);
    cards->addWidget(card(QStringLiteral("7055"), KitPalette::navy, &m_tax), 1);
    cards->addWidget(card(QStringLiteral("189"), KitPalette::green, &m_total), 1);
    col->addWidget(m_cards);
    // Uses the same path as a later refresh. It has to come after the cards are made, since
    // setValues writes to their labels without testing for null.
    setValues(useTax, inclusive, net, tax, total);
}

// Builds one captioned amount box and hands its value label back through value, which is how
// m_net, m_tax and m_total get set.
QWidget* ExpenseTaxSection::card(const QString& captionKey, const QColor& color, QLabel** value) {
    auto* box = new QFrame;
    box->setObjectName(QStringLiteral("taxCard"));
    // HexArgb keeps the alpha part of the colour in the sheet; the plain name would drop it and
    // paint the tint at full strength.
    box->setStyleSheet(QStringLiteral("#taxCard { background: %1; border: 1px solid %2; border-radius: 8px; }")
                           .arg(KitPalette::alpha(color, 0.08).name(QColor::HexArgb), KitPalette::alpha(color, 0.3).name(QColor::HexArgb)));
    auto* col = new QVBoxLayout(box);
    col->setContentsMargins(8, 6, 8, 6);
    auto* caption = new QLabel(txt(captionKey));
    caption->setAlignment(Qt::AlignCenter);
    caption->setStyleSheet(QStringLiteral("color: %1; font-size: 11px; border: none; background: transparent;").arg(color.name()));
    col->addWidget(caption);
    *value = new QLabel;
    (*value)->setObjectName(QStringLiteral("taxCardValue"));
    (*value)->setAlignment(Qt::AlignCenter);
    (*value)->setStyleSheet(
        QStringLiteral("color: %1; font-size: 13px; font-weight: bold; border: none; background: transparent;").arg(color.name()));
    col->addWidget(*value);
    return box;
}

// The amounts are written in both modes and even when the cards are hidden, so netText, taxText
// and totalText give the latest values.
void ExpenseTaxSection::setValues(bool useTax, bool inclusive, double net, double tax, double total) {
    m_net->setText(Money::text(net));
    m_tax->setText(Money::text(tax));
    m_total->setText(Money::text(total));
    if (m_readOnly) {
        // A stored tax of 0 shows no section at all.
        setVisible(tax > 0);
        // Stops here because the switch, chip and percent row are null in read-only mode.
        return;
    }
    if (m_switch->isChecked() != useTax) m_switch->setChecked(useTax);
    m_chip->setChecked(inclusive);
    m_chip->setIcon(AppIcons::icon(inclusive ? AppIcon::CheckCircle : AppIcon::None, KitPalette::green, 16));
    m_chip->setStyleSheet(inclusive ? QStringLiteral("QPushButton { background: %1; color: %2; border-radius: 14px; padding: 4px 10px; }")
                                          .arg(KitPalette::alpha(KitPalette::green, 0.12).name(QColor::HexArgb),
                                               KitPalette::css(KitPalette::green))
                                    : QStringLiteral("QPushButton { background: %1; color: %2; border-radius: 14px; padding: 4px 10px; }")
                                          .arg(KitPalette::css(KitPalette::readOnlyFill), KitPalette::css(KitPalette::grey)));
    // Turning tax off hides the percent, the chip and the cards, but not the header, so the switch
    // stays there to turn it on again.
    m_percentRow->setVisible(useTax);
    m_cards->setVisible(useTax);
}

QString ExpenseTaxSection::netText() const { return m_net->text(); }
QString ExpenseTaxSection::taxText() const { return m_tax->text(); }
QString ExpenseTaxSection::totalText() const { return m_total->text(); }
