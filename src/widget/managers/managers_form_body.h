#pragma once

#include "core/constant/app_icon.h"
#include "data/model/branches_model.h"
#include "widget/managers/permission_card.h"

#include <QList>
#include <QWidget>

#include <functional>
#include <optional>

class CustomTextForm;
class DropdownField;
class KitButton;
class KitForm;
class ManagersFormController;
class UserTypeTiles;

// The body of the four user forms: the basic information card (user name,
// name, password), the user-type tiles, the branch card (online forms,
// while the user is not in every branch), the permission card, and the
// save and cancel buttons. It redraws on every change of its controller.
class ManagersFormBody : public QWidget {
    Q_OBJECT
public:
    struct Branches {
        std::function<QList<BranchesModel>()> list{};
        std::function<std::optional<QString>()> chosen{};
        std::function<void(const std::optional<QString>&)> choose{};
        std::function<bool()> shown{};
    };
    struct Setup {
        ManagersFormController* controller = nullptr;
        PermissionCard::Screen screen = PermissionCard::Screen::LocalForm;
        QString saveText{};  // "30" or "32"
        QString busyText{};  // "1417" or "1418"
        AppIcon saveIcon = AppIcon::Plus;  // the save button runs the controller's submit
        std::optional<Branches> branches{};  // online forms
    };
    ManagersFormBody(Setup setup, QWidget* parent = nullptr);

    CustomTextForm* userNameField() const { return m_userName; }
    CustomTextForm* nameField() const { return m_name; }
    CustomTextForm* passwordField() const { return m_password; }
    UserTypeTiles* tiles() const { return m_tiles; }
    PermissionCard* permissionCard() const { return m_permissions; }
    QWidget* branchCard() const { return m_branchCard; }
    DropdownField* branchField() const { return m_branchField; }
    KitButton* saveButton() const { return m_save; }
    KitButton* cancelButton() const { return m_cancel; }

    void refresh();

private:
    QWidget* card(const QString& title, QWidget* content);
    QWidget* buildBasicInfo();
    void rebuildBranchField();

    Setup m_s;
    KitForm* m_form;
    CustomTextForm* m_userName = nullptr;
    CustomTextForm* m_name = nullptr;
    CustomTextForm* m_password = nullptr;
    UserTypeTiles* m_tiles = nullptr;
    PermissionCard* m_permissions = nullptr;
    QWidget* m_branchCard = nullptr;
    QWidget* m_branchHolder = nullptr;
    DropdownField* m_branchField = nullptr;
    QList<QString> m_branchIds;
    KitButton* m_save = nullptr;
    KitButton* m_cancel = nullptr;
};
