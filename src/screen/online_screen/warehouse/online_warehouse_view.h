#pragma once

#include "widget/warehouse/warehouse_view_base.h"

// The online store-room page ("/onlineWarehouseView"): an administrator's
// title says "Warehouse Management", and every user may sign out here.
class OnlineWarehouseView : public WarehouseViewBase {
    Q_OBJECT
public:
    explicit OnlineWarehouseView(QWidget* parent = nullptr);
};
