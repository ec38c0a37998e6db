#pragma once

#include "core/constant/main_menu.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QWidget>

class CustomTextForm;
class DateField;
class DropdownField;
class EmployeeFormController;
class FormScreen;
class QVBoxLayout;

// The employee add or edit page's form: the kit's form screen with the top
// rows and the seven sections (personal, work, banking, emergency contact,
// allowances with the salary summary, notes, photo). Built once; the parts
// that follow the controller are refreshed on its changed().
// The allowance cards are rebuilt only when the rows change shape.
class EmployeeFormPage : public QObject {
    Q_OBJECT
public:
    // top: a section over the others (the online forms' branch picker);
    // system: the frame the form sits in.
    EmployeeFormPage(QWidget* page, EmployeeFormController* controller, bool edit, QWidget* top = nullptr,
                     AppSystem system = AppSystem::Local);

    FormScreen* form() const { return m_form; }
    DropdownField* departmentField() const { return m_department; }
    DropdownField* positionField() const { return m_position; }
    DropdownField* qualificationField() const { return m_qualification; }
    DropdownField* statusField() const { return m_status; }
    DateField* hireDateField() const { return m_hire; }
    DateField* birthDateField() const { return m_birth; }
    QLabel* ageBadge() const { return m_age; }
    QLabel* tenureBadge() const { return m_tenure; }
    QPushButton* addAllowanceButton() const { return m_addAllowance; }
    QLabel* allowanceCount() const { return m_count; }
    QLabel* basicSummary() const { return m_basic; }
    QLabel* allowancesSummary() const { return m_total; }
    QLabel* netSummary() const { return m_net; }
    QPushButton* imageButton() const { return m_imageButton; }
    QLabel* preview() const { return m_preview; }
    // The allowance cards, in row order.
    QList<QWidget*> allowanceCards() const;
    // The kit field of a controller member ("emailController", ...).
    CustomTextForm* field(const QString& name) const;

private:
    void refresh();
    void rebuildAllowances();
    QWidget* section(const QString& titleKey, const QColor& accent, QWidget* child);
    QWidget* allowanceCard(int index);
    QWidget* _salaryRow(const QString& label, QLabel* value, const QColor& colour, bool bold);

    QPointer<EmployeeFormController> m_c;
    bool m_edit;
    FormScreen* m_form = nullptr;
    DropdownField* m_department = nullptr;
    DropdownField* m_position = nullptr;
    DropdownField* m_qualification = nullptr;
    DropdownField* m_gender = nullptr;
    DropdownField* m_marital = nullptr;
    DropdownField* m_contract = nullptr;
    DropdownField* m_status = nullptr;
    DateField* m_hire = nullptr;
    DateField* m_birth = nullptr;
    QLabel* m_age = nullptr;
    QLabel* m_tenure = nullptr;
    QVBoxLayout* m_cards = nullptr;
    QPushButton* m_addAllowance = nullptr;
    QLabel* m_count = nullptr;
    QLabel* m_basic = nullptr;
    QLabel* m_total = nullptr;
    QLabel* m_net = nullptr;
    QLabel* m_preview = nullptr;
    QPushButton* m_imageButton = nullptr;
    QString m_allowanceShape;
    QString m_positionsOf = QStringLiteral("-");
};
