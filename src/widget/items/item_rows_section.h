#pragma once

#include "widget/items/item_section_card.h"

#include <QPointer>

class ItemFormController;
class QPushButton;

// The unit or add-on rows of an item form: one card per row (number badge,
// title, delete icon, the two names and the price), the "Add" button under
// them. Cards are rebuilt from the rows whenever rows come or go, so each
// card always shows its own row's texts; typing only writes into the row.
class ItemRowsSection : public ItemSectionCard {
    Q_OBJECT
public:
    enum class Kind { Units, Addons };

    ItemRowsSection(ItemFormController* form, Kind kind, QWidget* parent = nullptr);

    int cardCount() const;
    QPushButton* addButton() const { return m_add; }

private:
    void rebuild();
    QWidget* buildCard(int index);

    QPointer<ItemFormController> m_form;
    Kind m_kind;
    QWidget* m_cards;
    QPushButton* m_add;
};
