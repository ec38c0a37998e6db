#include "widget/items/item_image_dialog.h"

#include "core/localization/my_translation.h"
#include "widget/general/app_icons.h"
#include "widget/general/kit_palette.h"

#include <QImageReader>
#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

namespace {
constexpr int kItemImageMaxW = 500;
constexpr int kItemImageMaxH = 600;
constexpr int kItemImageBrokenH = 180;
}  // namespace

ItemImageDialog::ItemImageDialog(const QString& title, const QString& path, QWidget* parent)
    : ItemPanelDialog(AppIcon::Visibility, title, kItemImageMaxW, parent) {
    setObjectName(QStringLiteral("ItemImageDialog"));
    QImage image;
    if (!path.isEmpty()) {
        QImageReader reader(path);
        reader.setAutoTransform(true);
        image = reader.read();
    }
    auto* picture = new QLabel;
    picture->setObjectName(QStringLiteral("itemImagePicture"));
    picture->setAlignment(Qt::AlignCenter);
    if (!image.isNull()) {
        m_shown = true;
        const QSize fit = image.size().scaled(QSize(kItemImageMaxW - 32, kItemImageMaxH - 80), Qt::KeepAspectRatio);
        picture->setPixmap(QPixmap::fromImage(image.width() > fit.width() || image.height() > fit.height()
                                                  ? image.scaled(fit, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                                                  : image));
        body()->addWidget(picture);
        return;
    }
    auto* broken = new QWidget;
    broken->setObjectName(QStringLiteral("itemImageBroken"));
    broken->setFixedHeight(kItemImageBrokenH);
    auto* col = new QVBoxLayout(broken);
    col->setAlignment(Qt::AlignCenter);
    picture->setPixmap(AppIcons::pixmap(AppIcon::Cancel, KitPalette::grey, 48));
    col->addWidget(picture);
    auto* text = new QLabel(txt("374"));
    text->setAlignment(Qt::AlignCenter);
    text->setStyleSheet(QStringLiteral("color: %1;").arg(KitPalette::css(KitPalette::grey)));
    col->addWidget(text);
    body()->addWidget(broken);
}

ItemImageDialog* ItemImageDialog::showFor(const QString& title, const QString& path, QWidget* from) {
    auto* d = new ItemImageDialog(title, path);
    d->openOver(from);
    return d;
}
