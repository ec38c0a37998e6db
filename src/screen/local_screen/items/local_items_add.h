#pragma once

#include <QPointer>
#include <QWidget>

class FormScreen;
class ItemAddController;

// "/localItemsAdd": the item add form on the registered add controller.
class LocalItemsAdd : public QWidget {
    Q_OBJECT
public:
    explicit LocalItemsAdd(QWidget* parent = nullptr);
    FormScreen* form() const { return m_form; }

private:
    QPointer<ItemAddController> m_controller;
    FormScreen* m_form = nullptr;
};
