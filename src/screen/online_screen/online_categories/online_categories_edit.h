/*
 * Declares a widget that remembers the form screen mounted on it.
 */
#pragma once

#include <QWidget>

class FormScreen;

// The online edit-category page ("/onlineCategoriesEdit").
class OnlineCategoriesEdit : public QWidget {
    Q_OBJECT
public:
    explicit OnlineCategoriesEdit(QWidget* parent = nullptr);
    FormScreen* form() const { return m_form; }

private:
    // Left unset until the constructor body assigns it.
    FormScreen* m_form;
};
