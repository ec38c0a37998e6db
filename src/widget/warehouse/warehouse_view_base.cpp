/*
 * Assembles the store-room page and keeps it in step with two sources: the warehouse controller
 * and the voucher object it creates for itself. Both announce changes through signals that end in
 * refresh(), which picks the loading page or the tabbed page, refills the cards and shows or hides
 * the veil. Clicks travel the other way: quick actions call the controller or the voucher object,
 * and the category, item and voucher dialogs open on their request signals. The stock-count
 * dialogs are opened directly. Page, action and card positions are fixed numbers, so build order
 * and refresh() must agree.
 */
#include "widget/warehouse/warehouse_view_base.h"

#include "controller/warehouse/warehouse_controller.h"
#include "controller/warehouse_vouchers/warehouse_vouchers.h"
#include "core/class/navigator.h"
#include "core/localization/locale_controller.h"
#include "core/localization/my_translation.h"
#include "core/services/permission_service.h"
#include "core/services/service_registry.h"
#include "core/shared/main_layout_actions.h"
#include "core/functions/json_read.h"
#include "widget/general/accent_bar.h"
#include "widget/general/kit_palette.h"
#include "widget/general/padded_box.h"
#include "widget/general/plain_scroll_area.h"
#include "widget/general/status_animation.h"
#include "widget/warehouse/inventory_count_dialog.h"
#include "widget/warehouse/inventory_history_dialog.h"
#include "widget/warehouse/warehouse_category_dialog.h"
#include "widget/warehouse/warehouse_icon_font.h"
#include "widget/warehouse/warehouse_item_dialog.h"
#include "widget/warehouse/warehouse_items_tab.h"
#include "widget/warehouse/warehouse_quick_action.h"
#include "widget/warehouse/warehouse_stat_card.h"
#include "widget/warehouse/warehouse_voucher_dialog.h"
#include "widget/warehouse/warehouse_vouchers_tab.h"

#include <QEvent>
#include <QGuiApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTabBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const QColor kWarehouseBlue = KitPalette::blue;
const QColor kWarehousePurple = KitPalette::Tailwind::violet600;

// Selects the wording for the few strings written here in both languages; the other texts go
// through txt().
bool warehouseArabic() { return MyTranslation::currentLanguage() == QLatin1String("ar"); }

QWidget* sectionHeader(const QString& title, const QString& glyph, QWidget* parent) {
    auto* w = new QWidget(parent);
    auto* row = paddedRow(w, {0, 4, 0, 4}, 8);
    // The bar is made without a parent; adding it to the row below is what gives it an owner.
    QFrame* bar = accentBar(KitPalette::gold, 22);
    auto* icon = new QLabel(w);
    icon->setPixmap(WarehouseIconFont::pixmap(glyph, KitPalette::navy, 18));
    auto* label = new QLabel(title, w);
    label->setStyleSheet(QStringLiteral("color: %1; font-size: 15px; font-weight: bold;").arg(KitPalette::darkNavy.name()));
    row->addWidget(bar);
    row->addWidget(icon);
    row->addWidget(label, 1);
    return w;
}

// The veil over the dashboard while a load runs: it takes every click.
class WarehouseLoadingVeil : public QWidget {
public:
    WarehouseLoadingVeil(const QString& message, QWidget* parent) : QWidget(parent) {
        setObjectName(QStringLiteral("warehouseLoadingOverlay"));
        // A QWidget subclass doesn't paint a style sheet background by itself; this attribute
        // makes Qt draw it.
        setAttribute(Qt::WA_StyledBackground);
        setStyleSheet(QStringLiteral("QWidget#warehouseLoadingOverlay { background: %1; }")
                          .arg(KitPalette::css(KitPalette::alpha(KitPalette::navy, 0.10))));
        auto* col = new QVBoxLayout(this);
        auto* card = new QWidget(this);
        card->setObjectName(QStringLiteral("warehouseLoadingCard"));
        card->setAttribute(Qt::WA_StyledBackground);
        card->setStyleSheet(QStringLiteral("QWidget#warehouseLoadingCard { background: white; border-radius: 16px; }"));
        auto* inner = new QVBoxLayout(card);
        auto* anim = new StatusAnimation(StatusAnimation::Kind::Loading, 200, card);
        anim->setFixedSize(200, 200);
        inner->addWidget(anim, 0, Qt::AlignHCenter);
        auto* label = new QLabel(message, card);
        label->setAlignment(Qt::AlignCenter);
        inner->addWidget(label);
        col->addWidget(card, 0, Qt::AlignCenter);
        // The veil sits in no layout of its parent, so it watches the parent's events to follow
        // its size.
        parent->installEventFilter(this);
    }

protected:
    // By the time the resize event arrives, the parent's rect() already holds the new size.
    // Returning false lets the parent go on to handle the event itself.
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (watched == parentWidget() && e->type() == QEvent::Resize) setGeometry(parentWidget()->rect());
        return false;
    }
};

}  // namespace

// The order of the steps matters. The object name must be set before the style sheet quotes it,
// m_warehouseUser before either title bar is built, as it decides on the back button, and
// m_vouchers before the main page, whose voucher tab receives it.
WarehouseViewBase::WarehouseViewBase(WarehouseController* controller, Options options, QWidget* parent)
    : QWidget(parent), m_c(controller), m_options(std::move(options)) {
    setObjectName(m_options.online ? QStringLiteral("OnlineWarehouseView") : QStringLiteral("LocalWarehouseView"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("WarehouseViewBase, QWidget#%1 { background: %2; }")
                      .arg(objectName(), KitPalette::cream.name()));
    m_warehouseUser = PermissionService::userType() == QLatin1String("warehouse");
    m_vouchers = new WarehouseVouchers(*m_c, this);
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    m_pages = new QStackedWidget(this);
    // Index 0 is the loading page and index 1 the main page; refresh() and isShowingLoadingPage()
    // use these numbers directly.
    m_pages->addWidget(buildLoadingPage());
    m_pages->addWidget(buildMainPage());
    root->addWidget(m_pages);

    // Connected only after the pages are built, because refresh() uses the cards, the actions and
    // the overlay that they create.
    connect(m_c, &Controller::changed, this, &WarehouseViewBase::refresh);
    connect(m_c, &WarehouseController::addCategoryDialogRequested, this, &WarehouseViewBase::openCategoryDialog);
    connect(m_c, &WarehouseController::addItemDialogRequested, this, [this] { openItemDialog(false); });
    // The signal carries no item: openItemDialog() fetches the one being edited from the
    // controller.
    connect(m_c, &WarehouseController::editItemDialogRequested, this, [this] { openItemDialog(true); });
    connect(m_vouchers, &WarehouseVouchers::addTransactionDialogRequested, this,
            &WarehouseViewBase::openVoucherDialog);
    connect(m_vouchers, &WarehouseVouchers::changed, this, &WarehouseViewBase::refresh);
    // Shows the present state at once, since a controller that has already loaded its data may
    // have nothing more to announce.
    refresh();
}

// Called once for each page. Only the call with tabs creates m_tabBar, so the loading page has a
// title and perhaps a back button, but no means of switching tabs.
QWidget* WarehouseViewBase::buildTitleBar(bool withTabs) {
    auto* bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("warehouseTitleBar"));
    bar->setAttribute(Qt::WA_StyledBackground);
    bar->setStyleSheet(QStringLiteral("QWidget#warehouseTitleBar { background: qlineargradient(x1:0, y1:0, x2:1, y2:0,"
                                      " stop:0 %1, stop:1 %2); }")
                           .arg(KitPalette::navy.name(), kWarehouseBlue.name()));
    auto* col = new QVBoxLayout(bar);
    col->setContentsMargins(12, 8, 12, 0);
    auto* row = new QHBoxLayout;
    // A user of type "warehouse" gets no back button; the title then starts at the edge of the
    // bar.
    if (!m_warehouseUser) {
        auto* back = new QToolButton(bar);
        back->setObjectName(QStringLiteral("backButton"));
        back->setToolTip(warehouseArabic() ? QStringLiteral("رجوع") : QStringLiteral("Back"));
        // The glyph points the reading way: mirrored in right-to-left.
        QPixmap arrow = WarehouseIconFont::pixmap(QStringLiteral("arrow_back"), Qt::white, 22);
        // One right-to-left setting, on this page or on the application, is enough to flip the
        // arrow.
        if (layoutDirection() == Qt::RightToLeft || QGuiApplication::layoutDirection() == Qt::RightToLeft)
            arrow = arrow.transformed(QTransform().scale(-1, 1));
        back->setIcon(arrow);
        back->setIconSize(QSize(22, 22));
        back->setAutoRaise(true);
        back->setCursor(Qt::PointingHandCursor);
        connect(back, &QToolButton::clicked, this, &WarehouseViewBase::goBack);
        row->addWidget(back);
    }
    auto* title = new QLabel(txt(m_options.titleKey), bar);
    title->setObjectName(QStringLiteral("warehouseTitle"));
    title->setStyleSheet(QStringLiteral("color: white; font-size: 18px; font-weight: bold; background: transparent;"));
    row->addWidget(title, 1);
    col->addLayout(row);
    if (withTabs) {
        m_tabBar = new QTabBar(bar);
        m_tabBar->setObjectName(QStringLiteral("warehouseTabs"));
        m_tabBar->setDrawBase(false);
        m_tabBar->setExpanding(true);
        // The tabs must be added in the same order as the pages of m_tabs in buildMainPage(),
        // because the tab index is passed straight on as the page index.
        m_tabBar->addTab(QIcon(WarehouseIconFont::pixmap(QStringLiteral("dashboard"), Qt::white, 18)), txt("438"));
        m_tabBar->addTab(QIcon(WarehouseIconFont::pixmap(QStringLiteral("inventory_2"), Qt::white, 18)), txt("429"));
        m_tabBar->addTab(QIcon(WarehouseIconFont::pixmap(QStringLiteral("receipt_long"), Qt::white, 18)), txt("1593"));
        m_tabBar->setStyleSheet((QStringLiteral("QTabBar::tab { background: transparent; color: ") + KitPalette::css(KitPalette::tabText) + QStringLiteral("; padding: 10px 18px; font-size: 13px; }"
            "QTabBar::tab:selected { color: white; font-weight: 600; border-bottom: 3px solid %1; }"))
                                    .arg(KitPalette::gold.name()));
        col->addWidget(m_tabBar);
    } else {
        // The bar's bottom margin is 0 so that the tabs can reach its lower edge; without tabs,
        // this gap keeps the title off that edge.
        col->addSpacing(8);
    }
    return bar;
}

// The page has a title bar of its own, so a user with a back button can leave while the first load
// is still running.
QWidget* WarehouseViewBase::buildLoadingPage() {
    auto* page = new QWidget(this);
    page->setObjectName(QStringLiteral("warehouseLoadingPage"));
    auto* col = new QVBoxLayout(page);
    col->setContentsMargins(0, 0, 0, 0);
    col->addWidget(buildTitleBar(false));
    col->addStretch(1);
    auto* anim = new StatusAnimation(StatusAnimation::Kind::Loading, 200, page);
    anim->setFixedSize(200, 200);
    col->addWidget(anim, 0, Qt::AlignHCenter);
    auto* label = new QLabel(txt("277"), page);
    label->setAlignment(Qt::AlignCenter);
    label->setStyleSheet(QStringLiteral("color: grey;"));
    col->addWidget(label);
    col->addStretch(1);
    return page;
}

// buildTitleBar(true) has to run before the connection at the end, as it creates the tab bar that
// is connected there.
QWidget* WarehouseViewBase::buildMainPage() {
    auto* page = new QWidget(this);
    auto* col = paddedColumn(page, 0, 0);
    col->addWidget(buildTitleBar(true));
    m_tabs = new QStackedWidget(page);
    m_tabs->addWidget(buildDashboard());
    m_tabs->addWidget(new WarehouseItemsTab(m_c, page));
    m_vouchersTab = new WarehouseVouchersTab(m_vouchers, page);
    m_tabs->addWidget(m_vouchersTab);
    col->addWidget(m_tabs, 1);
    // Bar and stack both start at index 0, so they agree before the first change. From here on the
    // bar drives the stack: to change the page, set the index on m_tabBar, or the highlighted tab
    // will no longer match.
    connect(m_tabBar, &QTabBar::currentChanged, m_tabs, &QStackedWidget::setCurrentIndex);
    return page;
}

// The scroll area is wrapped in m_dashboardArea so that the veil can cover the visible part of the
// tab without scrolling away with the content.
QWidget* WarehouseViewBase::buildDashboard() {
    m_dashboardArea = new QWidget(this);
    auto* outer = new QVBoxLayout(m_dashboardArea);
    outer->setContentsMargins(0, 0, 0, 0);
    QScrollArea* scroll = plainScrollArea(nullptr, m_dashboardArea);
    auto* content = new QWidget;
    auto* col = paddedColumn(content, 20, 12);
    col->addWidget(sectionHeader(txt("1594"), QStringLiteral("bolt"), content));

    struct Action {
        QString label;
        const char* glyph;
        QColor color;
        std::function<void()> run;
    };
    const bool ar = warehouseArabic();
    // Positions count here: refresh() marks entry 6, the reload action, as busy. An entry inserted
    // before it shifts that number, and also the object names, which are numbered from 1.
    QList<Action> actions = {
        {txt("1550"), "create_new_folder", kWarehouseBlue, [this] { m_c->showAddCategoryDialog(); }},
        {txt("48"), "add_box", KitPalette::navy, [this] { m_c->showAddItemDialog(); }},
        {txt("1576"), "arrow_circle_down", KitPalette::green, [this] { showAddTransactionDialog(QStringLiteral("in")); }},
        {txt("1577"), "arrow_circle_up", KitPalette::gold, [this] { showAddTransactionDialog(QStringLiteral("out")); }},
        {ar ? QStringLiteral("جرد جديد") : QStringLiteral("New Inventory"), "inventory", kWarehouseBlue,
         [this] { openInventoryCount(); }},
        {ar ? QStringLiteral("سجل الجرد") : QStringLiteral("Inventory History"), "history", KitPalette::navy,
         [this] { openInventoryHistory(); }},
        {txt("775"), "refresh", kWarehouseBlue, [this] { m_c->refresh(); }},
        {txt("401"), "language", KitPalette::red, [] {
             // Without a registered LocaleController the click does nothing.
             if (auto* l = Services::find<LocaleController>()) l->confirmAndToggle();
         }},
    };
    // An empty signOut converts to false and adds no button. Being appended last, it leaves the
    // indexes 0 to 7 as they are.
    if (m_options.signOut) actions.append({txt("1596"), "logout", kWarehousePurple, m_options.signOut});
    auto* grid = new QGridLayout;
    grid->setSpacing(10);
    for (int i = 0; i < actions.size(); ++i) {
        auto* b = new WarehouseQuickAction(actions[i].label, QString::fromLatin1(actions[i].glyph), actions[i].color, content);
        b->setObjectName(QStringLiteral("warehouseQuickAction%1").arg(i + 1));
        // The click comes long after the local list is gone, so the handler keeps its own copy of
        // the function.
        const auto run = actions[i].run;
        connect(b, &QPushButton::clicked, this, [run] { run(); });
        // Four to a row: the ninth action has i = 8 and lands in row 8 / 4 = 2, column 8 % 4 = 0.
        grid->addWidget(b, i / 4, i % 4);
        m_actions.append(b);
    }
    col->addLayout(grid);

    col->addWidget(sectionHeader(ar ? QStringLiteral("الإحصائيات") : QStringLiteral("Statistics"),
                                 QStringLiteral("analytics"), content));
    using Mark = WarehouseStatCard::Mark;
    // refresh() fills these by index: items, categories, total in, total out, low stock, out of
    // stock. Reordering the list means reordering the setValue() calls there too.
    const QList<std::tuple<const char*, const char*, QColor, Mark>> cards = {
        {"1345", "inventory_2", KitPalette::navy, Mark::None},
        {"1588", "category", KitPalette::green, Mark::None},
        {"1346", "arrow_circle_down", kWarehouseBlue, Mark::None},
        {"1597", "arrow_circle_up", KitPalette::gold, Mark::None},
        {"1589", "warning", KitPalette::gold, Mark::Warning},
        {"1590", "error", KitPalette::red, Mark::Critical},
    };
    auto* stats = new QGridLayout;
    stats->setSpacing(12);
    for (int i = 0; i < cards.size(); ++i) {
        const auto& [key, glyph, color, mark] = cards[i];
        auto* card = new WarehouseStatCard(txt(key), QString::fromLatin1(glyph), color, mark, content);
        stats->addWidget(card, i / 2, i % 2);
        m_cards.append(card);
    }
    col->addLayout(stats);
    col->addStretch(1);
    scroll->setWidget(content);
    outer->addWidget(scroll);

    // Created after the scroll area and kept out of the layout, so it lies over the content
    // instead of beside it. It stays hidden until refresh() finds a load running.
    m_overlay = new WarehouseLoadingVeil(txt("1598"), m_dashboardArea);
    m_overlay->hide();
    return m_dashboardArea;
}

// A load in either source counts. The full loading page appears only while there are neither items
// nor categories to show; with, say, 12 items already held, a reload keeps the main page and lays
// the veil over the dashboard, so the old figures stay in view.
void WarehouseViewBase::refresh() {
    const bool loading = m_c->statusRequest() == StatusRequest::loading ||
                         (m_vouchers->statusRequest() == StatusRequest::loading);
    const bool loadingPage = loading && m_c->items().isEmpty() && m_c->categories().isEmpty();
    // Setting the bar also moves m_tabs, through the connection made in buildMainPage().
    if (loadingPage && m_tabBar) m_tabBar->setCurrentIndex(0);  // the frame comes back on the dashboard
    m_pages->setCurrentIndex(loadingPage ? 0 : 1);
    m_cards[0]->setValue(QString::number(m_c->totalItems()));
    m_cards[1]->setValue(QString::number(m_c->totalCategories()));
    // The in and out totals are quantities and may have decimals, so they use the same formatting
    // as voucher lines; the other four are plain counts.
    m_cards[2]->setValue(JsonRead::realText(m_c->totalIn()));
    m_cards[3]->setValue(JsonRead::realText(m_c->totalOut()));
    m_cards[4]->setValue(QString::number(m_c->lowStockCount()));
    m_cards[5]->setValue(QString::number(m_c->outOfStockCount()));
    // Entry 6 of the action list in buildDashboard() is the reload button.
    m_actions[6]->setBusy(loading);
    // The event filter covers later resizes; this fits the veil to the area's present size before
    // it is shown.
    m_overlay->setGeometry(m_dashboardArea->rect());
    m_overlay->setVisible(loading && !loadingPage);
    if (m_overlay->isVisible()) m_overlay->raise();
}

bool WarehouseViewBase::isShowingLoadingPage() const { return m_pages->currentIndex() == 0; }
int WarehouseViewBase::currentTab() const { return m_tabBar->currentIndex(); }

void WarehouseViewBase::goBack() {
    Navigator* n = Navigator::get();
    if (!n) return;
    // Worked out now and captured by value, because the queued call below must not touch this
    // page. The Navigator is the context object, so Qt drops the call if the Navigator is
    // destroyed first.
    const AppSystem system = m_options.online ? AppSystem::Online : AppSystem::Local;
    // After the click has finished: leaving destroys this page. Opened first
    // (nothing beneath), back leads home, as in the main layouts.
    QMetaObject::invokeMethod(
        n,
        [n, system] {
            // With two pages on the stack this goes back to the first; with one there is nothing
            // to return to, so home is opened.
            if (n->stack().size() > 1) n->back();
            else MainLayoutActions::openHome(system);
        },
        Qt::QueuedConnection);
}

// open() returns at once instead of waiting for the dialog to finish, so the dialog must live on
// the heap.
void WarehouseViewBase::openCategoryDialog() {
    auto* d = new WarehouseCategoryDialog(m_c, this);
    d->open();
}

// nullopt asks the dialog for a new item; for an edit it gets the item that the controller holds
// as the edited one at this moment.
void WarehouseViewBase::openItemDialog(bool edit) {
    auto* d = new WarehouseItemDialog(m_c, edit ? std::optional<WarehouseItemModel>(m_c->editedItem()) : std::nullopt, this);
    d->open();
}

// No dialog is created here. The request goes to the voucher object, and openVoucherDialog() runs
// when that emits addTransactionDialogRequested.
void WarehouseViewBase::showAddTransactionDialog(const QString& type) {
    m_vouchers->showAddTransactionDialog(type);
}

void WarehouseViewBase::openVoucherDialog(const QString& type) {
    auto* d = new WarehouseVoucherDialog(m_vouchers, type, this);
    d->open();
}

// The dialogs hang on the window and may outlive the route's controller.
void WarehouseViewBase::openInventoryCount() {
    const QPointer<WarehouseController> c = m_c;
    showInventoryReportDialog(
        m_c->items(),
        [c](const QList<WarehouseItemModel>& items, const QString& notes, std::function<void(bool)> done) {
            // If the controller is gone, the dialog still gets its answer, false, instead of
            // waiting for a result that can't come. An empty done is skipped.
            if (c) c->saveInventoryReport(items, notes, std::move(done));
            else if (done) done(false);
        },
        this);
}

// The report list is read once, on opening; the lines of a single report are requested later
// through the first callback. Both callbacks do nothing once the controller is gone.
void WarehouseViewBase::openInventoryHistory() {
    const QPointer<WarehouseController> c = m_c;
    showInventoryHistoryDialog(
        m_c->inventoryReports(),
        [c](qint64 id, std::function<void(QList<InventoryReportItemModel>)> done) {
            if (c) c->loadReportItems(id, std::move(done));
        },
        [c](qint64 id) {
            if (c) c->deleteInventoryReport(id);
        },
        this);
}
