#pragma once

#include "widget/items/item_panel_dialog.h"

// Shows one picture file scaled to fit (at most 500 × 600), or, when the
// file cannot be read or decoded (an empty path included), a broken-image
// placeholder with "Cannot display the image".
class ItemImageDialog : public ItemPanelDialog {
    Q_OBJECT
public:
    ItemImageDialog(const QString& title, const QString& path, QWidget* parent = nullptr);
    bool showsPicture() const { return m_shown; }

    static ItemImageDialog* showFor(const QString& title, const QString& path, QWidget* from);

private:
    bool m_shown = false;
};
