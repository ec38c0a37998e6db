/*
 * Assembles the quotation cart screen and switches between its ways of picking items. build() puts
 * the items panel and the barcode panel into one stack, sets the summary beside it and the bottom
 * bar below, then has the subclass wrap it all in its frame. The item browser's changed signal
 * refreshes the categories and the item views, and the two header toggles flip a flag and redraw
 * what depends on it. A tapped card, a typed code and a scanned code all lead to the subclass's
 * openItem().
 */
#include "widget/quote_cart/quote_cart_page.h"

#include "controller/quote_cart/quote_cart_controller.h"
#include "controller/sales/pos_item_browser.h"
#include "core/localization/my_translation.h"
#include "widget/barcode_cart/page_scanner.h"
#include "widget/general/app_icons.h"
#include "widget/general/handling_data_view.h"
#include "widget/general/kit_palette.h"
#include "widget/general/main_layout.h"
#include "widget/general/padded_box.h"
#include "widget/quote_cart/quote_cart_barcode_mode.h"
#include "widget/quote_cart/quote_cart_bottom_bar.h"
#include "widget/quote_cart/quote_cart_summary.h"
#include "widget/quote_cart/quote_customer_dialog.h"
#include "widget/sales/cart_dialogs/cart_line_dialog.h"
#include "widget/sales/pos/modern_table_view.h"
#include "widget/sales/pos/pos_categories_bar.h"
#include "widget/sales/pos/pos_items_grid.h"
#include "widget/sales/pos/pos_items_model.h"
#include "widget/sales/pos/pos_items_stack.h"

#include <QAction>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

// Only stores the pointers. The widgets wait for build(), because that calls makeFrame(), which is
// pure virtual here and cannot be reached from this constructor. The getters for widgets return
// null until then.
QuoteCartPage::QuoteCartPage(PosItemBrowser* browser, QuoteCartController* cart, bool online, QWidget* parent)
    : QWidget(parent), m_browser(browser), m_cart(cart), m_online(online) {}

// The dialog is closed with the page, so it does not stay open over a screen that is gone.
QuoteCartPage::~QuoteCartPage() { closeOpenDialog(); }

void QuoteCartPage::build() {
    auto* body = new QWidget;
    auto* column = paddedColumn(body, 0, 0);
    auto* work = new QHBoxLayout;
    work->setSpacing(0);
    // The items, or in their place the barcode mode.
    m_workArea = new QStackedWidget(body);
    m_workArea->addWidget(_buildItemsPanel());
    // openItem() is virtual, so the barcode panel reaches the subclass's version without knowing
    // the page.
    const auto open = [this](const ItemsModel& item) { openItem(item); };
    // The two branches have different pointer types, and a conditional needs a common one; the
    // cast of the first lets the second convert to the base class.
    m_barcodePanel = m_online ? static_cast<QuoteCartBarcodeMode*>(
                                    new OnlineCustomQuoteInvoiceCartBarcodeMode(m_cart, m_browser, open, m_workArea))
                              : new LocalCustomQuoteInvoiceCartBarcodeMode(m_cart, m_browser, open, m_workArea);
    // The order of adding matters: the items panel is index 0 and this one is index 1, the numbers
    // _refreshModeToggle() switches by.
    m_workArea->addWidget(m_barcodePanel);
    work->addWidget(m_workArea, 3);
    auto* divider = new QFrame(body);
    divider->setFixedWidth(1);
    divider->setStyleSheet(QStringLiteral("background: ") + KitPalette::css(KitPalette::line) + QStringLiteral(";"));
    work->addWidget(divider);
    QuoteCartSummary::Actions actions;
    actions.pickCustomer = [this] { QuoteCustomerDialog::showFor(m_cart, m_online, this); };
    actions.editLine = [this](int row) { editLine(row); };
    m_summary = m_online ? static_cast<QuoteCartSummary*>(new OnlineCustomQuoteInvoiceCartSummary(m_cart, actions, body))
                         : new LocalCustomQuoteInvoiceCartSummary(m_cart, actions, body);
    work->addWidget(m_summary, 2);
    column->addLayout(work, 1);
    m_bottomBar = m_online ? static_cast<QuoteCartBottomBar*>(new OnlineCustomQuoteInvoiceBottomBar(m_cart, body))
                           : new LocalCustomQuoteInvoiceBottomBar(m_cart, body);
    column->addWidget(m_bottomBar);

    MainLayoutArgs args;
    args.showBackButton = true;
    args.title = translateDatabase("عرض السعر", "Quote Invoice");
    // The header buttons come after the work area, because setting up the mode toggle also selects
    // the page of that stack.
    args.actions = _buildHeaderButtons();
    _refreshModeToggle();
    m_frame = makeFrame(body, args);
    auto* fill = new QVBoxLayout(this);
    fill->setContentsMargins(0, 0, 0, 0);
    fill->addWidget(m_frame);

    // The search field is left alone here, so a change that comes from typing does not disturb the
    // text or the cursor.
    connect(m_browser, &Controller::changed, this, [this] {
        m_categories->refresh();
        _buildContent();
    });
    // The browser may already hold its items and signal nothing more, so the first content is
    // drawn by hand.
    _buildContent();
    // The barcode mode hears the scanner over its add and edit dialogs too;
    // its code field reads its own codes while nothing is open.
    m_scanner = new PageScanner(this, {.onCode = [this](const QString& code) {
                                           // While an item is still being fetched for its dialog a
                                           // further code is turned down, so two lookups do not
                                           // compete for the one dialog.
                                           if (lookingUp()) return false;
                                           if (m_barcodeMode && m_barcodePanel) m_barcodePanel->_addByBarcode(code);
                                           return true;
                                       },
                                       .standsAside = [this](QWidget* focus) {
                                           // With the focus in the code field, the scanned
                                           // characters arrive there as typing; reading them here
                                           // as well would add the item twice.
                                           return m_barcodePanel && focus == m_barcodePanel->codeField();
                                       },
                                       .hears = [this] { return m_barcodeMode; }});
}

QWidget* QuoteCartPage::_buildHeaderButtons() {
    auto* bar = new QWidget;
    auto* row = paddedRow(bar, 0, 6);
    m_viewToggle = new QPushButton(bar);
    m_viewToggle->setObjectName(QStringLiteral("quoteViewToggle"));
    m_viewToggle->setCursor(Qt::PointingHandCursor);
    m_viewToggle->setStyleSheet(QStringLiteral("QPushButton { background: ") + KitPalette::css(KitPalette::navy) + QStringLiteral("; color: white; border-radius: 8px; "
                                               "padding: 5px 12px; }"));
    connect(m_viewToggle, &QPushButton::clicked, this, [this] {
        // Only the page shown changes. Grid and table stand on the same model, so the search and
        // the chosen category are kept.
        m_tableView = !m_tableView;
        _refreshViewToggle();
        _buildContent();
    });
    row->addWidget(m_viewToggle);
    _refreshViewToggle();
    m_modeToggle = new QPushButton(bar);
    m_modeToggle->setObjectName(QStringLiteral("quoteModeToggle"));
    m_modeToggle->setCursor(Qt::PointingHandCursor);
    m_modeToggle->setStyleSheet(m_viewToggle->styleSheet());
    connect(m_modeToggle, &QPushButton::clicked, this, [this] {
        m_barcodeMode = !m_barcodeMode;
        _refreshModeToggle();
    });
    // _refreshModeToggle() touches both toggles, so it can run only now that both exist.
    row->addWidget(m_modeToggle);
    _refreshModeToggle();
    return bar;
}

// The button names the view a click leads to, not the current one: while the table is shown it
// says "Grid".
void QuoteCartPage::_refreshViewToggle() {
    m_viewToggle->setText(m_tableView ? translateDatabase("شبكة", "Grid") : translateDatabase("جدول", "Table"));
    m_viewToggle->setIcon(AppIcons::icon(m_tableView ? AppIcon::Category : AppIcon::Clipboard, Qt::white, 16));
}

void QuoteCartPage::_refreshModeToggle() {
    m_modeToggle->setText(m_barcodeMode ? translateDatabase("وضع العرض", "Display Mode")
                                        : translateDatabase("وضع الباركود", "Barcode Mode"));
    m_modeToggle->setIcon(AppIcons::icon(m_barcodeMode ? AppIcon::Category : AppIcon::Qr, Qt::white, 16));
    // The view toggle is the items' only; it comes back as it was.
    m_viewToggle->setVisible(!m_barcodeMode);
    // The null check allows for a call made before build() has created the stack.
    if (m_workArea) m_workArea->setCurrentIndex(m_barcodeMode ? 1 : 0);
}

QWidget* QuoteCartPage::_buildItemsPanel() {
    auto* panel = new QWidget;
    panel->setObjectName(QStringLiteral("quoteItemsPanel"));
    panel->setAttribute(Qt::WA_StyledBackground);
    panel->setStyleSheet(QStringLiteral("QWidget#quoteItemsPanel { background: ") + KitPalette::css(KitPalette::cream) + QStringLiteral("; }"));
    auto* column = paddedColumn(panel, 8, 8);

    m_search = new QLineEdit(panel);
    m_search->setObjectName(QStringLiteral("quoteSearchField"));
    m_search->setPlaceholderText(translateDatabase("البحث...", "Search..."));
    m_search->setMinimumHeight(36);
    m_search->addAction(AppIcons::icon(AppIcon::Search, KitPalette::grey, 16), QLineEdit::LeadingPosition);
    // The browser can carry a search from before, so the field starts with it. The signals are
    // connected later, so this does not start a new search, and the clear button's visibility has
    // to be set by hand.
    m_search->setText(m_browser->searchQuery());
    QAction* clear = m_search->addAction(AppIcons::icon(AppIcon::Close, KitPalette::grey, 14), QLineEdit::TrailingPosition);
    clear->setObjectName(QStringLiteral("quoteSearchClear"));
    clear->setVisible(!m_search->text().isEmpty());
    // Clearing the field in code emits textChanged but not textEdited, so the browser has to be
    // told separately; otherwise the list would stay filtered under an empty field.
    connect(clear, &QAction::triggered, this, [this] {
        m_search->clear();
        m_browser->clearSearch();
    });
    // Typing alone sets the query, through textEdited, while the clear button follows textChanged
    // and so reacts to changes made by code too.
    connect(m_search, &QLineEdit::textEdited, this, [this](const QString& t) { m_browser->setSearchQuery(t); });
    connect(m_search, &QLineEdit::textChanged, this, [clear](const QString& t) { clear->setVisible(!t.isEmpty()); });
    column->addWidget(m_search);

    m_categories = new PosCategoriesBar(m_browser, panel);
    column->addWidget(m_categories);

    m_model = new PosItemsModel(m_browser, this);
    const PosItemsStack views = PosItemsStack::build(
        m_model, panel, this, [this](QStackedWidget* stack) { return _buildEmptyItems(stack); },
        [this](int row) {
            // The row is checked against the current filtered list, since that list may have
            // become shorter than the view that reported the row.
            if (row >= 0 && row < m_browser->filteredCount()) openItem(m_browser->filteredAt(row));
        });
    m_stack = views.stack;
    m_grid = views.grid;
    m_table = views.table;
    m_area = views.area;
    column->addWidget(m_area, 1);
    return panel;
}

QWidget* QuoteCartPage::_buildEmptyItems(QStackedWidget* stack) {
    auto* box = new QWidget(stack);
    QVBoxLayout* column = startPosEmptyState(box, AppIcon::Box, translateDatabase("لا توجد أصناف", "No items found"),
                                             QStringLiteral("noItems"));
    column->addStretch(1);
    return box;
}

// Brings the item area in line with the browser: the loading state, the model's rows and the page
// of the stack. Both the browser's signal and the view toggle end here.
void QuoteCartPage::_buildContent() {
    // A failed load is no message here: its empty list says "No items found".
    const StatusRequest status = m_browser->statusRequest();
    m_area->setStatusRequest(status == StatusRequest::loading ? StatusRequest::loading : StatusRequest::success);
    Content shown = m_tableView ? Content::Table : Content::Grid;
    // An empty list wins over the chosen view, but m_tableView is kept, so the same view returns
    // once items match again.
    if (m_browser->filteredCount() == 0) shown = Content::Empty;
    m_model->reload();
    // The Content values serve as page numbers of the stack, and content() converts them back, so
    // the enum's order and the order of the pages must stay the same.
    m_stack->setCurrentIndex(int(shown));
}

QuoteCartPage::Content QuoteCartPage::content() const { return Content(m_stack->currentIndex()); }

// Gives null for a dialog that was never set, was destroyed (the QPointer resets itself) or is
// merely hidden for reuse, so a caller sees only an open one.
CartLineDialog* QuoteCartPage::cartDialog() const {
    return m_cartDialog && !m_cartDialog->isHidden() ? m_cartDialog.data() : nullptr;
}

void QuoteCartPage::closeOpenDialog() {
    if (m_cartDialog) m_cartDialog->close();
    // Forgetting the pointer also drops a dialog that survives its closing; a later call then has
    // nothing to close until setCartDialog() is called again.
    m_cartDialog.clear();
}
