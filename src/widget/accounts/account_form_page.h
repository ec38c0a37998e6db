#pragma once

#include <QPointer>
#include <QWidget>

class AccountFormController;
class DropdownField;
class FormScreen;
class JournalAutoToggle;
class QCheckBox;

// The page of any of the four account forms: code (with its refresh action
// on the add forms), names, type and nature, parent, the opening balance and
// its journal switch (add forms), description, then the main-account and
// active switches. Drop-downs follow the controller whenever it changes.
class AccountFormPage : public QWidget {
    Q_OBJECT
public:
    explicit AccountFormPage(AccountFormController* controller, QWidget* parent = nullptr);

    FormScreen* form() const { return m_form; }
    DropdownField* typeField() const { return m_type; }
    DropdownField* natureField() const { return m_nature; }
    DropdownField* parentField() const { return m_parent; }
    JournalAutoToggle* journalToggle() const { return m_toggle; }
    QCheckBox* mainAccountSwitch() const { return m_isParent; }
    QCheckBox* activeSwitch() const { return m_isActive; }

private:
    void follow();

    QPointer<AccountFormController> m_c;
    FormScreen* m_form = nullptr;
    DropdownField* m_type = nullptr;
    DropdownField* m_nature = nullptr;
    DropdownField* m_parent = nullptr;
    JournalAutoToggle* m_toggle = nullptr;
    QCheckBox* m_isParent = nullptr;
    QCheckBox* m_isActive = nullptr;
};
