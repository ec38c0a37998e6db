#pragma once

#include "widget/items/item_section_card.h"

#include <QPointer>

class CustomTextForm;
class ItemFormController;
class QCheckBox;
class QLabel;

// The barcode card of the add forms of both systems and their quick-add
// dialogs: the field (read-only and greyed while the code is generated), the
// "Auto Generate" switch and, while it is on, the note with the generated code.
class ItemBarcodeSection : public ItemSectionCard {
    Q_OBJECT
public:
    explicit ItemBarcodeSection(ItemFormController* form, QWidget* parent = nullptr);

    CustomTextForm* field() const { return m_field; }
    QCheckBox* autoSwitch() const { return m_switch; }
    QLabel* note() const { return m_note; }

private:
    void refresh();

    QPointer<ItemFormController> m_form;
    QWidget* m_fieldHolder;
    CustomTextForm* m_field = nullptr;
    QCheckBox* m_switch;
    QLabel* m_note;
    int m_shownAuto = -1;
};
