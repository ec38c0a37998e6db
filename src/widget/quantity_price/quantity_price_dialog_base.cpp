/*
 * Builds the two number fields, their error labels and the button row, and routes Enter and the
 * save button to the subclass's submitFields(). The subclass checks the texts, reports through
 * showProblems() and, once both pass, closes the dialog and runs m_onSave.
 */
#include "widget/quantity_price/quantity_price_dialog_base.h"

#include "core/localization/my_translation.h"
#include "widget/general/kit_palette.h"
#include "widget/general/number_field.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

QuantityPriceDialogBase::QuantityPriceDialogBase(int width, const Names& names, SaveAction onSave, QWidget* parent)
    : ItemPanelDialog(AppIcon::Edit, txt("112"), width, parent), m_onSave(std::move(onSave)) {
    // The width also becomes the panel's minimum, so a caller passing 360 gets a panel no narrower
    // than that.
    panel()->setMinimumWidth(width);
    m_quantity = captionedField(txt("59"), QStringLiteral("0"), names.quantity, names.clearButtons, &m_quantityError);
    m_price = captionedField(txt("58"), QStringLiteral("0.00"), names.price, names.clearButtons, &m_priceError);
    connect(m_quantity, &QLineEdit::returnPressed, this, [this] { m_price->setFocus(); });
    // The virtual call sits in a lambda that runs after construction, so it reaches the subclass's
    // override.
    connect(m_price, &QLineEdit::returnPressed, this, [this] { submitFields(); });

    auto* buttons = new QHBoxLayout;
    auto* cancel = new QPushButton(txt("141"));
    cancel->setObjectName(names.cancel);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* save = new QPushButton(txt("227"));
    save->setObjectName(names.save);
    save->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: white; border-radius: 8px; padding: 8px; }")
                            .arg(KitPalette::css(KitPalette::navy)));
    connect(save, &QPushButton::clicked, this, [this] { submitFields(); });
    buttons->addWidget(cancel, 1);
    buttons->addWidget(save, 1);
    body()->addLayout(buttons);
}

// Adds caption, field and error label to the body in that order, which puts a message directly
// under its own field. The label is returned through error and starts hidden; its object name is
// the field's name plus "Error", such as purchaseEditQuantityError.
QLineEdit* QuantityPriceDialogBase::captionedField(const QString& label, const QString& hint, const QString& name,
                                                   bool clearButton, QLabel** error) {
    auto* caption = new QLabel(label);
    caption->setStyleSheet(QStringLiteral("font-weight: bold;"));
    body()->addWidget(caption);
    QLineEdit* edit = NumberField::make(name);
    edit->setPlaceholderText(hint);
    if (clearButton) edit->setClearButtonEnabled(true);
    edit->installEventFilter(this);
    body()->addWidget(edit);
    *error = new QLabel;
    (*error)->setObjectName(name + QStringLiteral("Error"));
    (*error)->setStyleSheet(KitPalette::textSheet(KitPalette::red));
    (*error)->setVisible(false);
    body()->addWidget(*error);
    return edit;
}

// Both labels are rewritten on each call, so a message from an earlier attempt disappears once its
// field is right. With an empty quantity problem and a price problem, the first label hides, the
// second shows and the result is false.
bool QuantityPriceDialogBase::showProblems(const QString& quantityProblem, const QString& priceProblem) {
    m_quantityError->setText(quantityProblem);
    m_quantityError->setVisible(!quantityProblem.isEmpty());
    m_priceError->setText(priceProblem);
    m_priceError->setVisible(!priceProblem.isEmpty());
    return quantityProblem.isEmpty() && priceProblem.isEmpty();
}

// The selection waits for the next event loop turn because the mouse press that gave the focus
// would otherwise place the cursor and clear it. The timer is bound to the field and lapses if the
// field is destroyed first. The event still goes on to the base class.
bool QuantityPriceDialogBase::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn) {
        // Typing replaces the whole value.
        if (auto* edit = qobject_cast<QLineEdit*>(watched)) QTimer::singleShot(0, edit, [edit] { edit->selectAll(); });
    }
    return ItemPanelDialog::eventFilter(watched, event);
}
