/*
 * Shows the settings screen as a sidebar beside one panel, and redraws it by dropping both widgets
 * and building them anew from the controllers and the screen state. Controller changes, sidebar
 * clicks and width changes end in rebuild(), which runs _buildSidebar() and _buildMainContent();
 * the latter asks buildPanel() for the selected index. That index lives in the screen state, so
 * selectPanel() writes it there before it redraws. Sidebar clicks, Save clicks and width changes
 * wait for a zero timer, so that no widget is replaced while it is still handling its event.
 */
#include "widget/settings/settings_view.h"

#include "controller/settings/general_settings_controller.h"
#include "controller/settings/inventory_accounting_settings_controller.h"
#include "controller/settings/printing_settings_controller.h"
#include "controller/branches/branches_mixin.h"
#include "controller/settings/zatca_panel_controller.h"
#include "core/constant/app_link.h"
#include "zatca_settings/services/einvoicing_status_store.h"
#include "data/services/cost_center_service.h"
#include "core/class/custom_default_dialogs.h"
#include "core/class/navigator.h"
#include "core/localization/my_translation.h"
#include "widget/general/app_icons.h"
#include "widget/general/kit_palette.h"
#include "widget/general/padded_box.h"
#include "widget/items/items_without_price_dialog.h"
#include "widget/settings/accounting_panel.h"
#include "widget/settings/bluetooth_connecting_dialog.h"
#include "widget/settings/general_panel.h"
#include "widget/settings/inventory_panel.h"
#include "widget/settings/printing_panel.h"
#include "widget/settings/zatca_panel.h"
#include "widget/settings/settings_screen_state.h"

#include <algorithm>

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

// The printing, general and state objects come from outside and are held by QPointer, so each use
// checks them for null. The stock and ZATCA controllers are created here as children of the view
// and live as long as it does.
SettingsView::SettingsView(PrintingSettingsController* printing, GeneralSettingsController* general,
                           SettingsScreenState* state, QWidget* parent)
    : QWidget(parent), m_printing(printing), m_general(general), m_state(state) {
    setObjectName(QStringLiteral("SettingsView"));
    m_row = paddedRow(this, 0, 0);
    if (m_general) {
        connect(m_general, &GeneralSettingsController::changed, this, &SettingsView::rebuild);
        connect(m_general, &GeneralSettingsController::appRebuildRequested, this, &SettingsView::requestAppRebuild);
        connect(m_general, &GeneralSettingsController::itemsWithoutPriceFound, this,
                [this](const QVariantList& items) { ItemsWithoutPriceDialog::showFor(items, this); });
    }
    // Needed before the first rebuild(), because buildPanel() hands this controller to two of the
    // panels without a null check.
    m_stock = new InventoryAccountingSettingsController(this);
    connect(m_stock, &Controller::changed, this, &SettingsView::rebuildSoon);
    connect(m_stock, &InventoryAccountingSettingsController::appRebuildRequested, this, &SettingsView::requestAppRebuild);
    // The store is picked once, when the view is built. Without a printing controller isOnline()
    // is false, so the local store is used.
    std::unique_ptr<EinvoicingStatusStore> zatcaStore;
    if (isOnline()) zatcaStore = std::make_unique<OnlineEinvoicingStatusStore>();
    else zatcaStore = std::make_unique<LocalEinvoicingStatusStore>();
    m_zatca = new ZatcaPanelController(std::move(zatcaStore), this);
    connect(m_zatca, &Controller::changed, this, &SettingsView::rebuildSoon);
    connect(m_zatca, &ZatcaPanelController::appRebuildRequested, this, &SettingsView::requestAppRebuild);
    if (m_printing) {
        // The connecting dialog is followed whichever panel is on show; the redraw is kept for
        // index 1, so a change of the printing values does not rebuild, say, the Inventory panel.
        connect(m_printing, &Controller::changed, this, [this] {
            followConnecting();
            // The Printing panel follows the held values; other panels do
            // not show them.
            if (selectedPanel() == 1) rebuildSoon();
        });
    }
    // Last, since the widgets read the controllers set up above. The width mode is still Wide
    // here; the first resize event corrects it if the view is narrower.
    rebuild();
}

bool SettingsView::isOnline() const { return m_printing && m_printing->online(); }

// Three change signals within one event give one redraw: the first sets the flag and starts the
// timer, the other two return at once.
void SettingsView::rebuildSoon() {
    if (m_rebuildPending) return;
    m_rebuildPending = true;
    QTimer::singleShot(0, this, [this] {
        // Cleared before the redraw, so that a change reported while the panel is being built
        // still queues another one.
        m_rebuildPending = false;
        rebuild();
    });
}

// Called on each change of the printing controller. The QPointer shows whether a dialog is already
// there, so repeated changes during one connection attempt do not open a second, and it turns null
// by itself when the dialog is destroyed.
void SettingsView::followConnecting() {
    const bool connecting = m_printing && m_printing->isConnecting();
    if (connecting && !m_connecting) m_connecting = BluetoothConnectingDialog::open(this);
    if (!connecting && m_connecting) m_connecting->close();
}

// The position in this list is the panel index used by selectedPanel(), the sidebar buttons and
// buildPanel(), so a new or moved entry needs the same change in buildPanel(). The labels are
// translated on each call, not kept.
QList<SettingsView::Entry> SettingsView::entries() {
    return {{AppIcon::Settings, translateDatabase("عام", "General")},
            {AppIcon::Print, translateDatabase("الطباعة", "Printing")},
            {AppIcon::Box, translateDatabase("المخزون", "Inventory")},
            {AppIcon::AccountTree, translateDatabase("المحاسبة", "Accounting")},
            {AppIcon::Qr, translateDatabase("زكاة", "ZATCA")}};
}

// Both limits belong to the wider mode: 899 is Compact, 900 and 1099 are Medium, 1100 is Wide.
SettingsView::Width SettingsView::widthModeFor(int width) {
    if (width < kCompactBelow) return Width::Compact;
    if (width < kWideFrom) return Width::Medium;
    return Width::Wide;
}

int SettingsView::selectedPanel() const { return m_state ? m_state->panelIndex : 0; }

// An index outside the entries is ignored. Choosing the panel already on show keeps its loaded
// cost centre lists but still redraws, which gives a clicked sidebar button its checked mark back.
void SettingsView::selectPanel(int index) {
    if (!m_state || index < 0 || index >= int(entries().size())) return;
    // Each card of the Accounting panel loads afresh when the panel opens.
    if (index != m_state->panelIndex) m_state->costCenterLists.clear();
    // Written before the redraw, because rebuild() and the builders below it read the index
    // through selectedPanel(). The scroll place also depends on it: the new index no longer
    // matches m_scrollPanel, so another panel starts at the top.
    m_state->panelIndex = index;
    rebuild();
}

void SettingsView::rebuild() {
    // Built afresh: every value is read from the store again and every key
    // field starts masked. A redraw of the panel on show keeps its scroll
    // place, so the next click lands where the user aims.
    const int keptPlace = m_scroll && m_scrollPanel == selectedPanel() ? m_scroll->verticalScrollBar()->value() : 0;
    // The old widgets leave the row now but are deleted later, since a signal from one of their
    // own children may have led here. The scroll place had to be read before this point, as
    // m_scroll is about to name the new area.
    if (m_sidebar) {
        m_row->removeWidget(m_sidebar);
        m_sidebar->deleteLater();
    }
    if (m_main) {
        m_row->removeWidget(m_main);
        m_main->deleteLater();
    }
    // Sets m_sidebar itself, while _buildMainContent() returns its widget. From here on the
    // pointers given out by saveButton(), sidebarItems() and panel() are new ones; those fetched
    // before a redraw must not be kept.
    _buildSidebar();
    m_main = _buildMainContent();
    m_row->addWidget(m_sidebar);
    m_row->addWidget(m_main, 1);
    m_scrollPanel = selectedPanel();
    if (keptPlace > 0 && m_scroll) {
        QScrollBar* bar = m_scroll->verticalScrollBar();
        // The range comes with the new panel's layout; the place is put back
        // as soon as it is reachable.
        auto* once = new QObject(bar);
        // With a kept place of 300, a first range up to 120 scrolls to 120 and keeps waiting; a
        // later range up to 500 scrolls to 300 and deletes the helper object, which ends the
        // connection.
        connect(bar, &QScrollBar::rangeChanged, once, [bar, once, keptPlace](int, int max) {
            bar->setValue(std::min(keptPlace, max));
            if (max >= keptPlace) once->deleteLater();
        });
        // Ends the waiting even if the new panel is shorter and the old place is never reached;
        // otherwise a later range change could move the view under the user's hand.
        QTimer::singleShot(500, once, &QObject::deleteLater);
        m_row->activate();
        if (QWidget* holder = m_scroll->widget()) holder->adjustSize();
        // Puts the place back within this call as far as the range allows already; the connection
        // above handles the rest.
        bar->setValue(std::min(keptPlace, bar->maximum()));
    }
}

// Redraws when the width crosses a limit: 1000 to 1050 stays Medium and does nothing, 1050 to 1150
// becomes Wide. The mode is stored before the timer runs, so further resizes within it queue no
// more redraws.
void SettingsView::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    const Width mode = widthModeFor(e->size().width());
    if (mode == m_mode) return;
    m_mode = mode;
    // Not from inside the resize: the layout is being applied right now.
    QTimer::singleShot(0, this, &SettingsView::rebuild);
}

void SettingsView::_buildSidebar() {
    const bool compact = m_mode == Width::Compact;
    m_sidebar = new QFrame;
    m_sidebar->setObjectName(QStringLiteral("settingsSidebar"));
    // In compact mode 64 less 6 of padding on each side leaves 52, enough for the buttons of 48.
    m_sidebar->setFixedWidth(compact ? 64 : 180);
    m_sidebar->setStyleSheet(QStringLiteral("QFrame#settingsSidebar { background: %1; border: none; }")
                                 .arg(KitPalette::css(KitPalette::cream)));
    auto* col = paddedColumn(m_sidebar, {compact ? 6 : 10, 14, compact ? 6 : 10, 14}, 4);

    auto* head = new QHBoxLayout;
    head->addWidget(AppIcons::label(AppIcon::Settings, KitPalette::navy, 24), 0, compact ? Qt::AlignCenter : Qt::AlignLeading);
    if (!compact) {
        auto* title = new QLabel(translateDatabase("إعدادات نافو", "NAVO Settings"));
        title->setObjectName(QStringLiteral("sidebarTitle"));
        // Medium and Wide share the sidebar width of 180; the title size is what differs between
        // them here.
        title->setStyleSheet(QStringLiteral("font-weight: bold; font-size: %1px; color: %2;")
                                 .arg(m_mode == Width::Medium ? 13 : 16)
                                 .arg(KitPalette::css(KitPalette::darkNavy)));
        head->addWidget(title, 1);
    }
    col->addLayout(head);
    col->addSpacing(10);

    // The old buttons go away with the old sidebar, so the list is refilled, and its positions
    // stay equal to the panel indexes.
    m_sidebarItems.clear();
    const QList<Entry> list = entries();
    for (int i = 0; i < list.size(); ++i) {
        const bool selected = i == selectedPanel();
        const QColor tone = selected ? KitPalette::gold : KitPalette::navy;
        auto* item = new QToolButton;
        item->setObjectName(QStringLiteral("sidebarItem_%1").arg(i));
        item->setIcon(AppIcons::icon(list[i].icon, tone, 20));
        item->setIconSize(QSize(20, 20));
        // Compact buttons carry no text, so this is how the label reaches assistive tools there.
        item->setAccessibleName(list[i].label);
        item->setCursor(Qt::PointingHandCursor);
        item->setAutoRaise(true);
        item->setCheckable(true);
        item->setChecked(selected);
        if (compact) {
            item->setToolButtonStyle(Qt::ToolButtonIconOnly);
            item->setToolTip(list[i].label);
            item->setFixedSize(48, 44);
        } else {
            item->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
            item->setText(list[i].label);
            item->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
            item->setMinimumHeight(40);
        }
        item->setStyleSheet(QStringLiteral("QToolButton { border: none; border-radius: 8px; padding: 6px; color: %1; "
                                           "font-weight: %2; background: %3; text-align: left; }")
                                .arg(KitPalette::css(KitPalette::darkNavy), selected ? QStringLiteral("bold") : QStringLiteral("normal"),
                                     selected ? KitPalette::css(KitPalette::alpha(KitPalette::gold, 0.15))
                                              : QStringLiteral("transparent")));
        connect(item, &QToolButton::clicked, this, [this, i] {
            // Later: the click that asked for it is still being delivered.
            QTimer::singleShot(0, this, [this, i] { selectPanel(i); });
        });
        col->addWidget(item, 0, compact ? Qt::AlignHCenter : Qt::Alignment());
        m_sidebarItems.append(item);
    }
    col->addStretch(1);
}

QWidget* SettingsView::_buildMainContent() {
    // value() gives an empty entry for an index outside the list instead of failing; buildPanel()
    // then shows its placeholder.
    const Entry entry = entries().value(selectedPanel());
    auto* main = new QWidget;
    auto* col = paddedColumn(main, 0, 0);

    auto* header = new QFrame;
    header->setObjectName(QStringLiteral("settingsHeader"));
    header->setStyleSheet(QStringLiteral("QFrame#settingsHeader { border-bottom: 1px solid %1; background: white; }")
                              .arg(KitPalette::css(KitPalette::line)));
    auto* row = new QHBoxLayout(header);
    row->setContentsMargins(16, 10, 16, 10);
    auto* icon = new QLabel;
    icon->setPixmap(AppIcons::pixmap(entry.icon, KitPalette::navy, 22));
    auto* label = new QLabel(entry.label);
    label->setObjectName(QStringLiteral("panelTitle"));
    label->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 15px;"));
    row->addWidget(icon);
    row->addWidget(label, 1, Qt::AlignLeading);
    auto* save = new QPushButton(AppIcons::icon(AppIcon::Save, Qt::white, 18),
                                 translateDatabase(QStringLiteral("حفظ"), QStringLiteral("Save")));
    save->setObjectName(QStringLiteral("settingsSave"));
    save->setCursor(Qt::PointingHandCursor);
    save->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: white; border-radius: 8px; "
                                       "padding: 8px 18px; font-weight: bold; }")
                            .arg(KitPalette::css(KitPalette::navy)));
    // Put off until the click is delivered, so that the save and its message do not run inside the
    // button's own signal.
    connect(save, &QPushButton::clicked, this, [this] { QTimer::singleShot(0, this, &SettingsView::_doSave); });
    m_save = save;
    row->addWidget(save);
    col->addWidget(header);

    auto* scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("settingsPanelScroll"));
    m_scroll = scroll;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* holder = new QWidget;
    auto* inner = new QVBoxLayout(holder);
    inner->setContentsMargins(16, 16, 16, 16);
    m_panel = buildPanel(selectedPanel());
    inner->addWidget(m_panel);
    // Takes up the spare height, so a short panel stays at the top.
    inner->addStretch(1);
    scroll->setWidget(holder);
    col->addWidget(scroll, 1);
    return main;
}

// Builds the panel for an index of entries(). Indexes 0, 1 and 3 need objects from outside and
// fall through to the placeholder without them; 2 and 4 use the view's own controllers. The
// callbacks hold the view by QPointer, so a call after the view is gone does nothing.
QWidget* SettingsView::buildPanel(int index) {
    if (index == 0 && m_general && m_state)
        return GeneralPanel::build(m_general, m_state, [self = QPointer<SettingsView>(this)] {
            if (self) QTimer::singleShot(0, self, &SettingsView::rebuild);
        });
    QPointer<SettingsView> self(this);
    auto redraw = [self] {
        if (self) self->rebuildSoon();
    };
    auto appRebuild = [self] {
        if (self) self->requestAppRebuild();
    };
    if (index == 1 && m_printing) return PrintingPanel::build(m_printing, redraw, appRebuild);
    if (index == 2) return InventoryPanel::build(m_stock);
    if (index == 3 && m_state) {
        CostCenterService::Loader centers = CostCenterService::localLoader();
        // Cost centres come from the online loader when the printing controller offers branches,
        // otherwise from the local one. The branch is read now, so the loader keeps that branch
        // until the panel is built again.
        if (BranchesMixin* branches = m_printing ? m_printing->branches() : nullptr)
            centers = CostCenterService::onlineLoader(AppLink::costCentersView(), branches->selectedBranchId());
        return AccountingPanel::build(m_stock, m_state, centers);
    }
    if (index == 4) return ZatcaPanel::build(m_zatca, m_zatca->linkZatca());
    auto* later = new QLabel(translateDatabase(QStringLiteral("هذا القسم يتوفر في إصدار قادم"),
                                               QStringLiteral("This panel comes in a later version")));
    later->setObjectName(QStringLiteral("panelPlaceholder"));
    later->setAlignment(Qt::AlignCenter);
    later->setMinimumHeight(200);
    later->setStyleSheet(KitPalette::textSheet(KitPalette::grey));
    return later;
}

// When there is no printing controller, or saveSettings() returns false, this ends without the
// success message.
void SettingsView::_doSave() {
    if (!m_printing || !m_printing->saveSettings()) return;
    CustomDefaultDialogs::success(txt("107"), txt("341"));
}

// Put off by a zero timer because the redraw may replace the widget whose signal asked for it.
// Without a navigator nothing happens.
void SettingsView::requestAppRebuild() {
    // Every open screen is drawn again so that it follows the new value; this
    // screen's own state lives with its route and survives.
    if (Navigator* nav = Navigator::get()) {
        QPointer<Navigator> n(nav);
        QTimer::singleShot(0, nav, [n] {
            if (n) n->rebuildPages();
        });
    }
}
