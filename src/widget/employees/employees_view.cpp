/*
 * Builds the employee register once and from then on only brings it up to date. User input goes to
 * the controller, its changed() leads to refresh(), and the widgets are then set from the
 * controller's state. A row's key is the employee's index in the controller's employees(), and the
 * filter bits and the row actions use that same index, so rows and list must belong to the same
 * listVersion(). When the version moves, the rows and the department list are rebuilt; otherwise
 * just the filter over the existing rows changes. m_flavour is read while building, so it has to
 * be complete before build() runs.
 */
#include "widget/employees/employees_view.h"

#include "data/data_source/local/local_employee_data/local_employees_store.h"

#include "controller/employees/employees_view_controller.h"
#include "core/class/confirm_question.h"
#include "core/class/navigator.h"
#include "core/functions/money.h"
#include "core/localization/my_translation.h"
#include "core/services/permission_service.h"
#include "data/model/employee_salary_model.h"
#include "widget/employees/employee_dialogs.h"
#include "widget/employees/staff_page_parts.h"
#include "widget/general/app_icons.h"
#include "widget/general/custom_data_table.h"
#include "widget/general/handling_data_view.h"
#include "widget/general/kit_palette.h"
#include "widget/general/padded_box.h"
#include "widget/general/printing_overlay.h"
#include "widget/sales/pos/pos_picture_cache.h"

#include <QBitArray>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

// A filter's hint stays in view above it (its icon and what it filters by),
// whatever entry the filter shows.
QVBoxLayout* filterWithHint(QComboBox* filter, AppIcon icon, const QString& hint, const QString& name) {
    // The column and its label have no parent until the caller adds the returned layout to one
    // that sits on a widget. The filter is already in the column, so the caller must not add it a
    // second time.
    auto* column = new QVBoxLayout;
    column->setSpacing(2);
    auto* line = new QHBoxLayout;
    line->setSpacing(4);
    line->addWidget(AppIcons::label(icon, KitPalette::grey, 14));
    auto* text = new QLabel(hint);
    text->setObjectName(name);
    text->setStyleSheet(QStringLiteral("color: %1; font-size: 12px;").arg(KitPalette::css(KitPalette::grey)));
    line->addWidget(text, 1);
    column->addLayout(line);
    column->addWidget(filter);
    // The hint is a separate label that is not tied to the combo box, so the same text is also
    // given to the box itself, for screen readers and as its tooltip.
    filter->setAccessibleName(hint);
    filter->setToolTip(hint);
    return column;
}

const QColor kEmployeeAmber = KitPalette::Material::orangeA200;

// An empty optional is unequal to each of the three codes, so an employee without a status gets
// grey, as does one with an unknown code.
QColor employeeStatusColour(const std::optional<QString>& status) {
    if (status == QStringLiteral("active")) return KitPalette::green;
    if (status == QStringLiteral("inactive")) return kEmployeeAmber;
    if (status == QStringLiteral("terminated")) return KitPalette::red;
    return KitPalette::grey;
}

}  // namespace

// Keeps the Flavour's default values, which are the local register's names and routes. m_c has to
// be set before build(), which copies it into its handlers and connects to it.
EmployeesView::EmployeesView(QWidget* parent) : StaffPage(parent) {
    m_c = boundController<EmployeesViewControllerImp, LocalEmployeesStore>(this);
    build();
}

// For a derived register: it brings its own controller and a filled Flavour. Both are stored
// before build() reads them; a Flavour changed later would not add or remove columns.
EmployeesView::EmployeesView(EmployeesViewControllerImp* controller, Flavour flavour, QWidget* parent)
    : StaffPage(parent), m_c(controller), m_flavour(std::move(flavour)) {
    build();
}

void EmployeesView::build() {
    setObjectName(m_flavour.objectName);
    // The handlers hold this guarded pointer, so a click or key press after the controller is gone
    // does nothing.
    QPointer<EmployeesViewControllerImp> c = m_c;

    auto* content = new QWidget;
    auto* col = paddedColumn(content, 12, 12);

    // The order is a contract with refresh(), which fills m_cards by position: active, inactive,
    // terminated, then the average salary.
    col->addLayout(statCards(QStringLiteral("employeeStatCard"), {{{QStringLiteral("839"), AppIcon::Person, KitPalette::green, 0},
                                                                   {QStringLiteral("840"), AppIcon::VisibilityOff, KitPalette::gold, 0},
                                                                   {QStringLiteral("841"), AppIcon::Cancel, KitPalette::red, 0},
                                                                   {QStringLiteral("842"), AppIcon::Payments, KitPalette::navy, 18}}}));

    auto* toolbar = new QHBoxLayout;
    m_search = StaffPageParts::searchField(QStringLiteral("employeesSearch"), QStringLiteral("843"));
    m_search->setClearButtonEnabled(false);
    // textEdited is emitted when the user types, not by setText(), so refresh() can write the
    // controller's text back without starting another search.
    connect(m_search, &QLineEdit::textEdited, this, [c](const QString& text) {
        if (!c) return;
        c->searchController.setText(text);
        c->searchEmployees(text);
    });
    toolbar->addWidget(m_search, 1);
    m_add = new QPushButton(AppIcons::icon(AppIcon::Plus, Qt::white), txt("432"));
    m_add->setObjectName(QStringLiteral("employeesAddButton"));
    m_add->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: white; border-radius: 8px; padding: 8px 14px; }")
                             .arg(KitPalette::css(KitPalette::green)));
    // The route is copied into the handler. Without a Navigator the click has no effect.
    connect(m_add, &QPushButton::clicked, this, [route = m_flavour.addRoute] {
        if (Navigator* nav = Navigator::get()) nav->to(route);
    });
    toolbar->addWidget(m_add);
    m_print = StaffPageParts::filledButton(AppIcon::Print, txt("1321"), KitPalette::navy, QStringLiteral("employeesPrintButton"));
    connect(m_print, &QPushButton::clicked, this, [c] {
        if (c) c->printEmployeesReport();
    });
    toolbar->addWidget(m_print);
    col->addLayout(toolbar);

    auto* filters = new QHBoxLayout;
    // Without a factory for it m_branchFilter stays null, which refresh() tests before showing or
    // hiding it.
    if (m_flavour.branchFilter) {
        m_branchFilter = m_flavour.branchFilter();
        filters->addWidget(m_branchFilter);
    }
    m_department = new QComboBox;
    m_department->setObjectName(QStringLiteral("employeesDepartmentFilter"));
    // activated comes from the user's choice and not from setCurrentIndex(), so the selection
    // restored in refresh() does not filter again.
    connect(m_department, &QComboBox::activated, this, [this, c](int i) {
        if (!c) return;
        // The first entry carries a null QVariant, which becomes nullopt and lifts the filter. Any
        // other entry carries the department's name, so picking "Sales" filters by "Sales".
        const QVariant v = m_department->itemData(i);
        c->filterByDepartment(v.isNull() ? std::nullopt : std::optional<QString>(v.toString()));
    });
    filters->addLayout(filterWithHint(m_department, AppIcon::Business, txt("844"), QStringLiteral("employeesDepartmentHint")), 1);
    m_status = new QComboBox;
    m_status->setObjectName(QStringLiteral("employeesStatusFilter"));
    // The data of the entries are the status codes that employeeStatusColour() compares with, and
    // refresh() finds the chosen entry by them. The first one, without data, stands for every
    // status.
    m_status->addItem(txt("847"), QVariant());
    m_status->addItem(txt("723"), QStringLiteral("active"));
    m_status->addItem(txt("724"), QStringLiteral("inactive"));
    m_status->addItem(txt("725"), QStringLiteral("terminated"));
    connect(m_status, &QComboBox::activated, this, [this, c](int i) {
        if (!c) return;
        const QVariant v = m_status->itemData(i);
        c->filterByStatus(v.isNull() ? std::nullopt : std::optional<QString>(v.toString()));
    });
    filters->addLayout(filterWithHint(m_status, AppIcon::Person, txt("846"), QStringLiteral("employeesStatusHint")), 1);
    m_clear = StaffPageParts::clearButton(QStringLiteral("employeesClearFilters"), QStringLiteral("318"));
    connect(m_clear, &QPushButton::clicked, this, [c] {
        if (c) c->clearFilters();
    });
    filters->addWidget(m_clear);
    col->addLayout(filters);

    // The online register has the branch column (index 4), shown to administrators.
    if (m_flavour.online) {
        // Headers, weights and the cells that rebuildRows() appends must keep the same order and
        // count, here seven. Column 4 starts hidden, and refresh() shows it when
        // showBranchColumn() says so.
        m_table = new CustomDataTable({QStringLiteral("#"), txt("836"), txt("872"), txt("1323"), txt("95"), txt("813"), txt("869")});
        m_table->setColumnWeights({4, 6, 18, 18, 9, 9, 15});
        m_table->setColumnHidden(4, true);
    } else {
        // Without the branch there are six columns and index 4 is the status badge, so code that
        // hides column 4 must first check that the register is online.
        m_table = new CustomDataTable({QStringLiteral("#"), txt("836"), txt("872"), txt("1323"), txt("813"), txt("869")});
        m_table->setColumnWeights({4, 6, 18, 18, 9, 15});
    }
    m_table->setObjectName(QStringLiteral("employeesTable"));
    m_table->setMinimumHeight(360);
    if (m_flavour.photoUrl) {
        // Each shown row's photo comes from the server once, as the row is painted.
        m_photos = std::make_shared<PosPictureCache>(200);
        QPointer<CustomDataTable> table = m_table;
        // The first function fetches one address and hands the image on, the second tells the
        // table that a picture has come in. Both can run after the view is closed, hence the
        // guarded table pointer.
        m_photos->setRemote(
            [table](const QString& url, std::function<void(const QImage&)> done) {
                if (!table) return;
                EmployeeDialogs::fetchPhoto(url, table, [done](const QPixmap& pic) { done(pic.toImage()); });
            },
            [table] {
                if (table) table->pictureArrived();
            });
        // m_photos owns the cache, and the table holds it weakly. The view's members are destroyed
        // before its child widgets, so a table that asks during that time gets an empty image
        // instead of reaching into a dead cache.
        std::weak_ptr<PosPictureCache> photos = m_photos;
        m_table->setPictureSource([photos](const QString& url, const QSize& size) {
            const std::shared_ptr<PosPictureCache> cache = photos.lock();
            return cache ? cache->picture(url, size) : QImage();
        });
    }
    col->addWidget(m_table, 1);

    m_view = new HandlingDataView(content);
    // The overlay is kept because refresh() hands it to showPrinting() to follow the print job.
    m_overlay = StaffPageParts::framePage(this, m_view, {.showBackButton = true, .title = QStringLiteral("431")}, m_flavour.online);

    // Connected last, since refresh() uses the table, the combo boxes and the buttons without
    // testing them for null. The direct call shows the state the controller already has.
    connect(m_c, &EmployeesViewControllerImp::changed, this, [this] { refresh(); });
    refresh();
}

// Gives null for an index outside the list. The result points into the controller's list, so use
// it at once and do not keep it across a reload.
const EmployeeModel* EmployeesView::employeeAt(const QVariant& key) const {
    if (!m_c) return nullptr;
    const int i = key.toInt();
    return i >= 0 && i < m_c->employees().size() ? &m_c->employees()[i] : nullptr;
}

double EmployeesView::calculateTotalAllowances(const EmployeeModel& employee) {
    return EmployeesViewControllerImp::activeFixedAllowances(employee);
}

// Called from refresh(), which has checked m_c. Makes a row for each employee, including those the
// current filters leave out, so that filtering does not have to build rows again.
void EmployeesView::rebuildRows() {
    using StaffPageParts::rowAction;
    using Page = EmployeesView;
    // The actions are made once and copied into the rows. They hold no employee: employeeAt()
    // turns the row's key into one when the action is used.
    const TableAction photo =
        rowAction(QStringLiteral("photo"), AppIcon::Person, txt("836"), KitPalette::grey, this, &Page::employeeAt,
                  [](Page& page, const EmployeeModel& e) { page._showImageDialog(e); });
    const TableAction view =
        rowAction(QStringLiteral("view"), AppIcon::Visibility, txt("585"), KitPalette::navy, this, &Page::employeeAt,
                  [](Page& page, const EmployeeModel& e) { page._showEmployeeDetailsDialog(e); });
    const TableAction edit =
        rowAction(QStringLiteral("edit"), AppIcon::Edit, txt("32"), KitPalette::gold, this, &Page::employeeAt,
                  [](Page& page, const EmployeeModel& e) {
                      // A refused guard ends the action here. Otherwise the edit page receives a
                      // copy of the employee, independent of the controller's list.
                      if (!PermissionService::guardAdmin()) return;
                      if (Navigator* nav = Navigator::get()) nav->to(page.m_flavour.editRoute, QVariant::fromValue(e));
                  });
    const TableAction remove =
        rowAction(QStringLiteral("delete"), AppIcon::Delete, txt("34"), KitPalette::red, this, &Page::employeeAt,
                  [](Page& page, const EmployeeModel& e) { page._showDeleteDialog(e.id.value_or(QString())); });
    const QString allowancesLabel = txt("1325") + QStringLiteral(": ");
    QList<TableRow> rows;
    const QList<EmployeeModel>& all = m_c->employees();
    rows.reserve(all.size());
    for (int i = 0; i < all.size(); ++i) {
        const EmployeeModel& e = all[i];
        TableCell id(e.id.value_or(QString()));
        id.bold = true;
        TableCell name(e.nameAr.value_or(QString()) + QStringLiteral(" · ") + e.nameEn.value_or(QString()));
        name.bold = true;
        const QString basic = Money::text(SalaryValues::number(e.basicSalary));
        // One cell holds both amounts, so the symbol's place is given as a position in the text:
        // for a basic salary written "1500" currencyAfter is 4, right behind its last digit and
        // before the allowances.
        TableCell salary(basic + QStringLiteral("  ") + allowancesLabel + Money::text(calculateTotalAllowances(e)));
        // The online register shows the currency's symbol after the salary.
        if (m_flavour.online) salary.currencyAfter = int(basic.size());
        const QColor colour = employeeStatusColour(e.employeeStatus);
        // A copy per row, so that the picture address set next does not reach the other rows.
        // m_photos exists only when photoUrl is set, so testing it also covers the call. An
        // employee without an image keeps the plain icon.
        TableAction thumbnail = photo;
        if (m_photos && e.image && !e.image->isEmpty()) thumbnail.picture = m_flavour.photoUrl(e);
        QList<TableCell> cells{id, thumbnail, name, salary};
        if (m_flavour.online) cells.append(TableCell(e.branchId.value_or(QString())));
        cells.append(TableCell::badged(EmployeesViewControllerImp::getEmployeeStatusText(e.employeeStatus),
                                       KitPalette::alpha(colour, 0.15), colour));
        cells.append(TableCell::withActions({view, edit, remove}));
        // The index becomes the key that employeeAt() and the filter in refresh() read back.
        rows.append(TableRow{i, std::move(cells)});
    }
    m_table->setRows(std::move(rows));
}

void EmployeesView::refresh() {
    if (!m_c) return;
    m_view->setStatusRequest(m_c->statusRequest());
    const bool branches = m_flavour.showBranchColumn && m_flavour.showBranchColumn();
    // Equal values mean the column is in the wrong state: hidden (true) while branches are wanted
    // (true), or shown while they are not. The header is left alone in the other cases.
    if (m_flavour.online && m_table->isColumnHidden(4) == branches) m_table->setColumnHidden(4, !branches);
    if (m_branchFilter) m_branchFilter->setVisible(branches);
    // m_version starts at -1, so a first version of 0 already builds the rows. A search, a filter
    // or a print job that leaves the version alone skips this block.
    if (m_version != m_c->listVersion()) {
        m_version = m_c->listVersion();
        rebuildRows();
        // Clearing and refilling moves the box's current index; the block keeps the signals of
        // that in. The selection is put back further down, once the new entries are there.
        const QSignalBlocker block(m_department);
        m_department->clear();
        m_department->addItem(txt("845"), QVariant());
        for (const QString& d : m_c->getUniqueDepartments()) m_department->addItem(d, d);
    }
    // One bit per employee, set for those that pass the filters: four employees with positions 0
    // and 3 shown give 1001. The filter takes its own copy, so it does not ask the controller
    // while the table draws. Positions must lie below the list's size.
    QBitArray shown(int(m_c->employees().size()));
    for (int i : m_c->shownPositions()) shown.setBit(i);
    m_table->rowsModel()->setFilter([shown](const TableRow& row) {
        const int i = row.key.toInt();
        return i >= 0 && i < shown.size() && shown.testBit(i);
    });
    // No row: the kit's empty state, as every list shows it.
    m_table->setNoResultsText(txt(m_c->employees().isEmpty() ? "46" : "6002"));
    {
        const QSignalBlocker block(m_department);
        // No selection means entry 0. findData() gives -1 for a department that the reloaded list
        // no longer has, and that falls back to entry 0 too.
        const int at = m_c->selectedDepartment() ? m_department->findData(*m_c->selectedDepartment()) : 0;
        m_department->setCurrentIndex(at < 0 ? 0 : at);
    }
    {
        const QSignalBlocker block(m_status);
        const int at = m_c->selectedStatus() ? m_status->findData(*m_c->selectedStatus()) : 0;
        m_status->setCurrentIndex(at < 0 ? 0 : at);
    }
    // setText() moves the cursor to the end, so writing an equal text back would disturb someone
    // typing in the middle of a word.
    if (m_search->text() != m_c->searchController.text()) m_search->setText(m_c->searchController.text());
    m_cards[0]->setText(QString::number(m_c->activeCount()));
    m_cards[1]->setText(QString::number(m_c->inactiveCount()));
    m_cards[2]->setText(QString::number(m_c->terminatedCount()));
    m_cards[3]->setText(Money::text(m_c->averageSalary()));
    // The button is off while a report is being printed, so a second one cannot be started from
    // here.
    m_print->setEnabled(!m_c->isPrinting());
    m_print->setText(m_c->isPrinting() ? txt("258") : txt("1321"));
    StaffPageParts::showPrinting(m_overlay, this, m_c->isPrinting());
}

// The address is worked out only when the Flavour can give one; otherwise the dialog is opened
// without that argument.
ItemPanelDialog* EmployeesView::_showEmployeeDetailsDialog(const EmployeeModel& employee) {
    return m_flavour.photoUrl ? EmployeeDialogs::showDetails(employee, this, m_flavour.photoUrl(employee))
                              : EmployeeDialogs::showDetails(employee, this);
}

ItemPanelDialog* EmployeesView::_showImageDialog(const EmployeeModel& employee) {
    return m_flavour.photoUrl ? EmployeeDialogs::showImage(employee, this, m_flavour.photoUrl(employee))
                              : EmployeeDialogs::showImage(employee, this);
}

// The id is a copy, so the answer still concerns the same employee if a reload has moved the rows
// while the question was open.
void EmployeesView::_showDeleteDialog(const QString& id) {
    if (!m_c) return;
    ConfirmQuestion::thenRun({.title = txt("125"),
                              .message = txt("848"),
                              .confirmText = txt("34"),
                              .cancelText = txt("141"),
                              .id = QStringLiteral("employeeDelete"),
                              .destructive = true},
                             m_c, [c = m_c.data(), id] { c->deleteEmployee(id); });
}

// Null once the controller has been destroyed.
EmployeesViewControllerImp* EmployeesView::controller() const { return m_c; }
