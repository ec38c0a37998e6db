/*
 * Declares the employee edit screen, which exposes both its form page and the form inside.
 */
#pragma once

#include <QWidget>

class EmployeeFormPage;
class FormScreen;

class LocalEmployeesEdit : public QWidget {
    Q_OBJECT
public:
    explicit LocalEmployeesEdit(QWidget* parent = nullptr);
    EmployeeFormPage* formPage() const { return m_page; }
    FormScreen* form() const;

private:
    EmployeeFormPage* m_page = nullptr;
};
