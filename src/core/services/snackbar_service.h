#pragma once

#include "core/constant/kit_palette.h"

#include <QColor>
#include <QObject>
#include <QString>

// A transient notice at the foot of the window (title, message, colours,
// how long it stays). Controllers call SnackbarService::show(); the window
// draws what the registered service announces. Without a registered service
// the notice goes to the console only.
class SnackbarService : public QObject {
    Q_OBJECT
public:
    struct Notice {
        QString title;
        QString message;
        QColor background;
        QColor foreground = Qt::white;
        int durationMs = 3000;
    };

    explicit SnackbarService(QObject* parent = nullptr) : QObject(parent) {}

    static void show(const Notice& notice);
    static void success(const QString& title, const QString& message, int durationMs);
    static void failure(const QString& title, const QString& message, int durationMs);

    static constexpr QColor kGreen = KitPalette::green;
    static constexpr QColor kRed = KitPalette::red;

Q_SIGNALS:
    void noticeRequested(const SnackbarService::Notice& notice);
};
