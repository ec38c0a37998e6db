#pragma once

#include "controller/items/item_add_controller.h"
#include "widget/general/fitting_scroll_area.h"
#include "widget/items/item_panel_dialog.h"

#include <QList>
#include <QPointer>

class CustomTextForm;
class QPushButton;
class QScrollArea;
class QWidget;

// The frame of the quick new-item dialogs that the sale and purchase
// screens open over their item lists: the "Add New Item" card, a scrolling
// column of the screen's own sections over the route's item add
// controller, and Cancel / Add. Add runs the controller's own save without
// leaving the screen; the dialog closes once the item is written and stays
// open with what was entered after any refusal.
class QuickItemDialog : public ItemPanelDialog {
    Q_OBJECT
public:
    explicit QuickItemDialog(ItemAddController* form, QWidget* parent = nullptr);

    ItemAddController* form() const { return m_form; }
    QPushButton* addButton() const { return m_add; }
    QPushButton* cancelButton() const { return m_cancel; }
    // Refuses while a price shown is no number (the item save would store
    // it as 0), marking each such price under its field.
    void save();
    // The price fields of the unit and add-on cards now shown.
    QList<CustomTextForm*> priceFields() const;
    // Marks each price that is no number under its field; true when none is.
    bool pricesAreNumbers();

    // The names and descriptions, two by two.
    static QWidget* basicInformationCard(ItemFormController* form);

protected:
    // Puts the sections in the scrolling body; once, from the constructor.
    void setSections(QWidget* sections);
    QWidget* sections() const { return m_sections; }
    QScrollArea* scroll() const { return m_scroll; }
    // An empty price passes (and is stored as 0), for items bought before
    // their selling price is known.
    void allowEmptyPrices() { m_emptyPriceAllowed = true; }

private:
    void build(Controller* form);
    void refresh();
    bool formSaving() const;

    QPointer<ItemAddController> m_form;
    QWidget* m_sections = nullptr;
    FittingScrollArea* m_scroll = nullptr;
    QPushButton* m_cancel = nullptr;
    QPushButton* m_add = nullptr;
    bool m_emptyPriceAllowed = false;
};
