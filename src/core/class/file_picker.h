#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

// The system's open-file dialog as controllers see it. The interface library
// registers the real one; tests register their own. The dialog opens without
// a nested event loop and answers through the callback.
class FilePicker : public QObject {
    Q_OBJECT
public:
    // path: the picked file, or empty when the user cancelled.
    using Picked = std::function<void(const QString& path)>;

    explicit FilePicker(QObject* parent = nullptr) : QObject(parent) {}
    // nameFilters: patterns such as "*.png"; one file at most.
    virtual void pickFile(const QStringList& nameFilters, Picked done) = 0;

    static FilePicker* get();
};
