/*
 * Builds the frame around a screen once, in the constructor: menu bar, optional title bar and the
 * card with the page. What depends on the user is filled in by refresh(), which rereads the name
 * and branch, recreates the group buttons and has arrangeMenuRows spread them over one or two
 * rows. Resizing runs that last step again, moving buttons only when the number of rows changes.
 * The group lists and the account menu share m_openList, so opening one closes the other. Clicks
 * end in MainLayoutActions, and those that may replace the page go through the event queue first.
 */
#include "widget/general/main_layout.h"

#include "core/class/navigator.h"
#include "core/localization/locale_controller.h"
#include "core/localization/my_translation.h"
#include "core/services/my_services.h"
#include "core/services/service_registry.h"
#include "core/shared/main_layout_actions.h"
#include "core/shared/zoom_controller.h"
#include "widget/general/accent_bar.h"
#include "widget/general/app_icons.h"
#include "widget/general/bar_button.h"
#include "widget/general/elided_label.h"
#include "widget/general/form_input_policy.h"
#include "widget/general/kit_palette.h"
#include "widget/general/menu_dropdown.h"
#include "widget/general/padded_box.h"
#include "widget/general/pointer_activity_watcher.h"
#include "widget/general/side_scroll_row.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QResizeEvent>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

const QColor kOnBar = Qt::white;
const QColor kBarHover = KitPalette::withAlpha(KitPalette::white, 30);

// The menu bar's buttons sit close together: at the program's usual widths
// every group of an administrator must fit beside the controls, in English
// too, without the row having to scroll.
BarButton* barButton(const QString& text, AppIcon icon, const QString& name, QWidget* parent,
                     AppIcon trailing = AppIcon::None) {
    auto* b = new BarButton(text, icon, trailing, parent);
    b->setObjectName(name);
    b->setColors(kOnBar, kBarHover);
    b->setPadding(icon == AppIcon::None ? 6 : 8);
    b->setIconSize(16);
    b->setTrailingSize(10);
    QFont f = b->font();
    f.setPixelSize(13);
    f.setWeight(QFont::Medium);
    b->setFont(f);
    return b;
}

// The glyph follows the button's size: the default 32 gets a 19 pixel icon, the zoom box's 26 gets
// 15.
BarButton* iconButton(AppIcon icon, const QString& tip, const QString& name, QWidget* parent, int size = 32) {
    auto* b = new BarButton(QString(), icon, AppIcon::None, parent);
    b->setObjectName(name);
    b->setIconOnly(true);
    b->setHeight(size);
    b->setIconSize(size > 28 ? 19 : 15);
    b->setColors(kOnBar, kBarHover);
    b->setToolTip(tip);
    return b;
}

// Runs after the current event: a button whose action replaces the page must
// not be deleted inside its own click.
template <class F> void later(QObject* context, F f) { QMetaObject::invokeMethod(context, f, Qt::QueuedConnection); }

}  // namespace

MainLayout::MainLayout(AppSystem system, QWidget* body, MainLayoutArgs args, QWidget* parent)
    : QWidget(parent), m_system(system), m_body(body), m_args(std::move(args)) {
    // The wheel and list rules of the fields of every screen.
    FormInputPolicy::install();
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, KitPalette::cream);
    setPalette(pal);

    // The order matters from here on: refresh() at the end uses the labels, rows and buttons that
    // the build methods store in members, without testing them for null.
    auto* root = paddedColumn(this, 0, 0);
    root->addWidget(buildDesktopMenuBar());
    m_titleBar = buildTitleBar();
    if (m_titleBar) root->addWidget(m_titleBar);

    auto* cardHolder = new QVBoxLayout;
    // Under a title bar the card needs no gap of its own at the top; without one it keeps 16
    // pixels from the menu bar.
    cardHolder->setContentsMargins(16, m_titleBar ? 0 : 16, 16, 16);
    m_card = new QFrame(this);
    m_card->setObjectName(QStringLiteral("contentCard"));
    m_card->setStyleSheet(QStringLiteral("QFrame#contentCard { background: white; border: 1px solid %1; "
                                         "border-radius: 14px; }")
                              .arg(KitPalette::line.name()));
    auto* cardLayout = new QVBoxLayout(m_card);
    cardLayout->setContentsMargins(12, 12, 12, 12);
    if (m_body) {
        // The page scrolls inside its card when it needs more room than the
        // window gives it, so the menu bar above always fits the window.
        auto* scroll = new QScrollArea(m_card);
        scroll->setObjectName(QStringLiteral("contentScroll"));
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setWidgetResizable(true);
        scroll->setStyleSheet(QStringLiteral("QScrollArea#contentScroll { background: transparent; }"));
        scroll->viewport()->setAutoFillBackground(false);
        // setWidget paints the page's background; the card's white stays
        // unless the page paints its own.
        const bool filled = m_body->autoFillBackground();
        // The scroll area takes ownership of the page, so m_body stays usable only as long as this
        // frame's card lives.
        scroll->setWidget(m_body);
        m_body->setAutoFillBackground(filled);
        cardLayout->addWidget(scroll);
    }
    cardHolder->addWidget(m_card, 1);
    root->addLayout(cardHolder, 1);

    new PointerActivityWatcher(this);
    // The width is still Qt's initial one here (640, or 100 with a parent), which is under
    // kOneRowMinWidth, so the groups normally start in two rows until the first resize event
    // brings the real width.
    refresh();
}

// ---- menu bar ---------------------------------------------------------------

QWidget* MainLayout::buildDesktopMenuBar() {
    m_menuBar = new QFrame(this);
    m_menuBar->setObjectName(QStringLiteral("menuBar"));
    m_menuBar->setStyleSheet(QStringLiteral("QFrame#menuBar { background: %1; }").arg(KitPalette::darkNavy.name()));
    auto* bar = paddedColumn(m_menuBar, 0, 0);

    auto* row1 = new QWidget(m_menuBar);
    row1->setObjectName(QStringLiteral("menuRow1"));
    row1->setFixedHeight(kFirstRowHeight);
    auto* r1 = paddedRow(row1, {kBarMargin, 0, kBarMargin, 0}, kBarSpacing);
    // The brand and the right controls are kept in members because firstRowWidth measures them
    // when it decides whether the words of Home and Favorites fit.
    m_brand = buildBrandSection();
    r1->addWidget(m_brand);
    auto* sep = new QFrame(row1);
    // This 1 pixel line and the 4 pixels on either side of it are the 9 that firstRowWidth adds;
    // change them together.
    sep->setFixedSize(1, 26);
    sep->setStyleSheet(QStringLiteral("background: ") + KitPalette::css(KitPalette::withAlpha(KitPalette::white, 40)) + QStringLiteral(";"));
    r1->addSpacing(4);
    r1->addWidget(sep);
    r1->addSpacing(4);
    m_home = buildDirectHomeButton();
    r1->addWidget(m_home);
    m_favorites = buildFavoritesButton();
    r1->addWidget(m_favorites);
    m_groupsRow1 = new SideScrollRow(row1);
    m_groupsRow1->setObjectName(QStringLiteral("menuGroupsRow1"));
    m_groupsRow1->setArrowColor(kOnBar);
    // The groups take all the width the fixed parts leave over, and scroll inside it when it is
    // too small.
    r1->addWidget(m_groupsRow1, 1);
    m_right = buildRightControls();
    r1->addWidget(m_right);
    bar->addWidget(row1);

    m_row2 = new QWidget(m_menuBar);
    m_row2->setObjectName(QStringLiteral("menuRow2"));
    m_row2->setFixedHeight(kSecondRowHeight);
    m_row2->setStyleSheet(QStringLiteral("QWidget#menuRow2 { border-top: 1px solid ") + KitPalette::css(KitPalette::withAlpha(KitPalette::white, 22)) + QStringLiteral("; }"));
    auto* r2 = new QHBoxLayout(m_row2);
    r2->setContentsMargins(kBarMargin, 0, kBarMargin, 0);
    m_groupsRow2 = new SideScrollRow(m_row2);
    m_groupsRow2->setObjectName(QStringLiteral("menuGroupsRow2"));
    m_groupsRow2->setArrowColor(kOnBar);
    r2->addWidget(m_groupsRow2, 1);
    // Hidden until buildSmallScreenLayout puts the second half of the groups into it.
    m_row2->hide();
    bar->addWidget(m_row2);
    return m_menuBar;
}

QWidget* MainLayout::buildBrandSection() {
    auto* brand = new QWidget(this);
    brand->setObjectName(QStringLiteral("brandSection"));
    brand->setMaximumWidth(220);
    auto* h = paddedRow(brand, 0, 8);
    auto* icon = new QLabel(brand);
    icon->setFixedSize(30, 30);
    icon->setAlignment(Qt::AlignCenter);
    icon->setPixmap(AppIcons::pixmap(AppIcon::Person, KitPalette::gold, 18, layoutDirection()));
    icon->setStyleSheet(QStringLiteral("background: ") + KitPalette::css(KitPalette::withAlpha(KitPalette::gold, 40)) + QStringLiteral("; border-radius: 15px;"));
    h->addWidget(icon);
    m_brandName = new ElidedLabel(QString(), brand);
    m_brandName->setObjectName(QStringLiteral("brandName"));
    QFont f = m_brandName->font();
    f.setPixelSize(13);
    f.setBold(true);
    m_brandName->setFont(f);
    m_brandName->setStyleSheet(QStringLiteral("color: white;"));
    m_brandName->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // The local frame stops here and leaves m_brandBranch null, which refreshBrand takes as the
    // sign that there is no branch line to fill.
    if (m_system == AppSystem::Local) {
        h->addWidget(m_brandName, 1);
        return brand;
    }
    auto* lines = new QVBoxLayout;
    lines->setContentsMargins(0, 0, 0, 0);
    lines->setSpacing(0);
    lines->addStretch();
    // Two lines have to share the 52 pixel row, so the name drops from 13 to 12 pixels.
    f.setPixelSize(12);
    m_brandName->setFont(f);
    lines->addWidget(m_brandName);
    m_brandBranch = new ElidedLabel(QString(), brand);
    m_brandBranch->setObjectName(QStringLiteral("brandBranch"));
    QFont bf = m_brandBranch->font();
    bf.setPixelSize(11);
    m_brandBranch->setFont(bf);
    m_brandBranch->setStyleSheet(KitPalette::textSheet(KitPalette::gold));
    lines->addWidget(m_brandBranch);
    lines->addStretch();
    h->addLayout(lines, 1);
    return brand;
}

// Called on every refresh, so a changed name or branch also gets a new tooltip and minimum width,
// not just a new text.
void MainLayout::refreshBrand() {
    auto fit = [](QLabel* l, const QString& text) {
        l->setText(text);
        l->setToolTip(text);
        // Short texts are kept whole and long ones may be cut: 80 pixels of text ask for at least
        // 84, while 300 ask for 150 and leave the rest to the tooltip. The whole brand section is
        // capped at 220.
        l->setMinimumWidth(qMin(150, l->fontMetrics().horizontalAdvance(text) + 4));
    };
    fit(m_brandName, prefs().getString(QStringLiteral("name")));
    if (!m_brandBranch) return;
    // The installation's selected branch as stored; the frame never loads
    // branches itself.
    const QString branch = prefs().getString(QStringLiteral("selected_branch_name"));
    fit(m_brandBranch, branch);
    // With the branch line hidden, the stretches above and below centre the name alone.
    m_brandBranch->setVisible(!branch.isEmpty());
}

BarButton* MainLayout::buildDirectHomeButton() {
    auto* b = barButton(txt("10"), AppIcon::Home, QStringLiteral("homeButton"), this);
    const AppSystem s = m_system;
    // The queued call has the frame as its context, so Qt drops it if the frame is destroyed
    // first. The inner lambda carries just the system and touches nothing of the frame while the
    // page is being replaced.
    connect(b, &QAbstractButton::clicked, this, [this, s] { later(this, [s] { MainLayoutActions::openHome(s); }); });
    return b;
}

BarButton* MainLayout::buildFavoritesButton() {
    auto* b = barButton(translateDatabase(QStringLiteral("المفضلة"), QStringLiteral("Favorites")), AppIcon::Star,
                        QStringLiteral("favoritesButton"), this);
    const AppSystem s = m_system;
    connect(b, &QAbstractButton::clicked, this,
            [this, s] { later(this, [s] { MainLayoutActions::openFavorites(s); }); });
    return b;
}

// Replaces the groups and their buttons. Both lists keep the same order and length, because
// openGroup uses one index for both. The new buttons stand in no row until arrangeMenuRows places
// them, and the old ones are deleted at once, so this must not run inside the click of a group
// button.
void MainLayout::buildAllMenuItems() {
    m_groups = MainMenu::forSignedInUser(m_system);
    // The rows let go of the buttons before these are deleted, so neither row is left holding a
    // dead one.
    m_groupsRow1->clear();
    m_groupsRow2->clear();
    qDeleteAll(m_groupButtons);
    m_groupButtons.clear();
    for (int i = 0; i < m_groups.size(); ++i) {
        auto* b = barButton(m_groups[i].text(), AppIcon::None, QStringLiteral("menuGroup%1").arg(i), this,
                            AppIcon::ChevronDown);
        // Arabic letters need the larger size to read as easily; the longer
        // English labels take a pixel less so that all groups fit.
        QFont f = b->font();
        f.setPixelSize(isArabicUi() ? 13 : 12);
        b->setFont(f);
        // The index is captured rather than the group, so the click opens whatever m_groups holds
        // at that position; both lists are rebuilt together, which keeps it valid.
        connect(b, &QAbstractButton::clicked, this, [this, i] { openGroup(i); });
        m_groupButtons.append(b);
    }
}

// The odd group goes to the first row: 7 groups give (7 + 1) / 2 = 4 here and 3 in the second row,
// and a single group stays in the first.
QList<BarButton*> MainLayout::buildFirstHalfMenuItems() const {
    const int firstHalf = (int(m_groupButtons.size()) + 1) / 2;
    return m_groupButtons.mid(0, firstHalf);
}

QList<BarButton*> MainLayout::buildSecondHalfMenuItems() const {
    // Must be the same split as in buildFirstHalfMenuItems, or a group would appear twice or in
    // neither row.
    const int firstHalf = (int(m_groupButtons.size()) + 1) / 2;
    return m_groupButtons.mid(firstHalf);
}

// Like buildSmallScreenLayout, this only adds buttons and relies on arrangeMenuRows having emptied
// both rows.
void MainLayout::buildLargeScreenLayout() {
    for (BarButton* b : m_groupButtons) m_groupsRow1->addWidget(b);
    m_row2->hide();
}

void MainLayout::buildSmallScreenLayout() {
    for (BarButton* b : buildFirstHalfMenuItems()) m_groupsRow1->addWidget(b);
    for (BarButton* b : buildSecondHalfMenuItems()) m_groupsRow2->addWidget(b);
    m_row2->show();
}

void MainLayout::arrangeMenuRows(int width) {
    // A width of exactly 900 still gets one row; 899 gets two.
    const bool twoRows = width < kOneRowMinWidth;
    // Buttons are moved only when the row count changes or refresh() has cleared m_arranged, so
    // dragging the window's edge doesn't rebuild the rows at each step.
    if (!m_arranged || twoRows != m_twoRows) {
        m_arranged = true;
        m_twoRows = twoRows;
        m_groupsRow1->clear();
        m_groupsRow2->clear();
        if (twoRows)
            buildSmallScreenLayout();
        else
            buildLargeScreenLayout();
    }
    // Runs for every new width, also when the rows stay as they are. It has to come after
    // m_twoRows is set, since the first row's width depends on which groups stand in it.
    fitDirectButtons(width);
}

// Adds up what the first row would need, whatever it shows at the moment, so the caller can try a
// state before applying it.
int MainLayout::firstRowWidth(bool directTexts) const {
    // The fixed part is 2 * 10 for the margins, 9 for the separator with its spacing, and 5 * 3
    // for the gaps between the six widgets of the row: 44 pixels besides the brand and the right
    // controls.
    int w = 2 * kBarMargin + m_brand->sizeHint().width() + 9 + m_right->sizeHint().width() + 5 * kBarSpacing;
    for (BarButton* b : {m_home, m_favorites}) {
        const bool was = b->isIconOnly();
        // The size hint depends on the button's mode, so the mode is switched for the measurement
        // and put back right after; the method leaves the buttons as it found them.
        b->setIconOnly(!directTexts);
        w += b->sizeHint().width();
        b->setIconOnly(was);
    }
    // With two rows only the first half competes for this width.
    const QList<BarButton*> groups = m_twoRows ? buildFirstHalfMenuItems() : m_groupButtons;
    // The groups' row puts 2 pixels between its buttons.
    for (BarButton* g : groups) w += g->sizeHint().width() + 2;
    return w;
}

void MainLayout::fitDirectButtons(int width) {
    // Home and Favorites give up their words (keeping them as tooltips)
    // before a menu group has to hide behind the row's scroll arrow.
    const bool texts = firstRowWidth(true) <= width;
    for (BarButton* b : {m_home, m_favorites}) {
        // Buttons already in the wanted mode are left alone, which avoids needless layout work
        // during a resize.
        if (b->isIconOnly() == !texts) continue;
        b->setIconOnly(!texts);
        // The button keeps its text while showing the icon alone, so the tooltip can be taken from
        // it, and the words come back without being set again.
        b->setToolTip(texts ? QString() : b->text());
    }
}

QList<BarButton*> MainLayout::firstRowGroups() const {
    QList<BarButton*> out;
    // The cast is sound because the two build methods put nothing but BarButtons into the rows;
    // adding another kind of widget there would break it.
    for (QWidget* w : m_groupsRow1->widgets()) out.append(static_cast<BarButton*>(w));
    return out;
}

QList<BarButton*> MainLayout::secondRowGroups() const {
    QList<BarButton*> out;
    if (!m_twoRows) return out;
    for (QWidget* w : m_groupsRow2->widgets()) out.append(static_cast<BarButton*>(w));
    return out;
}

// QRect::bottom() is the last row of pixels inside the rectangle, hence the 1: a bar at the top
// with a height of 52 has bottom 51, and the lists open at 52. The value is in the frame's
// coordinates.
int MainLayout::menuBarBottom() const { return m_menuBar->geometry().bottom() + 1; }

MenuDropdown* MainLayout::buildMenuDropdown(const MenuGroup& group, QWidget* anchor) {
    auto* list = new MenuDropdown(this);
    list->setObjectName(QStringLiteral("menuDropdown"));
    // Each action holds its own copy of the entry, so it stays valid when a refresh replaces
    // m_groups while the list is open.
    for (const MenuEntry& e : group.entries)
        list->addItem(e.icon, e.text(), [e] { MainLayoutActions::openEntry(e); }, KitPalette::navy, e.route);
    list->openUnder(anchor, menuBarBottom());
    return list;
}

// Returns nullptr for an index outside the current groups and leaves an open list alone in that
// case. Otherwise the open list is closed first; m_openList is a QPointer, so a list already
// deleted reads as null.
MenuDropdown* MainLayout::openGroup(int index) {
    if (index < 0 || index >= m_groups.size()) return nullptr;
    if (m_openList) m_openList->close();
    // The list hangs under its button, so the button must be in view.
    m_groupsRow1->ensureVisible(m_groupButtons[index]);
    // The button stands in one of the two rows; asking both saves finding out which.
    m_groupsRow2->ensureVisible(m_groupButtons[index]);
    m_openList = buildMenuDropdown(m_groups[index], m_groupButtons[index]);
    return m_openList;
}

// ---- right controls -----------------------------------------------------------

QWidget* MainLayout::buildZoomControls() {
    auto* box = new QFrame(this);
    box->setObjectName(QStringLiteral("zoomControls"));
    box->setStyleSheet(QStringLiteral("QFrame#zoomControls { background: ") + KitPalette::css(KitPalette::withAlpha(KitPalette::white, 18)) + QStringLiteral("; border-radius: 10px; }"));
    box->setFixedHeight(30);
    auto* h = paddedRow(box, 2, 0);
    // The language is read once, when the controls are built; refresh() doesn't touch these
    // tooltips.
    const bool ar = isArabicUi();
    auto* minus = iconButton(AppIcon::Minus, ar ? QStringLiteral("تصغير  Ctrl-") : QStringLiteral("Ctrl- minimize"),
                             QStringLiteral("zoomOut"), box, 26);
    m_zoomText = new QLabel(box);
    m_zoomText->setObjectName(QStringLiteral("zoomPercent"));
    m_zoomText->setAlignment(Qt::AlignCenter);
    m_zoomText->setMinimumWidth(40);
    QFont f = m_zoomText->font();
    f.setPixelSize(12);
    f.setBold(true);
    m_zoomText->setFont(f);
    m_zoomText->setStyleSheet(QStringLiteral("color: white;"));
    auto* plus = iconButton(AppIcon::Plus, ar ? QStringLiteral("تكبير  Ctrl+") : QStringLiteral("Ctrl+ Zoom"),
                            QStringLiteral("zoomIn"), box, 26);
    auto* reset = iconButton(AppIcon::ZoomReset,
                             ar ? QStringLiteral("إعادة تعيين  Ctrl+0") : QStringLiteral("Reset Ctrl+0"),
                             QStringLiteral("zoomReset"), box, 26);
    h->addWidget(minus);
    h->addWidget(m_zoomText);
    h->addWidget(plus);
    h->addWidget(reset);

    ZoomController* zoom = Services::find<ZoomController>();
    // Without a registered ZoomController the box is still drawn, but disabled and fixed at 100%,
    // so the bar keeps its shape.
    if (!zoom) {
        box->setEnabled(false);
        m_zoomText->setText(QStringLiteral("100%"));
        return box;
    }
    m_zoomText->setText(zoom->zoomPercentage());
    QPointer<ZoomController> z(zoom);
    // The label is the connection's context, so the update ends with the label, which matters
    // because the controller isn't owned by the frame. The buttons call the controller directly,
    // and the percentage changes only through this signal, whoever caused the zoom.
    connect(zoom, &ZoomController::zoomChanged, m_zoomText, [this, z] { if (z) m_zoomText->setText(z->zoomPercentage()); });
    connect(minus, &QAbstractButton::clicked, zoom, &ZoomController::zoomOut);
    connect(plus, &QAbstractButton::clicked, zoom, &ZoomController::zoomIn);
    connect(reset, &QAbstractButton::clicked, zoom, &ZoomController::resetZoom);
    return box;
}

QWidget* MainLayout::buildRightControls() {
    auto* box = new QWidget(this);
    box->setObjectName(QStringLiteral("rightControls"));
    auto* h = paddedRow(box, 0, 4);
    h->addWidget(buildZoomControls());
    auto* lang = iconButton(AppIcon::Globe, txt("401"), QStringLiteral("languageButton"), box);
    connect(lang, &QAbstractButton::clicked, this, [] {
        // Looked up at the click, not when the bar is built; with no LocaleController registered
        // the button does nothing.
        if (auto* l = Services::find<LocaleController>()) l->confirmAndToggle();
    });
    h->addWidget(lang);
    auto* account = iconButton(AppIcon::Account, txt("329"), QStringLiteral("accountButton"), box);
    connect(account, &QAbstractButton::clicked, this, &MainLayout::openAccountMenu);
    h->addWidget(account);
    return box;
}

// Shares m_openList with openGroup, so a group list that is open closes first and this menu closes
// when a group is opened.
MenuDropdown* MainLayout::openAccountMenu() {
    if (m_openList) m_openList->close();
    auto* list = new MenuDropdown(this);
    list->setObjectName(QStringLiteral("accountMenu"));
    // The first three actions need only the system, so they capture its value and don't depend on
    // the frame still existing.
    const AppSystem s = m_system;
    list->addItem(AppIcon::Settings, txt("329"), [s] { MainLayoutActions::openSettings(s); }, KitPalette::navy,
                  QStringLiteral("accountSettings"));
    list->addItem(AppIcon::Backup, txt("440"), [s] { MainLayoutActions::openBackup(s); }, KitPalette::navy,
                  QStringLiteral("accountBackup"));
    list->addItem(AppIcon::Info, txt("1900"), [s] { MainLayoutActions::openAbout(s); }, KitPalette::navy,
                  QStringLiteral("accountAbout"));
    list->addDivider();
    // Signing out calls a method of the frame, so this action checks that the frame is still
    // there.
    QPointer<MainLayout> self(this);
    list->addItem(AppIcon::Logout, txt("11"), [self] { if (self) self->showLogoutDialog(); }, KitPalette::red,
                  QStringLiteral("accountLogout"));
    // The anchor is found by its object name, which must stay the one given in buildRightControls.
    list->openUnder(findChild<QWidget*>(QStringLiteral("accountButton")), menuBarBottom());
    m_openList = list;
    return list;
}

void MainLayout::showLogoutDialog() { MainLayoutActions::askSignOut(MainLayoutActions::sessionKeys()); }

// ---- title bar ------------------------------------------------------------------

QWidget* MainLayout::buildTitleBar() {
    // An empty title is never looked up as a text key. The bar is built only by the constructor,
    // so the title, back button and actions stay those the screen passed in.
    const QString title = m_args.title.isEmpty() ? QString() : txt(m_args.title);
    if (!m_args.showBackButton && title.isEmpty()) {
        // The actions have nowhere to go without a title bar.
        if (m_args.actions) m_args.actions->hide();
        return nullptr;
    }
    auto* bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("titleBar"));
    bar->setFixedHeight(kTitleBarHeight);
    auto* h = paddedRow(bar, {18, 0, 18, 0}, 8);
    QFrame* accent = accentBar(KitPalette::gold, 22);
    accent->setObjectName(QStringLiteral("titleAccent"));
    h->addWidget(accent);
    if (m_args.showBackButton) {
        auto* back = new BarButton(QString(), AppIcon::ArrowBack, AppIcon::None, bar);
        back->setObjectName(QStringLiteral("backButton"));
        back->setIconOnly(true);
        back->setHeight(36);
        back->setIconSize(20);
        back->setColors(KitPalette::navy, KitPalette::alpha(KitPalette::navy, 0.08));
        back->setTinted(true);
        // The callback is copied into the queued call because it may replace the page, and with it
        // the frame and its m_args, while it is still running.
        auto onBack = m_args.onBack;
        const AppSystem s = m_system;
        connect(back, &QAbstractButton::clicked, this, [this, onBack, s] {
            later(this, [onBack, s] {
                // The screen's own callback wins; then the Navigator goes back if a route lies
                // beneath this one. A missing Navigator ends at Home too.
                if (onBack) {
                    onBack();
                } else if (Navigator* n = Navigator::get(); n && n->stack().size() > 1) {
                    n->back();
                } else {
                    // The first screen after sign-in has nothing beneath it:
                    // back leads home rather than to an empty window.
                    MainLayoutActions::openHome(s);
                }
            });
        });
        h->addWidget(back);
    }
    if (!title.isEmpty()) {
        auto* label = new ElidedLabel(title, bar);
        label->setObjectName(QStringLiteral("titleLabel"));
        QFont f = label->font();
        f.setPixelSize(17);
        f.setBold(true);
        label->setFont(f);
        label->setStyleSheet(KitPalette::textSheet(KitPalette::darkNavy));
        label->setToolTip(title);
        h->addWidget(label, 1);
    } else {
        // Takes the title's place as the stretching item, so the actions still stand at the far
        // end.
        h->addStretch(1);
    }
    if (m_args.actions) {
        m_args.actions->setParent(bar);
        // A name the screen gave its actions is kept; the default is for unnamed ones.
        m_args.actions->setObjectName(m_args.actions->objectName().isEmpty() ? QStringLiteral("titleActions")
                                                                             : m_args.actions->objectName());
        h->addWidget(m_args.actions);
    }
    return bar;
}

// ---- life -----------------------------------------------------------------------

void MainLayout::refresh() {
    // The brand is filled before the rows are arranged because its width counts in firstRowWidth.
    refreshBrand();
    buildAllMenuItems();
    // Forces the rows to be filled even when their number is unchanged, since the buttons in them
    // have just been replaced.
    m_arranged = false;
    arrangeMenuRows(width());
}

void MainLayout::showEvent(QShowEvent* e) {
    // The user's type, name or the e-invoicing switch may have changed on
    // another page while this one was covered.
    refresh();
    QWidget::showEvent(e);
}

void MainLayout::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    // Takes the width from the event; between two resizes on the same side of 900 just the words
    // of Home and Favorites can change.
    arrangeMenuRows(e->size().width());
}

void MainLayout::changeEvent(QEvent* e) {
    // The bar mirrors with the direction, so an open list would be left hanging away from its
    // button.
    if (e->type() == QEvent::LayoutDirectionChange && m_openList) m_openList->close();
    QWidget::changeEvent(e);
}
