#pragma once

#include "core/constant/main_menu.h"
#include "widget/general/bar_button.h"
#include "widget/general/menu_dropdown.h"

#include <QList>
#include <QPointer>
#include <QWidget>

#include <functional>

class ElidedLabel;
class QFrame;
class QHBoxLayout;
class QLabel;
class QVBoxLayout;
class SideScrollRow;

// What a screen hands its frame besides its content.
struct MainLayoutArgs {
    // Draws the back button; the title bar shows when this is true or the
    // title is not empty.
    bool showBackButton = false;
    // A text key or a ready text; "" for none.
    QString title{};
    // What the back button does; when empty it closes the current route.
    std::function<void()> onBack{};
    // Drawn at the far end of the title bar (refresh, add, a row of buttons).
    QWidget* actions = nullptr;
};

// The frame every screen of a system is drawn in: the menu bar (user, Home,
// Favorites, the menu groups of the user's type, zoom, language, account),
// an optional title bar, and the screen's content in a card. The frame keeps
// no state: whenever it is shown it reads the user's name, type and the
// e-invoicing switch again and rebuilds the menu. Every pointer press or
// pressed move inside it restarts the inactivity lock timer.
//
// CustomLocalMainLayout and CustomOnlineMainLayout are the two systems' frames.
class MainLayout : public QWidget {
    Q_OBJECT
public:
    // Below this width the menu groups take a second row.
    static constexpr int kOneRowMinWidth = 900;
    static constexpr int kFirstRowHeight = 52;
    static constexpr int kSecondRowHeight = 48;
    static constexpr int kTitleBarHeight = 52;
    static constexpr int kBarMargin = 10;
    static constexpr int kBarSpacing = 3;

    AppSystem system() const { return m_system; }
    QWidget* body() const { return m_body; }
    // 1 or 2.
    int menuRowCount() const { return m_twoRows ? 2 : 1; }
    // The group buttons of each row, in reading order.
    QList<BarButton*> firstRowGroups() const;
    QList<BarButton*> secondRowGroups() const;
    QList<MenuGroup> groups() const { return m_groups; }
    // The title bar, or nullptr when the screen has none.
    QWidget* titleBar() const { return m_titleBar; }

    // Reads the preferences again and rebuilds the name and the menu.
    void refresh();
    // Opens the drop-down of group `index` (what a click on its button does).
    MenuDropdown* openGroup(int index);
    MenuDropdown* openAccountMenu();

protected:
    MainLayout(AppSystem system, QWidget* body, MainLayoutArgs args, QWidget* parent);

    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    // The person icon and the user's name; the online frame adds the
    // selected branch under it.
    QWidget* buildBrandSection();
    void refreshBrand();
    QWidget* buildDesktopMenuBar();
    void buildLargeScreenLayout();
    void buildSmallScreenLayout();
    QList<BarButton*> buildFirstHalfMenuItems() const;
    QList<BarButton*> buildSecondHalfMenuItems() const;
    void buildAllMenuItems();
    MenuDropdown* buildMenuDropdown(const MenuGroup& group, QWidget* anchor);
    BarButton* buildDirectHomeButton();
    BarButton* buildFavoritesButton();
    QWidget* buildRightControls();
    QWidget* buildZoomControls();
    QWidget* buildTitleBar();
    void showLogoutDialog();
    void arrangeMenuRows(int width);
    // The first row's width with Home and Favorites as icon and text, or as
    // icons alone.
    int firstRowWidth(bool directTexts) const;
    void fitDirectButtons(int width);
    int menuBarBottom() const;

    AppSystem m_system;
    QWidget* m_body;
    MainLayoutArgs m_args;
    QFrame* m_menuBar = nullptr;
    QWidget* m_brand = nullptr;
    BarButton* m_home = nullptr;
    BarButton* m_favorites = nullptr;
    QWidget* m_right = nullptr;
    QWidget* m_row2 = nullptr;
    SideScrollRow* m_groupsRow1 = nullptr;
    SideScrollRow* m_groupsRow2 = nullptr;
    QWidget* m_titleBar = nullptr;
    QFrame* m_card = nullptr;
    QLabel* m_zoomText = nullptr;
    QLabel* m_brandName = nullptr;
    QLabel* m_brandBranch = nullptr;
    QList<MenuGroup> m_groups;
    QList<BarButton*> m_groupButtons;
    QPointer<MenuDropdown> m_openList;
    bool m_twoRows = false;
    bool m_arranged = false;
};
