/*
 * Declares the page widget that builds its form on construction and hands it out through form().
 */
#pragma once

#include <QWidget>

class FormScreen;

// The edit-branch page ("/onlineBranchesEdit").
class OnlineBranchesEdit : public QWidget {
    Q_OBJECT
public:
    explicit OnlineBranchesEdit(QWidget* parent = nullptr);
    FormScreen* form() const { return m_form; }

private:
    FormScreen* m_form;
};
