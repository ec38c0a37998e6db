/*
 * Loads one picture while the dialog is built and shows either the picture or a placeholder. The
 * outcome is fixed in the constructor; m_shown records it for showsPicture.
 */
#include "widget/items/item_image_dialog.h"

#include "core/localization/my_translation.h"
#include "widget/general/app_icons.h"
#include "widget/general/kit_palette.h"
#include "widget/items/item_picture_fit.h"

#include <QImageReader>
#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

ItemImageDialog::ItemImageDialog(const QString& title, const QString& path, QWidget* parent)
    : ItemPanelDialog(AppIcon::Visibility, title, ItemPicture::kCardWidth, parent) {
    setObjectName(QStringLiteral("ItemImageDialog"));
    QImage image;
    if (!path.isEmpty()) {
        QImageReader reader(path);
        // Off by default in QImageReader; without it a photo whose file stores a rotation would be
        // shown on its side.
        reader.setAutoTransform(true);
        image = reader.read();
    }
    auto* picture = new QLabel;
    picture->setObjectName(QStringLiteral("itemImagePicture"));
    picture->setAlignment(Qt::AlignCenter);
    // An empty path skips the reader and leaves the image null, as a failed read does, so both end
    // in the placeholder. The return below keeps the two layouts apart.
    if (!image.isNull()) {
        m_shown = true;
        picture->setPixmap(ItemPicture::fitted(image));
        body()->addWidget(picture);
        return;
    }
    auto* broken = new QWidget;
    broken->setObjectName(QStringLiteral("itemImageBroken"));
    broken->setFixedHeight(ItemPicture::kEmptyBoxHeight);
    auto* col = new QVBoxLayout(broken);
    col->setAlignment(Qt::AlignCenter);
    picture->setPixmap(AppIcons::pixmap(AppIcon::Cancel, KitPalette::grey, 48));
    col->addWidget(picture);
    auto* text = new QLabel(txt("374"));
    text->setAlignment(Qt::AlignCenter);
    text->setStyleSheet(KitPalette::textSheet(KitPalette::grey));
    col->addWidget(text);
    body()->addWidget(broken);
}

ItemImageDialog* ItemImageDialog::showFor(const QString& title, const QString& path, QWidget* from) {
    auto* d = new ItemImageDialog(title, path);
    d->openOver(from);
    return d;
}
