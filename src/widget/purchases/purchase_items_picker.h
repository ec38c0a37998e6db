#pragma once

#include "core/class/status_request.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <optional>

class CustomButton;
class HandlingDataView;
class CustomBarcodeListenerInput;
class PurchaseEntryController;
class PurchaseItemsGrid;
class QLineEdit;
class QListView;
class QStackedWidget;
class QStandardItemModel;

// The item side of the purchase entry page: the category strip ("All" and
// one chip per category), the search field, and the grid with the hidden
// barcode input under it, or the no-match state with its "Add New Item"
// button. Rebuilt from the entry controller on every change.
class PurchaseItemsPicker : public QWidget {
    Q_OBJECT
public:
    explicit PurchaseItemsPicker(PurchaseEntryController* entry, QWidget* parent = nullptr);

    QListView* categoryStrip() const { return m_strip; }
    QStandardItemModel* chips() const { return m_chips; }
    QLineEdit* searchField() const { return m_search; }
    PurchaseItemsGrid* grid() const { return m_grid; }
    CustomBarcodeListenerInput* barcodeInput() const { return m_barcode; }
    bool showsNoMatch() const;
    CustomButton* addItemButton() const { return m_addItem; }
    void setPageWidth(double width);

private:
    void rebuild();
    void chipClicked(int row);

    QPointer<PurchaseEntryController> m_entry;
    QListView* m_strip;
    QStandardItemModel* m_chips;
    HandlingDataView* m_stripView;
    QLineEdit* m_search;
    QStackedWidget* m_area;
    HandlingDataView* m_gridView;
    PurchaseItemsGrid* m_grid;
    CustomBarcodeListenerInput* m_barcode;
    CustomButton* m_addItem;
    // What the grid was last reset for.
    struct Shown {
        StatusRequest status = StatusRequest::none;
        QString search;
        std::optional<int> category;
        int count = -1;
        bool operator==(const Shown&) const = default;
    };
    Shown m_shown;
};
