#pragma once

#include "data/model/purchase_invoice_detail_model.h"
#include "widget/items/item_panel_dialog.h"

#include <functional>

class QLabel;
class QLineEdit;

// The small dialog in which a saved purchase line's quantity and unit price
// are changed. It shows the stored quantity as it is (2.75 stays 2.75),
// refuses anything but numbers above 0 and hands the two numbers to its save
// action, then closes without waiting for what the action starts.
class LocalPurchasesQuantityPriceEditDialog : public ItemPanelDialog {
    Q_OBJECT
public:
    using SaveAction = std::function<void(double quantity, double unitPrice)>;

    LocalPurchasesQuantityPriceEditDialog(const PurchaseInvoiceDetailModel& line, SaveAction onSave,
                                          QWidget* parent = nullptr);

    // Shows the dialog over the window `from` belongs to and returns at once.
    static LocalPurchasesQuantityPriceEditDialog* showFor(const PurchaseInvoiceDetailModel& line, SaveAction onSave,
                                                          QWidget* from);

    void _submit();
    QLineEdit* quantityField() const { return m_quantity; }
    QLineEdit* priceField() const { return m_price; }
    QLabel* quantityError() const { return m_quantityError; }
    QLabel* priceError() const { return m_priceError; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit* field(const QString& label, const QString& hint, const QString& name, QLabel** error);

    SaveAction m_onSave;
    QLineEdit* m_quantity = nullptr;
    QLineEdit* m_price = nullptr;
    QLabel* m_quantityError = nullptr;
    QLabel* m_priceError = nullptr;
};
