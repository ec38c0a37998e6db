/*
 * Declares a widget that remembers the form screen built on it.
 */
#pragma once

#include <QWidget>

class FormScreen;

// The online add-category page ("/onlineCategoriesAdd").
class OnlineCategoriesAdd : public QWidget {
    Q_OBJECT
public:
    explicit OnlineCategoriesAdd(QWidget* parent = nullptr);
    FormScreen* form() const { return m_form; }

private:
    // Has no default value, so the constructor must set it.
    FormScreen* m_form;
};
