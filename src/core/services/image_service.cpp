#include "core/services/image_service.h"

#include "core/services/app_paths.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

QString ImageService::imagesDir() {
    const QString docs = AppPaths::documentsDir();
    return docs.isEmpty() ? QString() : QDir(docs).filePath(QStringLiteral("NavoImages"));
}

QString ImageService::saveImageToLocal(const QString& sourcePath, QString* error) const {
    auto fail = [error](const QString& why) {
        if (error) *error = why;
        return QString();
    };
    const QString dir = imagesDir();
    if (dir.isEmpty()) return fail(QStringLiteral("the documents folder cannot be found"));
    if (!QDir().mkpath(dir)) return fail(QStringLiteral("cannot create ") + dir);
    // Two pictures saved within the same millisecond would otherwise collide
    // and the second copy would fail: take the next free millisecond.
    // The copy keeps the file's own kind: a JPEG or a PDF named ".png" is
    // opened as what it is not.
    QString suffix = QFileInfo(sourcePath).suffix().toLower();
    if (suffix.isEmpty() || !std::all_of(suffix.begin(), suffix.end(), [](QChar c) { return c.isLetterOrNumber() && c.unicode() < 128; }))
        suffix = QStringLiteral("png");
    qint64 stamp = QDateTime::currentMSecsSinceEpoch();
    QString target;
    do {
        target = QDir(dir).filePath(QStringLiteral("img_%1.%2").arg(stamp++).arg(suffix));
    } while (QFile::exists(target));
    QFile source(sourcePath);
    if (!source.copy(target)) return fail(QStringLiteral("cannot copy the picture: ") + source.errorString());
    return target;
}
