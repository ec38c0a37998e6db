/*
 * Puts the item browser and the cart panel side by side and keeps the item side in step with the
 * browser. Each changed() from the browser refreshes the categories bar and runs _buildContent,
 * which passes on the request status, picks the page to show and reloads the model. The grid and
 * the table are fed by that one model, so switching between them needs no separate loading.
 */
#include "widget/sales/pos/invoice_items_layout.h"

#include "controller/sales/pos_item_browser.h"
#include "core/localization/my_translation.h"
#include "core/services/my_services.h"
#include "widget/general/app_icons.h"
#include "widget/general/handling_data_view.h"
#include "widget/general/kit_palette.h"
#include "widget/general/padded_box.h"
#include "widget/sales/pos/local_custom_sales_invoice_cart_summary.h"
#include "widget/sales/pos/modern_table_view.h"
#include "widget/sales/pos/pos_categories_bar.h"
#include "widget/sales/pos/pos_items_grid.h"
#include "widget/sales/pos/pos_items_model.h"
#include "widget/sales/pos/pos_items_stack.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QStackedWidget>
#include <QVBoxLayout>

InvoiceItemsLayout::InvoiceItemsLayout(PosItemBrowser* browser, SalesCartBase* cart,
                                       Actions actions, QWidget* parent)
    : QWidget(parent), m_browser(browser), m_actions(std::move(actions)), m_model(new PosItemsModel(browser, this)) {
    setObjectName(QStringLiteral("invoiceItemsLayout"));
    auto* row = paddedRow(this, 0, 0);

    auto* left = new QWidget(this);
    left->setObjectName(QStringLiteral("itemsPane"));
    left->setAttribute(Qt::WA_StyledBackground);
    left->setStyleSheet(QStringLiteral("QWidget#itemsPane { background: ") + KitPalette::css(KitPalette::cream) + QStringLiteral("; }"));
    auto* column = paddedColumn(left, 8, 8);
    m_categories = new PosCategoriesBar(browser, left);
    column->addWidget(m_categories);

    // m_stack, m_grid, m_table and m_area are assigned after build returns, so a callback that
    // runs inside it cannot rely on them yet.
    const PosItemsStack views = PosItemsStack::build(
        m_model, left, this, [this](QStackedWidget* stack) { return _buildEmptyState(stack); },
        [this](int r) {
            // Calling an empty std::function throws, so an action that was not supplied is
            // skipped.
            if (m_actions.itemTapped) m_actions.itemTapped(r);
        });
    m_stack = views.stack;
    m_grid = views.grid;
    m_table = views.table;
    m_area = views.area;
    column->addWidget(m_area, 1);

    auto* divider = new QFrame(this);
    divider->setFixedWidth(1);
    divider->setStyleSheet(QStringLiteral("background: ") + KitPalette::css(KitPalette::line) + QStringLiteral(";"));
    // Reads the callbacks from m_actions because the actions parameter was already moved from in
    // the initializer list.
    m_summary = new LocalCustomSalesInvoiceCartSummary(cart, {m_actions.pickCustomer, m_actions.editLine}, this);
    m_summary->setFixedWidth(kCartWidth);
    // Only the item pane has a stretch factor; the divider and the cart keep their fixed widths,
    // so extra window width goes to the items.
    row->addWidget(left, 1);
    row->addWidget(divider);
    row->addWidget(m_summary);

    connect(browser, &Controller::changed, this, [this] {
        m_categories->refresh();
        _buildContent();
    });
    // Fills the view once for the browser's present state, since changed() may not fire until
    // later. It has to come after the stack, the area and the model exist.
    _buildContent();
}

QWidget* InvoiceItemsLayout::_buildEmptyState(QStackedWidget* stack) {
    auto* box = new QWidget(stack);
    QVBoxLayout* column = startPosEmptyState(box, AppIcon::Search,
                                             translateDatabase("لم يتم العثور على نتائج", "No results found"),
                                             QStringLiteral("noResults"));
    auto* hint = new QLabel(translateDatabase("جرب كلمات أخرى", "Try different keywords"), box);
    hint->setAlignment(Qt::AlignCenter);
    hint->setStyleSheet(KitPalette::textSheet(KitPalette::Tailwind::gray500));
    column->addWidget(hint);
    auto* add = new QPushButton(AppIcons::icon(AppIcon::Plus, Qt::white, 16),
                                translateDatabase("إضافة منتج", "Add Product"), box);
    add->setObjectName(QStringLiteral("addProductButton"));
    add->setStyleSheet(QStringLiteral("QPushButton { background: ") + KitPalette::css(KitPalette::navy) + QStringLiteral("; color: white; border-radius: 8px; "
                                      "padding: 8px 16px; }"));
    // Decided once, when the page is built: without an addItem action the button stays visible but
    // disabled.
    add->setEnabled(bool(m_actions.addItem));
    connect(add, &QPushButton::clicked, this, [this] {
        if (m_actions.addItem) m_actions.addItem();
    });
    column->addWidget(add, 0, Qt::AlignHCenter);
    column->addStretch(1);
    return box;
}

void InvoiceItemsLayout::_buildContent() {
    m_area->setStatusRequest(m_browser->statusRequest());
    Content shown = Content::Grid;
    // The no-results page needs a search text. An empty category with no search keeps the grid or
    // the list, and a failed search wins over the show_images setting.
    if (m_browser->filteredCount() == 0 && !m_browser->shownSearch().isEmpty()) shown = Content::Empty;
    else if (!prefs().getBool(QStringLiteral("show_images"), true)) shown = Content::List;
    // The model is reloaded before the page is switched, so the page that appears already has the
    // new rows.
    m_model->reload();
    // The enum value is used directly as the page index, and content() casts it back. Grid, List
    // and Empty must therefore stay in the order in which the pages are added to the stack.
    m_stack->setCurrentIndex(int(shown));
}

InvoiceItemsLayout::Content InvoiceItemsLayout::content() const { return Content(m_stack->currentIndex()); }

void InvoiceItemsLayout::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    // This is the width of the whole widget, with the cart panel and the divider included, not
    // that of the item pane.
    m_grid->setBodyWidth(e->size().width());
}
