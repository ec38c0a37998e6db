/*
 * Puts the financial reports controller on screen and sends the user's choices back to it. Chips,
 * tab list, date boxes and buttons call the controller, and its changed signal leads to refresh().
 * That method rebuilds the bar when its signature differs and the body when the tab or the
 * emptiness of the profit and loss report differs, then updates the veil, progress label and
 * printing overlay. A finished report of the selected tab rebuilds the body directly through
 * reportLoaded. Crossing the one-row width also rebuilds the bar, through the event filter.
 */
#include "widget/financial_reports/financial_reports_page.h"

#include "core/functions/app_clock.h"

#include "controller/financial_reports/financial_reports_controller.h"
#include "controller/financial_reports/financial_reports_controller.h"
#include "controller/branches/branches_mixin.h"
#include "widget/branches/branch_filter_widget.h"
#include "widget/financial_reports/report_blocks.h"
#include "widget/financial_reports/report_cards.h"
#include "widget/general/app_icons.h"
#include "widget/general/handling_data_view.h"
#include "widget/general/padded_box.h"
#include "widget/general/print_key.h"
#include "widget/general/printing_overlay.h"
#include "widget/general/report_look.h"
#include "widget/general/status_animation.h"
#include "widget/general/system_page_frame.h"

#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QHash>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QStandardItemModel>
#include <QVBoxLayout>
#include <QWidgetAction>
#include "core/constant/kit_palette.h"

using namespace FinReport;

namespace {

// One line of the print menu. The kind doubles as the line's type and as the key handed to
// printFinancialReport(), so a report line needs a non-empty kind.
struct PrintMenuEntry {
    const char* ar;
    const char* en;
    const char* kind;  // nullptr: a group header; "" a divider
    QColor color;
    AppIcon icon;
};

// Built on the first call and kept for later ones; the list order is the order of the menu.
const QList<PrintMenuEntry>& menuEntries() {
    static const QList<PrintMenuEntry> entries{
        {"التقارير الأساسية", "Basic", nullptr, navy, AppIcon::None},
        {"الأرباح والخسائر", "P&L", "profit_loss", navy, AppIcon::Bank},
        {"المبيعات", "Sales", "sales", green, AppIcon::TrendingUp},
        {"المشتريات", "Purchases", "purchases", gold, AppIcon::ShoppingCart},
        {"المصروفات", "Expenses", "expenses", red, AppIcon::Money},
        {"الرواتب", "Salaries", "salaries", blue, AppIcon::People},
        {"", "", "", QColor(), AppIcon::None},
        {"التقارير المتقدمة", "Advanced", nullptr, blue, AppIcon::None},
        {"التدفق النقدي", "Cash Flow", "cash_flow", blue, AppIcon::Wallet},
        {"المخزون", "Inventory", "inventory", green, AppIcon::Box},
        {"أفضل المنتجات", "Top Selling", "top_selling", gold, AppIcon::Star},
        {"", "", "", QColor(), AppIcon::None},
        {"العملاء والموردين", "Customers & Suppliers", nullptr, navy, AppIcon::None},
        {"العملاء", "Customers", "customers", navy, AppIcon::People},
        {"الموردين", "Suppliers", "suppliers", green, AppIcon::Building},
        {"", "", "", QColor(), AppIcon::None},
        {"تقارير أخرى", "Other", nullptr, gold, AppIcon::None},
        {"المرتجعات", "Returns", "returns", red, AppIcon::Undo},
        {"الضرائب", "Tax", "tax", blue, AppIcon::Receipt},
        {"أداء الموظفين", "Employees", "employee_performance", navy, AppIcon::People},
    };
    return entries;
}

// An unset date becomes an empty string; 4 July 2025 becomes "4/7/2025", without leading zeros.
QString dateText(const std::optional<QDate>& d) { return d ? d->toString(QStringLiteral("d/M/yyyy")) : QString(); }

// The pickers run from 1 January 2020 to 1 January 2030, and on past the
// end of the current year once that is later: a shop reporting in 2030 or
// after must reach its own days.
QDate pickerLast() {
    // In 2026 the year end lies before 1 January 2030, so the fixed date wins. In 2030 the year
    // end is 31 December 2030 and wins instead.
    const QDate yearEnd(AppClock::today().year(), 12, 31);
    return std::max(QDate(2030, 1, 1), yearEnd);
}

// A date outside the pickers' range moves to the nearer end: 3 May 2019 becomes 1 January 2020.
QDate clampToPicker(const QDate& d) {
    const QDate first(2020, 1, 1), last = pickerLast();
    return d < first ? first : (d > last ? last : d);
}

// Tells which tab a report kind belongs to, so that a load can be matched with the selected tab.
// An unknown kind gives -1, which is no valid tab index.
int tabOf(const QString& kind) {
    static const QHash<QString, int> tabs{{"profit_loss", 0}, {"sales", 0}, {"purchases", 0}, {"expenses", 0}, {"salaries", 0},
                                          {"cash_flow", 1}, {"inventory", 1}, {"top_selling", 1}, {"customers", 2}, {"suppliers", 2},
                                          {"returns", 3}, {"tax", 3}, {"employee_performance", 3}};
    return tabs.value(kind, -1);
}

// Lines widgets up in a row with the free space placed before the item at stretchAt. A null item
// is skipped but still counts as a position, so an optional widget does not shift the stretch.
QWidget* hrow(const QList<QWidget*>& items, int stretchAt) {
    auto* w = new QWidget;
    QHBoxLayout* h = paddedRow(w, 0, 8);
    for (int i = 0; i < items.size(); ++i) {
        if (i == stretchAt) h->addStretch(1);
        if (items.at(i)) h->addWidget(items.at(i));
    }
    // An index at or past the end puts the free space after the last item.
    if (stretchAt >= items.size()) h->addStretch(1);
    return w;
}

}  // namespace

FinancialReportsPage::FinancialReportsPage(FinancialReportsController* controller, FinancialReportsController* online, QWidget* parent)
    : QWidget(parent), m_c(controller), m_online(online) {
    setObjectName(online ? QStringLiteral("OnlineFinancialReportsPage") : QStringLiteral("LocalFinancialReportsPage"));
    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("financialReportsContent"));
    QVBoxLayout* col = paddedColumn(content, 12, 10);

    m_bar = new QFrame;
    m_bar->setObjectName(QStringLiteral("_TopBar"));
    m_bar->setStyleSheet(QStringLiteral("QFrame#_TopBar { background: white; border: 1px solid ") + KitPalette::css(KitPalette::border) + QStringLiteral("; border-radius: 14px; }"));
    m_barRows = new QVBoxLayout(m_bar);
    m_barRows->setContentsMargins(12, 10, 12, 10);
    // The bar's own resize events decide between one row and two; see eventFilter().
    m_bar->installEventFilter(this);
    col->addWidget(m_bar);

    m_scroll = new QScrollArea;
    m_scroll->setObjectName(QStringLiteral("_TabBody"));
    m_scroll->setWidgetResizable(true);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_view = new HandlingDataView(m_scroll);
    m_view->installEventFilter(this);
    // The label is a child of the view but sits in no layout, so placeProgress() has to position
    // it by hand.
    m_progress = new QLabel(m_view);
    m_progress->setObjectName(QStringLiteral("reportsProgress"));
    m_progress->setAlignment(Qt::AlignCenter);
    // Clicks on the label pass through to whatever lies beneath it.
    m_progress->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_progress->setStyleSheet(QStringLiteral("color: %1; font-weight: bold; font-size: 11pt; background: white; border-radius: 10px; padding: 4px 14px;")
                                  .arg(navy.name()));
    m_progress->hide();
    col->addWidget(m_view, 1);

    m_menu = new QMenu(this);
    m_menu->setObjectName(QStringLiteral("printMenu"));
    m_menu->setStyleSheet(QStringLiteral("QMenu::item { min-height: 48px; padding: 0 18px; }"));
    for (const PrintMenuEntry& e : menuEntries()) {
        const QString text = translateDatabase(QString::fromUtf8(e.ar), QString::fromUtf8(e.en));
        // The empty string has to be told apart from nullptr: the first makes a divider, the
        // second a header, and a filled string a report line.
        if (e.kind && !*e.kind) {
            m_menu->addSeparator();
        } else if (!e.kind) {
            auto* header = new QWidgetAction(m_menu);
            auto* l = new QLabel(text);
            l->setObjectName(QStringLiteral("printMenuHeader"));
            l->setMinimumHeight(48);
            l->setStyleSheet(QStringLiteral("color: %1; font-weight: bold; padding: 0 14px; background: transparent;").arg(e.color.name()));
            header->setDefaultWidget(l);
            header->setText(text);
            // A disabled action cannot be chosen, so the header serves as a caption.
            header->setEnabled(false);
            m_menu->addAction(header);
        } else {
            // A menu reads "&" as the mark of a shortcut letter ("P&L").
            QAction* a = m_menu->addAction(AppIcons::icon(e.icon, e.color, 20), QString(text).replace(QLatin1Char('&'), QStringLiteral("&&")));
            const QString kind = QString::fromLatin1(e.kind);
            a->setData(kind);
            // The menu action keeps a guarded pointer, so choosing a report after the controller
            // is destroyed does nothing.
            QPointer<FinancialReportsController> c = m_c;
            connect(a, &QAction::triggered, this, [c, kind] {
                if (c) c->printFinancialReport(kind);
            });
        }
    }

    fillWithSystemLayout(this, content, {.showBackButton = false, .title = QString()}, online);

    m_printing = new PrintingOverlay(content);
    m_printingBox = new QFrame(m_printing);
    m_printingBox->setObjectName(QStringLiteral("_PrintingOverlay"));
    m_printingBox->setStyleSheet(QStringLiteral("QFrame#_PrintingOverlay { background: white; border-radius: 16px; }"));
    auto* pv = new QVBoxLayout(m_printingBox);
    pv->setContentsMargins(24, 18, 24, 18);
    pv->addWidget(new StatusAnimation(StatusAnimation::Kind::Loading, 200), 0, Qt::AlignHCenter);
    auto* preparing = new QLabel(translateDatabase(QStringLiteral("جاري تحضير التقرير..."), QStringLiteral("Preparing report...")));
    preparing->setObjectName(QStringLiteral("printingTitle"));
    preparing->setAlignment(Qt::AlignCenter);
    preparing->setStyleSheet(QStringLiteral("color: %1; font-weight: bold; font-size: 12pt;").arg(ink.name()));
    pv->addWidget(preparing);
    auto* wait = new QLabel(translateDatabase(QStringLiteral("يرجى الانتظار"), QStringLiteral("Please wait")));
    wait->setAlignment(Qt::AlignCenter);
    wait->setStyleSheet(QStringLiteral("color: %1;").arg(grey.name()));
    pv->addWidget(wait);
    // The box is created before the filter is installed, because the resize handler uses
    // m_printingBox without a check.
    m_printing->installEventFilter(this);
    m_printing->hide();

    if (m_c) {
        connect(m_c, &Controller::changed, this, &FinancialReportsPage::refresh);
        // A report that failed, or one of another tab, leaves the body alone. With tab 0 selected,
        // a loaded "inventory" belongs to tab 1 and causes no rebuild; its cards are built when
        // refresh() notices the switch to that tab.
        connect(m_c, &FinancialReportsController::reportLoaded, this, [this](const QString& kind, bool ok) {
            if (ok && m_c && tabOf(kind) == m_c->selectedTab()) buildBody();
        });
    }
    // Building both parts first records the signature, the tab and the emptiness that refresh()
    // compares against, so the call below only has to bring the veil, progress and printing state
    // up to date.
    buildBar();
    buildBody();
    refresh();
}

QWidget* FinancialReportsPage::printingOverlay() const { return m_printing; }

// The 24 pixels are the left and right margins of 12 set on m_barRows. A contents width of 884
// therefore gives 860, just enough for one row.
int FinancialReportsPage::barInnerWidth() const { return m_bar->contentsRect().width() - 24; }

bool FinancialReportsPage::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::Resize) {
        if (o == m_bar) {
            // The bar is rebuilt when the width crosses the limit, not at each resize. buildBar()
            // stores the new m_oneRow, so a resize caused by the changed bar height finds nothing
            // left to do.
            const bool oneRow = barInnerWidth() >= kOneRowWidth;
            if (oneRow != m_oneRow) buildBar();
        } else if (o == m_view) {
            placeProgress();
        } else if (o == m_printing) {
            m_printingBox->adjustSize();
            // The overlay has no layout for the box, so it is centred again at each new size.
            m_printingBox->move((m_printing->width() - m_printingBox->width()) / 2, (m_printing->height() - m_printingBox->height()) / 2);
        }
    }
    // Resizes are watched, not consumed; the base call lets the event go on to its widget.
    return QWidget::eventFilter(o, e);
}

// Centres the label across the view and sets it 70 pixels below the middle. In a view of 800 by
// 600 a label 100 wide lands at 350, 370.
void FinancialReportsPage::placeProgress() {
    m_progress->adjustSize();
    m_progress->move((m_view->width() - m_progress->width()) / 2, m_view->height() / 2 + 70);
    // Keeps the label above its siblings in the view, which would otherwise cover it.
    m_progress->raise();
}

// Builds the whole bar anew from the controller, so its widgets need no updating in place.
// Whatever the bar shows from the controller must also be part of barSignature(), or a change of
// it will not bring a rebuild.
void FinancialReportsPage::buildBar() {
    FinancialReportsController* c = m_c;
    if (!c) return;
    m_oneRow = barInnerWidth() >= kOneRowWidth;
    // The signature is stored with the values this build uses, so the next refresh() sees no
    // difference and leaves the bar standing.
    m_barSignature = barSignature();
    // The rebuild may run inside a click on a chip of the old content, when the controller answers
    // the click with a change. The old content is therefore handed to retire() and not deleted on
    // the spot.
    if (m_barContent) ReportLook::retire(m_barContent);

    QList<QWidget*> chips;
    const std::pair<const char*, const char*> names[] = {{"شهر", "Month"}, {"ربع", "Quarter"}, {"سنة", "Year"}};
    const char* kinds[] = {"month", "quarter", "year"};
    for (int i = 0; i < 3; ++i) {
        const QString kind = QString::fromLatin1(kinds[i]);
        const bool selected = c->selectedPeriod() == kind;
        auto* chip = new QPushButton(translateDatabase(QString::fromUtf8(names[i].first), QString::fromUtf8(names[i].second)));
        chip->setObjectName(QStringLiteral("_Chip"));
        chip->setProperty("kind", kind);
        chip->setProperty("selected", selected);
        chip->setCursor(Qt::PointingHandCursor);
        chip->setFixedHeight(38);
        chip->setStyleSheet(selected ? QStringLiteral("QPushButton { background: %1; color: white; font-weight: bold; border: none; border-radius: 19px; padding: 0 16px; }")
                                           .arg(navy.name())
                                     : QStringLiteral("QPushButton { background: %1; color: %2; border: 1px solid %3; border-radius: 19px; padding: 0 16px; }")
                                           .arg(cream.name(), grey.name(), light.name()));
        QPointer<FinancialReportsController> pc = c;
        // The period is set before the load is started, so the load runs with the new choice in
        // place.
        connect(chip, &QPushButton::clicked, this, [pc, kind] {
            if (!pc) return;
            pc->setPeriod(kind);
            pc->loadCompleteReports();
        });
        chips << chip;
    }

    QWidget* branch = nullptr;
    // The filter needs an online controller, the one-row layout and a user who may see all
    // branches. Otherwise branch stays null and hrow() skips it.
    if (m_online && m_oneRow && m_online->branches().canViewAllBranches()) {
        FinancialReportsController* oc = m_online;
        // With no branch selected the filter is told "all", so it has an id to show as its choice.
        auto* filter = new BranchFilterWidget(&oc->branches(),
                                              {.selectedBranchId = [oc] { return std::optional<QString>(oc->branches().selectedBranchId().value_or(QStringLiteral("all"))); },
                                               .onChanged = [oc](const QString& id) { oc->onBranchChanged(id); },
                                               .width = BranchFilterWidget::kDefaultWidth});
        filter->setObjectName(QStringLiteral("reportsBranchFilter"));
        branch = filter;
    }

    auto* tabs = new QComboBox;
    tabs->setObjectName(QStringLiteral("_TabDrop"));
    tabs->setFixedHeight(42);
    tabs->setMinimumWidth(200);
    auto* model = new QStandardItemModel(tabs);
    const QStringList tabNames = c->reportTabs();
    for (int i = 0; i < tabNames.size(); ++i) {
        auto* item = new QStandardItem(tabNames.at(i));
        QFont f = tabs->font();
        f.setBold(i == c->selectedTab());
        item->setFont(f);
        item->setForeground(i == c->selectedTab() ? navy : ink);
        model->appendRow(item);
    }
    tabs->setModel(model);
    // A selected tab outside the list gives -1, which leaves the box without a selection instead
    // of on the first entry that setModel() would pick.
    tabs->setCurrentIndex(c->selectedTab() >= 0 && c->selectedTab() < model->rowCount() ? c->selectedTab() : -1);
    tabs->setStyleSheet(QStringLiteral("QComboBox { color: %1; font-weight: bold; }").arg(navy.name()));
    {
        QPointer<FinancialReportsController> pc = c;
        // The activated signal comes from a user's choice and not from setCurrentIndex(), so
        // rebuilding the bar does not call changeTab() and start another round of changes.
        connect(tabs, &QComboBox::activated, this, [pc](int index) {
            if (pc && index >= 0) pc->changeTab(index);
        });
    }

    // Makes the From or the To box. The lambda runs during this build and may use c directly,
    // while the callback it leaves behind lives longer and holds a guarded pointer.
    auto dateBox = [this, c](bool isFrom) {
        const std::optional<QDate>& d = isFrom ? c->fromDate() : c->toDate();
        const QString placeholder = translateDatabase(QStringLiteral("اختر"), QStringLiteral("Select"));
        QPointer<FinancialReportsController> pc = c;
        auto* box = new ReportDateBox(isFrom ? translateDatabase(QStringLiteral("من"), QStringLiteral("From")) : translateDatabase(QStringLiteral("إلى"), QStringLiteral("To")),
                                      d ? dateText(d) : placeholder, !d, [pc, isFrom](const QDate& picked) {
                                          if (!pc) return;
                                          // If the other end of the range is unset, today stands
                                          // in for it: picking 3 May as From with no To asks for 3
                                          // May until today.
                                          const QDate today = pc->now().date();
                                          if (isFrom)
                                              pc->setCustomDateRange(picked, pc->toDate().value_or(today));
                                          else
                                              pc->setCustomDateRange(pc->fromDate().value_or(today), picked);
                                      });
        box->setObjectName(isFrom ? QStringLiteral("_DateBtnFrom") : QStringLiteral("_DateBtnTo"));
        box->setProperty("block", QStringLiteral("_DateBtn"));
        box->setRange(QDate(2020, 1, 1), pickerLast());
        // The picker cannot open outside its range: the initial date is held inside it.
        box->setInitial(clampToPicker(d.value_or(c->now().date())));
        box->setMinimumWidth(150);
        return box;
    };
    QWidget* from = dateBox(true);
    QWidget* to = dateBox(false);

    auto* show = ReportLook::showButton(QStringLiteral("reportsShow"));
    {
        QPointer<FinancialReportsController> pc = c;
        connect(show, &QPushButton::clicked, this, [pc] {
            if (pc) pc->loadCompleteReports();
        });
    }
    auto* print = new QPushButton(AppIcons::icon(AppIcon::Print, Qt::white), translateDatabase(QStringLiteral("طباعة"), QStringLiteral("Print")) + QStringLiteral("  ▾"));
    print->setObjectName(QStringLiteral("_PrintBtn"));
    print->setToolTip(translateDatabase(QStringLiteral("طباعة"), QStringLiteral("Print")));
    print->setFixedHeight(46);
    print->setCursor(Qt::PointingHandCursor);
    print->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: white; border-radius: 10px; padding: 0 16px; font-weight: bold; }").arg(ink.name()));
    // The menu belongs to the page and outlives rebuilds of the bar. The connection ends with the
    // button, so the captured pointer is valid whenever this runs.
    connect(print, &QPushButton::clicked, this, [this, print] {
        m_menu->popup(print->mapToGlobal(QPoint(0, print->height())));
    });
    // Ctrl+P opens the same menu of reports as the button does.
    PrintKey::bind(print);

    m_barContent = new QWidget;
    // The bar follows its width; its content never holds the page wider.
    m_barContent->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    QVBoxLayout* v = paddedColumn(m_barContent, 0, 8);
    if (m_oneRow) {
        // Position 7 is the Show button, so the free space falls between the filters and the two
        // action buttons, with or without the branch filter.
        v->addWidget(hrow({chips[0], chips[1], chips[2], branch, tabs, from, to, show, print}, 7));
    } else {
        // On a narrow bar the first row pushes the tab list to the far end, and the second does
        // the same with Show and Print.
        v->addWidget(hrow({chips[0], chips[1], chips[2], tabs}, 3));
        v->addWidget(hrow({from, to, show, print}, 2));
    }
    m_barRows->addWidget(m_barContent);
}

// Builds the cards of the selected tab from the controller's present data, and notes what it built
// from so that refresh() can tell when that is outdated.
void FinancialReportsPage::buildBody() {
    FinancialReportsController* c = m_c;
    if (!c) return;
    m_builtTab = c->selectedTab();
    // When this report turns from empty to filled, or back, refresh() rebuilds the body even
    // though the tab is the same.
    m_builtEmpty = c->report(QStringLiteral("profit_loss")).isEmpty();
    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("tabBodyContent"));
    QVBoxLayout* v = paddedColumn(content, {0, 0, 6, 0}, 14);
    for (QWidget* card : FinReportCards::tabCards(m_builtTab, *c)) v->addWidget(card);
    v->addStretch(1);
    // QScrollArea::setWidget() deletes the widget it replaces. Taking the old body out first
    // leaves it alive for retire().
    QWidget* old = m_scroll->takeWidget();
    m_scroll->setWidget(content);
    if (old) ReportLook::retire(old);
    m_bodyContent = content;
}

// Joins the values the bar depends on into one string for a cheap comparison. A local page in one
// row might give "month|1/5/2025|31/5/2025|0|1"; online, the branch choice, the two branch flags
// and the number of branches follow.
QString FinancialReportsPage::barSignature() const {
    FinancialReportsController* c = m_c;
    if (!c) return {};
    QStringList parts{c->selectedPeriod(), dateText(c->fromDate()), dateText(c->toDate()), QString::number(c->selectedTab()),
                      QString::number(barInnerWidth() >= kOneRowWidth)};
    if (m_online) {
        const BranchesMixin& b = m_online->branches();
        parts << b.selectedBranchId().value_or(QString()) << QString::number(b.canViewAllBranches()) << QString::number(b.isBranchesLoaded())
              << QString::number(b.branches().size());
    }
    return parts.join(QLatin1Char('|'));
}

void FinancialReportsPage::refresh() {
    FinancialReportsController* c = m_c;
    if (!c) return;
    // Comparing first keeps the bar's widgets in place during a load, when progress changes would
    // otherwise replace an open tab list or date box again and again.
    if (barSignature() != m_barSignature) buildBar();
    if (c->selectedTab() != m_builtTab || c->report(QStringLiteral("profit_loss")).isEmpty() != m_builtEmpty) buildBody();
    m_view->setStatusRequest(c->statusRequest());
    // While the total is still 0 there is no count to show, so the label stays hidden even though
    // loading has begun.
    const bool showProgress = c->isLoading() && c->progressTotal() > 0;
    m_progress->setText(c->progressText());
    m_progress->setVisible(showProgress);
    // Placement comes after the text is set, because the label's size follows from its text.
    if (showProgress) placeProgress();
    m_printing->setVisible(c->isPrinting());
}
