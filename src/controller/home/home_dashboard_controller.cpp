/*
 * Runs the home dashboard: it builds the lists for the user's type, filters them, keeps the clock
 * text and turns the store's figures into tiles. The full card list is the source and the filtered
 * list is derived from it, so whatever rebuilds the first must filter again to keep a search.
 * Figures arrive later through finishKpiLoad and are formatted only when kpiTiles() is called.
 * Changes to what is shown are announced by changed(), which the clock also emits at each tick.
 */
#include "controller/home/home_dashboard_controller.h"

#include "core/functions/app_clock.h"

#include "core/class/navigator.h"
#include "core/localization/locale_controller.h"
#include "core/services/my_services.h"
#include "core/services/permission_service.h"
#include "core/constant/kit_palette.h"
#include "core/functions/money.h"

// The store must not be null, as it is used at once. The clock may be empty; now() then falls back
// to AppClock. Without a store that has branches m_branches stays null, and branches() must not be
// called.
HomeDashboardController::HomeDashboardController(std::unique_ptr<HomeStore> store, Clock clock, QObject* parent)
    : Controller(parent), m_store(std::move(store)), m_clock(std::move(clock)) {
    if (m_store->branches()) m_branches = std::make_unique<BranchesMixin>(this);
}

void HomeDashboardController::onInit() {
    m_store->start(this);
    if (m_branches) {
        // Both steps wait for the callback, so loadKpiData() finds the branch set-up done when it
        // asks for the selected branch.
        m_branches->ensureBranchesInitialized([this] {
            _initializeData();
            loadKpiData();
        });
    } else {
        _initializeData();
        // After the page has drawn its placeholders.
        QTimer::singleShot(0, this, &HomeDashboardController::loadKpiData);
    }
    _startClock();
}

// The user's type and id are read from the preferences at each load, and the day comes from now(),
// so a fixed test clock also fixes the day asked for. The branch id is empty when the store has no
// branches or none is selected.
void HomeDashboardController::loadKpiData() {
    HomeFiguresAsked asked;
    asked.userType = preference(QStringLiteral("userType"));
    asked.userId = preference(QStringLiteral("id"));
    if (m_branches) asked.branchId = m_branches->selectedBranchId().value_or(QString());
    asked.today = now().date();
    asked.lowStockThreshold = lowStockThreshold();
    asked.sales = HomeCatalog::showsKpi(asked.userType, HomeKpi::TodaySales);
    asked.purchases = HomeCatalog::showsKpi(asked.userType, HomeKpi::MonthPurchases);
    asked.treasury = HomeCatalog::showsKpi(asked.userType, HomeKpi::Treasury);
    m_store->figures(asked, StoreReply<HomeFigures>(this, [this](StoreAnswer<HomeFigures> a) { finishKpiLoad(a.value); }));
}

// A default-built Clock is an empty std::function, and calling it would throw.
QDateTime HomeDashboardController::now() const { return m_clock ? m_clock() : AppClock::now(); }

QString HomeDashboardController::preference(const QString& key) {
    MyServices* s = MyServices::instance();
    return s ? s->sharedPreferences().getString(key) : QString();
}

// The default of 5 applies without services and is also handed to getInt as its fallback.
int HomeDashboardController::lowStockThreshold() {
    MyServices* s = MyServices::instance();
    return s ? s->sharedPreferences().getInt(QStringLiteral("low_stock_threshold"), kDefaultLowStockThreshold)
             : kDefaultLowStockThreshold;
}

void HomeDashboardController::_readDisplayName() {
    MyServices* s = MyServices::instance();
    // Tests that the key exists, not that it has text: a name saved as empty is shown empty, and
    // only a missing one gets the default.
    const bool named = s && s->sharedPreferences().contains(QStringLiteral("name"));
    m_displayName = named ? preference(QStringLiteral("name"))
                          : (isArabicUi() ? QStringLiteral("المستخدم") : QStringLiteral("User"));
}

void HomeDashboardController::_initializeData() {
    _readDisplayName();
    // Has to be set before the two builders below, which filter by it.
    m_userType = preference(QStringLiteral("userType"));
    _buildCategories();
    _loadAllItems();
    _updateDateTime();
}

// _loadAllItems() resets the filtered list to all cards, so _applyFilters() must come last. The
// kept search text is then matched against the new language's titles and may find other cards, or
// none; the category is kept by its id, which has no language.
void HomeDashboardController::retranslate() {
    _readDisplayName();
    _buildCategories();
    _loadAllItems();
    _applyFilters();
}

void HomeDashboardController::_buildCategories() {
    m_dashboardCategories = HomeCatalog::categories(m_userType, isArabicUi());
}

void HomeDashboardController::_loadAllItems() {
    m_allItems = HomeCatalog::cards(m_userType, isOnline(), isArabicUi());
    m_filteredItems = m_allItems;
}

void HomeDashboardController::_startClock() {
    // Keeps a repeated call from adding a second timer and doubling the ticks.
    if (m_clockTimer) return;
    m_clockTimer = new QTimer(this);
    m_clockTimer->setInterval(kClockIntervalMs);
    connect(m_clockTimer, &QTimer::timeout, this, &HomeDashboardController::_updateDateTime);
    m_clockTimer->start();
}

// The changed() sent here each second also lets a page that asks for getGreeting() again pick up
// the new greeting once the hour passes.
void HomeDashboardController::_updateDateTime() {
    const QDateTime t = now();
    m_currentTime = t.toString(QStringLiteral("HH:mm:ss"));
    m_currentDate = t.toString(QStringLiteral("yyyy-MM-dd"));
    Q_EMIT changed();
}

void HomeDashboardController::onClose() {
    if (m_clockTimer) m_clockTimer->stop();
}

void HomeDashboardController::filterItems(const QString& query) {
    m_searchQuery = query;
    _applyFilters();
}

void HomeDashboardController::clearSearch() {
    m_searchQuery.clear();
    _applyFilters();
}

void HomeDashboardController::selectCategory(const QString& id) {
    m_selectedCategoryId = id;
    _applyFilters();
}

// A card must pass both tests. For an admin, "customer" in category "customers" keeps Customers
// and Add Customer but drops Suppliers. The text is matched as typed, without trimming, and an
// empty text passes every title.
void HomeDashboardController::_applyFilters() {
    const QString needle = m_searchQuery.toLower();
    const bool all = m_selectedCategoryId == HomeCatalog::kAllCategory;
    m_filteredItems.clear();
    for (const HomeCardEntry& e : m_allItems) {
        if (!all && e.category != m_selectedCategoryId) continue;
        if (!needle.isEmpty() && !e.title.toLower().contains(needle)) continue;
        m_filteredItems.append(e);
    }
    Q_EMIT changed();
}

QString HomeDashboardController::getCurrentCategoryTitle() const {
    // Handled before the search below, which would find the sidebar's shorter "All" instead.
    if (m_selectedCategoryId == HomeCatalog::kAllCategory)
        return isArabicUi() ? QStringLiteral("جميع الوظائف") : QStringLiteral("All Functions");
    for (const HomeCategoryEntry& c : m_dashboardCategories)
        if (c.id == m_selectedCategoryId) return c.title;
    return {};
}

// Noon already counts as the later part of the day: 11 is morning, 12 to 17 afternoon, 18 onwards
// evening. Arabic has a single change, at 12.
QString HomeDashboardController::greetingFor(int hour, bool arabic) {
    if (arabic) return hour < 12 ? QStringLiteral("صباح الخير") : QStringLiteral("مساء الخير");
    if (hour < 12) return QStringLiteral("Good Morning");
    if (hour < 18) return QStringLiteral("Good Afternoon");
    return QStringLiteral("Good Evening");
}

QString HomeDashboardController::getGreeting() const { return greetingFor(now().time().hour(), isArabicUi()); }

QList<HomeKpiTile> HomeDashboardController::kpiTiles() const {
    const bool arabic = isArabicUi();
    QList<HomeKpiTile> tiles;
    for (const HomeKpiDefinition& d : HomeCatalog::kpis(m_userType)) {
        HomeKpiTile t;
        t.kpi = d.kpi;
        t.label = arabic ? d.titleAr : d.titleEn;
        t.isCurrency = d.isCurrency;
        t.icon = d.icon;
        t.color = d.color;
        t.route = isOnline() ? d.onlineRoute : d.localRoute;
        const std::optional<double> v = m_figures.valueOf(d.kpi);
        // True whenever the figure has no value; kpiLoaded() tells whether a load has ended at
        // all.
        t.failed = !v.has_value();
        // Counts arrive as double. The cast to qint64 prints 1234567 in full, where
        // QString::number on the double would give 1.23457e+06.
        if (t.failed)
            t.value = HomeKpiText::kUnread;
        else
            t.value = d.isCurrency ? Money::text(*v) : QString::number(qint64(*v));
        // Replaces the catalogue's colour in every case: no value gives grey, 0 green and 3 red.
        if (d.kpi == HomeKpi::LowStock) {
            // Green only for a count that was read and is nothing.
            if (t.failed)
                t.color = KitPalette::grey;
            else
                t.color = *v == 0 ? KitPalette::green : KitPalette::red;
        }
        tiles.append(t);
    }
    return tiles;
}

bool HomeDashboardController::showsLoginHistory() const { return PermissionService::userType() == QLatin1String("admin"); }

void HomeDashboardController::openCard(const QString& route) {
    // Without a navigator the call does nothing.
    if (Navigator* nav = Navigator::get()) nav->to(route);
}

void HomeDashboardController::openNewInvoice() { openCard(HomeCatalog::newInvoiceRoute(isOnline())); }

void HomeDashboardController::openReports() {
    if (PermissionService::guard(PermissionService::canViewReports())) openCard(HomeCatalog::reportsRoute(isOnline()));
}

void HomeDashboardController::openLoginHistory() { openCard(HomeCatalog::loginHistoryRoute(isOnline())); }

void HomeDashboardController::finishKpiLoad(const HomeKpiFigures& figures) {
    // Replaces all figures at once, so a figure missing from this load does not keep its earlier
    // value. The flag is set before changed(), so listeners see both together.
    m_figures = figures;
    m_kpiLoaded = true;
    Q_EMIT changed();
}
