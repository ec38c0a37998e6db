/*
 * Builds the salary page once and then keeps it in step with its controller. User actions go one
 * way: a filter or search box writes its value into the controller and asks it to filter, while
 * buttons open a card from SalaryDialogs or call the controller. Results come back the other way:
 * the controller's changed signal runs refresh, which copies totals, flags, filter choices and the
 * filtered rows into the widgets. The controller therefore holds the page's state, and the widgets
 * only mirror it. Row actions find their salary through salaryAt, which indexes the same filtered
 * list that refresh hands to the table model.
 */
#include "widget/employees/salary_management_view.h"

#include "data/data_source/local/local_employee_data/local_employees_store.h"

#include "core/functions/app_clock.h"

#include "controller/employees/salary_controller.h"
#include "core/class/navigator.h"
#include "core/functions/money.h"
#include "core/localization/my_translation.h"
#include "widget/employees/salary_dialogs.h"
#include "widget/employees/staff_page_parts.h"
#include "widget/employees/salary_table_model.h"
#include "widget/general/app_icons.h"
#include "widget/general/custom_data_table.h"
#include "widget/general/handling_data_view.h"
#include "widget/general/kit_palette.h"
#include "widget/general/padded_box.h"
#include "widget/general/printing_overlay.h"
#include "widget/journal/journal_auto_toggle.h"

#include <QComboBox>
#include <QDate>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

// Stacks a caption over an empty box and gives the pair an equal share of the row's width. The
// widgets start without a parent; they get one when the row's layout joins the page's column. The
// caller fills the box and connects it.
QComboBox* salaryFilter(QHBoxLayout* row, const QString& label, const char* name) {
    auto* v = new QVBoxLayout;
    v->addWidget(new QLabel(txt(label)));
    auto* box = new QComboBox;
    box->setObjectName(QString::fromLatin1(name));
    v->addWidget(box);
    row->addLayout(v, 1);
    return box;
}

// Turns an entry's data into a filter value: an entry stored with a null QVariant means no filter
// and gives nullopt, while one stored as "paid" gives "paid". An index with no entry, such as -1,
// also gives nullopt.
std::optional<QString> chosen(QComboBox* box, int i) {
    const QVariant v = box->itemData(i);
    return v.isNull() ? std::nullopt : std::optional<QString>(v.toString());
}

}  // namespace

SalaryManagementView::SalaryManagementView(QWidget* parent) : StaffPage(parent) {
    // The controller has to be in place before build, which connects to its changed signal and
    // reads its state in the first refresh.
    m_c = boundController<SalaryControllerImp, LocalEmployeesStore>(this);
    build(Flavour{});
}

// For a derived page that brings its own controller and Flavour; the layout and wiring are the
// same build as the default page uses.
SalaryManagementView::SalaryManagementView(SalaryControllerImp* controller, const Flavour& flavour,
                                                     QWidget* parent)
    : StaffPage(parent), m_c(controller) {
    build(flavour);
}

void SalaryManagementView::build(const Flavour& flavour) {
    setObjectName(flavour.objectName);
    // The handlers below capture this QPointer by value, so it reads as null once the controller
    // is destroyed and each handler can test it before use.
    QPointer<SalaryControllerImp> c = m_c;

    auto* content = new QWidget;
    auto* col = paddedColumn(content, 12, 12);
    col->addWidget(new JournalAutoToggle(QStringLiteral("journal_auto_salary")), 0, Qt::AlignLeading);

    // The order matters: refresh writes the cards by index, 0 for net salaries, 1 for paid, 2 for
    // remaining and 3 for the pending count.
    col->addLayout(statCards(QStringLiteral("salaryStatCard"), {{{QStringLiteral("856"), AppIcon::Payments, KitPalette::navy, 14},
                                                                 {QStringLiteral("754"), AppIcon::CheckCircle, KitPalette::green, 14},
                                                                 {QStringLiteral("857"), AppIcon::Wallet, KitPalette::gold, 14},
                                                                 {QStringLiteral("858"), AppIcon::Clock, KitPalette::red, 0}}}));

    auto* panel = new QFrame;
    panel->setObjectName(QStringLiteral("salaryControlPanel"));
    auto* pv = new QVBoxLayout(panel);
    auto* ptitle = new QLabel(txt("438"));
    ptitle->setStyleSheet(QStringLiteral("font-weight: bold;"));
    pv->addWidget(ptitle);
    auto* buttons = new QHBoxLayout;
    m_run = StaffPageParts::filledButton(AppIcon::ArrowDownCircle, txt("776"), KitPalette::navy, QStringLiteral("salaryRunButton"));
    connect(m_run, &QPushButton::clicked, this, [this, c] {
        // Asked again at the click, because the button's enabled state only dates from the last
        // refresh.
        if (c && c->downloadButtonEnabled()) SalaryDialogs::showDownloadSalaries(c, this);
    });
    m_addDeduction = StaffPageParts::filledButton(AppIcon::Minus, txt("761"), KitPalette::red, QStringLiteral("salaryAddDeductionButton"));
    connect(m_addDeduction, &QPushButton::clicked, this, [this, c] {
        if (c) SalaryDialogs::showAddDeduction(c, this);
    });
    m_manage = StaffPageParts::filledButton(AppIcon::Clipboard, txt("859"), KitPalette::gold, QStringLiteral("salaryManageDeductionsButton"));
    connect(m_manage, &QPushButton::clicked, this, [this, c] {
        if (c) SalaryDialogs::showDeductionsList(c, this);
    });
    buttons->addWidget(m_run, 1);
    buttons->addWidget(m_addDeduction, 1);
    buttons->addWidget(m_manage, 1);
    pv->addLayout(buttons);
    col->addWidget(panel);

    auto* searchRow = new QHBoxLayout;
    m_search = StaffPageParts::searchField(QStringLiteral("salariesSearch"), QStringLiteral("860"));
    // textEdited fires for typing but not for setText, so the text refresh writes into the field
    // does not start another filter run.
    connect(m_search, &QLineEdit::textEdited, this, [c](const QString& text) {
        if (!c) return;
        c->searchController.setText(text);
        c->filterSalaries();
    });
    searchRow->addWidget(m_search, 1);
    m_clear = StaffPageParts::clearButton(QStringLiteral("salariesClearFilters"), QStringLiteral("861"));
    // The boxes and the search field are not reset here; they follow the controller's values at
    // the next refresh.
    connect(m_clear, &QPushButton::clicked, this, [c] {
        if (c) c->clearFilters();
    });
    searchRow->addWidget(m_clear);
    m_print = StaffPageParts::filledButton(AppIcon::Print, txt("1341"), KitPalette::navy, QStringLiteral("salariesPrintButton"));
    connect(m_print, &QPushButton::clicked, this, [c] {
        if (c && !c->isPrinting) c->printSalariesReport();
    });
    searchRow->addWidget(m_print);
    col->addLayout(searchRow);

    auto* filters = new QHBoxLayout;
    m_month = salaryFilter(filters, QStringLiteral("777"), "salariesMonthFilter");
    // The data is the plain month number as text, "1" to "12". refresh looks the selection up by
    // that text, so March must be held as "3"; "03" would match no entry.
    for (int m = 1; m <= 12; ++m) m_month->addItem(SalaryControllerImp::_getMonthName(m), QString::number(m));
    // activated reports only a choice made by the user, so selecting an entry from code does not
    // come back here as a new filter.
    connect(m_month, &QComboBox::activated, this, [this, c](int i) {
        if (!c) return;
        c->selectedMonth = chosen(m_month, i);
        c->filterSalaries();
    });
    // Left empty here, as refresh fills in the years.
    m_year = salaryFilter(filters, QStringLiteral("778"), "salariesYearFilter");
    connect(m_year, &QComboBox::activated, this, [this, c](int i) {
        if (!c) return;
        c->selectedYear = chosen(m_year, i);
        c->filterSalaries();
    });
    m_status = salaryFilter(filters, QStringLiteral("862"), "salariesStatusFilter");
    // The null data makes this the entry for no status filter. It must stay first, because refresh
    // falls back to index 0 when no status is selected.
    m_status->addItem(txt("847"), QVariant());
    m_status->addItem(txt("781"), QStringLiteral("pending"));
    m_status->addItem(txt("289"), QStringLiteral("partially_paid"));
    m_status->addItem(txt("288"), QStringLiteral("paid"));
    connect(m_status, &QComboBox::activated, this, [this, c](int i) {
        if (!c) return;
        c->selectedStatus = chosen(m_status, i);
        c->filterSalaries();
    });
    col->addLayout(filters);

    m_table = new CustomDataTable({txt("782"), txt("70"), txt("863"), txt("864"), txt("822"), txt("865"), txt("200"),
                                   txt("866"), txt("867"), txt("868"), txt("869")});
    m_table->setObjectName(QStringLiteral("salariesTable"));
    m_table->setElasticColumn(1);
    m_table->setMinimumHeight(360);
    using StaffPageParts::rowAction;
    using Page = SalaryManagementView;
    // Each row action gets salaryAt to resolve the row's key and a handler that receives the page
    // and the salary found. The salary is a reference into the controller's list, not a copy owned
    // by the page.
    const TableAction details =
        rowAction(QStringLiteral("details"), AppIcon::Info, txt("585"), KitPalette::navy, this, &Page::salaryAt,
                  [](Page& page, const EmployeeSalaryModel& s) { page._showSalaryDetailsDialog(s); });
    const TableAction full =
        rowAction(QStringLiteral("pay"), AppIcon::Payments, txt("870"), KitPalette::green, this, &Page::salaryAt,
                  [](Page& page, const EmployeeSalaryModel& s) { SalaryDialogs::showPayment(page.m_c, s, &page); });
    const TableAction partial =
        rowAction(QStringLiteral("partial"), AppIcon::Money, txt("757"), KitPalette::navy, this, &Page::salaryAt,
                  [](Page& page, const EmployeeSalaryModel& s) { SalaryDialogs::showPartialPayment(page.m_c, s, &page); });
    // The three actions share one type, so swapping them would still compile; keep the order
    // details, full, partial.
    m_model = new SalaryTableModel(details, full, partial, this);
    m_table->showModel(m_model);
    col->addWidget(m_table, 1);

    m_view = new HandlingDataView(content);
    // The server's rows can be asked again after a failed load.
    if (flavour.online)
        m_view->setRetry([c] {
            if (c) c->getSalariesList();
        });
    // Copied into a local so that the back handler owns its string. The flavour may be a temporary
    // that is gone once build returns, long before the user presses back.
    const QString home = flavour.homeRoute;
    const MainLayoutArgs args{.showBackButton = true, .title = QStringLiteral("855"), .onBack = [home] {
        if (Navigator* nav = Navigator::get()) nav->off(home);
    }};
    m_overlay = StaffPageParts::framePage(this, m_view, args, flavour.online);

    // This comes last because refresh uses the cards, buttons, table model, view and overlay
    // without checking them. The direct call shows the controller's present state without waiting
    // for its first signal.
    connect(m_c, &SalaryControllerImp::changed, this, [this] { refresh(); });
    refresh();
}

// Reads the key as an index into the filtered list: with three rows, 0 to 2 give a salary, while 3
// or -1 gives nullptr. The pointer leads into the controller's own list, so use it at once and do
// not keep it across a change of that list.
const EmployeeSalaryModel* SalaryManagementView::salaryAt(const QVariant& key) const {
    if (!m_c) return nullptr;
    const int i = key.toInt();
    return i >= 0 && i < m_c->filteredSalaries.size() ? &m_c->filteredSalaries[i] : nullptr;
}

ItemPanelDialog* SalaryManagementView::_showSalaryDetailsDialog(const EmployeeSalaryModel& salary) {
    return SalaryDialogs::showSalaryDetails(salary, this);
}

// Copies state from the controller to the widgets and never back. It can run at any time after
// build and does nothing once the controller is gone.
void SalaryManagementView::refresh() {
    if (!m_c) return;
    m_view->setStatusRequest(m_c->statusRequest);
    m_cards[0]->setText(Money::text(m_c->totalNetSalaries));
    m_cards[1]->setText(Money::text(m_c->totalPaid));
    m_cards[2]->setText(Money::text(m_c->totalRemaining));
    m_cards[3]->setText(QString::number(m_c->pendingCount));
    m_run->setEnabled(m_c->downloadButtonEnabled());
    m_print->setEnabled(!m_c->isPrinting);
    m_print->setText(m_c->isPrinting ? txt("258") : txt("1341"));
    // Written only when the texts differ, since setText moves the cursor to the end and would
    // disturb someone typing in the middle of a word.
    if (m_search->text() != m_c->searchController.text()) m_search->setText(m_c->searchController.text());
    {
        // Clearing and refilling changes the current index several times; the blocker keeps the
        // box from announcing those steps.
        const QSignalBlocker block(m_year);
        const int y = AppClock::today().year();
        m_year->clear();
        // Offers two years either side of the current one, rebuilt each time so the range follows
        // the clock: in 2025 it runs from 2023 to 2027. With no selected year, or one outside the
        // range, the index is -1 and the box shows no choice.
        for (int k = y - 2; k <= y + 2; ++k) m_year->addItem(QString::number(k), QString::number(k));
        m_year->setCurrentIndex(m_c->selectedYear ? m_year->findData(*m_c->selectedYear) : -1);
    }
    {
        const QSignalBlocker block(m_month);
        // Unlike the status box, this one has no entry for "no filter", so an unset month is shown
        // as no choice at all.
        m_month->setCurrentIndex(m_c->selectedMonth ? m_month->findData(*m_c->selectedMonth) : -1);
    }
    {
        const QSignalBlocker block(m_status);
        const int at = m_c->selectedStatus ? m_status->findData(*m_c->selectedStatus) : 0;
        // findData gives -1 for a status that is not among the entries; the box then shows its
        // first entry instead of going blank.
        m_status->setCurrentIndex(at < 0 ? 0 : at);
    }

    // The model gets the same list that salaryAt indexes, so the two must change together for a
    // row's key to lead to the salary shown in it.
    m_model->setSalaries(m_c->filteredSalaries);
    StaffPageParts::showPrinting(m_overlay, this, m_c->isPrinting);
}

