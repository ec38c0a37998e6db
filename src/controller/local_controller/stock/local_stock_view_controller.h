#pragma once

#include "core/class/controller.h"
#include "core/class/status_request.h"
#include "core/class/text_editing_controller.h"
#include "data/data_source/local/stock/local_stock_data.h"
#include "data/model/stock_model.h"

#include <QList>
#include <QString>

#include <optional>

// The local stock screen: every stock row, the low-stock filter and the
// search over it with the statistics of what is shown, the manual change of
// a row's quantity through the update dialog, and the stock report.
class LocalStockViewControllerImp : public Controller {
    Q_OBJECT
public:
    static inline const QString kRoute = QStringLiteral("/localStockView");
    static inline const QString kHistoryRoute = QStringLiteral("/local_stock_adjustments_history_view");
    // Low stock is this quantity or less (a fixed band, not a preference).
    static constexpr double kLowStock = 5;

    struct Reason {
        QString key;
        QString textKey;
    };
    // The manual reasons, in the order the dialog lists them.
    static const QList<Reason>& _getReasons();

    explicit LocalStockViewControllerImp(QObject* parent = nullptr);

    void onInit() override { getData(); }

    void getData();
    void refreshData() { getData(); }
    // Called by each page built on this controller. The route's controller
    // is kept while an older stock page stays in the stack, so opening the
    // screen again from the menu builds a page on the same controller: every
    // page after the first reloads the rows and their statistics.
    void pageOpened() {
        if (m_pages++ > 0) getData();
    }
    void search(const QString& text);
    void filterByLowStock();

    // The update dialog: its state lives here so that the page only draws it.
    void showUpdateDialog(const StockModel& record);
    bool isUpdateDialogOpen() const { return m_dialogRecord.has_value(); }
    const std::optional<StockModel>& dialogRecord() const { return m_dialogRecord; }
    QString chosenReason() const { return m_chosenReason; }
    void setChosenReason(const QString& key);
    // The dialog's Update button: a refused field keeps the dialog open.
    void submitUpdateDialog();
    void closeUpdateDialog();

    void updateStock(const StockModel& record, const QString& quantityText, const QString& reason, const QString& notes);
    void printStockReport();
    void openAdjustmentLog(const StockModel& record);

    StatusRequest statusRequest() const { return m_status; }
    const QList<StockModel>& stockList() const { return m_stockList; }
    const QList<StockModel>& filteredStock() const { return m_filtered; }
    const QList<StockModel>& displayedStock() const { return m_displayed; }
    bool showLowStockOnly() const { return m_lowOnly; }
    bool isPrinting() const { return m_printing; }
    int totalItems() const { return m_totalItems; }
    int totalEntries() const { return m_totalEntries; }
    int lowStockCount() const { return m_lowCount; }
    int outOfStockCount() const { return m_outCount; }
    QString searchText() const { return searchController.text(); }

    // "5/3/2024 07:08": day and month without leading zeros.
    static QString _formatDate(const QDateTime& when);
    // Whether text is an unsigned decimal number (digits with at most one point).
    static bool isQuantityText(const QString& text);

    TextEditingController searchController;
    TextEditingController quantityController;
    TextEditingController notesController;

Q_SIGNALS:
    void updateDialogChanged();

private:
    // A row's searchable texts, lower-cased once per load rather than at
    // every keystroke; a missing text never matches.
    struct SearchKey {
        std::optional<QString> nameAr, nameEn, barcode;
        QString unit;
    };
    static SearchKey searchKeyOf(const StockModel& m);

    void _applyFilters();
    void _calculateStatistics(const QList<StockModel>& rows);
    void setEmpty();

    LocalStockData m_stockData;
    QList<StockModel> m_stockList;
    QList<StockModel> m_filtered;
    QList<StockModel> m_displayed;
    QList<SearchKey> m_stockKeys;     // one per m_stockList row
    QList<SearchKey> m_filteredKeys;  // one per m_filtered row
    StatusRequest m_status = StatusRequest::none;
    int m_pages = 0;
    bool m_lowOnly = false;
    bool m_printing = false;
    int m_totalItems = 0;
    int m_totalEntries = 0;
    int m_lowCount = 0;
    int m_outCount = 0;
    std::optional<StockModel> m_dialogRecord;
    QString m_chosenReason;
};

using LocalStockViewController = LocalStockViewControllerImp;
