#pragma once

#include "controller/branches/branches_mixin.h"
#include "controller/home/home_catalog.h"
#include "controller/home/home_kpi_figures.h"
#include "core/class/controller.h"
#include "data/store/home_store.h"

#include <QDateTime>
#include <QList>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <functional>
#include <memory>

// The start screen of both systems ("/localHome", "/onlineHome"): the
// greeting and clock, the cards and categories of the user's type with
// search and category filtering, the key-figure tiles and the way out to
// each screen. The figures come from its store; where the store's figures
// are a branch's, the cards and figures wait for the branch set-up (the
// clock does not).
class HomeDashboardController : public Controller {
    Q_OBJECT
public:
    // Where the dashboard reads the time; tests pass a fixed one.
    using Clock = std::function<QDateTime()>;
    static constexpr int kClockIntervalMs = 1000;
    static constexpr int kDefaultLowStockThreshold = 5;

    explicit HomeDashboardController(std::unique_ptr<HomeStore> store, Clock clock = {}, QObject* parent = nullptr);

    bool isOnline() const { return m_store->online(); }
    void onInit() override;

    // Reads the figures of the user's type; a read that fails leaves its
    // figures unread.
    void loadKpiData();

    // The branch the figures are read for (a store without branches has none).
    BranchesMixin& branches() { return *m_branches; }
    const BranchesMixin& branches() const { return *m_branches; }

    QString displayName() const { return m_displayName; }
    QString currentTime() const { return m_currentTime; }
    QString currentDate() const { return m_currentDate; }
    QString searchQuery() const { return m_searchQuery; }
    QString selectedCategoryId() const { return m_selectedCategoryId; }
    bool isClockRunning() const { return m_clockTimer && m_clockTimer->isActive(); }
    const HomeKpiFigures& figures() const { return m_figures; }
    bool kpiLoaded() const { return m_kpiLoaded; }
    const QList<HomeCardEntry>& allItems() const { return m_allItems; }
    const QList<HomeCardEntry>& filteredItems() const { return m_filteredItems; }
    const QList<HomeCategoryEntry>& dashboardCategories() const { return m_dashboardCategories; }

    void filterItems(const QString& query);
    void clearSearch();
    void selectCategory(const QString& id);
    QString getCurrentCategoryTitle() const;
    QString getGreeting() const;
    static QString greetingFor(int hour, bool arabic);

    // The tiles of the user's type, in strip order; empty when it has none.
    QList<HomeKpiTile> kpiTiles() const;
    bool showsLoginHistory() const;

    // Every way out of the dashboard opens its screen over it.
    void openCard(const QString& route);
    void openNewInvoice();
    void openReports();
    void openLoginHistory();

    void onClose() override;
    // The cards, categories and default name are built in the interface's
    // language; a switch builds them again and keeps the search and category.
    void retranslate() override;

protected:
    QDateTime now() const;
    static QString preference(const QString& key);
    static int lowStockThreshold();

    void _initializeData();
    void _readDisplayName();
    void _buildCategories();
    void _loadAllItems();
    void _startClock();
    void _updateDateTime();
    void _applyFilters();
    // Ends a load: the figures as read (a failed one empty), then redraw.
    void finishKpiLoad(const HomeKpiFigures& figures);

private:
    std::unique_ptr<HomeStore> m_store;
    std::unique_ptr<BranchesMixin> m_branches;
    Clock m_clock;
    QString m_userType;
    QString m_displayName;
    QString m_currentTime;
    QString m_currentDate;
    QString m_searchQuery;
    QString m_selectedCategoryId = HomeCatalog::kAllCategory;
    QPointer<QTimer> m_clockTimer;
    HomeKpiFigures m_figures;
    bool m_kpiLoaded = false;
    QList<HomeCardEntry> m_allItems;
    QList<HomeCardEntry> m_filteredItems;
    QList<HomeCategoryEntry> m_dashboardCategories;
};
