#pragma once

#include "data/model/warehouse_item_model.h"
#include "widget/warehouse/warehouse_dialog_shell.h"

#include <optional>

class QComboBox;
class QLabel;
class WarehouseController;

// The add and edit item dialogs: the department picker (a badge in the
// department's colour with its prefix, then its name), the code note or the
// fixed code, and the two names.
class WarehouseItemDialog : public WarehouseDialogShell {
    Q_OBJECT
public:
    // edited: absent for the add dialog.
    WarehouseItemDialog(WarehouseController* controller, std::optional<WarehouseItemModel> edited, QWidget* from);

    const std::optional<QString>& selectedCategoryId() const { return m_categoryId; }

private:
    void showCodeNote();

    WarehouseController* m_c;
    std::optional<WarehouseItemModel> m_edited;
    std::optional<QString> m_categoryId;
    QComboBox* m_picker = nullptr;
    QLabel* m_note = nullptr;
};
