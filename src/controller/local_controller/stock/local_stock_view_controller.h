#pragma once

#include "controller/stock/stock_view_controller_base.h"
#include "data/data_source/local/stock/local_stock_data.h"
#include "data/model/stock_model.h"

#include <QList>
#include <QString>

#include <optional>

// The local stock screen: every stock row, the low-stock filter and the
// search over it with the statistics of what is shown, the manual change of
// a row's quantity through the update dialog, and the stock report.
class LocalStockViewControllerImp : public StockViewControllerBase {
    Q_OBJECT
public:
    static inline const QString kRoute = QStringLiteral("/localStockView");
    static inline const QString kHistoryRoute = QStringLiteral("/local_stock_adjustments_history_view");

    // The manual reasons, in the order the dialog lists them.
    static const QList<Reason>& _getReasons() { return manualReasons(false); }

    explicit LocalStockViewControllerImp(QObject* parent = nullptr);

    void onInit() override { getData(); }

    void getData();
    void refreshData() override { getData(); }
    // Opened again over an older stock page: the rows and their statistics
    // are read afresh.
    void onRevisit() override { getData(); }

    // The update dialog (its state is the base's).
    void showUpdateDialog(const StockModel& record) { openUpdateDialog(record); }
    bool isUpdateDialogOpen() const { return m_updateRecord.has_value(); }
    const std::optional<StockModel>& dialogRecord() const { return m_updateRecord; }
    QString chosenReason() const { return m_updateReason; }
    void setChosenReason(const QString& key) { chooseUpdateReason(key); }

    void updateStock(const StockModel& record, const QString& quantityText, const QString& reason,
                     const QString& notes) override;
    void printStockReport() override;
    void openAdjustmentLog(const StockModel& record) override;

Q_SIGNALS:
    void updateDialogChanged();

protected:
    void updateDialogStateChanged() override { Q_EMIT updateDialogChanged(); }

private:
    LocalStockData m_stockData;
};

using LocalStockViewController = LocalStockViewControllerImp;
