/*
 * Asks how a purchase is paid and then starts the save through a callback given by the opener. The
 * choice is kept in the cart and not in the dialog: a tap writes it there and emits the cart's
 * changed signal, and rebuild() repaints the cards, the balance hint and the buttons from the
 * cart. Either save button closes the dialog and queues the callback, telling it whether to print.
 */
#include "widget/purchases/purchase_completion_dialog.h"

#include "controller/purchases/purchase_cart_base.h"
#include "core/localization/my_translation.h"
#include "widget/general/app_icons.h"
#include "widget/general/balance_hint.h"
#include "widget/general/kit_palette.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>

namespace {

// Keeps the icon's number as a property, because the icon is tinted anew whenever the selection
// changes. The card has no icon or style until paintPurchasePaymentCard() has run on it.
QPushButton* purchasePaymentCard(const QString& name, AppIcon icon, const QString& label) {
    auto* b = new QPushButton(label);
    b->setObjectName(name);
    b->setProperty("purchaseIcon", int(icon));
    b->setMinimumHeight(64);
    b->setCursor(Qt::PointingHandCursor);
    return b;
}

// Reads the icon back from the property set by purchasePaymentCard(), so both must use the same
// name. In the selected sheet the accent serves as text and border colour, and at a tenth of its
// opacity as the fill.
void paintPurchasePaymentCard(QPushButton* b, bool selected, const QColor& accent) {
    b->setIcon(AppIcons::icon(AppIcon(b->property("purchaseIcon").toInt()), selected ? accent : KitPalette::grey, 22));
    b->setStyleSheet(selected ? QStringLiteral("QPushButton { color: %1; font-weight: bold; background: %2; "
                                               "border: 1.5px solid %1; border-radius: 10px; }")
                                    .arg(KitPalette::css(accent), KitPalette::css(KitPalette::alpha(accent, 0.1)))
                              : QStringLiteral("QPushButton { color: %1; background: white; border: 1px solid %2; "
                                               "border-radius: 10px; }")
                                    .arg(KitPalette::css(KitPalette::grey), KitPalette::css(KitPalette::line)));
}

}  // namespace

// Builds the widgets once; whatever depends on the cart is left to rebuild(). The cart may be
// null: the guards below then skip the wiring and the refresh.
PurchaseCompletionDialog::PurchaseCompletionDialog(PurchaseCartBase* cart,
                                                   std::function<void(bool print)> save, QWidget* parent)
    : ItemPanelDialog(AppIcon::Receipt, txt("391"), 420, parent), m_cart(cart) {
    setObjectName(QStringLiteral("purchaseCompletionDialog"));
    panel()->setMinimumWidth(420);
    auto* heading = new QLabel(txt("274"));
    heading->setStyleSheet(QStringLiteral("font-weight: bold;"));
    heading->setAlignment(Qt::AlignLeading | Qt::AlignVCenter);
    body()->addWidget(heading);
    auto* cards = new QHBoxLayout;
    m_cash = purchasePaymentCard(QStringLiteral("purchaseCashCard"), AppIcon::Payments, txt("142"));
    m_credit = purchasePaymentCard(QStringLiteral("purchaseCreditCard"), AppIcon::Clock, txt("143"));
    cards->addWidget(m_cash, 1);
    cards->addWidget(m_credit, 1);
    body()->addLayout(cards);
    m_balance = new QLabel;
    m_balance->setObjectName(QStringLiteral("purchaseBalanceHint"));
    m_balance->setAlignment(Qt::AlignLeading | Qt::AlignVCenter);
    m_balance->setWordWrap(true);
    body()->addWidget(m_balance);

    auto* buttons = new QHBoxLayout;
    m_cancel = new QPushButton(txt("141"));
    m_cancel->setObjectName(QStringLiteral("purchaseCompletionCancel"));
    m_save = new QPushButton(AppIcons::icon(AppIcon::Save, Qt::white, 18), txt("104"));
    m_save->setObjectName(QStringLiteral("purchaseCompletionSave"));
    m_savePrint = new QPushButton(AppIcons::icon(AppIcon::Print, Qt::white, 18), txt("140"));
    m_savePrint->setObjectName(QStringLiteral("purchaseCompletionSavePrint"));
    for (QPushButton* b : {m_save, m_savePrint})
        b->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: white; border-radius: 8px; padding: 8px; "
                                        "font-weight: bold; } QPushButton:disabled { background: %2; }")
                             .arg(KitPalette::css(KitPalette::navy), KitPalette::css(KitPalette::grey)));
    for (QPushButton* b : {m_cancel, m_save, m_savePrint}) {
        b->setMinimumHeight(40);
        b->setCursor(Qt::PointingHandCursor);
        buttons->addWidget(b, 1);
    }
    body()->addLayout(buttons);

    // The payment method is a plain field that announces nothing when assigned, so the signal has
    // to be emitted by hand. Without it the cards would keep their old highlight, as would other
    // listeners of the cart.
    const auto choose = [this](const QString& method) {
        if (!m_cart) return;
        m_cart->selectedPaymentMethod = method;
        Q_EMIT m_cart->changed();
    };
    connect(m_cash, &QPushButton::clicked, this, [choose] { choose(QStringLiteral("cash")); });
    connect(m_credit, &QPushButton::clicked, this, [choose] { choose(QStringLiteral("deferred")); });
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    // The queued call captures copies of save and print and not the dialog, so it touches no
    // member after the close. An empty callback is skipped, since calling one would throw.
    const auto run = [this, save](bool print) {
        accept();
        // After the dialog is gone, so that the save's own dialogs stand alone.
        QTimer::singleShot(0, parentWidget(), [save, print] {
            if (save) save(print);
        });
    };
    connect(m_save, &QPushButton::clicked, this, [run] { run(false); });
    connect(m_savePrint, &QPushButton::clicked, this, [run] { run(true); });
    // Connected ahead of the refresh at the end, so that a change it announces reaches rebuild().
    if (m_cart) connect(m_cart, &Controller::changed, this, &PurchaseCompletionDialog::rebuild);
    rebuild();
    if (m_cart) m_cart->refreshPayingBox();
}

// Goes straight to QDialog's handler, which bypasses any press handling in ItemPanelDialog.
// Calling the direct base class here would bring its behaviour back.
void PurchaseCompletionDialog::mousePressEvent(QMouseEvent* e) {
    // Only the buttons close it: a stray tap must not lose the choice.
    QDialog::mousePressEvent(e);
}

void PurchaseCompletionDialog::rebuild() {
    if (!m_cart) return;
    // Any value other than "cash" highlights the credit card, so one of the two cards is selected
    // at all times.
    const bool cash = m_cart->selectedPaymentMethod == QLatin1String("cash");
    paintPurchasePaymentCard(m_cash, cash, KitPalette::green);
    paintPurchasePaymentCard(m_credit, !cash, KitPalette::gold);
    // The box must pay the purchase: short of it is a warning before the save.
    const auto hint = m_cart->cashBalanceHint();
    // The cart decides whether there is anything to say. With no hint the label is hidden and its
    // old text stays in it unseen.
    m_balance->setVisible(hint.has_value());
    if (hint) showBalanceHint(m_balance, *hint);
    // Both save buttons are locked while a save runs, which keeps a second press from starting
    // another. Cancel stays usable.
    const bool saving = m_cart->isSaving;
    for (QPushButton* b : {m_save, m_savePrint}) b->setEnabled(!saving);
    // During a save both buttons show the same text; afterwards each returns to its own label, 104
    // or 140.
    m_save->setText(txt(saving ? "146" : "104"));
    m_savePrint->setText(txt(saving ? "146" : "140"));
}
