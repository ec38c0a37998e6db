/*
 * Shows the stock list and keeps one update dialog in step with the controller. Controller signals
 * drive both: changed leads to refresh(), and dialogsChanged leads to syncDialog(), which opens or
 * closes the dialog to match the controller's flag.
 */
#include "screen/local_screen/stock/local_stock_view.h"

#include "controller/stock/stock_view_controller.h"
#include "core/localization/my_translation.h"
#include "core/services/service_registry.h"
#include "widget/general/custom_local_main_layout.h"
#include "widget/general/dialog_host.h"
#include "widget/stock/stock_update_dialog.h"

LocalStockView::LocalStockView(QWidget* parent)
    : StockViewBase(Services::find<StockViewController>(), QString(), parent),
      m_c(Services::find<StockViewController>()) {
    setObjectName(QStringLiteral("LocalStockView"));
    setFrame(new CustomLocalMainLayout(buildBody(nullptr, nullptr), {.showBackButton = true, .title = QStringLiteral("90")}));
    if (StockViewController* c = m_c) {
        connect(c, &Controller::changed, this, &LocalStockView::refresh);
        connect(c, &StockViewController::dialogsChanged, this, &LocalStockView::syncDialog);
    }
    // Draws the current state at once, without waiting for a first signal.
    refresh();
}

QString LocalStockView::_getStatisticsLabel(bool lowStock, bool searching) {
    QStringList parts;
    if (lowStock) parts.append(txt("1347"));
    if (searching) parts.append(txt("553"));
    return parts.isEmpty() ? txt("1447") : parts.join(QStringLiteral(" • "));
}

QString LocalStockView::statisticsText() const {
    return _getStatisticsLabel(m_c->showLowStockOnly(), !m_c->searchText().isEmpty());
}

TableCell LocalStockView::rowActions() {
    const TableAction edit{.id = QStringLiteral("edit"), .icon = AppIcon::Edit, .toolTip = txt("32"),
                           .look = TableAction::Look::Icon,
                           .onTriggered = onRow(&StockViewController::showUpdateDialog)};
    return TableCell::withActions({edit, moreAction()});
}

// Does nothing when flag and dialog already agree, so repeated signals do not open a second
// dialog.
void LocalStockView::syncDialog() {
    if (!m_c) return;
    if (m_c->isUpdateDialogOpen() && !m_dialog) {
        m_dialog = new StockUpdateDialog(m_c);
        embedInWindow(m_dialog, this);
        dimBehind(m_dialog);
        // A dialog dismissed by the user must clear the controller's flag too, or the next sync
        // would open it again.
        connect(m_dialog, &QDialog::rejected, this, [this] { if (m_c) m_c->closeUpdateDialog(); });
        m_dialog->setAttribute(Qt::WA_DeleteOnClose);
        m_dialog->open();
    } else if (!m_c->isUpdateDialogOpen() && m_dialog) {
        StockUpdateDialog* d = m_dialog;
        // Cleared before close(), because closing emits rejected and can lead back into this
        // method while the dialog is still alive.
        m_dialog = nullptr;
        d->close();
    }
}
