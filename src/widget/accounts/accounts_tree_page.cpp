/*
 * Shows the chart of accounts as a filterable tree and passes the user's actions on to the
 * controller. Clicks and typing only call the controller; when it reports a change, refresh()
 * writes its state back into the controls and rebuilds the rows. Printing has a lighter path of
 * its own that leaves the rows alone. buildFilters() has to run before the first refresh(), which
 * uses the widgets made there. Widgets that belong to the local chart alone stay null online, so
 * refresh() tests them first.
 */
#include "widget/accounts/accounts_tree_page.h"

#include "widget/general/printing_overlay.h"

#include "controller/accounts/accounts_tree_controller.h"
#include "core/localization/my_translation.h"
#include "widget/accounts/account_tree_model.h"
#include "widget/general/handling_data_view.h"
#include "widget/general/reading_item_delegate.h"
#include "widget/general/filtered_list_column.h"
#include "widget/general/system_page_frame.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>

#include <functional>
#include "core/constant/kit_palette.h"

namespace {

// Here %1 is the chip's colour and %2 the same colour at alpha 30, written as #AARRGGBB: a colour
// of (0, 128, 0) gives #1e008000. The palette strings are joined in before arg() runs, so they
// must not hold place markers of their own.
QString chipStyle(const QColor& c) {
    return (QStringLiteral("QPushButton { border: 1px solid ") + KitPalette::css(KitPalette::mutedGrey) + QStringLiteral("; border-radius: 14px; padding: 4px 12px; color: ") + KitPalette::css(KitPalette::pewter) + QStringLiteral("; }"
                          "QPushButton:checked { border: 1px solid %1; color: %1; font-weight: bold; background: %2; }"))
        .arg(c.name(), QColor(c.red(), c.green(), c.blue(), 30).name(QColor::HexArgb));
}

QPushButton* treeChip(const QString& text, const QColor& colour, const char* name) {
    auto* chip = new QPushButton(text);
    chip->setObjectName(QString::fromLatin1(name));
    // Being checkable, the chip flips itself on a click before the controller has answered;
    // refresh() then sets it from the controller's flags.
    chip->setCheckable(true);
    chip->setStyleSheet(chipStyle(colour));
    // A chosen chip turns bold: it keeps room for its bold text (plus the
    // style's padding and border), or the ends of its words are cut.
    QFont bold = chip->font();
    bold.setBold(true);
    // The 12 repeats the side padding in chipStyle() and the 2 its two border lines; the 6 is
    // slack. A bold text 60 pixels wide gets 60 + 24 + 2 + 6 = 92. If the padding there changes,
    // this sum must follow.
    chip->setMinimumWidth(QFontMetrics(bold).horizontalAdvance(text) + 2 * 12 + 2 + 6);
    return chip;
}

// A filled button uses the colour as its background, an outlined one as border and text. Both have
// a grey disabled look, which Print needs because refresh() disables it until the data is loaded.
QPushButton* treeButton(const QString& text, const QColor& colour, bool filled, const char* name) {
    auto* b = new QPushButton(text);
    b->setObjectName(QString::fromLatin1(name));
    b->setMinimumHeight(36);
    b->setStyleSheet(filled ? (QStringLiteral("QPushButton { background: %1; color: white; border-radius: 8px; padding: 0 14px; }"
                                             "QPushButton:disabled { background: ") + KitPalette::css(KitPalette::mutedGrey) + QStringLiteral("; }"))
                                  .arg(colour.name())
                            : (QStringLiteral("QPushButton { border: 1px solid %1; color: %1; border-radius: 8px; padding: 0 14px; }"
                                             "QPushButton:disabled { border-color: ") + KitPalette::css(KitPalette::mutedGrey) + QStringLiteral("; color: ") + KitPalette::css(KitPalette::mutedGrey) + QStringLiteral("; }"))
                                  .arg(colour.name()));
    return b;
}

}  // namespace

// m_online is read once and kept, because it decides which widgets buildFilters() creates. Without
// a controller it is false and the page takes the local layout.
AccountsTreePage::AccountsTreePage(AccountsTreeController* controller, QWidget* parent)
    : QWidget(parent), m_c(controller), m_online(controller && controller->isOnline()) {
    setObjectName(QStringLiteral("AccountsTreePage"));
    m_model = new AccountTreeModel(this);
    m_tree = new QTreeView;
    m_tree->setObjectName(QStringLiteral("accountsTree"));
    m_tree->setModel(m_model);
    // Balances such as "-107.44" keep their sign in front in Arabic.
    m_tree->setItemDelegate(new ReadingItemDelegate(m_tree));
    // Lets the view take one row's height for all of them instead of asking for each row's size.
    m_tree->setUniformRowHeights(true);
    m_tree->setSelectionMode(QAbstractItemView::SingleSelection);
    m_tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_tree->setIndentation(24);
    // The click handler below already opens and closes branches; the built-in double-click
    // expansion would toggle them a further time.
    m_tree->setExpandsOnDoubleClick(false);
    // Fixed widths: sizing columns to their contents would measure every
    // row of a large chart at each search.
    m_tree->header()->setStretchLastSection(false);
    m_tree->header()->setSectionResizeMode(QHeaderView::Fixed);
    // This has to follow the call above, which sets the mode of all sections at once, and
    // setModel(), without which the section doesn't exist yet. The name column then takes whatever
    // width the fixed ones leave.
    m_tree->header()->setSectionResizeMode(AccountTreeModel::CodeName, QHeaderView::Stretch);
    for (int col : {int(AccountTreeModel::Type), int(AccountTreeModel::Nature), int(AccountTreeModel::Kind)})
        m_tree->header()->resizeSection(col, 110);
    m_tree->header()->resizeSection(AccountTreeModel::Balance, 120);
    m_tree->header()->resizeSection(AccountTreeModel::Actions, 48);
    connect(m_tree, &QTreeView::clicked, this, [this](const QModelIndex& index) {
        // Returning here keeps a click on the menu cell from also opening or closing the branch.
        if (index.column() == AccountTreeModel::Actions) {
            openNodeMenu(index);
            return;
        }
        // Only a card with children reacts to a tap: it opens or closes.
        const QModelIndex first = index.siblingAtColumn(0);
        // Children hang from column 0, so the row count and the expanded state are asked of the
        // first cell, whichever column was clicked.
        if (m_model->rowCount(first) > 0) m_tree->setExpanded(first, !m_tree->isExpanded(first));
    });

    m_empty = new QLabel(translateDatabase("لا توجد حسابات", "No accounts found") + QStringLiteral("\n") +
                         translateDatabase("أضف حساباً للبدء", "Add an account to get started"));
    m_empty->setObjectName(QStringLiteral("accountsEmpty"));
    m_empty->setAlignment(Qt::AlignCenter);
    // Two separate choices are nested here: the stack switches between the tree and the empty
    // text, while the status view around it is told the state of the request.
    m_stack = new QStackedWidget;
    m_stack->addWidget(m_tree);
    m_stack->addWidget(m_empty);
    m_view = new HandlingDataView(m_stack);

    QWidget* content = filteredListColumn(buildFilters(), m_view);

    const QString title = translateDatabase("دليل الحسابات", "Chart of Accounts");
    fillWithSystemLayout(this, content, {.showBackButton = true, .title = title}, m_online);

    if (m_c) {
        connect(m_c, &Controller::changed, this, &AccountsTreePage::refresh);
        // The print place only: the tree keeps its expanded nodes.
        // A long chart is paged off the interface thread; the page is dimmed
        // and refuses input meanwhile.
        auto* printingOverlay = new PrintingOverlay(this);
        printingOverlay->hide();
        connect(m_c, &AccountsTreeController::isPrintingChanged, this, [this, printingOverlay] {
            if (!m_c) return;
            m_print->setVisible(!m_c->isPrinting());
            m_printBusy->setVisible(m_c->isPrinting());
            printingOverlay->setVisible(m_c->isPrinting());
            // Brings the overlay above its sibling widgets, so that it covers the page rather than
            // lying under it.
            if (m_c->isPrinting()) printingOverlay->raise();
        });
    }
    // The connection reports later changes only, so the state the controller already holds is
    // shown by this first call.
    refresh();
}

QWidget* AccountsTreePage::buildFilters() {
    auto* box = new QWidget;
    auto* v = new QVBoxLayout(box);
    v->setContentsMargins(0, 0, 0, 0);
    auto* row1 = new QHBoxLayout;
    m_search = new QLineEdit;
    m_search->setObjectName(QStringLiteral("accountsSearch"));
    m_search->setPlaceholderText(translateDatabase("البحث بالرمز أو الاسم...", "Search by code or name..."));
    m_search->setAlignment(Qt::AlignLeading | Qt::AlignVCenter);
    m_search->setMinimumHeight(36);
    // textEdited fires for the user's typing but not for setText(), so refresh() can write the
    // query back without starting another search.
    connect(m_search, &QLineEdit::textEdited, this, [this](const QString& t) {
        if (m_c) m_c->search(t);
    });
    row1->addWidget(m_search, 1);

    m_type = new QComboBox;
    m_type->setObjectName(QStringLiteral("accountsTypeFilter"));
    // The item data is the key handed to filterByType(), and refresh() looks up selectedType()
    // among the same keys. The visible text can be translated freely, but the keys must agree with
    // the controller's.
    m_type->addItem(translateDatabase("جميع الأنواع", "All Types"), QStringLiteral("all"));
    m_type->addItem(translateDatabase("الأصول", "Assets"), QStringLiteral("asset"));
    m_type->addItem(translateDatabase("الخصوم", "Liabilities"), QStringLiteral("liability"));
    m_type->addItem(translateDatabase("حقوق الملكية", "Equity"), QStringLiteral("equity"));
    m_type->addItem(translateDatabase("الإيرادات", "Revenues"), QStringLiteral("revenue"));
    m_type->addItem(translateDatabase("المصروفات", "Expenses"), QStringLiteral("expense"));
    // activated is sent for the user's choice only, so setCurrentIndex() in refresh() doesn't
    // filter again.
    connect(m_type, &QComboBox::activated, this, [this](int i) {
        if (m_c) m_c->filterByType(m_type->itemData(i).toString());
    });
    row1->addWidget(m_type);

    m_add = treeButton(translateDatabase("إضافة حساب", "Add Account"), KitPalette::navy, true, "accountsAdd");
    connect(m_add, &QPushButton::clicked, this, [this] {
        if (m_c) m_c->goToAddAccount();
    });
    row1->addWidget(m_add);

    m_print = treeButton(translateDatabase("طباعة", "Print"), KitPalette::blue, false, "accountsPrint");
    connect(m_print, &QPushButton::clicked, this, [this] {
        if (m_c) m_c->printReport();
    });
    row1->addWidget(m_print);
    // Takes the place of the Print button while a print is running: their visibility is set in
    // pairs, one the opposite of the other.
    m_printBusy = new QLabel(QStringLiteral("⏳"));
    m_printBusy->setObjectName(QStringLiteral("accountsPrintBusy"));
    row1->addWidget(m_printBusy);

    m_clear = new QToolButton;
    m_clear->setObjectName(QStringLiteral("accountsClear"));
    m_clear->setText(QStringLiteral("✕"));
    m_clear->setToolTip(translateDatabase("مسح الفلاتر", "Clear filters"));
    m_clear->setMinimumSize(36, 36);
    connect(m_clear, &QToolButton::clicked, this, [this] {
        if (m_c) m_c->clearFilters();
    });
    row1->addWidget(m_clear);
    v->addLayout(row1);

    auto* row2 = new QHBoxLayout;
    row2->addWidget(new QLabel(translateDatabase("الحالة:", "Status:")));
    // Online this chip isn't created and m_allChip stays null.
    if (!m_online) {
        m_allChip = treeChip(translateDatabase("الكل", "All"), KitPalette::blue, "accountsChipAll");
        connect(m_allChip, &QPushButton::clicked, this, [this] {
            if (m_c) m_c->showAll();
        });
        row2->addWidget(m_allChip);
    }
    // No button group ties the chips together, so which of them are on together is up to the
    // controller's flags.
    m_activeChip = treeChip(m_online ? translateDatabase("الحسابات النشطة", "Active Accounts") : translateDatabase("النشطة", "Active"),
                            KitPalette::green, "accountsChipActive");
    connect(m_activeChip, &QPushButton::clicked, this, [this] {
        if (m_c) m_c->toggleShowActive();
    });
    row2->addWidget(m_activeChip);
    m_finalChip = treeChip(m_online ? translateDatabase("الحسابات النهائية", "Final Accounts") : translateDatabase("النهائية", "Final"),
                           KitPalette::navy, "accountsChipFinal");
    connect(m_finalChip, &QPushButton::clicked, this, [this] {
        if (m_c) m_c->toggleShowFinal();
    });
    row2->addWidget(m_finalChip);
    row2->addStretch(1);
    if (!m_online) {
        m_counter = new QLabel;
        m_counter->setObjectName(QStringLiteral("accountsCounter"));
        row2->addWidget(m_counter);
    }
    v->addLayout(row2);
    return box;
}

void AccountsTreePage::refresh() {
    if (!m_c) return;
    // setText() moves the cursor to the end. Without the comparison, a user correcting the middle
    // of a word would lose their place at each refresh.
    if (m_search->text() != m_c->searchQuery()) m_search->setText(m_c->searchQuery());
    const int typeIndex = m_type->findData(m_c->selectedType());
    // An unknown type gives -1, which would blank the box if it were set, so the last choice is
    // kept instead.
    if (typeIndex >= 0) m_type->setCurrentIndex(typeIndex);
    const bool active = m_c->showActiveOnly();
    const bool final = m_c->showFinalOnly();
    // "All" has no flag of its own: it is on exactly when neither restriction is.
    if (m_allChip) m_allChip->setChecked(!active && !final);
    m_activeChip->setChecked(active);
    m_finalChip->setChecked(final);
    // Counts the controller's filtered accounts, not the visible rows, so closing a branch doesn't
    // change the number.
    if (m_counter)
        m_counter->setText(translateDatabase("عدد الحسابات", "Accounts") + QStringLiteral(": ") +
                           QString::number(m_c->filteredAccounts().size()));
    m_print->setVisible(!m_c->isPrinting());
    m_printBusy->setVisible(m_c->isPrinting());
    m_print->setEnabled(m_c->statusRequest() == StatusRequest::success);

    // A reload or a delete rebuilds the rows: the branches that were open
    // stay open and the view keeps its place.
    QStringList open;
    // A std::function, because the lambda has to call itself. It goes down open branches only, so
    // a branch left open beneath a closed one is not remembered.
    const std::function<void(const QModelIndex&)> collect = [&](const QModelIndex& parent) {
        for (int r = 0; r < m_model->rowCount(parent); ++r) {
            const QModelIndex i = m_model->index(r, 0, parent);
            if (!m_tree->isExpanded(i)) continue;
            if (const AccountModel* a = m_model->account(i)) open.append(a->code.value_or(QString()));
            collect(i);
        }
    };
    // Open branches and scroll position must be read before setRoots() replaces the rows. Codes
    // are kept rather than indexes, since indexes don't outlive the rebuild.
    collect({});
    const int scrolled = m_tree->verticalScrollBar()->value();
    m_model->setRoots(m_c->rootAccounts());
    // With "1" and "11" remembered and "11" since deleted, the lookup of "11" gives an invalid
    // index and only "1" is opened again.
    for (const QString& code : open)
        if (const QModelIndex i = m_model->indexOfCode(code); i.isValid()) m_tree->expand(i);
    // Comes after the expanding, because the scroll range depends on the open rows; a value past
    // the new end is limited to it.
    m_tree->verticalScrollBar()->setValue(scrolled);
    // The casts give both branches of the conditional one common type, which QTreeView* and
    // QLabel* lack.
    m_stack->setCurrentWidget(m_model->rowCount() > 0 ? static_cast<QWidget*>(m_tree) : static_cast<QWidget*>(m_empty));
    m_view->setStatusRequest(m_c->statusRequest());
}

void AccountsTreePage::openNodeMenu(const QModelIndex& index) {
    const AccountModel* a = m_model->account(index);
    if (!a || !m_c) return;
    if (!m_online && a->isSystem.value_or(0) == 1) return;
    // m_menu is a QPointer and turns null once a closed menu has deleted itself. One that still
    // exists is removed later from the event loop, so events in progress can finish with it.
    if (m_menu) m_menu->deleteLater();
    m_menu = new QMenu(this);
    m_menu->setObjectName(QStringLiteral("accountNodeMenu"));
    m_menu->setAttribute(Qt::WA_DeleteOnClose);
    // A copy, because the pointer leads into the model, and a refresh may replace the rows while
    // the menu is open.
    const AccountModel account = *a;
    // The actions hold a guarded pointer, so a choice made after the controller is gone does
    // nothing.
    QPointer<AccountsTreeController> c = m_c;
    QAction* edit = m_menu->addAction(translateDatabase("تعديل", "Edit"));
    // The data names the action independently of the display language.
    edit->setData(QStringLiteral("edit"));
    connect(edit, &QAction::triggered, this, [c, account] {
        if (c) c->goToEditAccount(account);
    });
    QAction* del = m_menu->addAction(translateDatabase("حذف", "Delete"));
    del->setData(QStringLiteral("delete"));
    connect(del, &QAction::triggered, this, [c, account] {
        if (c) c->confirmDelete(account);
    });
    // popup() returns at once, so the actions run after this method has ended and rely on their
    // captured copies. visualRect() is in viewport coordinates; mapping from the tree itself would
    // be off by the height of the header.
    m_menu->popup(m_tree->viewport()->mapToGlobal(m_tree->visualRect(index).center()));
}
