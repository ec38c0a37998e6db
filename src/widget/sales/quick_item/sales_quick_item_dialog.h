#pragma once

#include "controller/local_controller/items/local_add_items_controller.h"
#include "widget/items/item_panel_dialog.h"

#include <QList>
#include <QPointer>

#include <functional>

class CustomTextForm;
class QPushButton;
class QScrollArea;
class QWidget;

// Opens the quick item dialog of the point of sale over the window `parent`
// belongs to and returns at once. `added` runs once an item was saved, while
// `parent` lives, so the caller can reload its items.
void showAddItemDialog(QWidget* parent, std::function<void()> added);

// A new catalogue item without leaving the sale: a front end of the route's
// item add controller, whose form it clears at opening and whose own save
// it runs. Only the prices are checked here, since the save would store a
// price that is no number as 0.
class SalesQuickItemDialog : public ItemPanelDialog {
    Q_OBJECT
public:
    SalesQuickItemDialog(LocalAddItemsControllerImp* form, QWidget* parent = nullptr);

    LocalAddItemsControllerImp* form() const { return m_form; }
    QPushButton* addButton() const { return m_add; }
    QPushButton* cancelButton() const { return m_cancel; }
    // The price fields of the unit and add-on cards now shown.
    QList<CustomTextForm*> priceFields() const;
    // Marks each price that is no number under its field; true when none is.
    bool pricesAreNumbers();
    void save();

private:
    void refresh();

    QPointer<LocalAddItemsControllerImp> m_form;
    QWidget* m_sections = nullptr;
    QScrollArea* m_scroll = nullptr;
    QPushButton* m_cancel = nullptr;
    QPushButton* m_add = nullptr;
};
