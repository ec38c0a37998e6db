#pragma once

#include "widget/items/item_panel_dialog.h"

class QLabel;

// The stored picture of an online item: loaded from the company server
// (or its disk cache) and scaled to fit, at most 500 × 600; while it loads a
// busy note, and when it cannot be loaded the broken-image placeholder with
// "Cannot display the image".
class OnlineItemImageDialog : public ItemPanelDialog {
    Q_OBJECT
public:
    OnlineItemImageDialog(const QString& title, const QString& imageName, QWidget* parent = nullptr);

    bool isLoading() const { return m_loading; }
    bool showsPicture() const { return m_shown; }

    static OnlineItemImageDialog* showFor(const QString& title, const QString& imageName, QWidget* from);

private:
    void showImage(const QImage& image);

    QLabel* m_picture;
    QLabel* m_note;
    bool m_loading = true;
    bool m_shown = false;
};
