#pragma once

#include <QString>

// Copies a picked picture into "<Documents>/NavoImages", where the local
// system's records point at it.
class ImageService {
public:
    // The full path of the copy, "img_<epoch ms>.png" whatever the picture's
    // own type; empty on failure, with the reason in *error.
    QString saveImageToLocal(const QString& sourcePath, QString* error = nullptr) const;

    static QString imagesDir();
};
