/*
 * Shows the VAT report as a bar of filters and actions over tax cards, tabs and the chosen tab's
 * table. The constructor makes two lasting places, one for the bar and one for the body, and
 * refresh() fills both anew on each change of the controller. Period, dates, branch and tab are
 * held by the controller: a click calls it, and its changed signal brings the redraw. Headings and
 * cells come from TaxReportPrinter, so the table follows whatever columns that defines.
 */
#include "widget/advanced_reports/tax_report_page.h"

#include "widget/general/print_key.h"

#include "controller/advanced_reports/tax_report_controller.h"
#include "controller/branches/branches_mixin.h"
#include "documents/tax_report_printer/tax_report_printer.h"
#include "widget/branches/branch_filter_widget.h"
#include "widget/general/report_look.h"
#include "widget/general/app_icons.h"
#include "widget/general/handling_data_view.h"
#include "widget/general/padded_box.h"
#include "widget/general/status_animation.h"
#include "core/functions/money.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include "core/constant/kit_palette.h"

namespace RL = ReportLook;

namespace {

// The sheet is joined first and filled by arg() afterwards, so %1 is the background and %2 the
// text colour across the whole string. The disabled rule changes the background alone; the print
// button shows it while a print is running.
QPushButton* taxBarButton(const QString& text, AppIcon icon, const QColor& back, const QColor& ink, const QString& name) {
    auto* b = new QPushButton(AppIcons::icon(icon, ink), text);
    b->setObjectName(name);
    b->setMinimumHeight(40);
    b->setCursor(Qt::PointingHandCursor);
    b->setStyleSheet((QStringLiteral("QPushButton { background: %1; color: %2; border-radius: 10px; padding: 0 16px; font-weight: bold; }"
                                    "QPushButton:disabled { background: ") + KitPalette::css(KitPalette::dustyBlue) + QStringLiteral("; }"))
                         .arg(back.name(), ink.name()));
    return b;
}

// The left border is declared after the general one because the later declaration wins; the other
// way round the 4 pixel stripe in the card's colour would be lost. The rule is tied to the object
// name so that the labels inside, which are frames too, get no border. The figure's label is named
// after the card, as in taxNetAmount.
QWidget* taxCard(const QString& label, double figure, const QColor& colour, AppIcon icon, bool highlight, const QString& name) {
    auto* f = new QFrame;
    f->setObjectName(name);
    f->setStyleSheet((QStringLiteral("QFrame#%1 { background: %2; border: 1px solid ") + KitPalette::css(KitPalette::border) + QStringLiteral("; border-left: 4px solid %3; border-radius: 10px; }"))
                         .arg(name, highlight ? RL::tint(colour, 10).name() : QStringLiteral("white"), colour.name()));
    auto* h = new QHBoxLayout(f);
    h->setContentsMargins(12, 10, 12, 10);
    h->addWidget(RL::iconSquare(icon, colour, 36));
    auto* col = new QVBoxLayout;
    auto* l = RL::label(label, RL::grey, 9);
    l->setWordWrap(true);
    col->addWidget(l);
    col->addWidget(RL::amount(Money::text(figure), colour, 13, true, name + QStringLiteral("Amount"), 11));
    h->addLayout(col, 1);
    return f;
}

}  // namespace

TaxReportPage::TaxReportPage(TaxReportController* controller, QWidget* parent) : QWidget(parent), m_c(controller) {
    setObjectName(QStringLiteral("TaxReportPage"));
    auto* content = new QWidget;
    // Sets m_topPlace, which refresh() needs for the bar.
    QVBoxLayout* col = RL::pageColumn(content, m_topPlace);
    // A holder that outlives each body: the status view receives it once, and refresh() exchanges
    // the body inside it without touching the view.
    auto* bodyHost = new QWidget;
    m_bodyPlace = new QVBoxLayout(bodyHost);
    m_bodyPlace->setContentsMargins(0, 0, 0, 0);
    m_view = new HandlingDataView(bodyHost);
    col->addWidget(m_view, 1);
    const QString title = translateDatabase(QStringLiteral("تقرير ضريبة القيمة المضافة"), QStringLiteral("VAT Report"));
    const bool online = controller && controller->isOnline();
    RL::framePage(this, content, online, title);
    if (m_c) connect(m_c, &Controller::changed, this, &TaxReportPage::refresh);
    // Draws the state the controller already has, since the signal tells only of later changes. A
    // null controller leaves both places empty.
    refresh();
}

// Needs a controller, which refresh() checks before the call. The bar is returned unplaced;
// refresh() puts it into m_topPlace.
QWidget* TaxReportPage::buildTopBar() {
    TaxReportController* c = m_c;
    auto* bar = RL::card(QStringLiteral("taxTopBar"));
    auto* h = new QHBoxLayout(bar);
    h->setContentsMargins(10, 8, 10, 8);
    // Each entry holds the controller's period value, the caption and the object name. The first
    // is compared and sent back as it stands, so it must not be translated.
    const QList<std::tuple<QString, QString, QString>> chips = {
        {QStringLiteral("month"), translateDatabase(QStringLiteral("شهر"), QStringLiteral("Month")), QStringLiteral("taxChipMonth")},
        {QStringLiteral("quarter"), translateDatabase(QStringLiteral("ربع"), QStringLiteral("Quarter")), QStringLiteral("taxChipQuarter")},
        {QStringLiteral("year"), translateDatabase(QStringLiteral("سنة"), QStringLiteral("Year")), QStringLiteral("taxChipYear")}};
    for (const auto& [value, text, name] : chips) {
        auto* chip = new QPushButton(text);
        chip->setObjectName(name);
        chip->setCheckable(true);
        // The checked state is read from the controller at each build: a period other than these
        // three leaves all the chips unchecked.
        chip->setChecked(c->period() == value);
        chip->setCursor(Qt::PointingHandCursor);
        chip->setStyleSheet((QStringLiteral("QPushButton { border: 1px solid ") + KitPalette::css(KitPalette::cardLine) + QStringLiteral("; border-radius: 14px; padding: 6px 14px; color: ") + KitPalette::css(KitPalette::neutral33) + QStringLiteral("; background: white; }"
                                           "QPushButton:checked { background: %1; color: white; font-weight: bold; border-color: %1; }"))
                                .arg(RL::navy.name()));
        // A structured binding cannot be captured by a lambda before C++20, hence the plain copy.
        const QString v = value;
        connect(chip, &QPushButton::clicked, chip, [c, v] { c->setPeriod(v); });
        h->addWidget(chip);
    }
    // One builder for both ends. A picked day is sent as its midnight, while the other end is read
    // from the controller at the time of the pick and goes back with its time of day unchanged.
    // Picking 5 March 2024 as the start sends 2024-03-05 00:00 with the present end.
    auto dateBox = [c](bool isFrom) {
        const QDateTime current = isFrom ? c->fromDate() : c->toDate();
        auto* box = new ReportDateBox(isFrom ? translateDatabase(QStringLiteral("من"), QStringLiteral("From")) : translateDatabase(QStringLiteral("إلى"), QStringLiteral("To")),
                                      TaxReportPrinter::dayMonthYear(current.date()), false, [c, isFrom](const QDate& d) {
                                          const QDateTime picked(d, QTime(0, 0));
                                          if (isFrom) c->setCustomRange(picked, c->toDate());
                                          else c->setCustomRange(c->fromDate(), picked);
                                      });
        box->setObjectName(isFrom ? QStringLiteral("taxFrom") : QStringLiteral("taxTo"));
        box->setRange(QDate(2000, 1, 1), QDate(2100, 1, 1));
        box->setInitial(current.date());
        box->setMinimumWidth(150);
        return box;
    };
    h->addWidget(dateBox(true));
    h->addWidget(dateBox(false));
    BranchesMixin* b = c->branchesMixin();
    // Without a branches object, or without the right to view all branches, the bar simply has no
    // branch filter.
    if (b && b->canViewAllBranches()) {
        auto* filter = new BranchFilterWidget(
            b, {.selectedBranchId = [b] { return std::optional<QString>(b->selectedBranchId().value_or(BranchesMixin::kAll)); },
                .onChanged = [c](const QString& id) { c->onBranchPicked(id); },
                .width = BranchFilterWidget::kDefaultWidth});
        filter->setObjectName(QStringLiteral("taxBranch"));
        h->addWidget(filter);
    }
    h->addStretch(1);
    auto* refresh = taxBarButton(translateDatabase(QStringLiteral("تحديث"), QStringLiteral("Refresh")), AppIcon::Refresh, RL::gold, RL::navy,
                                 QStringLiteral("taxRefresh"));
    connect(refresh, &QPushButton::clicked, refresh, [c] { c->loadReport(); });
    h->addWidget(refresh);
    auto* print = taxBarButton(translateDatabase(QStringLiteral("طباعة"), QStringLiteral("Print")), AppIcon::Print, RL::navy, Qt::white,
                               QStringLiteral("taxPrint"));
    PrintKey::bind(print);
    // While printing, the button is disabled so that a second click cannot start another print,
    // and a spinner takes the icon's place. The spinner is a child of the button and goes with it
    // at the next redraw. Its top offset centres it in the minimum height: (40 - 18) / 2 = 11.
    if (c->isPrinting()) {
        print->setIcon(QIcon());
        print->setEnabled(false);
        auto* spin = new StatusAnimation(StatusAnimation::Kind::Loading, 18, print);
        spin->setColor(Qt::white);
        spin->move(8, 11);
    }
    connect(print, &QPushButton::clicked, print, [c] { c->printReport(); });
    h->addWidget(print);
    return bar;
}

// Cards and tabs are built for every tab; below them the function ends in one of three ways: a
// bare stretch for an unknown tab, a message when the tab has no rows, or the table.
QWidget* TaxReportPage::buildBody() {
    TaxReportController* c = m_c;
    auto* body = new QWidget;
    body->setObjectName(QStringLiteral("taxBody"));
    QVBoxLayout* col = paddedColumn(body, 0, 10);
    auto* cards = new QHBoxLayout;
    // Each side with the returns that lower it, shown as what they take
    // off: (output - sales returns) - (input - purchase returns) is the net.
    cards->addWidget(taxCard(translateDatabase(QStringLiteral("ضريبة المبيعات\n(مستحقة للهيئة)"), QStringLiteral("Output Tax")), c->outputTax(),
                             RL::red, AppIcon::ArrowUpCircle, false, QStringLiteral("taxOutput")),
                     1);
    // The sign is turned for display only. With output 150, sales returns 10, input 60 and
    // purchase returns 5, the cards read 150, -10, 60 and -5, and the net by the formula above is
    // 140 - 55 = 85. The net card takes its figure from the controller and does not add up the
    // others.
    cards->addWidget(taxCard(translateDatabase(QStringLiteral("ضريبة مرتجعات المبيعات"), QStringLiteral("Sales Returns Tax")),
                             -c->salesReturnsTax(), RL::gold, AppIcon::Undo, false, QStringLiteral("taxSalesReturns")),
                     1);
    cards->addWidget(taxCard(translateDatabase(QStringLiteral("ضريبة المشتريات\n(قابلة للخصم)"), QStringLiteral("Input Tax")), c->inputTax(),
                             RL::green, AppIcon::ArrowDownCircle, false, QStringLiteral("taxInput")),
                     1);
    cards->addWidget(taxCard(translateDatabase(QStringLiteral("ضريبة مرتجعات المشتريات"), QStringLiteral("Purchase Returns Tax")),
                             -c->purchaseReturnsTax(), RL::gold, AppIcon::Undo, false, QStringLiteral("taxPurchaseReturns")),
                     1);
    // Zero still counts as due and stays navy; only a negative net, where deductible tax exceeds
    // the tax owed, turns green. This is the one card with a tinted background.
    cards->addWidget(taxCard(translateDatabase(QStringLiteral("الصافي المستحق"), QStringLiteral("Net VAT Due")), c->netTax(),
                             c->netTax() >= 0 ? RL::navy : RL::green, AppIcon::Bank, true, QStringLiteral("taxNet")),
                     1);
    col->addLayout(cards);

    auto* tabs = new QFrame;
    tabs->setObjectName(QStringLiteral("taxTabs"));
    tabs->setStyleSheet(QStringLiteral("QFrame#taxTabs { background: ") + KitPalette::css(KitPalette::stripe) + QStringLiteral("; border-radius: 10px; }"));
    auto* th = new QHBoxLayout(tabs);
    th->setContentsMargins(4, 4, 4, 4);
    const QStringList names = {translateDatabase(QStringLiteral("فواتير المبيعات"), QStringLiteral("Sales")),
                               translateDatabase(QStringLiteral("فواتير المشتريات"), QStringLiteral("Purchases")),
                               translateDatabase(QStringLiteral("المرتجعات"), QStringLiteral("Returns"))};
    // The position is the tab's identity: it is compared with currentTab(), sent to changeTab()
    // and tested as 0, 1 and 2 below. Reordering the names alone would put a caption over another
    // tab's rows.
    for (int i = 0; i < names.size(); ++i) {
        auto* tab = new QPushButton(names.at(i));
        tab->setObjectName(QStringLiteral("taxTab%1").arg(i));
        tab->setCheckable(true);
        tab->setChecked(c->currentTab() == i);
        tab->setCursor(Qt::PointingHandCursor);
        tab->setStyleSheet((QStringLiteral("QPushButton { border: none; border-radius: 8px; padding: 8px; color: ") + KitPalette::css(KitPalette::neutral47) + QStringLiteral("; background: transparent; }"
                                          "QPushButton:checked { background: %1; color: white; font-weight: bold; }"))
                               .arg(RL::navy.name()));
        connect(tab, &QPushButton::clicked, tab, [c, i] { c->changeTab(i); });
        th->addWidget(tab, 1);
    }
    col->addWidget(tabs);

    QList<QStringList> rows;
    QStringList headings;
    // Sales and purchases share one row type and one cell builder; the flag chooses the headings
    // and the list.
    if (c->currentTab() == 0 || c->currentTab() == 1) {
        const bool sales = c->currentTab() == 0;
        headings = TaxReportPrinter::invoiceHeadings(sales);
        for (const TaxInvoiceRow& r : sales ? c->salesRows() : c->purchaseRows()) rows.append(TaxReportPrinter::invoiceCells(r));
    } else if (c->currentTab() == 2) {
        headings = TaxReportPrinter::returnHeadings();
        for (const TaxReturnRow& r : c->returnRows()) rows.append(TaxReportPrinter::returnCells(r, false));
    } else {
        // A tab number outside 0 to 2 has nothing to list, and the stretch keeps the cards and
        // tabs at the top.
        col->addStretch(1);
        return body;
    }
    // The message replaces the whole table, headings included. The stretches above and below it
    // centre it in the free height.
    if (rows.isEmpty()) {
        auto* empty = new QWidget;
        empty->setObjectName(QStringLiteral("taxNoData"));
        auto* ev = new QVBoxLayout(empty);
        ev->addStretch(1);
        auto* icon = new QLabel;
        icon->setPixmap(AppIcons::pixmap(AppIcon::Receipt, RL::grey, 48));
        icon->setAlignment(Qt::AlignCenter);
        ev->addWidget(icon);
        auto* text = RL::label(translateDatabase(QStringLiteral("لا توجد بيانات في هذه الفترة"), QStringLiteral("No data for this period")), RL::grey,
                               12, false, QStringLiteral("taxNoDataText"));
        text->setAlignment(Qt::AlignCenter);
        ev->addWidget(text);
        ev->addStretch(1);
        col->addWidget(empty, 1);
        return body;
    }
    // The column count comes from the headings, so the printer's headings and cells have to agree
    // in number and order. The casts are there because the table takes int while a list's size may
    // be a wider type.
    auto* table = new QTableWidget(int(rows.size()), int(headings.size()));
    table->setObjectName(QStringLiteral("taxTable"));
    table->setHorizontalHeaderLabels(headings);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    RL::reportTable(table);
    // Set after RL::reportTable(), so this choice stands whatever that call applied.
    table->setWordWrap(false);
    for (int r = 0; r < rows.size(); ++r) {
        // Rows 0, 2, 4 and so on are cream, the others white. The colour is set on each item, so a
        // position without an item would not carry the stripe.
        const QColor back = r % 2 == 0 ? RL::cream : QColor(Qt::white);
        for (int col2 = 0; col2 < rows.at(r).size(); ++col2) {
            auto* item = new QTableWidgetItem(rows.at(r).at(col2));
            item->setTextAlignment(Qt::AlignCenter);
            item->setBackground(back);
            // The table takes ownership of the item here.
            table->setItem(r, col2, item);
        }
    }
    col->addWidget(table, 1);
    return body;
}

// Bar and body are both rebuilt, even when only the tab has changed. This can run from the click
// of a button it is about to replace, so the old widgets go to RL::retire() instead of being
// deleted on the spot, which could destroy a button still emitting its signal. The member then
// moves to the new widget, so the next refresh retires the right one.
void TaxReportPage::refresh() {
    if (!m_c) return;
    QWidget* top = buildTopBar();
    RL::retire(m_top);
    m_top = top;
    m_topPlace->addWidget(top);
    QWidget* body = buildBody();
    RL::retire(m_body);
    m_body = body;
    m_bodyPlace->addWidget(body);
    // Passed on last, when the body for this status is already in its place.
    m_view->setStatusRequest(m_c->statusRequest());
}
