/*
 * Shows the expenses the controller has filtered, with their count and total, and offers adding,
 * editing, deleting and printing. Filter input goes to the controller; its changed signal runs
 * refresh, which copies the controller's state back into the widgets. Version numbers keep refresh
 * from redoing the table and the category list when they have not changed. Table rows are built on
 * demand from the controller's shown list, and their actions look the expense up again by row
 * number. The online flag chooses the frame, the invoice source and whether a branch filter can
 * appear.
 */
#include "widget/expenses/expenses_list_page.h"

#include "controller/expenses/expenses_list_controller.h"
#include "core/class/dialog_presenter.h"
#include "core/class/custom_default_dialogs.h"
#include "core/functions/money.h"
#include "core/localization/my_translation.h"
#include "controller/branches/branches_mixin.h"
#include "data/model/expense_categories.h"
#include "widget/branches/branch_filter_widget.h"
#include "widget/dynamic_currency_image/dynamic_currency_image.h"
#include "widget/expenses/expense_invoice_dialog.h"
#include "core/table/counted_rows_table_model.h"
#include "widget/general/app_icons.h"
#include "widget/general/custom_data_table.h"
#include "widget/general/custom_local_main_layout.h"
#include "widget/general/custom_online_main_layout.h"
#include "widget/general/custom_table_view_screen.h"
#include "widget/general/date_field.h"
#include "widget/general/handling_data_view.h"
#include "widget/general/kit_palette.h"
#include "widget/general/printing_overlay.h"

#include <QComboBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

// The returned box takes over the field as its child, so the field lives and hides with its
// caption.
QWidget* expenseLabelled(const QString& key, QWidget* field) {
    auto* box = new QWidget;
    auto* col = new QVBoxLayout(box);
    col->setContentsMargins(0, 0, 0, 0);
    auto* label = new QLabel(txt(key));
    label->setStyleSheet(QStringLiteral("font-weight: 600; color: %1;").arg(KitPalette::css(KitPalette::darkNavy)));
    col->addWidget(label);
    col->addWidget(field);
    return box;
}

}  // namespace

// The controller must not be null here: its dates are read and its signal connected without a
// test. Its later destruction is allowed for, which is why the callbacks test their pointer.
ExpensesListPage::ExpensesListPage(ExpensesListController* controller, ExpensesListHooks hooks, QWidget* parent)
    : QWidget(parent), m_c(controller), m_hooks(std::move(hooks)) {
    // Reads m_hooks and not the hooks parameter, which has been moved from by now.
    setObjectName(m_hooks.online ? QStringLiteral("OnlineExpensesView") : QStringLiteral("LocalExpensesView"));
    // A guarded copy for the callbacks below. It turns null when the controller is destroyed, so a
    // late click or date change does nothing.
    QPointer<ExpensesListController> c(controller);

    auto* content = new QWidget;
    auto* col = new QVBoxLayout(content);
    col->setContentsMargins(10, 10, 10, 10);

    // The filter card.
    auto* card = new QFrame;
    card->setObjectName(QStringLiteral("expensesFilterCard"));
    card->setStyleSheet(QStringLiteral("#expensesFilterCard { background: white; border: 1px solid %1; border-radius: 12px; }")
                            .arg(KitPalette::css(KitPalette::line)));
    auto* cardCol = new QVBoxLayout(card);
    auto* heading = new QLabel(QStringLiteral("⛃ ") + txt("1310"));
    heading->setStyleSheet(KitPalette::textSheet(KitPalette::navy, true));
    cardCol->addWidget(heading);
    auto* rule = new QFrame;
    rule->setFrameShape(QFrame::HLine);
    cardCol->addWidget(rule);
    auto* filters = new QHBoxLayout;
    m_from = new DateField(QString(), txt("1314"), c->fromDate(),
                           [c](const QDate& d) {
                               if (c) c->setFromDate(d);
                           },
                           {}, false);
    m_from->setObjectName(QStringLiteral("expensesFromDate"));
    m_to = new DateField(QString(), txt("1314"), c->toDate(),
                         [c](const QDate& d) {
                             if (c) c->setToDate(d);
                         },
                         {}, false);
    m_to->setObjectName(QStringLiteral("expensesToDate"));
    filters->addWidget(expenseLabelled(QStringLiteral("1313"), m_from), 1);
    filters->addWidget(expenseLabelled(QStringLiteral("1315"), m_to), 1);
    m_category = new QComboBox;
    m_category->setObjectName(QStringLiteral("expensesCategoryFilter"));
    m_category->setPlaceholderText(txt("1311"));
    // activated is sent when the user picks an entry, not when refresh sets the index, so showing
    // the controller's choice does not select it again.
    connect(m_category, &QComboBox::activated, this, [this, c](int i) {
        if (!c) return;
        const QVariant key = m_category->itemData(i);
        // The first entry carries no key and stands for all categories, so it becomes nullopt.
        // Other entries pass their category key, not the text shown.
        c->setSelectedCategory(key.isNull() ? std::nullopt : std::optional<QString>(key.toString()));
    });
    filters->addWidget(expenseLabelled(QStringLiteral("94"), m_category), 2);
    // Needs both the online flag and a branches object; with either missing, the filter row has no
    // branch picker.
    if (m_hooks.online && m_hooks.branches) {
        BranchesMixin* branches = m_hooks.branches;
        auto* branch = new BranchFilterWidget(branches, {.selectedBranchId = [c]() -> std::optional<QString> {
                                                             if (!c) return std::nullopt;
                                                             return c->selectedBranchFilter();
                                                         },
                                                         .onChanged = [c](const QString& id) {
                                                             if (c) c->applyBranchFilter(id);
                                                         }});
        branch->setObjectName(QStringLiteral("expensesBranchFilter"));
        m_branchFilter = branch;
        filters->addWidget(branch);
    }
    m_clear = new QPushButton(AppIcons::icon(AppIcon::Close, KitPalette::navy), txt("318"));
    m_clear->setObjectName(QStringLiteral("expensesClearFilters"));
    connect(m_clear, &QPushButton::clicked, this, [c] {
        if (c) c->clearFilters();
    });
    filters->addWidget(m_clear, 1, Qt::AlignBottom);
    cardCol->addLayout(filters);

    m_summary = new QWidget;
    m_summary->setObjectName(QStringLiteral("expensesSummary"));
    auto* strip = new QHBoxLayout(m_summary);
    auto* countCol = new QVBoxLayout;
    countCol->addWidget(new QLabel(txt("1035")), 0, Qt::AlignHCenter);
    m_count = new QLabel;
    m_count->setObjectName(QStringLiteral("expensesCount"));
    m_count->setStyleSheet(QStringLiteral("font-size: 16px; font-weight: bold;"));
    countCol->addWidget(m_count, 0, Qt::AlignHCenter);
    strip->addLayout(countCol, 1);
    auto* divider = new QFrame;
    divider->setFrameShape(QFrame::VLine);
    strip->addWidget(divider);
    auto* totalCol = new QVBoxLayout;
    totalCol->addWidget(new QLabel(txt("1216")), 0, Qt::AlignHCenter);
    auto* totalRow = new QHBoxLayout;
    m_total = new QLabel;
    m_total->setObjectName(QStringLiteral("expensesTotal"));
    m_total->setStyleSheet(QStringLiteral("font-size: 16px; font-weight: bold;"));
    totalRow->addWidget(m_total);
    totalRow->addWidget(new DynamicCurrencyImage(20, 20));
    totalCol->addLayout(totalRow);
    strip->addLayout(totalCol, 1);
    cardCol->addWidget(m_summary);
    col->addWidget(card);

    auto* printRow = new QHBoxLayout;
    printRow->addStretch(1);
    m_print = new QPushButton(AppIcons::icon(AppIcon::Print, Qt::white), txt("682"));
    m_print->setObjectName(QStringLiteral("expensesPrintButton"));
    m_print->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: white; border-radius: 8px; padding: 8px 14px; }")
                               .arg(KitPalette::css(KitPalette::navy)));
    connect(m_print, &QPushButton::clicked, this, [this] {
        if (m_hooks.print) m_hooks.print();
    });
    printRow->addWidget(m_print);
    col->addLayout(printRow);

    // Search text goes to the controller, while the add button goes to the page's hook. The rows
    // are left empty because the model set below supplies them.
    m_list = new CustomTableViewScreen({.onSearch = [c](const QString& q) {
                                            if (c) c->search(q);
                                        },
                                        .onAdd = [this] {
                                            if (m_hooks.add) m_hooks.add();
                                        },
                                        .addButtonText = txt("434"),
                                        .showSearch = true,
                                        .showAddButton = true,
                                        // "73" reads "Address" in English; the column is the expense's title.
                                        .columns = {txt("45"), translateDatabase(txt("73"), QStringLiteral("Title")), txt("94"), txt("280"), txt("231"), txt("887"), txt("32"),
                                                    txt("34")},
                                        .rows = {}});
    m_list->setMinimumHeight(360);
    // Has to exist before the refresh at the end of the constructor, which fills it through
    // rebuildRows.
    m_rows = new CountedRowsTableModel;
    m_list->table()->showModel(m_rows);
    col->addWidget(m_list, 1);

    // Wraps the whole content, filter card included, and gets the controller's request status on
    // each refresh.
    m_view = new HandlingDataView(content);
    if (m_hooks.retry) m_view->setRetry(m_hooks.retry);
    // The two layouts are different classes, so the casts give both branches of the choice one
    // pointer type.
    QWidget* frame = m_hooks.online ? static_cast<QWidget*>(new CustomOnlineMainLayout(m_view, {.showBackButton = true, .title = QStringLiteral("433")}))
                                    : static_cast<QWidget*>(new CustomLocalMainLayout(m_view, {.showBackButton = true, .title = QStringLiteral("433")}));
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->addWidget(frame);
    // A child of the page outside any layout, so nothing sizes it by itself; refresh gives it the
    // page's rectangle and raises it while printing.
    m_overlay = new PrintingOverlay(this);
    m_overlay->hide();

    connect(controller, &ExpensesListController::changed, this, [this] { refresh(); });
    // The first fill. The controller may already hold data, and changed would not be sent again
    // just for this page.
    refresh();
}

// Hands the model a row count and a function that makes one row. Nothing is copied from the list
// here, so this must run again whenever the shown list changes, or row numbers would point at
// other expenses.
void ExpensesListPage::rebuildRows() {
    // The actions and the row function are kept by the table and called later, so they hold a
    // guarded pointer to the page.
    QPointer<ExpensesListPage> self(this);
    // Keys are row numbers of the shown list, which a new search or filter
    // replaces together with the rows.
    const auto expenseAt = [self](const QVariant& key) -> std::optional<ExpensesModel> {
        if (!self || !self->m_c) return std::nullopt;
        const qsizetype i = key.toLongLong();
        // With 5 expenses shown, keys 0 to 4 find one and 5 gives nullopt. A key left over from a
        // longer list then does nothing instead of reading past the end.
        if (i < 0 || i >= self->m_c->shownCount()) return std::nullopt;
        return self->m_c->shownAt(i);
    };
    const TableAction edit{.id = QStringLiteral("edit"), .text = {}, .icon = AppIcon::Edit, .toolTip = txt("32"),
                           .look = TableAction::Look::Icon, .color = KitPalette::navy, .enabled = true,
                           .onTriggered = [self, expenseAt](const QVariant& key) {
                               // self needs no test of its own: expenseAt gives a value only when
                               // the page still exists, and e is tested first.
                               if (const auto e = expenseAt(key); e && self->m_hooks.edit) self->m_hooks.edit(*e);
                           }};
    const TableAction remove{.id = QStringLiteral("delete"), .text = {}, .icon = AppIcon::Delete, .toolTip = txt("34"),
                             .look = TableAction::Look::Icon, .color = KitPalette::red, .enabled = true,
                             .onTriggered = [self, expenseAt](const QVariant& key) {
                                 if (const auto e = expenseAt(key)) self->confirmDelete(*e);
                             }};
    // Disabled and without a handler, so a row with no invoice shows a grey icon that cannot be
    // clicked.
    const TableAction noInvoice{.id = QStringLiteral("noInvoice"), .text = {}, .icon = AppIcon::Receipt, .toolTip = txt("887"),
                                .look = TableAction::Look::Icon, .color = KitPalette::grey, .enabled = false, .onTriggered = {}};
    const TableAction invoice{.id = QStringLiteral("invoice"), .text = {}, .icon = AppIcon::Visibility, .toolTip = txt("887"),
                              .look = TableAction::Look::Icon, .color = KitPalette::navy, .enabled = true,
                              .onTriggered = [self, expenseAt](const QVariant& key) {
                                  if (const auto e = expenseAt(key)) self->showInvoice(*e);
                              }};
    // Shares the handler of invoice, which must therefore be declared first. A click still opens
    // the dialog, which then shows the broken-image box.
    const TableAction brokenInvoice{.id = QStringLiteral("brokenInvoice"), .text = {}, .icon = AppIcon::Cancel,
                                    .toolTip = txt("886"), .look = TableAction::Look::Icon, .color = KitPalette::grey,
                                    .enabled = true, .onTriggered = invoice.onTriggered};
    // Copied so that the row function can hold it by value along with the actions.
    const bool online = m_hooks.online;
    // The rows are built as they are painted: years of expenses build a screenful.
    m_rows->setRows(int(m_c->shownCount()), [self, edit, remove, noInvoice, invoice, brokenInvoice, online](int i) {
        // With the page or controller gone, the row keeps its number but has no cells.
        if (!self || !self->m_c) return TableRow{i, {}};
        const ExpensesModel e = self->m_c->shownAt(i);
        const QString key = e.expenseCategory.value_or(QString());
        // The category cell is made once per key and reused, so its name and colours are not
        // worked out for each painted row. Expenses with no category share the one under the empty
        // key.
        auto pill = self->m_pills.find(key);
        if (pill == self->m_pills.end()) {
            const QColor color = ExpenseCategories::color(key);
            pill = self->m_pills.insert(key, TableCell::badged(ExpenseCategories::displayName(key, ExpenseCategories::Labels::List),
                                                               KitPalette::alpha(color, 0.1), color));
        }
        TableCell amount(e.expenseAmount);
        amount.bold = true;
        // A missing invoice and an empty one are treated alike. So an empty name gives noInvoice,
        // a local path whose file is gone gives brokenInvoice, and any other name gives invoice;
        // online, a name is not checked here.
        const QString file = e.expenseInvoice.value_or(QString());
        // Locally a picture that is gone shows broken at once; online the dialog finds out.
        const TableAction& invoiceCell = file.isEmpty() ? noInvoice
                                         : (!online && !QFileInfo::exists(file)) ? brokenInvoice
                                                                                  : invoice;
        // The eight cells must stay in the order of the eight column titles given in the
        // constructor. The leading i is the key that comes back to expenseAt when an action is
        // clicked.
        return TableRow{i, {e.id, e.expenseTitle.value_or(QString()), *pill, amount, e.expenseDate.value_or(QString()),
                            invoiceCell, edit, remove}};
    });
}

// Runs on each changed signal, whatever changed, and sets all widgets from the controller. The
// cheap parts are done every time; the rows and categories only when a version number has moved.
void ExpensesListPage::refresh() {
    if (!m_c) return;
    m_view->setStatusRequest(m_c->statusRequest());
    // Either version renews the rows: shownVersion for the shown list, listVersion for the list
    // behind it. For instance, a new shownVersion alone rebuilds the rows and leaves the category
    // box as it is.
    if (m_shownVersion != m_c->shownVersion() || m_version != m_c->listVersion()) {
        m_shownVersion = m_c->shownVersion();
        rebuildRows();
    }
    if (m_version != m_c->listVersion()) {
        // Stored here and not in the block above, which would make this test fail and leave the
        // categories old.
        m_version = m_c->listVersion();
        // Drops the cached category cells, so they are made afresh as rows are next built.
        m_pills.clear();
        // Clearing and refilling moves the current index several times; the blocker keeps the box
        // from announcing those steps.
        const QSignalBlocker block(m_category);
        m_category->clear();
        // Must stay the first entry and without a key: the handler reads a null key as no
        // category, and the selection below uses index 0 for it.
        m_category->addItem(txt("1312"), QVariant());
        for (const QString& key : m_c->getAvailableCategories())
            m_category->addItem(ExpenseCategories::displayName(key, ExpenseCategories::Labels::List), key);
    }
    {
        const QSignalBlocker block(m_category);
        // With two categories after the first entry, choosing the second gives index 2. A key that
        // is not in the box gives -1, which falls back to index 0.
        const int at = m_c->selectedCategory() ? m_category->findData(*m_c->selectedCategory()) : 0;
        m_category->setCurrentIndex(at < 0 ? 0 : at);
    }
    // The dates are read back from the controller, so a change made there, and not in these
    // fields, also shows.
    m_from->setDate(m_c->fromDate());
    m_to->setDate(m_c->toDate());
    // The cast gives null when no branch filter was built, and the step is skipped.
    if (auto* branch = qobject_cast<BranchFilterWidget*>(m_branchFilter)) branch->refresh();
    const qsizetype shown = m_c->shownCount();
    // With no expenses shown, the count and total are hidden rather than shown as zeros.
    m_summary->setVisible(shown > 0);
    m_count->setText(QString::number(shown));
    m_total->setText(Money::text(m_c->getTotalAmount()));
    // While a print runs the button is off and its text changes, so it cannot start a second one.
    m_print->setEnabled(!m_c->isPrinting());
    m_print->setText(m_c->isPrinting() ? txt("258") : txt("682"));
    // Takes the page's present size at each refresh, since the page may have been resized since
    // the last one.
    m_overlay->setGeometry(rect());
    m_overlay->setVisible(m_c->isPrinting());
    // Brings the overlay above its sibling widgets, so it covers the page.
    if (m_c->isPrinting()) m_overlay->raise();
}

// Deleting takes two answers: the user's in the dialog, then the remove hook's result. The success
// message appears only when that result is true.
void ExpensesListPage::confirmDelete(const ExpensesModel& expense) {
    DialogPresenter* dialogs = DialogPresenter::get();
    // With no presenter the question cannot be asked, so nothing is deleted.
    if (!dialogs) return;
    QPointer<ExpensesListPage> self(this);
    dialogs->show({.kind = DialogPresenter::Kind::Confirm, .title = txt("14"), .message = txt("15"), .confirmText = txt("34"),
                   .cancelText = txt("141"), .helpTopic = {}, .id = QStringLiteral("expenseDelete"), .helpText = {},
                   .onHelp = {}, .answerRequired = false, .destructive = true, .note = {}},
                  [self, expense](bool accepted) {
                      // The answer may come after the page has closed, so self is tested again.
                      // The expense is captured by value because the reference belongs to the row
                      // action that called, whose copy ends when it returns.
                      if (!accepted || !self || !self->m_hooks.remove) return;
                      // The inner callback captures nothing of the page, so it can still report
                      // success if the page closes while the delete is running.
                      self->m_hooks.remove(expense, [](bool deleted) {
                          if (deleted) CustomDefaultDialogs::success(txt("24"), txt("25"));
                      });
                  });
}

void ExpensesListPage::showInvoice(const ExpensesModel& expense) {
    // A title that is missing and one that is empty both fall back to the general caption, so the
    // dialog never opens with a blank heading.
    const QString title = expense.expenseTitle && !expense.expenseTitle->isEmpty() ? *expense.expenseTitle : txt("887");
    // The width of 600 leaves the picture 568 across after the dialog's 32 for margins, so a
    // 1200x600 invoice is drawn at 568x284.
    ExpenseInvoiceDialog::showFor(title, txt("285") + expense.expenseAmount,
                                  m_hooks.online ? ExpenseInvoiceDialog::Source::Server : ExpenseInvoiceDialog::Source::LocalFile,
                                  expense.expenseInvoice.value_or(QString()), this, 600);
}
