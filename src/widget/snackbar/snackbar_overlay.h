#pragma once

#include "core/services/snackbar_service.h"

#include <QFrame>
#include <QPointer>
#include <QTimer>

class QLabel;

// Draws SnackbarService's notices at the foot of a window, one at a time
// (a new notice replaces the shown one), each for its own duration.
class SnackbarOverlay : public QFrame {
    Q_OBJECT
public:
    SnackbarOverlay(SnackbarService* service, QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void present(const SnackbarService::Notice& notice);
    void place();

    QLabel* m_title;
    QLabel* m_message;
    QTimer m_hide;
};
