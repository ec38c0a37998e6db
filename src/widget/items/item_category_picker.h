#pragma once

#include <QPointer>
#include <QWidget>

class ItemFormController;
class QComboBox;

// The category drop-down of the local item forms: a header ("Select
// category") over a drop-down of every category, named in the interface
// language and valued by id. It shows the form's chosen category, "Select"
// when no entry matches it, and "Select category" while the list is empty.
class ItemCategoryPicker : public QWidget {
    Q_OBJECT
public:
    explicit ItemCategoryPicker(ItemFormController* form, QWidget* parent = nullptr);

    QComboBox* comboBox() const { return m_combo; }

private:
    void refresh();

    QPointer<ItemFormController> m_form;
    QComboBox* m_combo;
    QString m_shownKey;
};
