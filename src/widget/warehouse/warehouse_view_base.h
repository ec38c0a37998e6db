#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

#include <functional>

class QLabel;
class QStackedWidget;
class QTabBar;
class WarehouseController;
class WarehouseQuickAction;
class WarehouseStatCard;
class WarehouseVouchers;
class WarehouseVouchersTab;

// The store-room page of either system: a full-window page with its own
// title bar (no main menu), a loading page while the first load runs, and
// otherwise three tabs (dashboard, items, vouchers). It keeps no state: it
// shows what its controller holds after every change.
class WarehouseViewBase : public QWidget {
    Q_OBJECT
public:
    struct Options {
        bool online = false;
        // The title's text key (online: "1592" for an administrator).
        QString titleKey = QStringLiteral("1578");
        // Online only: the ninth quick action.
        std::function<void()> signOut;
    };

    WarehouseViewBase(WarehouseController* controller, Options options, QWidget* parent = nullptr);

    bool isShowingLoadingPage() const;
    int currentTab() const;
    QList<WarehouseQuickAction*> quickActions() const { return m_actions; }
    WarehouseStatCard* statCard(int index) const { return m_cards.value(index); }
    QWidget* loadingOverlay() const { return m_overlay; }
    WarehouseVouchers* vouchers() const { return m_vouchers; }
    WarehouseVouchersTab* vouchersTab() const { return m_vouchersTab; }

private:
    void refresh();
    QWidget* buildTitleBar(bool withTabs);
    QWidget* buildLoadingPage();
    QWidget* buildDashboard();
    QWidget* buildMainPage();
    void goBack();
    void openCategoryDialog();
    void openItemDialog(bool edit);
    void openVoucherDialog(const QString& type);
    void openInventoryCount();
    void openInventoryHistory();
    void showAddTransactionDialog(const QString& type);

    WarehouseController* m_c;
    Options m_options;
    WarehouseVouchers* m_vouchers = nullptr;
    WarehouseVouchersTab* m_vouchersTab = nullptr;
    bool m_warehouseUser = false;
    QStackedWidget* m_pages = nullptr;
    QStackedWidget* m_tabs = nullptr;
    QTabBar* m_tabBar = nullptr;
    QWidget* m_dashboardArea = nullptr;
    QWidget* m_overlay = nullptr;
    QList<WarehouseQuickAction*> m_actions;
    QList<WarehouseStatCard*> m_cards;
};
