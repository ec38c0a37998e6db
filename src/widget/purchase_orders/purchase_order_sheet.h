#pragma once

#include "data/model/company_info_model.h"
#include "data/model/purchase_order_model.h"
#include "documents/print/document_print_data.h"

#include <QAbstractTableModel>
#include <QImage>
#include <QWidget>

#include <optional>

class QLabel;
class QTableView;

// The items of the on-screen purchase order, the paper's lines (net of
// tax, sharing out its subtotal, named as it names them): one painted table.
class PurchaseOrderSheetItemsModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { Number, Item, Unit, Qty, Price, Total, ColumnCount };
    explicit PurchaseOrderSheetItemsModel(const QList<TaxInvoiceLine>& lines, QObject* parent = nullptr);
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QList<TaxInvoiceLine> m_lines;
};

// A purchase order as a white page-like sheet: heading with the company,
// the order's and the supplier's boxes, the items, totals, notes,
// signature places and the printing date. Its lines and totals are the
// paper's, from the one builder of the printed order
// (PurchaseOrderDocument::data): what the preview shows is what prints.
class PurchaseOrderSheet : public QWidget {
    Q_OBJECT
public:
    // company: nothing shows a blank heading; logo: already read (a missing
    // one shows the business icon).
    PurchaseOrderSheet(const PurchaseOrderModel& order, const std::optional<CompanyInfoModel>& company, const QImage& logo, bool local,
                       QWidget* parent = nullptr);

    QTableView* itemsTable() const { return m_items; }
    // The rows of the two boxes: label -> value as shown.
    QString infoValue(const QString& label) const;
    bool hasInfoRow(const QString& label) const;
    QLabel* companyName() const { return m_companyName; }
    QLabel* logoLabel() const { return m_logo; }
    bool logoShown() const { return m_hasLogo; }
    QLabel* statusBadge() const { return m_status; }
    QLabel* numberLabel() const { return m_number; }
    QLabel* noItems() const { return m_noItems; }
    QWidget* discountRow() const { return m_discountRow; }
    QWidget* taxRow() const { return m_taxRow; }
    QLabel* discountLabel() const { return m_discountLabel; }
    QLabel* discountValue() const { return m_discountValue; }

    static QColor _statusColor(const QString& status);

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void shareColumns();
    QWidget* _infoBox(const QString& icon, const QList<std::pair<QString, std::optional<QString>>>& rows,
                      const QString& title);
    QWidget* _totalsBox(const PurchaseOrderModel& order, const DocumentPrintData& paper);
    QWidget* _totalRow(const QString& label, const QString& value, const QColor& colour, QLabel** labelOut = nullptr,
                       QLabel** valueOut = nullptr);
    QWidget* _sigBox(const QString& label);

    QTableView* m_items = nullptr;
    QLabel* m_companyName = nullptr;
    QLabel* m_logo = nullptr;
    QLabel* m_status = nullptr;
    QLabel* m_number = nullptr;
    QLabel* m_noItems = nullptr;
    QLabel* m_discountLabel = nullptr;
    QLabel* m_discountValue = nullptr;
    QWidget* m_discountRow = nullptr;
    QWidget* m_taxRow = nullptr;
    bool m_hasLogo = false;
    QList<std::pair<QString, QString>> m_infoRows;
};
