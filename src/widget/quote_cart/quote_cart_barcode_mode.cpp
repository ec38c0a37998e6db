/*
 * Lays out the barcode mode of a quotation: a code field on top, the shortcut and number panels
 * beside the lines table, and a label in the table's place when the cart is empty. Key presses on
 * the code field, the table or the mode itself pass through eventFilter() to m_state first; what
 * it declines goes on to the widget. Shortcut buttons and the number pad act on the same m_state.
 * A code entered with Enter is looked up in the browser and the item found is handed to
 * m_openItem. Changes reach the screen through refresh(), or through single row repaints after a
 * key.
 */
#include "widget/quote_cart/quote_cart_barcode_mode.h"

#include "controller/quote_cart/quote_cart_controller.h"
#include "controller/sales/pos_item_browser.h"
#include "core/class/custom_default_dialogs.h"
#include "core/localization/my_translation.h"
#include "widget/barcode_cart/barcode_columns.h"
#include "widget/barcode_cart/barcode_lines_delegate.h"
#include "widget/barcode_cart/barcode_lines_model.h"
#include "widget/barcode_cart/barcode_shortcut_grid.h"
#include "widget/general/app_icons.h"
#include "widget/general/kit_palette.h"
#include "widget/general/padded_box.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Without focus of its own, a clicked button does not take the keys away from the code field or
// the table. The label has two lines, the word above its key.
QPushButton* quoteShortcutButton(const QString& word, const QString& keyName, const QString& name) {
    auto* b = new QPushButton(word + QLatin1Char('\n') + keyName);
    b->setObjectName(name);
    b->setFocusPolicy(Qt::NoFocus);
    b->setMinimumHeight(44);
    return b;
}

}  // namespace

// m_code is created first because the focus proxy near the end needs it. refresh() comes last
// since it uses the model, table, stack, panels and toggle.
QuoteCartBarcodeMode::QuoteCartBarcodeMode(QuoteCartController* cart, PosItemBrowser* browser, bool online,
                                           OpenItem openItem, QWidget* parent)
    : QWidget(parent), m_cart(cart), m_browser(browser), m_online(online), m_openItem(std::move(openItem)),
      m_state(cart) {
    setObjectName(QStringLiteral("quoteBarcodeMode"));
    auto* column = paddedColumn(this, 6, 8);
    column->addWidget(_buildBarcodeField());

    auto* row = new QHBoxLayout;
    m_panels = new QWidget(this);
    auto* panels = new QHBoxLayout(m_panels);
    panels->setContentsMargins(0, 0, 0, 0);
    QWidget* shortcuts = _buildShortcuts();
    shortcuts->setFixedWidth(140);
    QWidget* numpad = _buildNumpad();
    numpad->setFixedWidth(150);
    panels->addWidget(shortcuts);
    panels->addWidget(numpad);
    m_panelsScroll = BarcodeShortcutGrid::shrinkable(m_panels);
    m_panelsScroll->setFixedWidth(296);
    // A press on the panels leaves the keys with the code field or the table.
    m_panelsScroll->setFocusPolicy(Qt::NoFocus);
    row->addWidget(m_panelsScroll);

    // The callback gives the model the cart's own list, or null when there is no cart. The model
    // also gets a pointer to m_state, which holds the selection and the typed quantity.
    m_model = new BarcodeLinesModel([this]() -> const QList<CartItemsModel>* { return m_cart ? &m_cart->cartItems : nullptr; },
                                    &m_state, this);
    BarcodeLinesModel::Texts texts;
    // The Arabic name in both languages, with the unit in brackets.
    texts.name = [](const CartItemsModel& line) {
        // A line named Rice with unit kg reads "Rice (kg)". A missing unit, or one of spaces
        // alone, adds no brackets.
        QString name = line.items.itemsNameAr.value_or(QString());
        if (line.unit && !line.unit->trimmed().isEmpty()) name += QStringLiteral(" (") + *line.unit + QLatin1Char(')');
        return name;
    };
    texts.price = [this](const CartItemsModel& line) { return m_cart->getEffectiveUnitPrice(line); };
    texts.total = [this](const CartItemsModel& line) { return m_cart->getEffectiveTotal(line); };
    texts.operations = QStringLiteral("🗑");
    texts.nameTitle = txt("188");
    texts.numbered = true;
    m_model->setTexts(texts);
    m_model->setLayout(false, true);
    m_model->setLook({.selectedBackground = KitPalette::darkNavy,
                      .selectedText = QColor(Qt::white),
                      .editedBackground = KitPalette::darkNavy,
                      .editedText = KitPalette::gold});

    m_table = new QTableView(this);
    m_table->setObjectName(QStringLiteral("quoteBarcodeTable"));
    m_table->setModel(m_model);
    // A view does not take ownership of its delegate, so the table is made its parent and deletes
    // it.
    m_table->setItemDelegate(new BarcodeLinesDelegate(m_table));
    // The view's own selection is off because the selected row lives in m_state and is coloured
    // through the look set above. Clicks are still reported to _rowClicked().
    m_table->setSelectionMode(QAbstractItemView::NoSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->verticalHeader()->hide();
    BarcodeColumns::fitToWidth(m_table, [model = m_model] { return model->shares(); });
    m_table->horizontalHeader()->setStyleSheet(
        QStringLiteral("QHeaderView::section { background: %1; color: white; border: none; padding: 4px; }")
            .arg(KitPalette::css(KitPalette::darkNavy)));
    m_table->setFocusPolicy(Qt::StrongFocus);
    // With the table focused, this filter lets m_state have the arrows and Delete before the
    // view's own key handling.
    m_table->installEventFilter(this);
    connect(m_table, &QTableView::clicked, this, &QuoteCartBarcodeMode::_rowClicked);

    m_empty = new QLabel(txt("130"), this);
    m_empty->setObjectName(QStringLiteral("quoteBarcodeEmpty"));
    m_empty->setAlignment(Qt::AlignCenter);
    m_empty->setStyleSheet(QStringLiteral("color: %1; font-size: 15px;").arg(KitPalette::css(KitPalette::grey)));
    m_body = new QStackedWidget(this);
    // The order of adding fixes the page numbers: 0 is the table and 1 the empty label. refresh()
    // and showsEmptyCart() depend on it.
    m_body->addWidget(m_table);
    m_body->addWidget(m_empty);
    row->addWidget(m_body, 1);
    column->addLayout(row, 1);

    installEventFilter(this);
    // A press anywhere in the mode that takes no focus itself (a shortcut or
    // numpad button) leaves the keys with the code field.
    setFocusPolicy(Qt::ClickFocus);
    setFocusProxy(m_code);
    // Changes signalled while a key is being handled are skipped here, because eventFilter()
    // repaints what that key touched itself.
    if (m_cart) connect(m_cart, &Controller::changed, this, [this] {
        if (!m_inKey) refresh();
    });
    refresh();
}

QWidget* QuoteCartBarcodeMode::_buildBarcodeField() {
    auto* bar = new QWidget(this);
    auto* lay = new QHBoxLayout(bar);
    lay->setContentsMargins(0, 0, 0, 0);
    auto* icon = new QLabel(bar);
    icon->setPixmap(AppIcons::pixmap(AppIcon::Qr, KitPalette::navy, 22));
    lay->addWidget(icon);
    m_code = new QLineEdit(bar);
    m_code->setObjectName(QStringLiteral("quoteBarcodeCode"));
    m_code->setFrame(false);
    m_code->setMinimumHeight(36);
    if (m_online) m_code->setPlaceholderText(txt("264"));
    m_code->installEventFilter(this);
    // Enter arrives here only when eventFilter() let it through, so the Enter that ends a quantity
    // entry does not start a lookup.
    connect(m_code, &QLineEdit::returnPressed, this, [this] { _addByBarcode(m_code->text()); });
    lay->addWidget(m_code, 1);
    m_toggle = new QPushButton(bar);
    m_toggle->setObjectName(QStringLiteral("quoteBarcodePanelsToggle"));
    m_toggle->setFixedSize(36, 36);
    m_toggle->setFocusPolicy(Qt::NoFocus);
    connect(m_toggle, &QPushButton::clicked, this, [this] {
        m_state.toggleKeypad();
        refresh();
    });
    lay->addWidget(m_toggle);
    return bar;
}

QWidget* QuoteCartBarcodeMode::_buildShortcuts() {
    auto* pane = new QWidget(this);
    auto* lay = new QVBoxLayout(pane);
    lay->setContentsMargins(0, 0, 0, 0);
    // Position is what ties an action to its button: make() below treats 3 as the missing price
    // key, 4 as delete and 6 as enter. The empty action keeps the later ones in place, so removing
    // it would shift them.
    const QList<std::function<void()>> acts{
        [this] { m_state.upButton(); },
        [this] { m_state.downButton(); },
        [this] { m_state.quantityButton(); },
        [] {},  // no price key on a quotation
        [this] { m_state.deleteButton(); },
        [this] {
            // The first press during an entry just leaves it and keeps the focus. A press outside
            // an entry drops the selection and returns Code, which clears the code field and
            // focuses it.
            if (m_state.backButton() == BarcodeLineEditor::Focus::Code) _focusCode();
        },
        [this] { m_state.enterButton(); },
    };
    const auto make = [](const BarcodeShortcutGrid::Shortcut& s, const QString& name, int index) {
        QPushButton* b = quoteShortcutButton(translateDatabase(s.ar, s.en), QString::fromUtf8(s.key), name);
        // A widget hidden explicitly stays hidden when its parent is shown, so the button never
        // appears although its place in the list is kept.
        if (index == 3) b->setVisible(false);
        if (index == 4)
            b->setStyleSheet(QStringLiteral("QPushButton { color: ") + KitPalette::css(KitPalette::red) + QStringLiteral("; background: ") + KitPalette::css(KitPalette::errorWash) + QStringLiteral("; border-radius: 6px; }"));
        if (index == 6)
            b->setStyleSheet(QStringLiteral("QPushButton { color: white; background: %1; border-radius: 6px; }")
                                 .arg(KitPalette::css(KitPalette::darkNavy)));
        return b;
    };
    // Button presses do not pass through eventFilter(), so the grid is given refresh() to bring
    // the table up to date.
    lay->addLayout(BarcodeShortcutGrid::shortcutGrid(this, QStringLiteral("quoteBarcode"), acts, make, [this] { refresh(); }));
    lay->addStretch(1);
    return pane;
}

QWidget* QuoteCartBarcodeMode::_buildNumpad() {
    return BarcodeShortcutGrid::stateKeypad(
        this, QStringLiteral("quoteBarcode"), m_state, [this] { refresh(); },
        QStringLiteral("QPushButton { color: %1; font-weight: bold; }").arg(KitPalette::css(KitPalette::gold)));
}

bool QuoteCartBarcodeMode::showsEmptyCart() const { return m_body->currentIndex() == 1; }

// Reads the text from the model, so during an entry it gives what the model presents for that row.
// The column is looked up because its position belongs to the model's layout.
QString QuoteCartBarcodeMode::quantityCell(int row) const {
    const int column = m_model->columnOf(BarcodeLinesModel::Column::Quantity);
    return m_model->index(row, column).data().toString();
}

void QuoteCartBarcodeMode::refresh() {
    // The model is given the row count of the previous refresh before the new one is stored;
    // swapping the two lines would lose it. After one of 3 lines is removed, repaintRows() gets 3
    // and m_shownRows then becomes 2.
    m_model->repaintRows(m_shownRows);
    m_shownRows = m_model->rowCount();
    const bool hasLines = m_cart && !m_cart->cartItems.isEmpty();
    m_body->setCurrentIndex(hasLines ? 0 : 1);
    const bool shown = m_state.keypadShown();
    m_panelsScroll->setVisible(shown);
    m_toggle->setIcon(AppIcons::icon(shown ? AppIcon::Close : AppIcon::Calculator,
                                     shown ? KitPalette::darkNavy : KitPalette::grey, 18));
    if (m_state.hasSelected()) m_table->scrollTo(m_model->index(m_state.selected(), 0));
}

// Each time the mode is shown, it starts with an empty code field that is ready for input.
void QuoteCartBarcodeMode::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    _focusCode();
}

void QuoteCartBarcodeMode::_focusCode() {
    m_code->clear();
    // The focus is set once the current event is finished, so the handling of that click, key or
    // show cannot move it away again. The timer is bound to the field and lapses if the field is
    // gone.
    QTimer::singleShot(0, m_code, [code = m_code] { code->setFocus(); });
}

bool QuoteCartBarcodeMode::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && (watched == this || watched == m_code || watched == m_table)) {
        auto* key = static_cast<QKeyEvent*>(event);
        BarcodeLineEditor::Focus focus = BarcodeLineEditor::Focus::Keep;
        // Selection and row count are taken before the key acts, since handleKey() may change
        // both. They decide below how much has to be repainted.
        const int before = m_state.selected();
        const int rows = m_model->rowCount();
        // The flag must enclose the whole handleKey() call, as a cart change signalled inside it
        // would otherwise trigger a full refresh.
        m_inKey = true;
        const bool handled = m_state.handleKey(BarcodeLineEditor::keyOf(key), BarcodeLineEditor::digitOf(key), &focus);
        m_inKey = false;
        // A declined key goes on to its widget, which is how digits reach the code field and how
        // Enter there becomes returnPressed.
        if (!handled) return false;
        if (focus == BarcodeLineEditor::Focus::Code) _focusCode();
        // Single repaints are valid only while the cart, the model before the key and the last
        // refresh agree on the row count. Deleting one of 4 lines leaves 3 against 4 and takes the
        // full refresh, as does an empty cart.
        if (m_cart && m_cart->cartItems.size() == rows && rows == m_shownRows && rows > 0) {
            // A selection moved, a digit typed or a quantity applied: only
            // the rows selected before and after change; on a row that stays
            // selected, only its amounts and the value typed.
            if (m_state.selected() != before) {
                m_model->repaintRow(before);
                m_model->repaintRow(m_state.selected());
            } else {
                m_model->repaintAmounts(before);
            }
            const bool shown = m_state.keypadShown();
            // isVisibleTo(this) tells whether the panels are shown within the mode, even if the
            // mode itself is hidden at the time. A difference from m_state means the key switched
            // them, and refresh() also updates the toggle icon.
            if (m_panelsScroll->isVisibleTo(this) != shown) refresh();
            else if (m_state.hasSelected()) m_table->scrollTo(m_model->index(m_state.selected(), 0));
        } else {
            refresh();
        }
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void QuoteCartBarcodeMode::_rowClicked(const QModelIndex& index) {
    if (!index.isValid() || !m_cart) return;
    // The bin column returns before tapRow(), so removing a line does not also select the row that
    // was clicked.
    if (m_model->columnAt(index.column()) == BarcodeLinesModel::Column::Operations) {
        m_state.removeRow(index.row());
        refresh();
        return;
    }
    m_state.tapRow(index.row());
    refresh();
}

// The trimmed code is used for the search, while the message shows the text as it was typed.
// Nothing is added to the cart here: the item goes to m_openItem. Blank input gives no message.
void QuoteCartBarcodeMode::_addByBarcode(const QString& text) {
    const QString code = text.trimmed();
    if (!code.isEmpty() && m_browser) {
        if (const std::optional<ItemsModel> found = m_browser->itemWithBarcode(code)) {
            if (m_openItem) m_openItem(*found);
        } else {
            CustomDefaultDialogs::errorOverTyped(txt("105"), txt("262") + text + txt("261"), txt("249"));
        }
    }
    // Reached whether the item was found or not, so the next code always starts in an empty field.
    _focusCode();
}
