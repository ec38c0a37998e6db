#pragma once

#include <QPointer>
#include <QVariant>
#include <QWidget>

class FormScreen;
class ItemEditController;

// "/onlineItemsEdit": the online item edit form for the route's "itemsModel".
class OnlineItemsEdit : public QWidget {
    Q_OBJECT
public:
    explicit OnlineItemsEdit(const QVariant& args = {}, QWidget* parent = nullptr);
    FormScreen* form() const { return m_form; }

private:
    QPointer<ItemEditController> m_controller;
    FormScreen* m_form = nullptr;
};
