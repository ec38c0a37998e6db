/*
 * Copies a picture into the images folder under a name made from the clock, creating the folder
 * when needed. Each step that fails ends the save with an empty path and a reason.
 */
#include "core/services/image_service.h"

#include "core/functions/app_clock.h"

#include "core/services/app_paths.h"

#include <QDateTime>
#include <QDir>
#include <QFile>

QString ImageService::imagesDir() {
    const QString docs = AppPaths::documentsDir();
    return docs.isEmpty() ? QString() : QDir(docs).filePath(QStringLiteral("NavoImages"));
}

QString ImageService::saveImageToLocal(const QString& sourcePath, QString* error) const {
    // Returns the empty path itself, so a failing step is a single return; callers may pass no
    // error pointer.
    auto fail = [error](const QString& why) {
        if (error) *error = why;
        return QString();
    };
    const QString dir = imagesDir();
    if (dir.isEmpty()) return fail(QStringLiteral("the documents folder cannot be found"));
    if (!QDir().mkpath(dir)) return fail(QStringLiteral("cannot create ") + dir);
    // Two pictures saved within the same millisecond would otherwise collide
    // and the second copy would fail: take the next free millisecond.
    qint64 stamp = AppClock::nowMSecs();
    QString target;
    do {
        // The name uses the stamp before it is raised: if img_1000.png exists, the next round
        // tries img_1001.png.
        target = QDir(dir).filePath(QStringLiteral("img_%1.png").arg(stamp++));
    } while (QFile::exists(target));
    QFile source(sourcePath);
    if (!source.copy(target)) return fail(QStringLiteral("cannot copy the picture: ") + source.errorString());
    return target;
}
