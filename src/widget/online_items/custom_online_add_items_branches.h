#pragma once

#include <QPointer>
#include <QWidget>

class ItemAddController;
class QComboBox;

// The branch drop-down of the quick-add dialogs, on the registered add
// controller (registered here when none is): the controller's branches,
// named in the interface language and valued by id, showing the branch a
// quick add will send. A missing name shows empty.
class CustomOnlineAddItemsBranches : public QWidget {
    Q_OBJECT
public:
    explicit CustomOnlineAddItemsBranches(QWidget* parent = nullptr);

    QComboBox* comboBox() const { return m_combo; }

private:
    void refresh();

    QPointer<ItemAddController> m_form;
    QComboBox* m_combo;
    QString m_shownKey;
};
