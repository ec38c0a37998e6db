/*
 * Shows the notices that SnackbarService emits as a bar laid over the bottom of a window. The
 * service's signal leads to present(), which fills the labels, places the bar, shows it and starts
 * the hide timer. The event filter calls place() again when the window is resized while the bar is
 * visible.
 */
#include "widget/snackbar/snackbar_overlay.h"

#include "widget/general/padded_box.h"

#include <QEvent>
#include <QLabel>
#include <QVBoxLayout>

SnackbarOverlay::SnackbarOverlay(SnackbarService* service, QWidget* window)
    : QFrame(window), m_title(new QLabel(this)), m_message(new QLabel(this)) {
    setObjectName(QStringLiteral("snackbar"));
    auto* col = paddedColumn(this, {18, 12, 18, 12}, 2);
    m_title->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 14px; background: transparent;"));
    m_message->setStyleSheet(QStringLiteral("font-size: 13px; background: transparent;"));
    m_message->setWordWrap(true);
    col->addWidget(m_title);
    col->addWidget(m_message);
    hide();
    m_hide.setSingleShot(true);
    connect(&m_hide, &QTimer::timeout, this, &QWidget::hide);
    connect(service, &SnackbarService::noticeRequested, this, &SnackbarOverlay::present);
    window->installEventFilter(this);
}

void SnackbarOverlay::present(const SnackbarService::Notice& notice) {
    setStyleSheet(QStringLiteral("QFrame#snackbar { background: %1; border-radius: 10px; } QLabel { color: %2; }")
                      .arg(notice.background.name(), notice.foreground.name()));
    m_title->setText(notice.title);
    m_message->setText(notice.message);
    place();
    show();
    raise();
    m_hide.start(notice.durationMs);
}

void SnackbarOverlay::place() {
    QWidget* w = parentWidget();
    if (!w) return;
    // At least 16 px stay free on each side: a window 400 wide gives a bar of 368 at x = 16, one
    // 1000 wide gives 520 at x = 240.
    const int width = qMin(520, w->width() - 32);
    setFixedWidth(width);
    // The width must be fixed first, because the wrapped message's height follows from it and
    // move() needs that height.
    adjustSize();
    move((w->width() - width) / 2, w->height() - height() - 24);
}

bool SnackbarOverlay::eventFilter(QObject* watched, QEvent* e) {
    if (watched == parentWidget() && e->type() == QEvent::Resize && isVisible()) place();
    return QFrame::eventFilter(watched, e);
}
