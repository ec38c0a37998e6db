#include "core/functions/file_upload_gallery.h"

#include "core/class/file_picker.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>

void fileUploadGallery(QObject* receiver, std::function<void(std::optional<QString>)> done, bool alsoPdf) {
    QPointer<QObject> guard(receiver);
    auto deliver = [guard, hadReceiver = receiver != nullptr, done](const QString& path) {
        if ((hadReceiver && !guard) || !done) return;
        done(path.isEmpty() ? std::nullopt : std::optional<QString>(path));
    };
    FilePicker* picker = FilePicker::get();
    if (!picker) {
        QTimer::singleShot(0, receiver ? receiver : QCoreApplication::instance(), [deliver] { deliver(QString()); });
        return;
    }
    static const QStringList kFilters = {QStringLiteral("*.png"), QStringLiteral("*.PNG"), QStringLiteral("*.jpg"),
                                         QStringLiteral("*.JPG"), QStringLiteral("*.jpeg"), QStringLiteral("*.JPEG")};
    picker->pickFile(alsoPdf ? kFilters + QStringList{QStringLiteral("*.pdf"), QStringLiteral("*.PDF")} : kFilters, deliver);
}
