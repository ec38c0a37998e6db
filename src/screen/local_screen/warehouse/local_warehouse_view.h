#pragma once

#include "widget/warehouse/warehouse_view_base.h"

// The local store-room page ("/localWarehouseView"), over the controller its route registered.
class LocalWarehouseView : public WarehouseViewBase {
    Q_OBJECT
public:
    explicit LocalWarehouseView(QWidget* parent = nullptr);
};
