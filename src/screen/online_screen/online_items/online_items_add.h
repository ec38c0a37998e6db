#pragma once

#include <QPointer>
#include <QWidget>

class FormScreen;
class ItemAddController;

// "/onlineItemsAdd": the online item add form on the registered add controller.
class OnlineItemsAdd : public QWidget {
    Q_OBJECT
public:
    explicit OnlineItemsAdd(QWidget* parent = nullptr);
    FormScreen* form() const { return m_form; }

private:
    QPointer<ItemAddController> m_controller;
    FormScreen* m_form = nullptr;
};
