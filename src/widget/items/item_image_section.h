#pragma once

#include "widget/items/item_section_card.h"

#include <QPointer>

#include <optional>

class ItemFormController;
class QLabel;
class QPushButton;
class QStackedWidget;

// The picture part of the item forms: a 250-high box that is a drop target
// and a click area while nothing is picked, and the picked picture scaled
// to fit once it is; the buttons to choose, delete and preview. The edit
// form also offers the stored picture ("View old image").
class ItemImageSection : public ItemSectionCard {
    Q_OBJECT
public:
    // storedImage: the item's stored path (edit form); nothing on the add form.
    ItemImageSection(ItemFormController* form, std::optional<QString> storedImage, QWidget* parent = nullptr);

    QWidget* dropArea() const { return m_drop; }
    QPushButton* chooseButton() const { return m_choose; }
    QPushButton* deleteButton() const { return m_delete; }
    QPushButton* previewButton() const { return m_preview; }
    QPushButton* oldImageButton() const { return m_old; }
    bool showsPreview() const;

private:
    void refresh();

    QPointer<ItemFormController> m_form;
    QStackedWidget* m_box;
    QWidget* m_drop;
    QLabel* m_picture;
    QPushButton* m_choose;
    QPushButton* m_delete;
    QPushButton* m_preview;
    QPushButton* m_old = nullptr;
    std::optional<QString> m_shownPath;
    bool m_refreshed = false;
};
