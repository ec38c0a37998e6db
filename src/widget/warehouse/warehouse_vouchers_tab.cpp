/*
 * Lays out the voucher toolbar above a stack that holds either the table or the empty state, and
 * keeps both in step with the controller. Clicks and filter choices go straight to the controller;
 * its change signals come back to refresh, which sets the drop-downs, hands the filtered list to
 * the model and picks the page. Printing also has its own signal, wired directly to the model. The
 * toolbar and the table must be built before the first refresh, because that uses the widgets they
 * create.
 */
#include "widget/warehouse/warehouse_vouchers_tab.h"

#include "controller/warehouse_vouchers/warehouse_vouchers.h"
#include "core/localization/my_translation.h"
#include "widget/general/custom_data_table.h"
#include "widget/general/kit_palette.h"
#include "widget/general/padded_box.h"
#include "widget/warehouse/warehouse_filter_choices.h"
#include "widget/warehouse/warehouse_icon_font.h"
#include "widget/warehouse/warehouse_voucher_details_dialog.h"
#include "widget/warehouse/warehouse_vouchers_model.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const QColor kVouchersTabNavy = KitPalette::navy;

// The one colour serves three times: full strength for the glyph, 10% for the fill and 30% for the
// border.
QToolButton* vouchersToolButton(const QString& name, const QString& glyph, const QColor& color, const QString& tip,
                                QWidget* parent) {
    auto* b = new QToolButton(parent);
    b->setObjectName(name);
    b->setToolTip(tip);
    b->setIcon(WarehouseIconFont::pixmap(glyph, color, 18));
    b->setIconSize(QSize(18, 18));
    b->setFixedSize(40, 40);
    b->setCursor(Qt::PointingHandCursor);
    b->setStyleSheet(QStringLiteral("QToolButton { background: %1; border: 1px solid %2; border-radius: 8px; }")
                         .arg(KitPalette::css(KitPalette::alpha(color, 0.10)), KitPalette::css(KitPalette::alpha(color, 0.30))));
    return b;
}

// A labelled drop-down with its glyph before it; entries carry their value.
QWidget* vouchersFilterBox(const QString& label, const QString& glyph, QComboBox* combo, QWidget* parent) {
    auto* box = new QWidget(parent);
    auto* row = paddedRow(box, 0, 6);
    auto* icon = new QLabel(box);
    icon->setPixmap(WarehouseIconFont::pixmap(glyph, kVouchersTabNavy, 18));
    auto* caption = new QLabel(label, box);
    caption->setStyleSheet(KitPalette::textSheet(KitPalette::grey));
    combo->setMinimumHeight(44);
    row->addWidget(icon);
    row->addWidget(caption);
    // Adding the combo to this row moves it from the parent it was created with into the box, so
    // hiding the box hides glyph, caption and combo together. The stretch of 1 gives the combo the
    // spare width.
    row->addWidget(combo, 1);
    return box;
}

}  // namespace

WarehouseVouchersTab::WarehouseVouchersTab(WarehouseVouchers* vouchers, QWidget* parent)
    : QWidget(parent), m_v(vouchers) {
    setObjectName(QStringLiteral("warehouseVouchersTab"));
    auto* col = paddedColumn(this, 0, 0);
    col->addWidget(_buildTransactionsTab());
    m_body = new QStackedWidget(this);
    // The table must be page 0 and the empty state page 1; refresh and isShowingEmptyState use
    // these numbers.
    m_body->addWidget(_buildTransactionsTable());
    m_body->addWidget(buildEmptyState());
    col->addWidget(m_body, 1);

    connect(&m_v->screen(), &Controller::changed, this, &WarehouseVouchersTab::refresh);
    connect(m_v, &WarehouseVouchers::changed, this, &WarehouseVouchersTab::refresh);
    // This needs m_model, which _buildTransactionsTable has just created.
    connect(m_v, &WarehouseVouchers::printingChanged, m_model, &WarehouseVouchersModel::setPrinting);
    // The signals report only later changes, so the first state, including a print already
    // running, is read here.
    refresh();
}

QWidget* WarehouseVouchersTab::_buildTransactionsTab() {
    auto* bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("warehouseVouchersToolbar"));
    bar->setAttribute(Qt::WA_StyledBackground);
    // The rule is tied to the object name; a bare QWidget rule would also give the buttons and
    // drop-downs inside the bar its background and border.
    bar->setStyleSheet(QStringLiteral("QWidget#warehouseVouchersToolbar { background: white; border-bottom: 1px solid %1; }")
                           .arg(KitPalette::line.name()));
    auto* row = paddedRow(bar, 14, 4);
    // Decided once, at construction. If no branch is picked here, m_branchFilter and m_branchBox
    // both stay null for the life of the tab.
    if (m_v->picksBranch()) {
        // Shown once the signed-in manager is known to be an administrator.
        m_branchFilter = new QComboBox(bar);
        m_branchFilter->setObjectName(QStringLiteral("warehouseVouchersBranchFilter"));
        // QComboBox::activated fires only when the user chooses an entry. When refresh sets the
        // current entry from code it stays silent, so showing a filter does not apply it again.
        connect(m_branchFilter, &QComboBox::activated, this,
                [this](int i) { m_v->filterByBranch(WarehouseFilterChoices::at(m_branchFilter, i)); });
        m_branchBox = vouchersFilterBox(txt("1578"), QStringLiteral("category"), m_branchFilter, bar);
        row->addWidget(m_branchBox, 1);
        row->addSpacing(10);
    }
    m_typeFilter = new QComboBox(bar);
    m_typeFilter->setObjectName(QStringLiteral("warehouseVouchersTypeFilter"));
    m_typeFilter->addItem(txt("97"), QString());
    // The values "in" and "out" are the strings the two add buttons pass on, and "in" is what the
    // model compares a voucher's type with, so they must not be translated.
    m_typeFilter->addItem(txt("1603"), QStringLiteral("in"));
    m_typeFilter->addItem(txt("1604"), QStringLiteral("out"));
    connect(m_typeFilter, &QComboBox::activated, this,
            [this](int i) { m_v->screen().filterByTransactionType(WarehouseFilterChoices::at(m_typeFilter, i)); });
    // The stretches share the spare width: with the branch box shown it is 1 for branch, 2 for
    // type and 1 for the empty end, so the type filter gets half.
    row->addWidget(vouchersFilterBox(txt("1602"), QStringLiteral("receipt_long"), m_typeFilter, bar), 2);
    row->addSpacing(10);
    auto* reset = vouchersToolButton(QStringLiteral("warehouseVouchersReset"), QStringLiteral("refresh"), KitPalette::navy,
                                     txt("1435"), bar);
    connect(reset, &QToolButton::clicked, this, [this] { m_v->screen().resetFilters(); });
    auto* in = vouchersToolButton(QStringLiteral("warehouseVouchersIn"), QStringLiteral("arrow_circle_down"),
                                  KitPalette::green, txt("1603"), bar);
    connect(in, &QToolButton::clicked, this, [this] { m_v->showAddTransactionDialog(QStringLiteral("in")); });
    auto* out = vouchersToolButton(QStringLiteral("warehouseVouchersOut"), QStringLiteral("arrow_circle_up"),
                                   KitPalette::gold, txt("1604"), bar);
    connect(out, &QToolButton::clicked, this, [this] { m_v->showAddTransactionDialog(QStringLiteral("out")); });
    row->addWidget(reset);
    row->addWidget(in);
    row->addWidget(out);
    row->addStretch(1);
    return bar;
}

// The hooks capture this; the model that stores them is a child of the tab and is destroyed along
// with it.
QWidget* WarehouseVouchersTab::_buildTransactionsTable() {
    auto* holder = new QWidget(this);
    auto* col = new QVBoxLayout(holder);
    col->setContentsMargins(16, 16, 16, 16);
    WarehouseVouchersModel::Hooks hooks;
    hooks.view = [this](const WarehouseTransactionModel& v) {
        // Stays unset when the table shows no branch column, which the dialog can tell apart from
        // a branch whose name is empty.
        std::optional<QString> branch;
        if (m_v->picksBranch() && m_v->showsBranchColumn()) {
            const BranchesModel b = m_v->branchOf(v);
            branch = translateDatabase(b.nameAr.value_or(QString()), b.nameEn.value_or(QString()));
        }
        (new WarehouseVoucherDetailsDialog(v, branch, this))->open();
    };
    hooks.print = [this](const WarehouseTransactionModel& v) { m_v->printTransactionInvoice(v); };
    hooks.remove = [this](const QString& id) { m_v->deleteTransaction(id); };
    hooks.branchName = [this](const WarehouseTransactionModel& v) {
        const BranchesModel b = m_v->branchOf(v);
        return translateDatabase(b.nameAr.value_or(QString()), b.nameEn.value_or(QString()));
    };
    m_model = new WarehouseVouchersModel(std::move(hooks), this);
    // Starts with no columns or rows of its own; they come from the model, and refresh updates the
    // columns when the branch column appears or goes.
    m_table = new CustomDataTable({}, {}, holder);
    m_table->setObjectName(QStringLiteral("warehouseVouchersTable"));
    m_table->showModel(m_model);
    col->addWidget(m_table);
    return holder;
}

QWidget* WarehouseVouchersTab::buildEmptyState() {
    auto* w = new QWidget(this);
    w->setObjectName(QStringLiteral("warehouseVouchersEmpty"));
    auto* col = new QVBoxLayout(w);
    // Equal stretches here and after the title keep the icon and text centred vertically.
    col->addStretch(1);
    auto* icon = new QLabel(w);
    icon->setPixmap(WarehouseIconFont::pixmap(QStringLiteral("receipt_long"), KitPalette::alpha(kVouchersTabNavy, 0.35), 56));
    icon->setAlignment(Qt::AlignCenter);
    auto* title = new QLabel(txt("1605"), w);
    title->setAlignment(Qt::AlignCenter);
    title->setStyleSheet(QStringLiteral("color: %1; font-size: 17px;").arg(KitPalette::darkNavy.name()));
    col->addWidget(icon);
    col->addWidget(title);
    col->addStretch(1);
    return w;
}

void WarehouseVouchersTab::fillBranchFilter() {
    // The box and the combo are created together, so this one check covers both.
    if (!m_branchFilter) return;
    m_branchBox->setVisible(m_v->canFilterBranches());
    WarehouseFilterChoices::fillBranches(m_branchFilter, m_v->branches(), m_v->selectedBranchFilter());
}

// Runs after either of two controller signals, so it may run more than once for one change.
// Repeats stay cheap: setVouchers keeps its rows when it gets the same shared list, and
// setPrinting returns when the flag is unchanged.
void WarehouseVouchersTab::refresh() {
    fillBranchFilter();
    WarehouseFilterChoices::show(m_typeFilter, m_v->screen().selectedTransactionType());
    const bool branchColumn = m_v->showsBranchColumn();
    const auto& shown = m_v->screen().filteredTransactions();
    m_model->setVouchers(shown, branchColumn);
    // Must follow setVouchers, which is what changes the model's columns. Comparing first leaves
    // the table's columns alone on an ordinary filter change.
    if (m_table->columns() != m_model->columns()) m_table->setColumns(m_model->columns());
    m_model->setPrinting(m_v->isPrinting());
    m_body->setCurrentIndex(shown.isEmpty() ? 1 : 0);
}

bool WarehouseVouchersTab::isShowingEmptyState() const { return m_body->currentIndex() == 1; }
// isHidden reports the box's own setting. isVisible would also be false whenever the tab itself is
// off screen, for example behind another tab.
bool WarehouseVouchersTab::isShowingBranchFilter() const { return m_branchBox && !m_branchBox->isHidden(); }
