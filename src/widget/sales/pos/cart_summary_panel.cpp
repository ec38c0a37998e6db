/*
 * Builds the cart panel once and from then on only updates it. The constructor lays out the header
 * above a stack of two pages, the empty state and the list of lines, and ties the cart's changed
 * signal to refresh. Taps go out through the wiring and actions or straight to the cart; the
 * panel's own look follows only when the cart reports a change, so a cart that changes silently
 * leaves it as it was.
 */
#include "widget/sales/pos/cart_summary_panel.h"

#include "controller/sales/cart_lines.h"
#include "core/class/custom_default_dialogs.h"
#include "core/localization/my_translation.h"
#include "widget/general/kit_palette.h"
#include "widget/general/padded_box.h"
#include "widget/sales/pos/cart_lines_model.h"
#include "widget/sales/pos/cart_summary_parts.h"
#include "widget/sales/pos/pos_text_binding.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

// The wiring's toggleTaxInclusive, clearCart and noteText are called without a check and must be
// set, since calling an empty std::function throws. The actions may be left empty. The cart is
// held as a plain pointer and has to outlive the panel's use of it.
CartSummaryPanel::CartSummaryPanel(CartLines* cart, Wiring wiring, const Look& look, Actions actions,
                                   QWidget* parent)
    : QWidget(parent),
      m_cart(cart),
      m_wiring(std::move(wiring)),
      m_actions(std::move(actions)),
      m_chipAr(look.chipAr),
      m_chipEn(look.chipEn) {
    setObjectName(look.objectName);
    // A QWidget subclass does not paint a style sheet's background without this attribute. The
    // sheet below selects by object name, so the cream does not spread to the child widgets.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet((QStringLiteral("QWidget#%1 { background: ") + KitPalette::css(KitPalette::cream) + QStringLiteral("; }")).arg(look.objectName));
    auto* column = paddedColumn(this, 8, 8);
    column->addWidget(_buildHeader(look));
    m_body = new QStackedWidget(this);
    // The order of the pages matters: refresh and showsEmptyState take index 0 for the empty state
    // and 1 for the list.
    m_body->addWidget(_buildEmptyState(look));
    m_body->addWidget(_buildCartList(look));
    column->addWidget(m_body, 1);
    connect(m_cart, &Controller::changed, this, &CartSummaryPanel::refresh);
    // Fills in the chip, the count and the page at once, as the cart may already hold lines and
    // need not signal soon.
    refresh();
}

QWidget* CartSummaryPanel::_buildHeader(const Look& look) {
    QFrame* card = CartSummaryParts::card(this);
    auto* column = paddedColumn(card, 10, 8);
    auto* row = new QHBoxLayout;
    // With a title the stretch comes before the chips and pushes both to the far end; without one
    // it is added between them, so they sit at opposite ends.
    if (look.titled) {
        row->addWidget(CartSummaryParts::icon(AppIcon::ShoppingCart, KitPalette::navy, 20, card));
        auto* title = new QLabel(txt("417"), card);
        title->setStyleSheet(KitPalette::textSheet(KitPalette::darkNavy, true));
        row->addWidget(title);
        row->addStretch(1);
    }
    m_taxChip = new QPushButton(card);
    m_taxChip->setObjectName(QStringLiteral("taxInclusiveChip"));
    m_taxChip->setCursor(Qt::PointingHandCursor);
    // Only asks the cart to turn; the chip is restyled in refresh once the cart signals.
    connect(m_taxChip, &QPushButton::clicked, this, [this] { m_wiring.toggleTaxInclusive(); });
    row->addWidget(m_taxChip);
    if (!look.titled) row->addStretch(1);
    m_deleteAll = CartSummaryParts::deleteAllChip(card);
    connect(m_deleteAll, &QPushButton::clicked, this, [this] {
        m_wiring.clearCart();
        CustomDefaultDialogs::success(txt("127"), txt("128"));
    });
    row->addWidget(m_deleteAll);
    column->addLayout(row);

    m_note = CartSummaryParts::taxNote(card);
    column->addWidget(m_note);

    auto* fields = new QHBoxLayout;
    m_customer = new QLineEdit(card);
    m_customer->setObjectName(QStringLiteral("customerField"));
    // The name cannot be typed here: a click on the field opens the customer choice through
    // eventFilter.
    m_customer->setReadOnly(true);
    m_customer->setCursor(Qt::PointingHandCursor);
    m_customer->addAction(AppIcons::icon(AppIcon::ChevronDown, KitPalette::grey, 14), QLineEdit::TrailingPosition);
    bindPosLineEdit(m_customer, m_wiring.customerName);
    m_customer->installEventFilter(this);
    fields->addWidget(CartSummaryParts::labelledField(txt("418"), AppIcon::Person, m_customer, card), 1);
    m_delivery = new QLineEdit(card);
    m_delivery->setObjectName(QStringLiteral("deliveryField"));
    // A hint for on-screen keyboards; it does not restrict what a hardware keyboard types.
    m_delivery->setInputMethodHints(Qt::ImhDigitsOnly);
    if (!look.deliveryPlaceholder.isEmpty()) m_delivery->setPlaceholderText(look.deliveryPlaceholder);
    bindPosLineEdit(m_delivery, m_wiring.deliveryNumber);
    fields->addWidget(CartSummaryParts::labelledField(txt("444"), AppIcon::Truck, m_delivery, card), 1);
    column->addLayout(fields);
    return card;
}

QWidget* CartSummaryPanel::_buildCartList(const Look& look) {
    QFrame* card = CartSummaryParts::card(this);
    auto* column = paddedColumn(card, 6, 4);
    auto* strip = new QHBoxLayout;
    strip->addWidget(CartSummaryParts::icon(AppIcon::Clipboard, KitPalette::navy, 16, card));
    strip->addWidget(new QLabel(txt("256"), card));
    strip->addStretch(1);
    m_count = new QLabel(card);
    m_count->setObjectName(QStringLiteral("lineCount"));
    m_count->setStyleSheet(QStringLiteral("background: ") + KitPalette::css(KitPalette::navy) + QStringLiteral("; color: white; border-radius: 9px; padding: 1px 8px;"));
    strip->addWidget(m_count);
    column->addLayout(strip);
    // A view owns neither its model nor its delegate, so the panel is made the parent of both.
    m_model = new CartLinesModel(m_cart, this);
    m_tiles = new LocalCustomSalesCartItemsTile(this);
    if (look.textsOf) m_tiles->setTextsOf(look.textsOf);
    m_lines = new QListView(card);
    m_lines->setObjectName(QStringLiteral("cartLines"));
    m_lines->setModel(m_model);
    m_lines->setItemDelegate(m_tiles);
    m_lines->setSpacing(1);
    m_lines->setFrameShape(QFrame::NoFrame);
    m_lines->setSelectionMode(QAbstractItemView::NoSelection);
    m_lines->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    // Needed for CartLinesModel to repaint a single row directly; it may be set only when all
    // tiles really have one height, as the view then measures just one of them.
    if (look.uniformLines) m_lines->setUniformItemSizes(true);
    m_lines->setMouseTracking(true);
    connect(m_tiles, &LocalCustomSalesCartItemsTile::deleteRequested, this, [this](int row) {
        // The row arrives as a bare number, so it is checked against the cart as it is now. The
        // line is then removed by its item's id, not by its place, with an empty id when the item
        // has none.
        if (row < 0 || row >= m_cart->cartItems.size()) return;
        m_cart->removeFromCart(m_cart->cartItems.at(row).items.itemsId.value_or(QString()));
    });
    // Without an editLine action the tiles are told that editing is off; the handler below checks
    // again before it calls.
    m_tiles->setEditEnabled(bool(m_actions.editLine));
    connect(m_tiles, &LocalCustomSalesCartItemsTile::editRequested, this, [this](int row) {
        if (m_actions.editLine) m_actions.editLine(row);
    });
    column->addWidget(m_lines, 1);
    return card;
}

// The texts are taken once, at build time, unlike the chip's, which refresh translates anew.
QWidget* CartSummaryPanel::_buildEmptyState(const Look& look) {
    QFrame* card = CartSummaryParts::card(this);
    auto* column = new QVBoxLayout(card);
    column->addStretch(1);
    QLabel* icon = CartSummaryParts::icon(look.emptyIcon, KitPalette::navy, 56, card);
    icon->setAlignment(Qt::AlignCenter);
    column->addWidget(icon);
    auto* empty = new QLabel(look.emptyText, card);
    empty->setObjectName(QStringLiteral("cartEmpty"));
    empty->setAlignment(Qt::AlignCenter);
    empty->setStyleSheet(KitPalette::textSheet(KitPalette::darkNavy, true));
    column->addWidget(empty);
    auto* hint = new QLabel(look.emptyHint, card);
    hint->setAlignment(Qt::AlignCenter);
    hint->setStyleSheet(KitPalette::textSheet(KitPalette::Tailwind::gray500));
    column->addWidget(hint);
    column->addStretch(1);
    return card;
}

bool CartSummaryPanel::showsEmptyState() const { return m_body->currentIndex() == 0; }

bool CartSummaryPanel::eventFilter(QObject* watched, QEvent* event) {
    // A release of any mouse button counts. Returning true keeps the event from the field itself;
    // without a pickCustomer action the field handles it as usual.
    if (watched == m_customer && event->type() == QEvent::MouseButtonRelease && m_actions.pickCustomer) {
        m_actions.pickCustomer();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// Brings every part in line with the cart. It may run on each change, so texts are set only when
// they differ, which spares the labels needless layout work.
void CartSummaryPanel::refresh() {
    const bool hasLines = !m_cart->cartItems.isEmpty();
    const bool inclusive = m_cart->taxInclusive;
    // m_shownInclusive starts out empty and so differs from both true and false: the first refresh
    // styles the chip in either case.
    if (m_shownInclusive != inclusive) {
        // Restyled only when it turns: a style sheet polishes the chip again.
        m_shownInclusive = inclusive;
        m_taxChip->setIcon(AppIcons::icon(inclusive ? AppIcon::CheckCircle : AppIcon::Cancel,
                                          inclusive ? KitPalette::green : KitPalette::grey, 14));
        m_taxChip->setStyleSheet(inclusive ? (QStringLiteral("QPushButton { color: ") + KitPalette::css(KitPalette::green) + QStringLiteral("; border: 1px solid ") + KitPalette::css(KitPalette::green) + QStringLiteral("; "
                                                            "border-radius: 12px; padding: 3px 10px; background: ") + KitPalette::css(KitPalette::withAlpha(KitPalette::green, 20)) + QStringLiteral("; }"))
                                           : (QStringLiteral("QPushButton { color: ") + KitPalette::css(KitPalette::grey) + QStringLiteral("; border: 1px solid ") + KitPalette::css(KitPalette::line) + QStringLiteral("; "
                                                            "border-radius: 12px; padding: 3px 10px; background: white; }")));
    }
    const QString chip = translateDatabase(m_chipAr, m_chipEn);
    if (m_taxChip->text() != chip) m_taxChip->setText(chip);
    m_deleteAll->setVisible(hasLines);
    // The note needs both prices that include tax and at least one line. Its text is brought up to
    // date before it is shown, so an old one does not appear.
    const bool noted = inclusive && hasLines;
    if (noted) {
        const QString note = m_wiring.noteText();
        if (m_note->text() != note) m_note->setText(note);
    }
    m_note->setVisible(noted);
    const QString count = QString::number(m_cart->cartItems.size());
    if (m_count->text() != count) m_count->setText(count);
    // The model catches up before the page is switched, so the list already has its rows when it
    // comes into view.
    m_model->follow(m_cart->changingLine());
    m_body->setCurrentIndex(hasLines ? 1 : 0);
}
