#pragma once

#include "widget/barcode_cart/next_scan.h"
#include "widget/items/item_panel_dialog.h"

#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The add-to-cart and edit-line dialogs of the purchase entry page: the
// item's name, in the add dialog the unit chooser, the quantity row (minus,
// field, plus), the price, the running total and Cancel / Save. Its rules
// live in the entry controller; the dialog only holds the texts while open.
class PurchaseLineDialog : public ItemPanelDialog, public MetByNextScan {
    Q_OBJECT
public:
    enum class Mode { Add, Edit };
    // save: gets the two texts, returns true when the dialog may close.
    using Save = std::function<bool(const QString& quantity, const QString& price)>;

    PurchaseLineDialog(Mode mode, const QString& itemName, const QString& quantity, const QString& price,
                       Save save, QWidget* parent = nullptr);

    // The add dialog's unit chooser: the names, the chosen one (empty: the
    // hint), and what a choice does.
    void setUnits(const QStringList& names, const QString& chosen, std::function<void(const QString&)> onChosen);

    QLineEdit* quantityField() const { return m_quantity; }
    QLineEdit* priceField() const { return m_price; }
    QComboBox* unitBox() const { return m_units; }
    QLabel* totalLabel() const { return m_total; }
    QPushButton* plusButton() const { return m_plus; }
    QPushButton* minusButton() const { return m_minus; }
    QPushButton* saveButton() const { return m_save; }
    QPushButton* cancelButton() const { return m_cancel; }

    // A scan that finds the add dialog open saves its line first when its
    // quantity and price are typed; without them it waits for the user. The
    // edit dialog is closed, its line as it was.
    Outcome finishBeforeNextScan() override;

private:
    void refreshTotal();
    void trySave();

    Mode m_mode;
    bool m_quantityMeant = false;
    Save m_onSave;
    QComboBox* m_units = nullptr;
    QLineEdit* m_quantity;
    QLineEdit* m_price;
    QLabel* m_total;
    QPushButton* m_plus;
    QPushButton* m_minus;
    QPushButton* m_save;
    QPushButton* m_cancel;
};
