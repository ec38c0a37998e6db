/*
 * Maps a user type to its icon and colour through one fixed table, and to its name through
 * ManagersModel.
 */
#include "widget/managers/user_type_look.h"

#include "data/model/managers_model.h"
#include "widget/general/kit_palette.h"

// The order matters twice: the picker's tiles follow it, and of() falls back to the first entry,
// so cashier must stay first.
const QList<UserTypeLook>& UserTypeLook::all() {
    static const QList<UserTypeLook> looks = {
        {ManagersModel::kCashier, AppIcon::PointOfSale, KitPalette::navy},
        {ManagersModel::kAdmin, AppIcon::ManageAccounts, KitPalette::red},
        {ManagersModel::kAccountant, AppIcon::Percent, KitPalette::Material::indigo500},
        {ManagersModel::kStock, AppIcon::Box, KitPalette::Material::green500},
        {ManagersModel::kWarehouse, AppIcon::Warehouse, KitPalette::Material::purple700},
    };
    return looks;
}

UserTypeLook UserTypeLook::of(const QString& type) {
    for (const UserTypeLook& l : all())
        if (l.type == type) return l;
    return all().first();
}

// A throwaway model carries the type, so the names stay defined in ManagersModel alone.
QString UserTypeLook::displayName(const QString& type) {
    ManagersModel m;
    m.userType = type;
    return m.getUserTypeDisplayName();
}
