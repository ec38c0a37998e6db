/*
 * Shows stock levels with a branch filter, a banner naming the selected branch, and row actions
 * that depend on whether the user may view all branches. User actions only call the controller;
 * its changed signal leads to refresh(), and its dialogsChanged signal to syncDialog(). The
 * controller therefore decides which dialog is open, and the view follows. Widgets and handlers
 * hold it weakly, so they fall silent when it goes.
 */
#include "screen/online_screen/online_stock/online_stock_view.h"

#include "data/services/branch_manager.h"
#include "core/localization/my_translation.h"
#include "core/services/service_registry.h"
#include "widget/general/app_icons.h"
#include "widget/general/custom_online_main_layout.h"
#include "widget/general/dialog_host.h"
#include "widget/general/handling_data_view.h"
#include "widget/general/kit_palette.h"
#include "widget/online_stock/online_stock_dialogs.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

OnlineStockView::OnlineStockView(QWidget* parent)
    : StockViewBase(Services::find<StockViewController>(), QStringLiteral("online"), parent),
      m_c(Services::find<StockViewController>()) {
    setObjectName(QStringLiteral("OnlineStockView"));
    QPointer<StockViewController> c = m_c;
    statusView()->setRetry([c] {
        if (c) c->getData();
    });
    addLogAction(AppIcon::Swap, txt("1441"), QStringLiteral("transfers"), [c](const StockModel& m) {
        if (c) c->openTransferLog(m);
    });
    // Building the body creates the filter, the branch label and the pill, which refresh() uses
    // without a null check, so this must come before the first refresh.
    setFrame(new CustomOnlineMainLayout(buildBody(_buildBranchFilter(), _buildCurrentBranchInfo()),
                                        {.showBackButton = true, .title = QStringLiteral("90")}));
    if (c) {
        connect(c, &Controller::changed, this, &OnlineStockView::refresh);
        connect(c, &StockViewController::dialogsChanged, this, &OnlineStockView::syncDialog);
    }
    // Draws the state the controller already has; the signals report only later changes.
    refresh();
}

QString OnlineStockView::_getStatisticsLabel(const StockViewController& c) {
    QStringList parts;
    const std::optional<QString> chosen = c.selectedBranchId();
    // An empty id counts as no choice. A user limited to one branch then gets the text 1446, while
    // one who may view all gets no branch part.
    if (chosen && !chosen->isEmpty()) {
        QString name;
        for (const BranchesModel& b : c.branches())
            if (b.id.value_or(QString()) == *chosen) name = translateDatabase(b.nameAr.value_or(QString()), b.nameEn.value_or(QString()));
        parts.append(name);
    } else if (!c.canViewAllBranches()) {
        parts.append(txt("1446"));
    }
    if (c.showLowStockOnly()) parts.append(txt("1347"));
    if (!c.searchText().isEmpty()) parts.append(txt("553"));
    // With a branch chosen, low stock on and a search typed, the result has three parts: branch
    // name, 1347 and 553, joined by bullets. With no part at all it is 1447.
    return parts.isEmpty() ? txt("1447") : parts.join(QStringLiteral(" • "));
}

QString OnlineStockView::statisticsText() const { return _getStatisticsLabel(*m_c); }

QWidget* OnlineStockView::_buildBranchFilter() {
    m_branchFilter = new QComboBox;
    m_branchFilter->setObjectName(QStringLiteral("onlineStockBranchFilter"));
    m_branchFilter->setFixedSize(200, 46);
    m_branchFilter->setToolTip(txt("95"));
    QPointer<StockViewController> c = m_c;
    connect(m_branchFilter, &QComboBox::activated, this, [this, c](int i) {
        if (!c) return;
        // The first entry, for all branches, carries no data, so its QVariant is invalid and
        // becomes nullopt, which means no branch filter.
        const QVariant v = m_branchFilter->itemData(i);
        c->filterByBranch(v.isValid() ? std::optional<QString>(v.toString()) : std::nullopt);
    });
    return m_branchFilter;
}

QWidget* OnlineStockView::_buildCurrentBranchInfo() {
    auto* banner = new QFrame;
    banner->setObjectName(QStringLiteral("onlineStockBranchBanner"));
    // The background is tied to the object name so that it colours the banner alone, while the
    // QLabel rule reaches the labels inside.
    banner->setStyleSheet(QStringLiteral("QFrame#onlineStockBranchBanner { background: %1; border-radius: 12px; }"
                                         "QLabel { color: white; background: transparent; }")
                              .arg(KitPalette::navy.name()));
    auto* row = new QHBoxLayout(banner);
    row->setContentsMargins(16, 10, 16, 10);
    auto* icon = new QLabel;
    icon->setPixmap(AppIcons::pixmap(AppIcon::Store, Qt::white, 24));
    auto* texts = new QVBoxLayout;
    auto* small = new QLabel(txt("1443"));
    small->setStyleSheet(QStringLiteral("font-size: 11px;"));
    // Read once, when the banner is built; refresh() does not update this label.
    const std::optional<QString> name = BranchManager::getSelectedBranchName();
    m_branchName = new QLabel(name && !name->isEmpty() ? *name : txt("1444"));
    m_branchName->setObjectName(QStringLiteral("onlineStockCurrentBranch"));
    m_branchName->setStyleSheet(QStringLiteral("font-weight: bold;"));
    texts->addWidget(small);
    texts->addWidget(m_branchName);
    m_allPill = new QLabel(txt("1357"));
    m_allPill->setObjectName(QStringLiteral("onlineStockAllBranchesPill"));
    m_allPill->setStyleSheet(QStringLiteral("background: %1; border-radius: 10px; padding: 3px 12px;")
                                 .arg(KitPalette::css(KitPalette::alpha(Qt::white, 0.2))));
    row->addWidget(icon);
    row->addLayout(texts, 1);
    row->addWidget(m_allPill);
    return banner;
}

void OnlineStockView::refresh() {
    if (!m_c) return;
    StockViewController* c = m_c;
    const bool admin = c->canViewAllBranches();
    m_branchFilter->setVisible(admin);
    printButton()->setVisible(admin);
    m_allPill->setVisible(admin);
    // The list is refilled on each refresh, as the branches may have changed. Neither this nor
    // setCurrentIndex() emits activated, so the controller is not asked to filter again.
    m_branchFilter->clear();
    m_branchFilter->addItem(AppIcons::pixmap(AppIcon::Building, KitPalette::navy, 16), txt("1349"));
    for (const BranchesModel& b : c->branches())
        m_branchFilter->addItem(translateDatabase(b.nameAr.value_or(QString()), b.nameEn.value_or(QString())),
                                b.id.value_or(QString()));
    const std::optional<QString> chosen = c->selectedBranchId();
    // findData() gives -1 for a branch not in the list, and max() turns that into 0, the entry for
    // all. With ids 3 and 7 listed, a chosen 7 selects index 2 and a chosen 9 selects index 0.
    m_branchFilter->setCurrentIndex(chosen && !chosen->isEmpty() ? std::max(0, m_branchFilter->findData(*chosen)) : 0);
    StockViewBase::refresh();
}

// Users who may not view all branches get an empty cell. For the others the edit and transfer
// buttons just call the controller with the row; syncDialog() opens the dialog.
TableCell OnlineStockView::rowActions() {
    if (!m_c || !m_c->canViewAllBranches()) return TableCell(QString());
    const TableAction edit{.id = QStringLiteral("edit"), .icon = AppIcon::Edit, .toolTip = txt("32"),
                           .look = TableAction::Look::Icon, .onTriggered = onRow(&StockViewController::showUpdateDialog)};
    const TableAction transfer{.id = QStringLiteral("transfer"), .icon = AppIcon::Swap, .toolTip = txt("1383"),
                               .look = TableAction::Look::Icon,
                               .onTriggered = onRow(&StockViewController::showTransferDialog)};
    return TableCell::withActions({edit, transfer, moreAction()});
}

// Brings the open dialog in line with the controller's records. It can run repeatedly: a dialog of
// the wanted kind stays as it is, one of another kind is closed and replaced, and with no record
// the open one is closed.
void OnlineStockView::syncDialog() {
    if (!m_c) return;
    using Kind = OnlineStockChangeDialog::Kind;
    std::optional<Kind> wanted;
    // An update record wins if both records are set.
    if (m_c->updateDialogRecord()) wanted = Kind::Update;
    else if (m_c->transferDialogRecord()) wanted = Kind::Transfer;
    if (m_dialog && (!wanted || m_dialog->kind() != *wanted)) {
        OnlineStockChangeDialog* d = m_dialog;
        // Cleared before close(), because closing can emit rejected, whose handler calls the
        // controller and may lead back into this method.
        m_dialog = nullptr;
        d->close();
    }
    if (wanted && !m_dialog) {
        m_dialog = new OnlineStockChangeDialog(*wanted, m_c);
        embedInWindow(m_dialog, this);
        dimBehind(m_dialog);
        const bool update = *wanted == Kind::Update;
        // Dismissing the dialog has to be reported, or the controller would still hold the record.
        // The kind is captured by value, since wanted is gone by the time this runs.
        connect(m_dialog, &QDialog::rejected, this, [this, update] {
            if (!m_c) return;
            if (update) m_c->closeUpdateDialog();
            else m_c->closeTransferDialog();
        });
        // Qt deletes the dialog after it closes, and the QPointer m_dialog then turns null by
        // itself.
        m_dialog->setAttribute(Qt::WA_DeleteOnClose);
        // open() returns at once, unlike exec(), so the controller's signals can go on reaching
        // this method.
        m_dialog->open();
    }
}
