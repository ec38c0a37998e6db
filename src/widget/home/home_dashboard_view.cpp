/*
 * Builds the dashboard's widgets once and afterwards only pushes controller values into them. The
 * constructor puts the page together from top to bottom through the build functions, then connects
 * the controller's changed signal to refresh() and calls it once for the first values. User input
 * goes the other way: taps and typed text are handed to the controller, and the callbacks here
 * change no widget themselves. The build functions must all have run before refresh(), which uses
 * their labels, buttons and stack without null checks.
 */
#include "widget/home/home_dashboard_view.h"

#include "controller/home/home_dashboard_controller.h"
#include "core/localization/locale_controller.h"
#include "core/localization/my_translation.h"
#include "widget/general/app_icons.h"
#include "widget/general/kit_palette.h"
#include "widget/general/padded_box.h"
#include "widget/general/reading_alignment.h"
#include "widget/home/home_card_grid.h"
#include "widget/home/home_kpi_strip.h"
#include "widget/home/home_sidebar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Makes a filled button with a white icon and no text; refresh() sets the caption. The hover
// colour is derived from the base colour: darker(115) divides its brightness by 1.15, so a value
// of 230 becomes 200.
QPushButton* homeQuickButton(AppIcon icon, const QColor& color) {
    auto* b = new QPushButton;
    b->setCursor(Qt::PointingHandCursor);
    b->setIcon(AppIcons::icon(icon, Qt::white, 18));
    b->setMinimumHeight(40);
    b->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: white; border: none; border-radius: 8px; "
                                    "padding: 0 14px; font-weight: bold; } QPushButton:hover { background: %2; }")
                         .arg(color.name(), color.darker(115).name()));
    return b;
}

}  // namespace

// A null controller is accepted: the widgets are still built, but no signal is connected and
// refresh() returns at once, so the labels stay empty.
HomeDashboardView::HomeDashboardView(HomeDashboardController* controller, QWidget* parent)
    : QWidget(parent), m_c(controller) {
    setObjectName(QStringLiteral("HomeDashboardView"));
    auto* col = paddedColumn(this, {16, 14, 16, 14}, 12);
    col->addWidget(buildHeader());
    m_strip = new HomeKpiStrip([this](const QString& route) {
        // m_c is a QPointer and becomes null when the controller is destroyed, so a tap arriving
        // after that does nothing. The other callbacks check it for the same reason.
        if (m_c) m_c->openCard(route);
    });
    col->addWidget(m_strip);
    col->addWidget(buildSearchBar());
    auto* body = new QHBoxLayout;
    body->setSpacing(14);
    m_sidebar = new HomeSidebar([this](const QString& id) {
        if (m_c) m_c->selectCategory(id);
    });
    body->addWidget(m_sidebar);
    body->addWidget(buildContent(), 1);
    col->addLayout(body, 1);

    // Connected last, when every widget that refresh() writes to exists; the direct call then
    // fills the page without waiting for a first signal.
    if (m_c) connect(m_c, &HomeDashboardController::changed, this, &HomeDashboardView::refresh);
    refresh();
}

QWidget* HomeDashboardView::buildHeader() {
    auto* header = new QWidget;
    auto* row = paddedRow(header, 0, 10);
    auto* names = new QVBoxLayout;
    names->setSpacing(0);
    m_greeting = new QLabel;
    m_greeting->setObjectName(QStringLiteral("HomeGreeting"));
    m_greeting->setStyleSheet(QStringLiteral("color: %1; font-size: 13px;").arg(KitPalette::grey.name()));
    m_name = new QLabel;
    m_name->setObjectName(QStringLiteral("HomeDisplayName"));
    m_name->setStyleSheet(QStringLiteral("color: %1; font-size: 20px; font-weight: bold;").arg(KitPalette::darkNavy.name()));
    names->addWidget(m_greeting);
    names->addWidget(m_name);
    row->addLayout(names, 1);

    m_loginHistory = new QPushButton;
    m_loginHistory->setObjectName(QStringLiteral("HomeLoginHistoryChip"));
    m_loginHistory->setCursor(Qt::PointingHandCursor);
    m_loginHistory->setIcon(AppIcons::icon(AppIcon::History, KitPalette::navy, 16));
    m_loginHistory->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: %2; border: 1px solid %3; "
                                                 "border-radius: 14px; padding: 4px 12px; }")
                                      .arg(KitPalette::css(KitPalette::alpha(KitPalette::navy, 0.08)),
                                           KitPalette::navy.name(), KitPalette::css(KitPalette::alpha(KitPalette::navy, 0.25))));
    connect(m_loginHistory, &QPushButton::clicked, this, [this] {
        if (m_c) m_c->openLoginHistory();
    });
    row->addWidget(m_loginHistory, 0, Qt::AlignVCenter);

    auto* clock = new QFrame;
    clock->setObjectName(QStringLiteral("HomeClock"));
    clock->setStyleSheet(QStringLiteral("#HomeClock { background: %1; border-radius: 10px; }").arg(KitPalette::navy.name()));
    auto* clockRow = paddedRow(clock, {12, 6, 12, 6}, 8);
    m_time = new QLabel;
    m_time->setObjectName(QStringLiteral("HomeClockTime"));
    m_time->setStyleSheet(QStringLiteral("color: white;"));
    // The size is set through QFont and not the style sheet, so that the metrics below measure the
    // same font the label is given.
    QFont timeFont = m_time->font();
    timeFont.setPixelSize(20);
    timeFont.setBold(true);
    m_time->setFont(timeFont);
    // Sized once for the widest time: the tick then repaints the label alone
    // instead of laying the whole page out again every second.
    const QFontMetrics fm(timeFont);
    int digit = 0;
    for (char d = '0'; d <= '9'; ++d) digit = qMax(digit, fm.horizontalAdvance(QLatin1Char(d)));
    // Room for six digits, two colons and 4 px to spare. With a widest digit of 12 px and a colon
    // of 6 px the width is 6 * 12 + 2 * 6 + 4 = 88. A time format with more characters needs this
    // width changed too.
    m_time->setFixedSize(6 * digit + 2 * fm.horizontalAdvance(QLatin1Char(':')) + 4, fm.height());
    m_time->setAlignment(Qt::AlignCenter);
    m_date = new QLabel;
    m_date->setStyleSheet(QStringLiteral("color: %1; font-size: 11px;").arg(KitPalette::gold.name()));
    clockRow->addWidget(m_time);
    clockRow->addWidget(m_date, 0, Qt::AlignBottom);
    row->addWidget(clock, 0, Qt::AlignVCenter);
    return header;
}

QWidget* HomeDashboardView::buildSearchBar() {
    auto* bar = new QWidget;
    auto* row = paddedRow(bar, 0, 10);
    m_search = new QLineEdit;
    m_search->setObjectName(QStringLiteral("HomeSearchField"));
    m_search->setMinimumHeight(40);
    m_search->addAction(AppIcons::icon(AppIcon::Search, KitPalette::grey, 18), QLineEdit::LeadingPosition);
    m_search->setStyleSheet(QStringLiteral("QLineEdit { background: %1; border: 1px solid %2; border-radius: 8px; "
                                           "padding: 0 8px; color: %3; }")
                                .arg(KitPalette::cream.name(), KitPalette::line.name(), KitPalette::darkNavy.name()));
    // textEdited fires for the user's edits but not for setText(). With textChanged, the write in
    // refresh() would come back here as a new filter request.
    connect(m_search, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (m_c) m_c->filterItems(text);
    });
    row->addWidget(m_search, 1);
    m_clear = new QToolButton;
    m_clear->setObjectName(QStringLiteral("HomeSearchClear"));
    m_clear->setCursor(Qt::PointingHandCursor);
    m_clear->setIcon(AppIcons::icon(AppIcon::Close, KitPalette::grey, 16));
    m_clear->setAutoRaise(true);
    // The field is not emptied here: the request goes to the controller, and refresh() copies
    // searchQuery() back into the field.
    connect(m_clear, &QToolButton::clicked, this, [this] {
        if (m_c) m_c->clearSearch();
    });
    row->addWidget(m_clear);
    m_newInvoice = homeQuickButton(AppIcon::Plus, KitPalette::navy);
    m_newInvoice->setObjectName(QStringLiteral("HomeNewInvoice"));
    connect(m_newInvoice, &QPushButton::clicked, this, [this] {
        if (m_c) m_c->openNewInvoice();
    });
    m_reports = homeQuickButton(AppIcon::BarChart, KitPalette::gold.darker(120));
    m_reports->setObjectName(QStringLiteral("HomeReports"));
    connect(m_reports, &QPushButton::clicked, this, [this] {
        if (m_c) m_c->openReports();
    });
    row->addWidget(m_newInvoice);
    row->addWidget(m_reports);
    return bar;
}

// Builds the title row and, under it, a stack of two pages: the card scroller first, the empty
// state second. refresh() picks the scroller by index 0, so the order in which the pages are added
// matters.
QWidget* HomeDashboardView::buildContent() {
    auto* content = new QWidget;
    auto* col = paddedColumn(content, 0, 10);
    auto* titleRow = new QHBoxLayout;
    titleRow->setSpacing(8);
    m_contentTitle = new QLabel;
    m_contentTitle->setObjectName(QStringLiteral("HomeContentTitle"));
    m_contentTitle->setStyleSheet(QStringLiteral("color: %1; font-size: 16px; font-weight: bold;").arg(KitPalette::darkNavy.name()));
    m_count = new QLabel;
    m_count->setObjectName(QStringLiteral("HomeCountBadge"));
    m_count->setStyleSheet(QStringLiteral("background: %1; color: %2; border-radius: 10px; padding: 2px 10px; font-size: 11px;")
                               .arg(KitPalette::css(KitPalette::alpha(KitPalette::gold, 0.18)), KitPalette::darkNavy.name()));
    titleRow->addWidget(m_contentTitle);
    titleRow->addWidget(m_count);
    titleRow->addStretch(1);
    col->addLayout(titleRow);

    m_contentStack = new QStackedWidget;
    auto* scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("HomeCardScroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    // Lets the holder follow the viewport's width, so the grid gets a new width when the window is
    // resized; sideways scrolling is off.
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setStyleSheet(QStringLiteral("QScrollArea { background: transparent; }"));
    auto* holder = new QWidget;
    auto* holderCol = new QVBoxLayout(holder);
    holderCol->setContentsMargins(0, 0, 0, 0);
    m_grid = new HomeCardGrid([this](const QString& route) {
        if (m_c) m_c->openCard(route);
    });
    holderCol->addWidget(m_grid);
    // Takes up the height left below a few cards, which keeps the grid at the top.
    holderCol->addStretch(1);
    scroll->setWidget(holder);
    m_contentStack->addWidget(scroll);
    m_empty = buildEmptyState();
    m_contentStack->addWidget(m_empty);
    col->addWidget(m_contentStack, 1);
    return content;
}

QWidget* HomeDashboardView::buildEmptyState() {
    auto* empty = new QWidget;
    empty->setObjectName(QStringLiteral("HomeEmptyState"));
    auto* col = new QVBoxLayout(empty);
    col->addStretch(1);
    auto* icon = new QLabel;
    icon->setAlignment(Qt::AlignCenter);
    icon->setPixmap(AppIcons::pixmap(AppIcon::Search, KitPalette::grey, 56));
    col->addWidget(icon);
    m_emptyTitle = new QLabel;
    m_emptyTitle->setAlignment(Qt::AlignCenter);
    m_emptyTitle->setStyleSheet(QStringLiteral("color: %1; font-size: 16px; font-weight: bold;").arg(KitPalette::darkNavy.name()));
    m_emptyHint = new QLabel;
    m_emptyHint->setAlignment(Qt::AlignCenter);
    m_emptyHint->setStyleSheet(QStringLiteral("color: %1; font-size: 12px;").arg(KitPalette::grey.name()));
    col->addWidget(m_emptyTitle);
    col->addWidget(m_emptyHint);
    col->addStretch(1);
    return empty;
}

QWidget* HomeDashboardView::shownEmptyState() const {
    // The stack keeps both pages alive, so m_empty being set says nothing about it being shown;
    // the current page decides.
    return m_contentStack->currentWidget() == m_empty ? m_empty : nullptr;
}

// Copies the controller's whole state into the widgets at each change, a clock tick included. The
// captions are translated anew each time, so a changed language shows at the next refresh.
// Repeating this is cheap where the receiver compares before it rebuilds, as the strip and the
// sidebar do; a part added here should do the same.
void HomeDashboardView::refresh() {
    if (!m_c) return;
    m_greeting->setText(m_c->getGreeting());
    m_name->setText(m_c->displayName());
    m_greeting->setAlignment(readingStart(m_greeting));
    m_name->setAlignment(readingStart(m_name));
    m_loginHistory->setText(translateDatabase("سجل الدخول", "Login History"));
    m_loginHistory->setVisible(m_c->showsLoginHistory());
    m_time->setText(m_c->currentTime());
    m_date->setText(m_c->currentDate());

    if (m_c->kpiLoaded())
        m_strip->showTiles(m_c->kpiTiles());
    else
        m_strip->showPlaceholders();

    m_search->setPlaceholderText(translateDatabase("ابحث عن أي شيء...", "Search for anything..."));
    // setText() moves the cursor to the end and drops the undo history, so it is skipped when the
    // field already holds the query, as when the change came from typing in it. It runs when the
    // query was changed elsewhere.
    if (m_search->text() != m_c->searchQuery()) m_search->setText(m_c->searchQuery());
    m_clear->setVisible(!m_c->searchQuery().isEmpty());
    m_newInvoice->setText(translateDatabase("فاتورة جديدة", "New Invoice"));
    m_reports->setText(translateDatabase("التقارير", "Reports"));

    m_sidebar->setCategories(m_c->dashboardCategories(), m_c->selectedCategoryId());
    m_contentTitle->setText(m_c->getCurrentCategoryTitle());
    const QList<HomeCardEntry>& cards = m_c->filteredItems();
    m_count->setText(QString::number(cards.size()) + QLatin1Char(' ') + (isArabicUi() ? QStringLiteral("عنصر") : QStringLiteral("items")));
    m_grid->setCards(cards);
    m_emptyTitle->setText(translateDatabase("لا توجد نتائج", "No Results"));
    m_emptyHint->setText(translateDatabase("جرب البحث بكلمات أخرى", "Try searching with different words"));
    // An empty list brings up the empty page whether or not a search is active; otherwise page 0,
    // the scroller, is shown.
    m_contentStack->setCurrentWidget(cards.isEmpty() ? m_empty : m_contentStack->widget(0));
}
