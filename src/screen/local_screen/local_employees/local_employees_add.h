/*
 * Declares the employee add screen, which exposes both its form page and the form inside.
 */
#pragma once

#include <QWidget>

class EmployeeFormPage;
class FormScreen;

class LocalEmployeesAdd : public QWidget {
    Q_OBJECT
public:
    explicit LocalEmployeesAdd(QWidget* parent = nullptr);
    EmployeeFormPage* formPage() const { return m_page; }
    FormScreen* form() const;

private:
    EmployeeFormPage* m_page = nullptr;
};
