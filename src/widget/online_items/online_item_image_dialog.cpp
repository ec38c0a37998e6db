#include "widget/online_items/online_item_image_dialog.h"

#include "core/localization/my_translation.h"
#include "widget/general/app_icons.h"
#include "widget/general/kit_palette.h"
#include "widget/online_items/online_item_image_loader.h"

#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

namespace {
constexpr int kOnlineImageMaxW = 500;
constexpr int kOnlineImageMaxH = 600;
constexpr int kOnlineImageBoxH = 180;
}  // namespace

OnlineItemImageDialog::OnlineItemImageDialog(const QString& title, const QString& imageName, QWidget* parent)
    : ItemPanelDialog(AppIcon::Visibility, title, kOnlineImageMaxW, parent) {
    setObjectName(QStringLiteral("OnlineItemImageDialog"));
    auto* box = new QWidget;
    box->setMinimumHeight(kOnlineImageBoxH);
    auto* col = new QVBoxLayout(box);
    col->setAlignment(Qt::AlignCenter);
    m_picture = new QLabel;
    m_picture->setObjectName(QStringLiteral("itemImagePicture"));
    m_picture->setAlignment(Qt::AlignCenter);
    col->addWidget(m_picture);
    m_note = new QLabel(QStringLiteral("…"));
    m_note->setObjectName(QStringLiteral("itemImageNote"));
    m_note->setAlignment(Qt::AlignCenter);
    m_note->setStyleSheet(QStringLiteral("color: %1;").arg(KitPalette::css(KitPalette::grey)));
    col->addWidget(m_note);
    body()->addWidget(box);
    OnlineItemImageLoader::load(imageName, this, [this](const QImage& image) { showImage(image); });
}

void OnlineItemImageDialog::showImage(const QImage& image) {
    m_loading = false;
    if (image.isNull()) {
        m_picture->setPixmap(AppIcons::pixmap(AppIcon::Cancel, KitPalette::grey, 48));
        m_note->setText(txt("374"));
        return;
    }
    m_shown = true;
    m_note->hide();
    const QSize fit = image.size().scaled(QSize(kOnlineImageMaxW - 32, kOnlineImageMaxH - 80), Qt::KeepAspectRatio);
    m_picture->setPixmap(QPixmap::fromImage(image.width() > fit.width() || image.height() > fit.height()
                                                ? image.scaled(fit, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                                                : image));
}

OnlineItemImageDialog* OnlineItemImageDialog::showFor(const QString& title, const QString& imageName, QWidget* from) {
    auto* d = new OnlineItemImageDialog(title, imageName);
    d->openOver(from);
    return d;
}
