#pragma once

#include <QImage>
#include <QPixmap>
#include <QSize>

// What both item picture dialogs (a local file, an image from the server)
// share: the card's width, its tallest height, the height of the box that
// stands in while there is no picture, and the picture scaled down (never up)
// to the card's picture area.
namespace ItemPicture {

constexpr int kCardWidth = 500;
constexpr int kCardMaxHeight = 600;
constexpr int kEmptyBoxHeight = 180;

inline QPixmap fitted(const QImage& image) {
    const QSize fit = image.size().scaled(QSize(kCardWidth - 32, kCardMaxHeight - 80), Qt::KeepAspectRatio);
    return QPixmap::fromImage(image.width() > fit.width() || image.height() > fit.height()
                                  ? image.scaled(fit, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                                  : image);
}

}  // namespace ItemPicture
