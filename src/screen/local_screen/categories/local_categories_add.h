/*
 * Declares the add page, which keeps the form its constructor gets from a shared builder.
 */
#pragma once

#include <QWidget>

class FormScreen;

// The local add-category page ("/localCategoriesAdd").
class LocalCategoriesAdd : public QWidget {
    Q_OBJECT
public:
    explicit LocalCategoriesAdd(QWidget* parent = nullptr);
    FormScreen* form() const { return m_form; }

private:
    FormScreen* m_form;
};
