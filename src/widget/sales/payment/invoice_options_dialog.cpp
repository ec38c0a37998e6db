/*
 * Shows the payment step of a sale: the way of paying, the amounts, an optional keypad and the
 * save buttons. The constructor builds every widget once, and refresh() then shows, hides and
 * fills them from the cart and from m_options, which answers what applies to the current payment.
 * Typing emits the cart's changed(), which leads back to refresh(), so the cart holds the state
 * and the widgets only mirror it. A tap on an amount field passes through eventFilter() to tell
 * the keypad where to type. Saving closes the dialog first and then calls the cart.
 */
#include "widget/sales/payment/invoice_options_dialog.h"

#include "controller/sales/sales_cart_base.h"
#include "core/class/text_editing_controller.h"
#include "core/functions/money.h"
#include "widget/general/padded_box.h"
#include "widget/sales/cart_dialogs/card_payment_block.h"
#include "core/localization/my_translation.h"
#include "widget/general/app_icons.h"
#include "widget/general/custom_text_form.h"
#include "widget/general/dialog_host.h"
#include "widget/general/kit_palette.h"
#include "widget/sales/payment/payment_kind_option.h"

#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <utility>

namespace {

// The object name is the caller's handle on the button. Only the filled style has a look for the
// disabled state, grey in place of its colour; the outlined one uses its colour for the text, the
// border and the icon.
QPushButton* paymentButton(const QString& objectName, AppIcon icon, const QColor& fill, bool filled) {
    auto* b = new QPushButton;
    b->setObjectName(objectName);
    b->setMinimumHeight(44);
    b->setCursor(Qt::PointingHandCursor);
    b->setIcon(AppIcons::icon(icon, filled ? Qt::white : fill, 20));
    b->setStyleSheet(filled ? QStringLiteral("QPushButton { background: %1; color: white; border-radius: 8px; "
                                             "font-weight: bold; padding: 8px; } QPushButton:disabled { background: %2; }")
                                  .arg(KitPalette::css(fill), KitPalette::css(KitPalette::grey))
                            : QStringLiteral("QPushButton { background: white; color: %1; border: 1px solid %1; "
                                             "border-radius: 8px; padding: 8px; }")
                                  .arg(KitPalette::css(fill)));
    return b;
}

}  // namespace

// open() returns at once instead of running a loop of its own, so the dialog lives on the heap and
// deletes itself on closing.
void showInvoiceOptionsDialog(SalesCartBase& cart, QWidget* parent) {
    auto* dialog = new InvoiceOptionsDialog(cart, parent);
    dialog->open();
}

InvoiceOptionsDialog::InvoiceOptionsDialog(SalesCartBase& cart, QWidget* from)
    : m_cart(&cart), m_options(&cart, PaymentOptions::keypadSetting()) {
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("invoiceOptionsDialog"));
    embedInWindow(this, from);

    auto* outer = new QVBoxLayout(this);
    outer->setAlignment(Qt::AlignCenter);
    m_panel = new QFrame;
    m_panel->setObjectName(QStringLiteral("paymentPanel"));
    m_panel->setStyleSheet(QStringLiteral("QFrame#paymentPanel { background: white; border-radius: 14px; }"));
    // The width comes from m_options and stays fixed, so parts that appear or vanish in refresh()
    // change the panel's height needs but never its width.
    m_panel->setFixedWidth(m_options.dialogWidth());
    outer->addWidget(m_panel, 0, Qt::AlignCenter);

    auto* row = paddedRow(m_panel, {16, 14, 16, 14}, 14);
    auto* main = new QVBoxLayout;
    main->setSpacing(10);
    // The stretch of 2 stands against the keypad's 1, so the payment side gets about two thirds of
    // the width when the keypad is there and all of it when it is not.
    row->addLayout(main, 2);

    auto* head = new QHBoxLayout;
    auto* icon = new QLabel;
    icon->setPixmap(AppIcons::pixmap(AppIcon::Receipt, KitPalette::navy, 26));
    head->addWidget(icon);
    auto* title = new QLabel(txt("391"));
    title->setObjectName(QStringLiteral("paymentTitle"));
    title->setAlignment(Qt::AlignLeading | Qt::AlignVCenter);
    title->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 16px; color: %1;")
                             .arg(KitPalette::css(KitPalette::darkNavy)));
    head->addWidget(title, 1);
    main->addLayout(head);

    auto* box = new QFrame;
    box->setObjectName(QStringLiteral("paymentMethodBox"));
    box->setStyleSheet(QStringLiteral("QFrame#paymentMethodBox { border: 1px solid %1; border-radius: 10px; }")
                           .arg(KitPalette::css(KitPalette::line)));
    auto* boxCol = new QVBoxLayout(box);
    auto* boxTitle = new QLabel(txt("441"));
    boxTitle->setAlignment(Qt::AlignLeading | Qt::AlignVCenter);
    boxTitle->setStyleSheet(QStringLiteral("font-weight: bold;"));
    boxTitle->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    boxCol->addWidget(boxTitle);
    boxCol->addWidget(buildPaymentPart());
    boxCol->addStretch(1);
    // Only the payment box scrolls. The title and the buttons lie outside the scroll area, so they
    // stay in view when the exchange or card parts make the box taller.
    auto* scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(box);
    scroll->setMinimumHeight(460);
    main->addWidget(scroll, 1);

    auto* buttons = new QHBoxLayout;
    m_cancel = paymentButton(QStringLiteral("paymentCancel"), AppIcon::Cancel, KitPalette::navy, false);
    m_cancel->setText(txt("141"));
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    m_save = paymentButton(QStringLiteral("paymentSave"), AppIcon::Save, KitPalette::navy, true);
    // The two save buttons differ only in the flag: false saves, true saves and prints.
    connect(m_save, &QPushButton::clicked, this, [this] { saveAndClose(false); });
    m_saveAndPrint = paymentButton(QStringLiteral("paymentSaveAndPrint"), AppIcon::Print, KitPalette::green, true);
    connect(m_saveAndPrint, &QPushButton::clicked, this, [this] { saveAndClose(true); });
    for (QPushButton* b : {m_cancel, m_save, m_saveAndPrint}) buttons->addWidget(b, 1);
    main->addLayout(buttons);

    // The keypad is decided once, while building; a changed setting shows up the next time the
    // dialog is made.
    if (m_options.keypadShown()) row->addWidget(buildKeypad(), 1);

    // Connected after all the parts are built, since refresh() touches nearly every widget without
    // checking it. With the dialog as receiver, the connection ends when either side is destroyed.
    connect(&cart, &Controller::changed, this, &InvoiceOptionsDialog::refresh);
    m_options.open();
    // Called directly so that the first picture is right whether or not opening the options made
    // the cart emit changed().
    refresh();
}

// Builds the credit text, the payment kinds, the exchange box, the card block and the amounts, all
// of them together. Which ones are seen is left to refresh(), so switching the kind needs no
// rebuilding and loses no typed text.
QWidget* InvoiceOptionsDialog::buildPaymentPart() {
    auto* part = new QWidget;
    auto* col = paddedColumn(part, 0, 10);

    m_credit = new QLabel(txt("143"));
    m_credit->setObjectName(QStringLiteral("creditText"));
    m_credit->setAlignment(Qt::AlignCenter);
    m_credit->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 18px; color: %1;")
                                .arg(KitPalette::css(KitPalette::navy)));
    col->addWidget(m_credit);

    m_kindsRow = new QWidget;
    auto* kinds = new QHBoxLayout(m_kindsRow);
    kinds->setContentsMargins(0, 0, 0, 0);
    const auto choose = [this](const QString& kind) { m_options.chooseKind(kind); };
    // Each entry ties a caption key, picture and colour to the string kept in the cart's
    // paymentKind. refresh() and receivedField() compare against "network_payment" literally, so a
    // change to that value has to be made there too.
    const struct {
        const char* key;
        AppIcon picture;
        QColor color;
        const char* value;
    } choices[] = {{"442", AppIcon::Payments, KitPalette::navy, "network_payment"},
                   {"142", AppIcon::Money, KitPalette::green, "cash_payment"},
                   {"596", AppIcon::Swap, KitPalette::gold, "exchange_payment"}};
    for (const auto& c : choices) {
        auto* option = new PaymentKindOption(c.color, c.picture, txt(c.key), QString::fromLatin1(c.value), choose);
        // Kept by value so that refresh() can hand each option the cart's current kind and let it
        // mark itself.
        m_kinds.insert(option->value(), option);
        kinds->addWidget(option, 1);
    }
    col->addWidget(m_kindsRow);

    m_exchangeBox = new QFrame;
    m_exchangeBox->setObjectName(QStringLiteral("exchangeBox"));
    auto* exchange = new QVBoxLayout(m_exchangeBox);
    exchange->setContentsMargins(0, 0, 0, 0);
    auto* numberRow = new QHBoxLayout;
    // The field edits a controller that belongs to the cart, so the number is the cart's own and
    // is not copied back on closing. Enter starts the same search as the button beside it.
    m_exchangeNumber = new CustomTextForm({.hintText = txt("608"),
                                           .labelText = txt("608"),
                                           .controller = &m_cart->exchangeInvoiceNumberController,
                                           .isNumber = true,
                                           .textInputAction = TextInputAction::Done,
                                           .onSubmit = [this] { m_options.searchExchange(); }});
    m_exchangeNumber->setObjectName(QStringLiteral("exchangeNumberField"));
    numberRow->addWidget(m_exchangeNumber, 1);
    m_search = paymentButton(QStringLiteral("exchangeSearch"), AppIcon::Search, KitPalette::navy, true);
    m_search->setText(txt("553"));
    connect(m_search, &QPushButton::clicked, this, [this] { m_options.searchExchange(); });
    numberRow->addWidget(m_search);
    exchange->addLayout(numberRow);
    // The last argument is false here: Enter in the exchange amount does not save, as the received
    // amount is still to be entered.
    m_exchangeAmount = amountField(&m_cart->exchangeAmountController, txt("609"), AppIcon::Swap,
                                   PaymentOptions::Target::Exchange, false);
    m_exchangeAmount->setObjectName(QStringLiteral("exchangeAmountField"));
    exchange->addWidget(m_exchangeAmount);
    col->addWidget(m_exchangeBox);

    col->addWidget(new CardPaymentBlock(m_cart, this));
    col->addWidget(buildAmountsBox());
    return part;
}

// Builds the received amount, the three figures and the row for the cash part. The labels start
// without text, and refresh() fills them before the dialog is first shown.
QWidget* InvoiceOptionsDialog::buildAmountsBox() {
    m_amounts = new QFrame;
    m_amounts->setObjectName(QStringLiteral("amountsBox"));
    auto* col = new QVBoxLayout(m_amounts);
    col->setSpacing(8);
    // Two received fields over the one text: the label and icon follow the kind.
    m_receivedNetwork = amountField(&m_cart->receivedAmountController, txt("610"), AppIcon::Payments,
                                    PaymentOptions::Target::Received, true);
    m_receivedNetwork->setObjectName(QStringLiteral("receivedNetworkField"));
    m_receivedCash = amountField(&m_cart->receivedAmountController, txt("611"), AppIcon::Money,
                                 PaymentOptions::Target::Received, true);
    m_receivedCash->setObjectName(QStringLiteral("receivedCashField"));
    col->addWidget(m_receivedNetwork);
    col->addWidget(m_receivedCash);

    auto* figures = new QHBoxLayout;
    m_base = valueBox(QStringLiteral("baseAmount"), m_amounts);
    figures->addWidget(m_base, 1);
    m_exchangeLine = valueBox(QStringLiteral("exchangeAmountLine"), m_amounts);
    figures->addWidget(m_exchangeLine, 1);
    auto* remainingBox = new QFrame;
    remainingBox->setObjectName(QStringLiteral("remainingBox"));
    auto* remainingCol = new QVBoxLayout(remainingBox);
    remainingCol->setContentsMargins(8, 6, 8, 6);
    m_remainingCaption = new QLabel;
    m_remainingCaption->setObjectName(QStringLiteral("remainingCaption"));
    m_remainingCaption->setAlignment(Qt::AlignCenter);
    m_remaining = new QLabel;
    m_remaining->setObjectName(QStringLiteral("remainingAmount"));
    m_remaining->setAlignment(Qt::AlignCenter);
    remainingCol->addWidget(m_remainingCaption);
    remainingCol->addWidget(m_remaining);
    figures->addWidget(remainingBox, 1);
    col->addLayout(figures);

    // The row has a widget of its own so that the cash field and the cash due can be hidden
    // together; the due can also be hidden alone, and the field then takes the width.
    m_cashPartRow = new QWidget;
    auto* cashRow = new QHBoxLayout(m_cashPartRow);
    cashRow->setContentsMargins(0, 0, 0, 0);
    m_cashPart = amountField(&m_cart->cashAmountController, txt("615"), AppIcon::Money,
                             PaymentOptions::Target::CashPart, true);
    m_cashPart->setObjectName(QStringLiteral("cashPartField"));
    cashRow->addWidget(m_cashPart, 1);
    m_cashDue = valueBox(QStringLiteral("cashDue"), m_cashPartRow);
    cashRow->addWidget(m_cashDue, 1);
    col->addWidget(m_cashPartRow);
    return m_amounts;
}

// The label gets its parent at once and its text later. The same look serves the base amount, the
// exchange amount and the cash due.
QLabel* InvoiceOptionsDialog::valueBox(const QString& objectName, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(objectName);
    label->setAlignment(Qt::AlignCenter);
    label->setStyleSheet(QStringLiteral("background: %1; border-radius: 8px; padding: 6px; color: %2;")
                             .arg(KitPalette::css(KitPalette::cream), KitPalette::css(KitPalette::darkNavy)));
    return label;
}

// Makes a number field over one of the cart's text controllers and registers its editor for the
// keypad. An amount field made without this function would take typing but never become the
// keypad's target.
CustomTextForm* InvoiceOptionsDialog::amountField(TextEditingController* text, const QString& label, AppIcon icon,
                                                  PaymentOptions::Target target, bool enterSaves) {
    // The keypad and the keyboard both type: a cashier with a keyboard at
    // the till types the amount, one with a touch screen taps the keys.
    CustomTextForm::Options o{.hintText = label,
                              .labelText = label,
                              .icon = icon,
                              .controller = text,
                              .isNumber = true,
                              .textInputAction = TextInputAction::Done};
    if (enterSaves) o.onSubmit = [this] { saveAndClose(true); };
    // Typed input repaints the amounts (the change due follows at once).
    o.onChanged = [this](const QString&) {
        if (m_cart) Q_EMIT m_cart->changed();
    };
    auto* field = new CustomTextForm(o);
    // The map and the event filter belong together: the filter sees the press, and the map tells
    // which amount that editor stands for. Both use the inner editor, as that is the object the
    // mouse press reaches.
    m_targets.insert(field->editor(), target);
    field->editor()->installEventFilter(this);
    return field;
}

// Called only when m_options asks for a keypad, so m_keys stays empty without one.
QWidget* InvoiceOptionsDialog::buildKeypad() {
    auto* pane = new QFrame;
    pane->setObjectName(QStringLiteral("keypadPane"));
    pane->setStyleSheet(QStringLiteral("QFrame#keypadPane { background: %1; border-radius: 12px; }")
                            .arg(KitPalette::css(KitPalette::cream)));
    // A calculator's order (7 8 9 / 4 5 6 / 1 2 3) in both reading directions.
    pane->setLayoutDirection(Qt::LeftToRight);
    auto* grid = new QGridLayout(pane);
    grid->setSpacing(8);
    const QStringList keys = PaymentOptions::keypadKeys();
    for (int i = 0; i < keys.size(); ++i) {
        // The key is copied for the lambda, which outlives this pass of the loop.
        const QString key = keys.at(i);
        auto* b = new QPushButton(key);
        b->setObjectName(QStringLiteral("keypadKey"));
        // Without focus of its own, a tapped key leaves the cursor in the amount field, so keypad
        // and keyboard can be mixed.
        b->setFocusPolicy(Qt::NoFocus);
        b->setMinimumSize(64, 56);
        b->setStyleSheet(QStringLiteral("QPushButton { background: white; border: 1px solid %1; border-radius: 10px; "
                                        "font-size: 20px; font-weight: bold; color: %2; }")
                             .arg(KitPalette::css(KitPalette::line), KitPalette::css(KitPalette::darkNavy)));
        connect(b, &QPushButton::clicked, this, [this, key] { m_options.pressKey(key); });
        m_keys.insert(key, b);
        // Three keys to a row, in the order of the list: index 4 lands in row 1, column 1, and
        // index 9 starts row 3.
        grid->addWidget(b, i / 3, i % 3);
    }
    return pane;
}

// Follows the same rule as refresh(): the network field for "network_payment" and the cash field
// for any other kind, the exchange included. Without a cart it is the cash field.
CustomTextForm* InvoiceOptionsDialog::receivedField() const {
    return m_cart && m_cart->paymentKind == QLatin1String("network_payment") ? m_receivedNetwork : m_receivedCash;
}

// Only watches. The press is passed on to the base class and not consumed, so the editor still
// takes focus and places its cursor. Moving between fields with the keyboard does not change the
// keypad's target.
bool InvoiceOptionsDialog::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() == QEvent::MouseButtonPress) {
        const auto it = m_targets.constFind(watched);
        if (it != m_targets.constEnd() && m_cart) m_options.tapField(it.value());
    }
    return QDialog::eventFilter(watched, e);
}

// Redraws everything from the cart and m_options and runs at each change, so also at each typed
// character. It must not make the cart emit changed(), or it would call itself again.
void InvoiceOptionsDialog::refresh() {
    if (!m_cart) return;
    SalesCartBase& cart = *m_cart;
    const bool credit = m_options.creditOnly();
    const bool network = cart.paymentKind == QLatin1String("network_payment");
    // A credit-only sale shows its text in place of the kinds and hides the amounts; otherwise the
    // kinds and amounts are shown.
    m_credit->setVisible(credit);
    m_kindsRow->setVisible(!credit);
    for (PaymentKindOption* option : std::as_const(m_kinds)) option->setCurrent(cart.paymentKind);
    m_exchangeBox->setVisible(m_options.showsExchangeBox());
    m_amounts->setVisible(!credit);

    // The frame tells the cashier where the keypad types: 4 pixels of green while the received
    // amount is the target, 2 pixels of navy while it is another one. The selector names the box,
    // so the fields inside keep their own borders.
    const bool receivedTarget = m_options.target() == PaymentOptions::Target::Received;
    m_amounts->setStyleSheet(QStringLiteral("QFrame#amountsBox { border: %1px solid %2; border-radius: 10px; }")
                                 .arg(receivedTarget ? 4 : 2)
                                 .arg(KitPalette::css(receivedTarget ? KitPalette::green : KitPalette::navy)));
    // Exactly one of the two received fields is visible at a time. As they share one text,
    // changing the kind keeps the amount entered.
    m_receivedNetwork->setVisible(network);
    m_receivedCash->setVisible(!network);
    m_base->setText(txt("612") + QStringLiteral("\n") + Money::text(cart.finalAmount()));
    m_exchangeLine->setVisible(m_options.showsExchangeAmount());
    m_exchangeLine->setText(txt("609") + QStringLiteral(" : ") + Money::text(cart.exchangeAmount()));
    const bool change = m_options.remainingIsChange();
    m_remainingCaption->setText(txt(m_options.remainingCaptionKey()));
    m_remaining->setText(Money::text(m_options.remainingShown()));
    const QString tone = KitPalette::css(change ? KitPalette::green : KitPalette::red);
    // The parent is the box around the caption and the amount. The sheet is set there so that one
    // rule turns both labels white, on green when the remainder is change and on red otherwise.
    m_remaining->parentWidget()->setStyleSheet(
        QStringLiteral("QFrame#remainingBox { background: %1; border-radius: 8px; } QLabel { color: white; font-weight: bold; }")
            .arg(tone));
    m_cashPartRow->setVisible(m_options.showsCashPart());
    m_cashDue->setVisible(m_options.showsCashDue());
    m_cashDue->setText(txt("615") + QStringLiteral("\n") + Money::text(m_options.cashDue()));

    // Both save buttons are enabled or disabled together, and their captions come from m_options
    // because they can differ with the payment.
    const bool enabled = m_options.saveEnabled();
    m_save->setEnabled(enabled);
    m_saveAndPrint->setEnabled(enabled);
    m_save->setText(txt(m_options.saveLabelKey()));
    m_saveAndPrint->setText(txt(m_options.saveAndPrintLabelKey()));
}

void InvoiceOptionsDialog::saveAndClose(bool print) {
    // The save runs over the screen once the dialog has gone, and only while
    // the screen's cart is still there.
    const QPointer<SalesCartBase> cart = m_cart;
    // Closing comes first and starts the dialog's deletion, so from here on only the local pointer
    // is used and no member.
    accept();
    if (!cart) return;
    print ? cart->saveAndPrintInvoice() : cart->saveInvoice();
}

// Lays a see-through black over the dialog's whole area. The panel is a child with a white
// background of its own, painted afterwards, so it stays clear.
void InvoiceOptionsDialog::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), KitPalette::withAlpha(Qt::black, 110));
}

// Presses that no child used arrive here, those on bare parts of the panel included. Accepting
// them ends them here instead of passing them on to the parent widget.
void InvoiceOptionsDialog::mousePressEvent(QMouseEvent* e) {
    // A tap beside the panel must not lose what the cashier entered.
    e->accept();
}
