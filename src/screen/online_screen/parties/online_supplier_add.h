#pragma once

#include <QWidget>

class FormScreen;

class OnlineSupplierAdd : public QWidget {
    Q_OBJECT
public:
    explicit OnlineSupplierAdd(QWidget* parent = nullptr);
    FormScreen* form() const { return m_form; }

private:
    FormScreen* m_form = nullptr;
};
