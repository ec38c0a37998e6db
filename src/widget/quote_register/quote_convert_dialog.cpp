/*
 * Asks how a quotation is to be paid and starts its conversion. The option buttons all go through
 * choose, which sets the method and the type and calls refresh; refresh redraws the options and
 * the convert button from those two fields and the controller's isConverting flag. Convert hands
 * both values to the controller with a callback that accepts the dialog. The controller's change
 * signal also leads to refresh, which is how the busy state appears and goes.
 */
#include "widget/quote_register/quote_convert_dialog.h"

#include "controller/quote_register/quote_register_controller.h"
#include "core/functions/money.h"
#include "widget/general/app_icons.h"
#include "widget/general/kit_palette.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QString convertText(const char* ar, const char* en) { return QuoteRegisterController::arEn(ar, en); }

QLabel* boldLabel(const QString& text) {
    auto* l = new QLabel(text);
    l->setStyleSheet(KitPalette::textSheet(KitPalette::darkNavy, true));
    l->setAlignment(Qt::AlignLeading | Qt::AlignVCenter);
    return l;
}

}  // namespace

// The widgets are built first and refresh comes last, since it walks m_options and uses
// m_typeBlock and m_convert without testing them. The quotation is copied into m_quote, so the one
// displayed is the one converted, even if the page's selection changes meanwhile.
QuoteConvertDialog::QuoteConvertDialog(QuoteRegisterController* controller, const QuoteInvoiceModel& quote,
                                       QWidget* parent)
    : ItemPanelDialog(AppIcon::Swap, convertText("تحويل إلى فاتورة مبيعات", "Convert to Sales Invoice"), 420, parent),
      m_c(controller), m_quote(quote) {
    setObjectName(QStringLiteral("quoteConvertDialog"));
    setClosesOnOutsideTap(false);
    // A quotation without an id is shown as #0.
    auto* sub = new QLabel(convertText("عرض السعر", "Quote") + QStringLiteral(" #") +
                           QString::number(quote.id.value_or(0)));
    sub->setObjectName(QStringLiteral("convertQuoteNumber"));
    sub->setStyleSheet(KitPalette::textSheet(KitPalette::grey));
    body()->addWidget(sub);

    auto* total = new QLabel(convertText("الإجمالي النهائي:", "Final Total:") + QStringLiteral("  ") +
                             Money::text(quote.finalAmount));
    total->setObjectName(QStringLiteral("convertFinalTotal"));
    total->setStyleSheet(QStringLiteral("QLabel { background: %1; color: %2; border-radius: 8px; padding: 10px; "
                                        "font-weight: bold; }")
                             .arg(KitPalette::css(KitPalette::alpha(KitPalette::green, 0.1)),
                                  KitPalette::css(KitPalette::green)));
    body()->addWidget(total);

    body()->addWidget(boldLabel(convertText("طريقة الدفع:", "Payment Method:")));
    auto* methods = new QWidget;
    // The layout installs itself on the widget and is owned by it. addOption reaches it through
    // row->layout(), so it must exist before the first option is added.
    new QHBoxLayout(methods);
    methods->layout()->setContentsMargins(0, 0, 0, 0);
    addOption(methods, QStringLiteral("cash"), convertText("نقدي", "Cash"), AppIcon::Money, KitPalette::navy);
    addOption(methods, QStringLiteral("deferred"), convertText("آجل", "Deferred"), AppIcon::Clock, KitPalette::gold);
    body()->addWidget(methods);

    m_typeBlock = new QWidget;
    auto* typeCol = new QVBoxLayout(m_typeBlock);
    typeCol->setContentsMargins(0, 0, 0, 0);
    typeCol->addWidget(boldLabel(convertText("نوع الدفع:", "Payment Type:")));
    auto* types = new QWidget;
    new QHBoxLayout(types);
    types->layout()->setContentsMargins(0, 0, 0, 0);
    // The types share m_options with the methods, so the four values must differ: option finds a
    // button by value alone, and refresh compares each value with both fields. "cash" is a method,
    // "cash_payment" a type.
    addOption(types, QStringLiteral("network_payment"), convertText("شبكة", "Network"), AppIcon::Payments, KitPalette::navy);
    addOption(types, QStringLiteral("cash_payment"), convertText("كاش", "Cash"), AppIcon::Wallet, KitPalette::green);
    typeCol->addWidget(types);
    body()->addWidget(m_typeBlock);

    auto* row = new QHBoxLayout;
    // The cancelling button stands before the accepting one.
    m_cancel = new QPushButton(convertText("إلغاء", "Cancel"));
    m_cancel->setObjectName(QStringLiteral("convertCancel"));
    m_cancel->setMinimumHeight(42);
    m_cancel->setStyleSheet(QStringLiteral("QPushButton { border: 1px solid %1; border-radius: 8px; color: %1; }")
                                .arg(KitPalette::css(KitPalette::navy)));
    m_convert = new QPushButton;
    m_convert->setObjectName(QStringLiteral("convertConfirm"));
    m_convert->setMinimumHeight(42);
    m_convert->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: white; border-radius: 8px; "
                                            "font-weight: bold; } QPushButton:disabled { background: %2; }")
                                 .arg(KitPalette::css(KitPalette::green), KitPalette::css(KitPalette::grey)));
    row->addWidget(m_cancel, 1);
    row->addWidget(m_convert, 2);
    body()->addLayout(row);

    connect(m_cancel, &QPushButton::clicked, this, [this] { reject(); });
    connect(m_convert, &QPushButton::clicked, this, [this] {
        // A click during a running conversion is dropped here as well, whatever state the button
        // is in.
        if (!m_c || m_c->isConverting) return;
        // The callback can come after the dialog was cancelled and deleted; the guarded pointer is
        // null by then and nothing happens.
        QPointer<QuoteConvertDialog> self(this);
        m_c->convertToSalesInvoice([self] { if (self) self->accept(); }, m_quote, m_type, m_method);
    });
    if (m_c) connect(m_c, &Controller::changed, this, &QuoteConvertDialog::refresh);
    refresh();
}

// Opens the dialog over the given widget and returns at once, or returns null when there is no
// widget to open over. The dialog deletes itself when it closes, so a caller that keeps the
// pointer must guard it.
QuoteConvertDialog* QuoteConvertDialog::open(QWidget* from, QuoteRegisterController* controller,
                                             const QuoteInvoiceModel& quote) {
    if (!from) return nullptr;
    auto* dialog = new QuoteConvertDialog(controller, quote);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->openOver(from);
    return dialog;
}

// Builds one option and adds it to the row's layout, which must already be set. The value, colour
// and icon are stored as properties on the button, so refresh can restyle the options in one loop
// with no table beside them.
QPushButton* QuoteConvertDialog::addOption(QWidget* row, const QString& value, const QString& label, AppIcon icon,
                                           const QColor& color) {
    auto* b = new QPushButton(label);
    b->setObjectName(QStringLiteral("option_") + value);
    b->setProperty("value", value);
    b->setProperty("colour", color);
    b->setProperty("appIcon", int(icon));
    b->setMinimumHeight(44);
    b->setCursor(Qt::PointingHandCursor);
    connect(b, &QPushButton::clicked, this, [this, value] { choose(value); });
    row->layout()->addWidget(b);
    m_options.append(b);
    return b;
}

QPushButton* QuoteConvertDialog::option(const QString& value) const {
    for (QPushButton* b : m_options)
        if (b->property("value").toString() == value) return b;
    return nullptr;
}

// Picking a method also resets the type. Starting from cash with "cash_payment", a click on
// deferred gives deferred with "cash_payment", and a click back on cash gives cash with
// "network_payment", not the type chosen earlier. A value that is neither method is taken as a
// type and leaves the method alone.
void QuoteConvertDialog::choose(const QString& value) {
    if (value == QLatin1String("cash")) {
        m_method = value;
        m_type = QStringLiteral("network_payment");
    } else if (value == QLatin1String("deferred")) {
        m_method = value;
        m_type = QStringLiteral("cash_payment");
    } else {
        m_type = value;
    }
    refresh();
}

void QuoteConvertDialog::refresh() {
    for (QPushButton* b : m_options) {
        const QString value = b->property("value").toString();
        // One test serves both rows. With deferred, the "cash_payment" option counts as chosen
        // too, but its block is hidden below.
        const bool chosen = value == m_method || value == m_type;
        const QColor color = b->property("colour").value<QColor>();
        const QColor ink = chosen ? color : KitPalette::grey;
        b->setIcon(AppIcons::icon(AppIcon(b->property("appIcon").toInt()), ink, 20));
        b->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: %2; border: %3px solid %4; "
                                        "border-radius: 8px; font-weight: %5; }")
                             .arg(KitPalette::css(chosen ? KitPalette::alpha(color, 0.1) : KitPalette::cream),
                                  KitPalette::css(ink), chosen ? QStringLiteral("1.5") : QStringLiteral("1"),
                                  KitPalette::css(chosen ? color : KitPalette::line),
                                  chosen ? QStringLiteral("bold") : QStringLiteral("normal")));
    }
    // The type is asked for cash alone; for deferred, choose has already set it.
    m_typeBlock->setVisible(m_method == QLatin1String("cash"));
    const bool busy = m_c && m_c->isConverting;
    m_convert->setEnabled(!busy);
    m_convert->setText(busy ? convertText("جاري التحويل...", "Converting...")
                            : convertText("تحويل إلى فاتورة", "Convert to Invoice"));
    m_convert->setIcon(busy ? QIcon() : AppIcons::icon(AppIcon::Swap, Qt::white, 20));
}
