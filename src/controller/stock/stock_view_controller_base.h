#pragma once

#include "core/class/controller.h"
#include "core/class/status_request.h"
#include "core/class/text_editing_controller.h"
#include "data/model/stock_model.h"
#include "documents/stock/stock_report_print_helper.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

// What the local and the online stock screens do alike once their rows are
// in: the low-stock band and the search over what passes, the statistics of
// what is shown, the dialogs' quantity check and the report of the shown
// rows. A subclass fetches the rows (takeRows/takeEmpty), may narrow them
// further (scopeFilter) and keeps its own dialogs.
class StockViewControllerBase : public Controller {
    Q_OBJECT
public:
    // Low stock is this quantity or less (a fixed band, not a preference).
    static constexpr double kLowStock = 5;

    struct Reason {
        QString key;
        QString textKey;
    };

    // The reasons of a manual change, in the order the update dialog lists
    // them; the transfers in and out only where stock moves between branches.
    static const QList<Reason>& manualReasons(bool withTransfers);

    // "5/3/2024 07:08": day and month without leading zeros.
    static QString _formatDate(const QDateTime& when);
    // Whether text is an unsigned decimal number (digits with at most one point).
    static bool isQuantityText(const QString& text);

    void search(const QString& text);
    void filterByLowStock();
    virtual void refreshData() = 0;
    virtual void printStockReport() = 0;
    virtual void openAdjustmentLog(const StockModel& record) = 0;
    virtual void updateStock(const StockModel& record, const QString& quantityText, const QString& reason,
                             const QString& notes) = 0;

    // The update dialog's Update button: a refused quantity keeps the dialog
    // open; else the dialog closes and the row is updated with its fields.
    void submitUpdateDialog();
    void closeUpdateDialog();

    StatusRequest statusRequest() const { return m_status; }
    const QList<StockModel>& stockList() const { return m_stockList; }
    const QList<StockModel>& filteredStock() const { return m_filtered; }
    const QList<StockModel>& displayedStock() const { return m_displayed; }
    // The shown row with that id, or null.
    const StockModel* displayedRow(qint64 id) const;
    bool showLowStockOnly() const { return m_lowOnly; }
    bool isPrinting() const { return m_printing; }
    void setPrinting(bool on);
    int totalItems() const { return m_figures.totalItems; }
    int totalEntries() const { return m_figures.totalEntries; }
    int lowStockCount() const { return m_figures.lowStockCount; }
    int outOfStockCount() const { return m_figures.outOfStockCount; }
    QString searchText() const { return searchController.text(); }

    TextEditingController searchController;
    TextEditingController quantityController;
    TextEditingController notesController;

protected:
    // branches: the rows are of several branches, so the search also reads
    // a row's Arabic branch name and the reasons hold the transfers.
    explicit StockViewControllerBase(bool branches, QObject* parent = nullptr);

    // The start of a load: no row of the last one survives it, so no row can
    // appear twice whatever the loads overlap with.
    void beginLoad();
    void takeRows(QList<StockModel> rows);
    void takeEmpty();
    // The test a row must pass besides the low-stock band; empty when every row does.
    virtual std::function<bool(const StockModel&)> scopeFilter() const { return {}; }
    void _applyFilters();
    // The quantity a dialog submits: an empty or a signed or lettered text is
    // refused with its message and false.
    static bool acceptQuantity(const QString& text, bool emptyIsError);
    // The statistics and the shown rows, ready for the company's name and logo.
    StockReportData reportData() const;
    // Prints data and, however it ends, says so and leaves the printing state.
    void printReport(const StockReportData& data);

    // The update dialog's state lives here so that a page only draws it;
    // every change of it is told through updateDialogStateChanged.
    // Opens it for record: its quantity, no notes, "manual_adjustment".
    void openUpdateDialog(const StockModel& record);
    // Takes key when it is one of the manual reasons.
    void chooseUpdateReason(const QString& key);
    virtual void updateDialogStateChanged() = 0;
    std::optional<StockModel> m_updateRecord;
    QString m_updateReason;

    StatusRequest m_status = StatusRequest::none;

private:
    // A row's searchable texts, lower-cased once per load rather than at
    // every keystroke; a missing text never matches.
    struct SearchKey {
        std::optional<QString> nameAr, nameEn, branchAr, barcode;
        QString unit;
    };
    SearchKey searchKeyOf(const StockModel& m) const;
    void _calculateStatistics(const QList<StockModel>& rows);

    bool m_branches;
    QList<StockModel> m_stockList;
    QList<SearchKey> m_stockKeys;     // one per m_stockList row
    QList<StockModel> m_filtered;
    QList<SearchKey> m_filteredKeys;  // one per m_filtered row
    QList<StockModel> m_displayed;
    bool m_lowOnly = false;
    bool m_printing = false;
    StockFigures m_figures;
};
