/*
 * Asks for the quantity and price of one purchase line, either to add it or to edit it; the mode
 * picks the icon, the title and how an unreadable quantity counts in the total. A change in either
 * field runs refreshTotal(). The save button, Enter in the price field and, when adding, the next
 * scan lead to trySave(), which hands both texts to the caller's save function and closes the
 * dialog only if that returns true.
 */
#include "widget/purchases/purchase_line_dialog.h"

#include "controller/purchases/purchase_entry_controller.h"
#include "core/functions/money.h"
#include "core/localization/my_translation.h"
#include "widget/barcode_cart/quantity_question.h"
#include "widget/general/app_icons.h"
#include "widget/general/kit_palette.h"
#include "widget/general/step_button.h"
#include "widget/general/number_field.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

PurchaseLineDialog::PurchaseLineDialog(Mode mode, const QString& itemName, const QString& quantity,
                                       const QString& price, Save save, QWidget* parent)
    : ItemPanelDialog(mode == Mode::Add ? AppIcon::ShoppingCart : AppIcon::Edit,
                      txt(mode == Mode::Add ? "102" : "112"), 420, parent),
      m_mode(mode), m_onSave(std::move(save)) {
    setObjectName(mode == Mode::Add ? QStringLiteral("purchaseAddToCartDialog") : QStringLiteral("purchaseEditLineDialog"));
    titleLabel()->setAlignment(Qt::AlignCenter);
    panel()->setMinimumWidth(380);
    auto* name = new QLabel(itemName);
    name->setObjectName(QStringLiteral("purchaseLineItemName"));
    name->setAlignment(Qt::AlignCenter);
    name->setWordWrap(true);
    name->setStyleSheet(QStringLiteral("background: %1; border-radius: 8px; padding: 8px; font-weight: bold;")
                            .arg(KitPalette::css(KitPalette::cream)));
    body()->addWidget(name);

    auto* row = new QHBoxLayout;
    m_minus = stepButton(AppIcon::Minus, QStringLiteral("purchaseQuantityMinus"));
    m_quantity = new QLineEdit(quantity);
    m_quantity->setObjectName(QStringLiteral("purchaseQuantityField"));
    NumberField::mark(m_quantity);
    m_quantity->setFixedWidth(80);
    m_quantity->setAlignment(Qt::AlignCenter);
    m_plus = stepButton(AppIcon::Plus, QStringLiteral("purchaseQuantityPlus"));
    row->addStretch();
    row->addWidget(m_minus);
    row->addWidget(m_quantity);
    row->addWidget(m_plus);
    row->addStretch();
    body()->addLayout(row);

    auto* priceLabel = new QLabel(txt("58"));
    priceLabel->setAlignment(Qt::AlignLeading | Qt::AlignVCenter);
    body()->addWidget(priceLabel);
    m_price = new QLineEdit(price);
    m_price->setObjectName(QStringLiteral("purchasePriceField"));
    NumberField::mark(m_price);
    m_price->addAction(AppIcons::icon(AppIcon::Money, KitPalette::grey, 18), QLineEdit::LeadingPosition);
    m_price->setPlaceholderText(txt("58"));
    body()->addWidget(m_price);

    m_total = new QLabel;
    m_total->setObjectName(QStringLiteral("purchaseLineTotal"));
    m_total->setAlignment(Qt::AlignCenter);
    m_total->setStyleSheet(QStringLiteral("background: %1; color: white; border-radius: 8px; padding: 8px; "
                                          "font-weight: bold;")
                               .arg(KitPalette::css(KitPalette::navy)));
    body()->addWidget(m_total);

    auto* buttons = new QHBoxLayout;
    m_cancel = new QPushButton(txt("141"));
    m_cancel->setObjectName(QStringLiteral("purchaseLineCancel"));
    m_save = new QPushButton(txt("104"));
    m_save->setObjectName(QStringLiteral("purchaseLineSave"));
    m_save->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: white; border-radius: 8px; "
                                         "font-weight: bold; padding: 8px; }")
                              .arg(KitPalette::css(KitPalette::navy)));
    for (QPushButton* b : {m_cancel, m_save}) {
        b->setMinimumHeight(40);
        b->setCursor(Qt::PointingHandCursor);
        buttons->addWidget(b, 1);
    }
    body()->addLayout(buttons);

    using Rules = PurchaseEntryController;
    // setText() emits textChanged when the text differs, so the total follows a step without a
    // call here.
    connect(m_plus, &QPushButton::clicked, this, [this] { m_quantity->setText(Rules::stepQuantity(m_quantity->text(), 1)); });
    connect(m_minus, &QPushButton::clicked, this,
            [this] { m_quantity->setText(Rules::stepQuantity(m_quantity->text(), -1)); });
    connect(m_quantity, &QLineEdit::textChanged, this, &PurchaseLineDialog::refreshTotal);
    connect(m_price, &QLineEdit::textChanged, this, &PurchaseLineDialog::refreshTotal);
    connect(m_quantity, &QLineEdit::returnPressed, m_price, [this] { m_price->setFocus(); });
    connect(m_price, &QLineEdit::returnPressed, this, &PurchaseLineDialog::trySave);
    connect(m_save, &QPushButton::clicked, this, &PurchaseLineDialog::trySave);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    // The fields got their first texts before the signals were connected, so the opening total has
    // to be worked out here.
    refreshTotal();
}

// With no names the dialog stays as it was, without a chooser. Each call with names inserts
// another chooser and does not replace an earlier one, so it is meant to be called once per
// dialog.
void PurchaseLineDialog::setUnits(const QStringList& names, const QString& chosen,
                                  std::function<void(const QString&)> onChosen) {
    if (names.isEmpty()) return;
    m_units = new QComboBox;
    m_units->setObjectName(QStringLiteral("purchaseUnitChooser"));
    m_units->setPlaceholderText(txt("216"));
    m_units->addItems(names);
    // A choice that is no longer one of the item's units shows the hint.
    m_units->setCurrentIndex(int(names.indexOf(chosen)));
    // Connected after the first choice is set, so onChosen hears of later changes only.
    connect(m_units, &QComboBox::currentTextChanged, this, [onChosen = std::move(onChosen)](const QString& name) {
        if (onChosen) onChosen(name);
    });
    // Position 1 counts on the name label being first in the body, which puts the chooser right
    // below it.
    body()->insertWidget(1, m_units);
}

void PurchaseLineDialog::refreshTotal() {
    using Rules = PurchaseEntryController;
    // The add dialog counts an unreadable quantity as one; the edit dialog as nothing.
    const double quantity = Rules::readNumber(m_quantity->text(), m_mode == Mode::Add ? 1 : 0);
    // An unreadable price counts as nothing in both modes. With a price of 12.5 and an unreadable
    // quantity, the add dialog shows 12.5 and the edit dialog 0.
    const double price = Rules::readNumber(m_price->text(), 0);
    m_total->setText(txt("103") + Money::text(quantity * price));
}

// Tells a new scan whether it can go on. An add dialog tries to save itself first and answers
// Waits if it is still open afterwards; an edit dialog answers Finished at once and saves nothing.
MetByNextScan::Outcome PurchaseLineDialog::finishBeforeNextScan() {
    if (m_mode != Mode::Add) return Outcome::Finished;
    // Blank fields and a quantity that needs the question are caught before trySave(), so a scan
    // neither saves a half-filled line nor brings up the question.
    if (m_quantity->text().trimmed().isEmpty() || m_price->text().trimmed().isEmpty() ||
        QuantityQuestion::needed(PurchaseEntryController::readNumber(m_quantity->text(), 0)))
        return Outcome::Waits;
    trySave();
    // trySave() returns nothing, so the outcome is read from the window: accept() hides it, while
    // a refused save leaves it visible.
    return isVisible() ? Outcome::Waits : Outcome::Finished;
}

void PurchaseLineDialog::trySave() {
    // A quantity no line buys is asked about first.
    if (const double quantity = PurchaseEntryController::readNumber(m_quantity->text(), 0);
        !m_quantityMeant && QuantityQuestion::needed(quantity)) {
        // The dialog may be gone by the time the answer comes, so the callback holds a guarded
        // pointer and not this.
        QPointer<PurchaseLineDialog> self(this);
        // The answer runs trySave() again with the flag set, which skips the question and reads
        // both fields afresh. The flag is cleared afterwards, so if the save is refused and the
        // quantity changed, the question can come up again. The second check of self is needed
        // because saving may end in the dialog being deleted.
        QuantityQuestion::ask(quantity, [self] {
            if (!self) return;
            self->m_quantityMeant = true;
            self->trySave();
            if (self) self->m_quantityMeant = false;
        });
        return;
    }
    // The texts go out as typed, not as the numbers behind the total. Without a save function, or
    // when it returns false, the dialog stays open with its contents.
    if (m_onSave && m_onSave(m_quantity->text(), m_price->text())) accept();
}
