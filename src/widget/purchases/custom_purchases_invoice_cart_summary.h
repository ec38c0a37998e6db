#pragma once

#include <QPointer>
#include <QWidget>

class CustomDataTable;
class PurchaseCartBase;
class PurchaseEntryController;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;

// The cart side of the purchase entry page (400 wide): a header with the
// tax-inclusive chip, the delete-all chip, the tax-inclusive note and the
// supplier field that opens the supplier picker; under it the cart's lines
// as a kit table (position; item and unit over quantity and price; line
// total; edit and delete) or the empty-cart card. Rebuilt from the cart on every
// change; it keeps no state.
class CustomPurchasesInvoiceCartSummary : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidth = 400;

    CustomPurchasesInvoiceCartSummary(PurchaseCartBase* cart,
                                           PurchaseEntryController* entry, QWidget* parent = nullptr);

    CustomDataTable* lines() const { return m_table; }
    QLineEdit* supplierField() const { return m_supplier; }
    QPushButton* taxInclusiveChip() const { return m_inclusive; }
    QPushButton* deleteChip() const { return m_delete; }
    QLabel* inclusiveNote() const { return m_note; }
    QLabel* countBadge() const { return m_count; }
    bool showsEmptyState() const;

    // "Quantity:  2 | Price:  7.50" and the like.
    static QString quantityPriceText(double quantity, double price);
    // The tax-inclusive note in the interface language.
    static QString inclusiveNoteText(const QString& percentText, double total, double tax);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void rebuild();
    void openSupplierPicker();

    QPointer<PurchaseCartBase> m_cart;
    QPointer<PurchaseEntryController> m_entry;
    QPushButton* m_inclusive;
    QPushButton* m_delete;
    QLabel* m_note;
    QLineEdit* m_supplier;
    QLabel* m_count;
    QStackedWidget* m_body;
    CustomDataTable* m_table;
};
