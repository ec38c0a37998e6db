#pragma once

#include "documents/barcode/barcode_label.h"
#include "widget/items/item_panel_dialog.h"

#include <functional>

class QLineEdit;
class QPushButton;

// Asks how many labels to print (1 to 100) for one item. "Print" with a
// count out of range warns and stays open; otherwise the dialog closes and
// onPrint gets the count. "Cancel" prints nothing.
class BarcodeCopiesDialog : public ItemPanelDialog {
    Q_OBJECT
public:
    BarcodeCopiesDialog(const BarcodeLabel& label, int startCount, std::function<void(int copies)> onPrint,
                        QWidget* parent = nullptr);

    QLineEdit* countField() const { return m_count; }
    QPushButton* upButton() const { return m_up; }
    QPushButton* downButton() const { return m_down; }
    QPushButton* printButton() const { return m_print; }
    QPushButton* cancelButton() const { return m_cancel; }

    static BarcodeCopiesDialog* showFor(const BarcodeLabel& label, int startCount, std::function<void(int)> onPrint,
                                        QWidget* from);

private:
    void tryPrint();

    std::function<void(int)> m_onPrint;
    QLineEdit* m_count;
    QPushButton* m_up;
    QPushButton* m_down;
    QPushButton* m_print = nullptr;
    QPushButton* m_cancel = nullptr;
};
