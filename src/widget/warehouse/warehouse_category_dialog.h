#pragma once

#include "widget/warehouse/warehouse_dialog_shell.h"

#include <QList>
#include "core/constant/kit_palette.h"

class QAbstractButton;
class QLabel;
class QLineEdit;
class WarehouseController;

// The add-department dialog: names, a three-character prefix upper-cased as
// typed, a colour swatch and an icon tile that previews the department.
class WarehouseCategoryDialog : public WarehouseDialogShell {
    Q_OBJECT
public:
    WarehouseCategoryDialog(WarehouseController* controller, QWidget* from);

    QString selectedColor() const { return m_color; }

private:
    void selectColor(const QString& color);
    void refreshTiles();
    QLineEdit* boundField(const QString& name, const QString& label, const QString& hint, class TextEditingController* text);

    WarehouseController* m_c;
    QString m_color = KitPalette::hex(KitPalette::Material::blue500);
    QLabel* m_counter = nullptr;
    QList<QAbstractButton*> m_swatches;
    QList<QAbstractButton*> m_tiles;
};
