#include "widget/managers/user_type_look.h"

#include "data/model/managers_model.h"
#include "widget/general/kit_palette.h"

const QList<UserTypeLook>& UserTypeLook::all() {
    static const QList<UserTypeLook> looks = {
        {ManagersModel::kCashier, AppIcon::PointOfSale, KitPalette::navy},
        {ManagersModel::kAdmin, AppIcon::ManageAccounts, KitPalette::red},
        {ManagersModel::kAccountant, AppIcon::Percent, QColor(0x3F, 0x51, 0xB5)},
        {ManagersModel::kStock, AppIcon::Box, QColor(0x4C, 0xAF, 0x50)},
        {ManagersModel::kWarehouse, AppIcon::Warehouse, QColor(0x7B, 0x1F, 0xA2)},
    };
    return looks;
}

UserTypeLook UserTypeLook::of(const QString& type) {
    for (const UserTypeLook& l : all())
        if (l.type == type) return l;
    return all().first();
}

QString UserTypeLook::displayName(const QString& type) {
    ManagersModel m;
    m.userType = type;
    return m.getUserTypeDisplayName();
}
