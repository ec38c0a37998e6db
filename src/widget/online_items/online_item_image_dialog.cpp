/*
 * Opens a panel with a waiting note, asks OnlineItemImageLoader for the picture and swaps in the
 * result when it arrives. The two flags give three states: loading, shown, and failed when both
 * are false.
 */
#include "widget/online_items/online_item_image_dialog.h"

#include "core/localization/my_translation.h"
#include "widget/general/app_icons.h"
#include "widget/general/kit_palette.h"
#include "widget/items/item_picture_fit.h"
#include "widget/online_items/online_item_image_loader.h"

#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

OnlineItemImageDialog::OnlineItemImageDialog(const QString& title, const QString& imageName, QWidget* parent)
    : ItemPanelDialog(AppIcon::Visibility, title, ItemPicture::kCardWidth, parent) {
    setObjectName(QStringLiteral("OnlineItemImageDialog"));
    auto* box = new QWidget;
    // Keeps the panel from collapsing while it holds only the note.
    box->setMinimumHeight(ItemPicture::kEmptyBoxHeight);
    auto* col = new QVBoxLayout(box);
    col->setAlignment(Qt::AlignCenter);
    m_picture = new QLabel;
    m_picture->setObjectName(QStringLiteral("itemImagePicture"));
    m_picture->setAlignment(Qt::AlignCenter);
    col->addWidget(m_picture);
    m_note = new QLabel(QStringLiteral("…"));
    m_note->setObjectName(QStringLiteral("itemImageNote"));
    m_note->setAlignment(Qt::AlignCenter);
    m_note->setStyleSheet(KitPalette::textSheet(KitPalette::grey));
    col->addWidget(m_note);
    body()->addWidget(box);
    // The labels must exist by now, since showImage() writes to them. The loader calls back from
    // the event loop, not from inside this constructor, and passing the dialog as receiver drops
    // the reply if the dialog is destroyed first.
    OnlineItemImageLoader::load(imageName, this, [this](const QImage& image) { showImage(image); });
}

void OnlineItemImageDialog::showImage(const QImage& image) {
    m_loading = false;
    // A null image is the loader's only sign of failure, whether the name was empty, the request
    // failed or the data did not decode.
    if (image.isNull()) {
        m_picture->setPixmap(AppIcons::pixmap(AppIcon::Cancel, KitPalette::grey, 48));
        m_note->setText(txt("374"));
        return;
    }
    m_shown = true;
    m_note->hide();
    m_picture->setPixmap(ItemPicture::fitted(image));
}

OnlineItemImageDialog* OnlineItemImageDialog::showFor(const QString& title, const QString& imageName, QWidget* from) {
    auto* d = new OnlineItemImageDialog(title, imageName);
    d->openOver(from);
    return d;
}
