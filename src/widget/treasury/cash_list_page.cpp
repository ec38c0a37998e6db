/*
 * Shows either the cash boxes or the banks as a filterable table, depending on the controller's
 * kind. The table and the filter bar are built first, and from then on refresh follows the
 * controller's changed signal. The filter widgets pass the user's choice to the controller, and
 * refresh brings the result back. Rows are redrawn when the generation or the Branch column has
 * changed; otherwise the rows already in the table are just narrowed. Row actions carry a record's
 * position in the controller's full list, so the order of rows and records must stay the same.
 */
#include "widget/treasury/cash_list_page.h"

#include "controller/treasury/cash_list_controller.h"
#include "data/domain/treasury/cash_texts.h"
#include "core/class/dialog_presenter.h"
#include "core/localization/my_translation.h"
#include "core/table/table_rows_shown.h"
#include "widget/general/app_icons.h"
#include "controller/branches/branches_mixin.h"
#include "widget/branches/branch_filter_widget.h"
#include "widget/general/custom_table_view_screen.h"
#include "widget/general/custom_data_table.h"
#include "widget/general/handling_data_view.h"
#include "widget/general/filter_bar_sheet.h"
#include "widget/general/kit_palette.h"
#include "widget/general/filtered_list_column.h"
#include "widget/general/padded_box.h"
#include "widget/general/system_page_frame.h"
#include "widget/items/item_panel_dialog.h"
#include "widget/dynamic_currency_image/dynamic_currency_image.h"
#include "core/functions/money.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>


namespace {

// With no controller the page falls back to the cash box texts and columns, so callers need no
// null check of their own.
bool cashListTreasury(const CashListController* c) { return !c || c->kind() == CashKind::Treasury; }

// Online administrators also get the Branch column, after the movements.
QStringList cashListColumns(bool treasury, bool branches = false) {
    // The order here must match the order in which rebuildRows appends its cells. Cash boxes start
    // with five columns and banks with six, the extra one being the account number in third place.
    // With edit and delete at the end, a cash box list has 7 columns, or 8 with the branch.
    QStringList out = treasury ? QStringList{txt("45"), txt("2131"), txt("2099"), txt("868"), txt("2139")}
                               : QStringList{txt("45"), txt("2103"), txt("2081"), txt("2099"), txt("868"), txt("2001")};
    if (branches) out << txt("95");
    return out << txt("32") << txt("34");
}

}  // namespace

CashListPage::CashListPage(CashListController* controller, QWidget* parent) : QWidget(parent), m_c(controller) {
    const bool treasury = cashListTreasury(controller);
    m_list = new CustomTableViewScreen({.onSearch = {}, .onAdd = {}, .addButtonText = txt(treasury ? "1970" : "1972"),
                                        .showSearch = false, .showAddButton = false,
                                        .columns = cashListColumns(treasury)});
    // One weight for each of the seven cash box columns; rebuildRows sets eight when the Branch
    // column appears.
    if (treasury) m_list->table()->setColumnWeights({1, 3, 2, 2, 1, 1, 1});
    m_view = new HandlingDataView(m_list);

    QWidget* content = filteredListColumn(buildFilterBar(), m_view);

    const MainLayoutArgs args{.showBackButton = true, .title = treasury ? QStringLiteral("1968") : QStringLiteral("1971")};
    fillWithSystemLayout(this, content, args, controller && controller->branchesMixin());
    if (m_c) connect(m_c, &Controller::changed, this, &CashListPage::refresh);
    // Draws the state the controller already has. The widgets that refresh writes to, such as
    // m_view and m_status, must exist by now.
    refresh();
}

QWidget* CashListPage::buildFilterBar() {
    const bool treasury = cashListTreasury(m_c);
    auto* bar = new QWidget;
    bar->setObjectName(QStringLiteral("cashFilterBar"));
    // The sheet is built from two object names: the bar's, which is therefore set first, and
    // cashAdd, which the add button takes further down. Renaming either widget means keeping this
    // call in step.
    bar->setStyleSheet(filterBarSheet(bar->objectName(), QStringLiteral("cashAdd")));
    QHBoxLayout* row = paddedRow(bar, 0, 8);

    m_name = new QLineEdit;
    m_name->setObjectName(QStringLiteral("cashNameFilter"));
    m_name->setPlaceholderText(treasury ? translateDatabase(QStringLiteral("بحث باسم الخزنة..."), QStringLiteral("Search treasury..."))
                                        : txt("2106"));
    m_name->setMinimumHeight(40);
    connect(m_name, &QLineEdit::textChanged, this, [c = m_c](const QString& t) {
        if (c) c->applyNameFilter(t);
    });
    row->addWidget(m_name, 3);

    m_status = new QComboBox;
    m_status->setObjectName(QStringLiteral("cashStatusFilter"));
    m_status->setAccessibleName(txt("868"));
    m_status->setMinimumHeight(40);
    // The item data, not the translated text, goes to the controller. refresh looks up the
    // controller's statusFilter among these same strings, so the keys must stay equal on both
    // sides.
    m_status->addItem(txt("97"), QStringLiteral("all"));
    m_status->addItem(txt("723"), QStringLiteral("active"));
    m_status->addItem(txt("724"), QStringLiteral("inactive"));
    // activated is emitted for a user's choice only, so the setCurrentIndex in refresh does not
    // send the filter back to the controller.
    connect(m_status, QOverload<int>::of(&QComboBox::activated), this, [this](int i) {
        if (m_c) m_c->applyStatusFilter(m_status->itemData(i).toString());
    });
    row->addWidget(m_status, 2);

    if (m_c && m_c->branchesMixin()) {
        QPointer<CashListController> c = m_c;
        m_branch = new BranchFilterWidget(m_c->branchesMixin(),
                                          {.selectedBranchId = [c]() -> std::optional<QString> {
                                               if (!c) return std::nullopt;
                                               return c->branchFilter();
                                           },
                                           .onChanged = [c](const QString& id) {
                                               if (c) c->applyBranchFilter(id);
                                           }});
        row->addWidget(m_branch, 2);
    }

    m_clear = new QPushButton(AppIcons::icon(AppIcon::Close, KitPalette::navy), treasury ? QString() : txt("318"));
    m_clear->setObjectName(QStringLiteral("cashClearFilters"));
    m_clear->setToolTip(txt("318"));
    // The controller drops its filters first. The name field is then emptied with its signals
    // blocked, or textChanged would call applyNameFilter once more for the same reset. The status
    // box is left to refresh, which sets it from the controller.
    connect(m_clear, &QPushButton::clicked, this, [this] {
        if (!m_c) return;
        m_c->clearFilters();
        const QSignalBlocker block(m_name);
        m_name->clear();
    });
    row->addWidget(m_clear);

    m_add = new QPushButton(AppIcons::icon(AppIcon::Plus, Qt::white), txt(treasury ? "1970" : "1972"));
    m_add->setObjectName(QStringLiteral("cashAdd"));
    connect(m_add, &QPushButton::clicked, this, [c = m_c] {
        if (c) c->goToAdd();
    });
    row->addWidget(m_add);

    m_stats = new QPushButton(AppIcons::icon(AppIcon::BarChart, KitPalette::navy), txt(treasury ? "2135" : "925"));
    m_stats->setObjectName(QStringLiteral("cashStatistics"));
    connect(m_stats, &QPushButton::clicked, this, &CashListPage::showStatistics);
    row->addWidget(m_stats);
    return bar;
}

// The first figure counts the rows left by the current filters, as it takes the size of
// shownIndexes; the other two come ready from the controller. Only the balance sets the money
// flag, which makes cashStatCard add the currency symbol. No controller gives an empty list.
QList<CashListPage::Figure> CashListPage::statistics() const {
    if (!m_c) return {};
    const bool treasury = cashListTreasury(m_c);
    return {{txt(treasury ? "2137" : "2108"), QString::number(m_c->shownIndexes().size()), AppIcon::Wallet, KitPalette::navy},
            {txt(treasury ? "2138" : "2109"), QString::number(m_c->getActiveCount()), AppIcon::CheckCircle, CashTexts::kGreen},
            {txt("2110"), Money::text(m_c->getTotalBalance()), AppIcon::Money, KitPalette::gold, true}};
}

QStringList CashListPage::statisticsLines() const {
    QStringList out;
    for (const Figure& f : statistics()) out << f.label + QStringLiteral(": ") + f.value;
    return out;
}

namespace {

// One figure of the statistics: its icon in a tinted square, the label
// above the value (the amount followed by the currency symbol).
QWidget* cashStatCard(const CashListPage::Figure& f) {
    auto* card = new QFrame;
    card->setObjectName(QStringLiteral("cashStatCard"));
    // The selector names the object, so the border stays off the labels inside, which are QFrames
    // too.
    card->setStyleSheet(QStringLiteral("QFrame#cashStatCard { background: white; border: 1px solid %1; border-radius: 12px; }")
                            .arg(KitPalette::css(KitPalette::alpha(f.colour, 0.25))));
    QHBoxLayout* row = paddedRow(card, {12, 10, 12, 10}, 12);
    auto* icon = new QLabel;
    icon->setFixedSize(44, 44);
    icon->setAlignment(Qt::AlignCenter);
    icon->setPixmap(AppIcons::pixmap(f.icon, f.colour, 22));
    icon->setStyleSheet(QStringLiteral("background: %1; border: none; border-radius: 10px;").arg(KitPalette::css(KitPalette::alpha(f.colour, 0.12))));
    row->addWidget(icon);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    auto* label = new QLabel(f.label);
    label->setObjectName(QStringLiteral("cashStatLabel"));
    label->setStyleSheet(QStringLiteral("color: %1; font-size: 12px; border: none;").arg(KitPalette::css(KitPalette::grey)));
    label->setAlignment(Qt::AlignLeading | Qt::AlignVCenter);
    texts->addWidget(label);
    auto* valueRow = new QHBoxLayout;
    valueRow->setSpacing(4);
    auto* value = new QLabel(f.value);
    value->setObjectName(QStringLiteral("cashStatValue"));
    value->setStyleSheet(QStringLiteral("color: %1; font-size: 20px; font-weight: bold; border: none;").arg(KitPalette::css(f.colour)));
    valueRow->addWidget(value);
    if (f.money) valueRow->addWidget(new DynamicCurrencyImage(18, 18));
    valueRow->addStretch(1);
    texts->addLayout(valueRow);
    row->addLayout(texts, 1);
    return card;
}

}  // namespace

void CashListPage::showStatistics() {
    if (!m_c) return;
    const bool treasury = cashListTreasury(m_c);
    auto* dialog = new ItemPanelDialog(
        AppIcon::BarChart,
        treasury ? translateDatabase(QStringLiteral("إحصائيات الخزن"), QStringLiteral("Treasury Statistics")) : txt("2107"), 420);
    dialog->setObjectName(QStringLiteral("cashStatistics"));
    // The cards are made from the figures of this moment; an open dialog does not follow later
    // changes.
    for (const Figure& f : statistics()) dialog->body()->addWidget(cashStatCard(f));
    QPointer<ItemPanelDialog> d(dialog);
    dialog->addFooterButton(txt("152"), [d] {
        if (d) d->accept();
    });
    dialog->openOver(this);
}

// The callback captures the record's id and not its row number, so a reload while the question is
// open cannot turn the delete towards another record. The controller pointer is guarded for the
// same wait.
void CashListPage::confirmDelete(const QString& id) {
    const bool treasury = cashListTreasury(m_c);
    QPointer<CashListController> c = m_c;
    DialogPresenter::confirm(txt("125"), txt(treasury ? "2133" : "2105"), txt("16"), txt("17"),
                             [c, id](bool yes) {
                                 if (yes && c) c->deleteRecord(id);
                             },
                             QStringLiteral("cashDelete"));
}

// Makes one table row per record of allRows, in the same order, and leaves the filtering to
// applyShown. It uses the controller without a null check, so it may only be called after one, as
// refresh does.
void CashListPage::rebuildRows() {
    CashListController* c = m_c;
    const bool treasury = cashListTreasury(c);
    // The actions stay in the table after this method returns, so they hold guarded pointers and
    // not c.
    const QPointer<CashListController> guard(c);
    const TableAction view{.id = QStringLiteral("transactions"), .icon = AppIcon::History,
                           .toolTip = txt(treasury ? "2132" : "2104"), .look = TableAction::Look::Icon,
                           .onTriggered = [guard](const QVariant& key) {
                               if (guard) guard->viewTransactions(key.toInt());
                           }};
    const TableAction edit{.id = QStringLiteral("edit"), .icon = AppIcon::Edit, .toolTip = txt("32"),
                           .look = TableAction::Look::Icon, .onTriggered = [guard](const QVariant& key) {
                               if (guard) guard->goToEdit(key.toInt());
                           }};
    QPointer<CashListPage> self(this);
    const TableAction remove{.id = QStringLiteral("delete"), .icon = AppIcon::Delete, .toolTip = txt("34"),
                             .look = TableAction::Look::Icon, .color = KitPalette::red,
                             .onTriggered = [guard, self](const QVariant& key) {
                                 // The key is a position, so it is checked against the list as it
                                 // is at the click: with 5 records, keys 0 to 4 pass, while -1 or
                                 // 5 is ignored. The id is then read from that record, because
                                 // confirmDelete works by id.
                                 const int i = key.toInt();
                                 if (!guard || !self || i < 0 || i >= guard->allRows().size()) return;
                                 self->confirmDelete(guard->allRows().at(i).value(QStringLiteral("id")).toString());
                             }};
    const bool branches = c->showsBranches();
    // Columns are set on the first draw and whenever the Branch column comes or goes, before the
    // rows, so that headers and cells match.
    if (branches != m_drawnBranches || !m_drawn) {
        m_list->table()->setColumns(cashListColumns(treasury, branches));
        if (treasury)
            m_list->table()->setColumnWeights(branches ? QList<double>{1, 3, 2, 2, 1, 2, 1, 1}
                                                       : QList<double>{1, 3, 2, 2, 1, 1, 1});
        m_drawnBranches = branches;
    }
    QList<TableRow> rows;
    const QList<QVariantMap>& all = c->allRows();
    rows.reserve(all.size());
    for (int i = 0; i < all.size(); ++i) {
        const QVariantMap& r = all.at(i);
        const double balance = CashListController::balanceOf(r);
        TableCell money(Money::text(balance));
        money.foreground = CashTexts::signColour(balance);
        money.bold = true;
        const bool active = CashListController::isActive(r);
        const TableCell status = TableCell::badged(txt(active ? "723" : "724"), KitPalette::alpha(active ? CashTexts::kGreen : CashTexts::kRed, 0.12),
                                                   active ? CashTexts::kGreen : CashTexts::kRed);
        QList<TableCell> cells;
        TableCell name(translateDatabase(c->nameArOf(r), c->nameEnOf(r)));
        // The dot before a cash box's name tells its state at a glance.
        if (treasury) name.dot = active ? CashTexts::kGreen : CashTexts::kRed;
        // Cells follow cashListColumns: id, name, account number for banks, balance, status,
        // movements, branch when shown, edit, delete. Leaving one out would put the following
        // cells under the wrong headers.
        cells << r.value(QStringLiteral("id")).toString() << name;
        if (!treasury) {
            const QString number = r.value(QStringLiteral("account_number")).toString();
            cells << (number.isEmpty() ? QStringLiteral("-") : number);
        }
        cells << money << status << view;
        if (branches) {
            TableCell branch(c->getBranchName(r.value(QStringLiteral("branch_id")).toString()));
            branch.foreground = KitPalette::grey;
            cells << branch;
        }
        cells << edit << remove;
        // The index i becomes the row's key, the value the three actions receive.
        rows.append(TableRow{i, std::move(cells)});
    }
    // Clears the filter set for the earlier rows before the new ones go in; refresh calls
    // applyShown next to narrow them again.
    m_list->table()->rowsModel()->setFilter({});
    m_list->setRows(std::move(rows));
}

// shownIndexes holds positions in allRows, and rebuildRows put record i in row i, so they select
// rows directly: with records 0 to 4 and shown indexes 1 and 3, the second and fourth rows remain.
// m_c must not be null here.
void CashListPage::applyShown() {
    showRowsAt(m_list->table()->rowsModel(), m_c->shownIndexes(), int(m_c->allRows().size()));
}

void CashListPage::refresh() {
    if (!m_c) return;
    m_view->setStatusRequest(m_c->statusRequest());
    if (m_branch) m_branch->refresh();
    // The full list changed (a load or a delete), or the user's record came
    // with the Branch column: draw its rows again.
    if (!m_drawn || m_c->generation() != m_drawnGeneration || m_c->showsBranches() != m_drawnBranches) {
        rebuildRows();
        // Stored after rebuildRows, because that method reads m_drawn itself to decide whether the
        // columns need setting.
        m_drawnGeneration = m_c->generation();
        m_drawn = true;
    }
    applyShown();
    // findData gives -1 for a filter value the box does not offer, and the box then keeps its
    // present choice.
    const int si = m_status->findData(m_c->statusFilter());
    if (si >= 0 && si != m_status->currentIndex()) m_status->setCurrentIndex(si);
}
