#include "core/services/snackbar_service.h"

#include "core/functions/console_print.h"
#include "core/services/service_registry.h"

void SnackbarService::show(const Notice& notice) {
    if (SnackbarService* s = Services::find<SnackbarService>()) {
        Q_EMIT s->noticeRequested(notice);
        return;
    }
    Console::print(QStringLiteral("🔔 ") + notice.title + QStringLiteral(": ") + notice.message);
}

void SnackbarService::success(const QString& title, const QString& message, int durationMs) {
    show({title, message, kGreen, Qt::white, durationMs});
}

void SnackbarService::failure(const QString& title, const QString& message, int durationMs) {
    show({title, message, kRed, Qt::white, durationMs});
}
