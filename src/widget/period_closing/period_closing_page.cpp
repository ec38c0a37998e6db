/*
 * Shows the controller's accounting periods: a toolbar with the year box and buttons, four status
 * counts, and a table whose action chips depend on each period's status. The constructor builds
 * these parts and then calls refresh, which redraws the year box, counts and rows and runs again
 * on each changed signal. Clicks go to the controller; what needs a dialog comes back as separate
 * signals that wireDialogs hands to PeriodDialogs. Counts and labels are matched by position, so
 * buildStatsBar, cardCount and refresh have to share the order open, closed, locked, total.
 */
#include "widget/period_closing/period_closing_page.h"

#include "core/functions/app_clock.h"
#include "core/services/sqlite/local_seeds.h"

#include "controller/period_closing/period_closing_controller.h"
#include "widget/branches/branch_filter_widget.h"
#include "widget/branches/controller_branch_filter.h"
#include "widget/general/app_icons.h"
#include "widget/general/custom_data_table.h"
#include "widget/general/handling_data_view.h"
#include "widget/general/padded_box.h"
#include "widget/general/system_page_frame.h"
#include "widget/period_closing/period_dialogs.h"
#include "widget/period_closing/period_toolbar.h"

#include <QComboBox>
#include <QDate>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include "core/constant/kit_palette.h"

using PeriodClosingLook::tr2;

namespace {

QPushButton* toolbarBtn(const QString& text, AppIcon icon, const char* name) {
    auto* b = new QPushButton(AppIcons::icon(icon, Qt::white, 18), text);
    b->setObjectName(QString::fromLatin1(name));
    b->setMinimumHeight(36);
    b->setCursor(Qt::PointingHandCursor);
    b->setStyleSheet(QStringLiteral("QPushButton { background: ") + KitPalette::css(KitPalette::navy) + QStringLiteral("; color: white; border-radius: 8px; padding: 0 14px; }"));
    return b;
}

// Gives the background of a status badge, derived from white and the colour that the badge's text
// takes in full.
QColor tintOf(const QColor& c) {
    return KitPalette::mix(KitPalette::white, c, 0.15);
}

}  // namespace

// Offers five years in ascending order with the given one in the middle: 2030 gives 2028 to 2032.
QList<int> PeriodClosingPage::yearChoices(int currentYear) {
    return {currentYear - 2, currentYear - 1, currentYear, currentYear + 1, currentYear + 2};
}

PeriodClosingPage::PeriodClosingPage(PeriodClosingController* controller, QWidget* parent)
    : QWidget(parent), m_c(controller) {
    setObjectName(QStringLiteral("PeriodClosingPage"));
    auto* content = new QWidget;
    QVBoxLayout* col = paddedColumn(content, 12, 12);
    // These three calls create the year box, count labels, table and status view that refresh
    // writes to, so they have to come before it.
    col->addWidget(buildToolbar());
    col->addWidget(buildStatsBar());
    col->addWidget(buildPeriodsTable(), 1);

    MainLayoutArgs args{.showBackButton = true, .title = tr2("Period Closings", "الإقفالات المحاسبية")};
    const bool online = m_c && m_c->isOnline();
    fillWithSystemLayout(this, content, args, online);
    if (m_c) {
        connect(m_c, &Controller::changed, this, &PeriodClosingPage::refresh);
        // Connects straight to m_c's signals, so it is called only when there is a controller.
        wireDialogs();
    }
    refresh();
}

QWidget* PeriodClosingPage::buildToolbar() {
    // refresh tests hasBranches() in the same way before it touches m_branchFilter, so the two
    // conditions have to stay alike.
    if (m_c->hasBranches()) {
        m_branchFilter = controllerBranchFilter(m_c.data());
        m_branchFilter->setObjectName(QStringLiteral("periodsBranchFilter"));
    }
    auto* yearGroup = new QWidget;
    QHBoxLayout* row = paddedRow(yearGroup, 0, 8);
    auto* icon = new QLabel;
    icon->setPixmap(AppIcons::icon(AppIcon::Calendar, PeriodClosingLook::kNavy, 20).pixmap(20, 20));
    row->addWidget(icon);
    auto* label = new QLabel(tr2("Fiscal Year:", "السنة المالية:"));
    label->setStyleSheet(QStringLiteral("color: ") + KitPalette::css(KitPalette::darkNavy) + QStringLiteral("; font-weight: bold;"));
    row->addWidget(label);
    m_year = new QComboBox;
    m_year->setObjectName(QStringLiteral("periodsYear"));
    m_year->setMinimumHeight(36);
    connect(m_year, &QComboBox::activated, this, [this](int index) {
        // The year is taken from the item's data, where refresh stores it as an int, and not from
        // the caption. m_filling is true while refresh refills the box, so that step is not taken
        // for a user's choice.
        if (m_c && !m_filling && index >= 0) m_c->changeYear(m_year->itemData(index).toInt());
    });
    row->addWidget(m_year);

    // The buttons' callbacks share this guarded copy and do nothing once the controller is gone.
    QPointer<PeriodClosingController> c = m_c;
    QPushButton* summary = toolbarBtn(tr2("Year Summary", "ملخص السنة"), AppIcon::BarChart, "periodsYearSummary");
    connect(summary, &QPushButton::clicked, this, [c] { if (c) c->showFiscalYearSummary(); });
    QPushButton* generate = toolbarBtn(tr2("Generate Periods", "توليد فترات"), AppIcon::Plus, "periodsGenerate");
    // selectedYear() is read at the click, so the controller's year at that moment is used, not
    // the one from when the button was made.
    connect(generate, &QPushButton::clicked, this, [c] { if (c) c->generateFiscalYear(c->selectedYear()); });
    QPushButton* reload = toolbarBtn(tr2("Refresh", "تحديث"), AppIcon::Refresh, "periodsRefresh");
    connect(reload, &QPushButton::clicked, this, [c] { if (c) c->getPeriods(); });
    QPushButton* print = toolbarBtn(tr2("Print", "طباعة"), AppIcon::Print, "periodsPrint");
    connect(print, &QPushButton::clicked, this, [c] { if (c) c->printReport(); });
    m_toolbar = new PeriodToolbar(m_branchFilter, yearGroup, {summary, generate, reload, print});
    return m_toolbar;
}

QWidget* PeriodClosingPage::buildStatsBar() {
    auto* bar = new QWidget;
    bar->setObjectName(QStringLiteral("periodsStats"));
    QHBoxLayout* row = paddedRow(bar, 0, 12);
    // The order of these entries becomes the order of m_counts. The key goes into the object names
    // of the card and its labels, by which they can be found.
    const struct {
        const char* key;
        const char* en;
        const char* ar;
        QColor color;
    } cards[] = {{"open", "Open", "مفتوحة", PeriodClosingLook::kOpen},
                 // Each card reads as the badges of the rows it counts.
                 {"closed", "Closed", "مقفلة", PeriodClosingLook::kClosed},
                 {"locked", "Locked", "مقفلة نهائياً", PeriodClosingLook::kLocked},
                 {"total", "Total", "الإجمالي", PeriodClosingLook::kNavy}};
    for (const auto& card : cards) {
        auto* frame = new QFrame;
        frame->setObjectName(QStringLiteral("statCard_") + QLatin1String(card.key));
        // The rule is tied to the frame's object name because QLabel derives from QFrame: a plain
        // QFrame rule would draw the card's border around the count and caption as well. The name
        // therefore has to be set before the sheet.
        frame->setStyleSheet(QStringLiteral("QFrame#%1 { background: white; border-radius: 10px; border: 1px solid %2; }")
                                 .arg(frame->objectName(), card.color.name()));
        auto* col = new QVBoxLayout(frame);
        col->setContentsMargins(8, 8, 8, 8);
        auto* count = new QLabel(QStringLiteral("0"));
        count->setObjectName(QStringLiteral("statCount_") + QLatin1String(card.key));
        count->setAlignment(Qt::AlignCenter);
        count->setStyleSheet(QStringLiteral("color: %1; font-size: 22px; font-weight: bold; border: none;").arg(card.color.name()));
        auto* caption = new QLabel(tr2(card.en, card.ar));
        caption->setObjectName(QStringLiteral("statLabel_") + QLatin1String(card.key));
        caption->setAlignment(Qt::AlignCenter);
        caption->setStyleSheet(QStringLiteral("color: %1; border: none;").arg(card.color.name()));
        col->addWidget(count);
        col->addWidget(caption);
        row->addWidget(frame, 1);
        // Fixes the positions used elsewhere: 0 open, 1 closed, 2 locked, 3 total.
        m_counts.append(count);
    }
    return bar;
}

QWidget* PeriodClosingPage::buildPeriodsTable() {
    m_table = new CustomDataTable({tr2("Period", "الفترة"), tr2("From", "من"), tr2("To", "إلى"), tr2("Status", "الحالة"),
                                   tr2("Actions", "الإجراءات")});
    m_table->setObjectName(QStringLiteral("periodsTable"));
    // One weight per header, in the same order. The actions have the largest, 5 of 14, as a closed
    // period's row holds four chips: reopen, lock, summary and log.
    m_table->setColumnWeights({3, 2, 2, 2, 5});
    m_view = new HandlingDataView(m_table);
    return m_view;
}

// Reads a card's figure back from its label: "closed" is at index 1, so the text of the second
// label is returned. An unknown key gives a null string.
QString PeriodClosingPage::cardCount(const QString& card) const {
    const QStringList keys{"open", "closed", "locked", "total"};
    const int i = int(keys.indexOf(card));
    return i < 0 ? QString() : m_counts.value(i)->text();
}

void PeriodClosingPage::refresh() {
    if (!m_c) return;
    m_filling = true;
    m_year->clear();
    // The choices are rebuilt around the clock's present year at each refresh, so they move on
    // when the year changes.
    for (int y : yearChoices(AppClock::today().year())) m_year->addItem(QString::number(y), y);
    // A selected year outside the five choices makes findData return -1, which leaves the box with
    // nothing selected.
    m_year->setCurrentIndex(m_year->findData(m_c->selectedYear()));
    m_filling = false;
    if (m_c->hasBranches()) {
        // The filter is created whenever there are branches, but shown only to a user who may view
        // all of them; the right is checked again at each refresh.
        m_branchFilter->setVisible(m_c->branches().canViewAllBranches());
        m_branchFilter->refresh();
    }

    int open = 0, closed = 0, locked = 0;
    QList<TableRow> rows;
    QPointer<PeriodClosingController> c = m_c;
    // Turns a controller method that takes a period id into a chip's callback: the callback
    // converts the row's key to qint64 and calls the method if the controller still exists.
    const auto act = [c](void (PeriodClosingController::*op)(qint64)) {
        return [c, op](const QVariant& key) {
            if (c) (c.data()->*op)(key.toLongLong());
        };
    };
    for (const AccountingPeriodModel& p : m_c->periods()) {
        const QString status = p.statusText();
        if (status == QLatin1String("open")) ++open;
        else if (status == QLatin1String("closed")) ++closed;
        else if (status == QLatin1String("locked")) ++locked;
        const QColor color = PeriodClosingLook::statusColor(status);
        QList<TableAction> chips;
        // A chip without a callback is drawn disabled. enabled has to be set before run is moved
        // from; designated initializers are evaluated in the order written, so the test sees the
        // callback while it is still there.
        const auto chip = [](const char* id, const QString& text, AppIcon icon, QColor col, std::function<void(const QVariant&)> run) {
            return TableAction{.id = QString::fromLatin1(id), .text = text, .icon = icon, .look = TableAction::Look::Filled,
                               .color = col, .enabled = bool(run), .onTriggered = std::move(run)};
        };
        // The chips follow the status: an open period can be closed, and a closed one reopened or
        // locked. A locked one gets a disabled chip that only states its status, so this table
        // offers no way back from it. Summary and log are added for every status.
        if (status == QLatin1String("open"))
            chips << chip("close", tr2("Close", "إقفال"), AppIcon::Lock, PeriodClosingLook::kClosed, act(&PeriodClosingController::closePeriod));
        if (status == QLatin1String("closed")) {
            chips << chip("reopen", tr2("Reopen", "فتح"), AppIcon::Undo, PeriodClosingLook::kNavy, act(&PeriodClosingController::reopenPeriod));
            chips << chip("lock", tr2("Lock", "قفل نهائي"), AppIcon::Lock, PeriodClosingLook::kLocked, act(&PeriodClosingController::lockPeriod));
        }
        if (status == QLatin1String("locked"))
            chips << chip("locked", tr2("Locked", "مقفلة نهائياً"), AppIcon::Lock, PeriodClosingLook::kOther, {});
        chips << chip("summary", tr2("Summary", "ملخص"), AppIcon::PieChart, PeriodClosingLook::kBlue,
                      act(&PeriodClosingController::showPeriodSummary));
        chips << chip("log", tr2("Log", "السجل"), AppIcon::History, PeriodClosingLook::kOther,
                      act(&PeriodClosingController::showClosingDetails));
        // The dot is part of the name's text, so the one foreground colour marks both with the
        // status.
        TableCell name(QStringLiteral("● ") + LocalSeeds::shownPeriodName(p.periodName.value_or(QString())));
        name.foreground = color;
        // The period's id is the key that the chips' callbacks receive.
        rows.append(TableRow{p.id ? QVariant(*p.id) : QVariant(),
                             {name, p.startDate.value_or(QString()), p.endDate.value_or(QString()),
                              TableCell::badged(m_c->getStatusName(status), tintOf(color), color), TableCell::withActions(chips)}});
    }
    m_table->setRows(rows);
    // The order has to match the cards. The total is the size of the list, not the sum of the
    // other three: a period with any other status still counts here, so 12 periods with one such
    // status show 12 beside counts that add up to 11.
    const int counts[] = {open, closed, locked, int(m_c->periods().size())};
    for (int i = 0; i < 4; ++i) m_counts[i]->setText(QString::number(counts[i]));
    m_view->setStatusRequest(m_c->statusRequest());
}

// Joins the controller's requests to their dialogs. The page is the context object of each
// connection, so the connections end with it.
void PeriodClosingPage::wireDialogs() {
    QPointer<PeriodClosingController> c = m_c;
    // This dialog gets the controller and the period's id as well as the page, since a reason has
    // to be asked for; the three below receive a finished view to show.
    connect(m_c, &PeriodClosingController::reopenReasonRequested, this, [this, c](qint64 id) {
        if (c) PeriodDialogs::showReopenReason(c, id, this);
    });
    connect(m_c, &PeriodClosingController::closingLogReady, this,
            [this](const ClosingLogView& v) { PeriodDialogs::showClosingLog(v, this); });
    connect(m_c, &PeriodClosingController::periodSummaryReady, this,
            [this](const PeriodSummaryView& v) { PeriodDialogs::showPeriodSummary(v, this); });
    connect(m_c, &PeriodClosingController::fiscalYearSummaryReady, this,
            [this](const FiscalYearSummaryView& v) { PeriodDialogs::showFiscalYearSummary(v, this); });
}
