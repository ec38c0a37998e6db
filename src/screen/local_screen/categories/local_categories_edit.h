/*
 * Declares the edit page, whose form pointer gets its value only in the constructor's body.
 */
#pragma once

#include <QWidget>

class FormScreen;

// The local edit-category page ("/localCategoriesEdit").
class LocalCategoriesEdit : public QWidget {
    Q_OBJECT
public:
    explicit LocalCategoriesEdit(QWidget* parent = nullptr);
    FormScreen* form() const { return m_form; }

private:
    FormScreen* m_form;
};
