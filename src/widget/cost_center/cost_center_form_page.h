#pragma once

#include <QPointer>
#include <QWidget>

class BranchSelectorWidget;
class CostCenterFormController;
class CustomTextForm;
class DropdownField;
class KitForm;
class QCheckBox;
class QProgressBar;
class QPushButton;

// The page of any of the four cost-center forms: code and Arabic name on one
// row, the English name, the parent, the manager, (edit) the active switch,
// the description and, on the online add form for administrators, the
// branch; then the full-width save button. A blank code or Arabic name is
// marked "Required" under its field and nothing is saved.
class CostCenterFormPage : public QWidget {
    Q_OBJECT
public:
    explicit CostCenterFormPage(CostCenterFormController* controller, QWidget* parent = nullptr);

    CustomTextForm* codeField() const { return m_code; }
    CustomTextForm* nameArField() const { return m_nameAr; }
    CustomTextForm* nameEnField() const { return m_nameEn; }
    CustomTextForm* managerField() const { return m_manager; }
    CustomTextForm* descriptionField() const { return m_description; }
    DropdownField* parentField() const { return m_parent; }
    QProgressBar* parentLoading() const { return m_loading; }
    QCheckBox* activeSwitch() const { return m_active; }
    BranchSelectorWidget* branchSelector() const { return m_branch; }
    QPushButton* saveButton() const { return m_save; }

private:
    void follow();
    QString parentText(int i) const;

    QPointer<CostCenterFormController> m_c;
    KitForm* m_form = nullptr;
    CustomTextForm* m_code = nullptr;
    CustomTextForm* m_nameAr = nullptr;
    CustomTextForm* m_nameEn = nullptr;
    CustomTextForm* m_manager = nullptr;
    CustomTextForm* m_description = nullptr;
    DropdownField* m_parent = nullptr;
    QProgressBar* m_loading = nullptr;
    QCheckBox* m_active = nullptr;
    BranchSelectorWidget* m_branch = nullptr;
    QPushButton* m_save = nullptr;
};
