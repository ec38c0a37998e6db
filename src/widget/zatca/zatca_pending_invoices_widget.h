#pragma once

#include <QPointer>
#include <QWidget>

class QLabel;
class QPushButton;
class QToolButton;
class QDialog;

// The bar of e-invoices waiting in the retry queue, with Send (one queue
// pass now) and a refresh icon. No space at all while the queue is empty.
// The count is reloaded every 30 seconds while the bar lives.
class ZatcaPendingInvoicesWidget : public QWidget {
    Q_OBJECT
public:
    explicit ZatcaPendingInvoicesWidget(QWidget* parent = nullptr);

    int pendingCount() const { return m_pendingCount; }
    bool isSending() const { return m_isSending; }
    QPushButton* sendButton() const { return m_send; }
    QToolButton* refreshButton() const { return m_refresh; }
    QLabel* countLabel() const { return m_count; }

    void loadPendingCount();

    static QString countText(int count, bool arabic);

signals:
    // After every manual pass (the list beside it reloads).
    void passFinished();

private:
    void processPendingInvoices();
    void redraw();

    int m_pendingCount = 0;
    bool m_isSending = false;
    QWidget* m_bar = nullptr;
    QLabel* m_count = nullptr;
    QPushButton* m_send = nullptr;
    QToolButton* m_refresh = nullptr;
    QPointer<QDialog> m_progress;
};
