#pragma once

#include <QWidget>

class EmployeeFormPage;
class FormScreen;

// The online add and edit pages of an employee: the employee form with the
// branch picker (administrators only) over its sections.
class OnlineEmployeesAdd : public QWidget {
    Q_OBJECT
public:
    explicit OnlineEmployeesAdd(QWidget* parent = nullptr);
    EmployeeFormPage* formPage() const { return m_page; }
    FormScreen* form() const;

private:
    EmployeeFormPage* m_page = nullptr;
};

class OnlineEmployeesEdit : public QWidget {
    Q_OBJECT
public:
    explicit OnlineEmployeesEdit(QWidget* parent = nullptr);
    EmployeeFormPage* formPage() const { return m_page; }
    FormScreen* form() const;

private:
    EmployeeFormPage* m_page = nullptr;
};
