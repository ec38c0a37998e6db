#pragma once

#include <QPushButton>
#include <QToolButton>
#include <QWidget>

class QPlainTextEdit;
class QTimer;

// The e-invoicing log as console text: the newest 200 rows of zatca_logs,
// oldest first, scrolled to the newest; Refresh, Auto Refresh (a reload
// 2 seconds after each load ends) and Copy in the title bar.
class ZatcaLogViewer : public QWidget {
    Q_OBJECT
public:
    explicit ZatcaLogViewer(QWidget* parent = nullptr);

    static QString loadingText();
    // The text of the rows as getLogs gives them (newest first).
    static QString formatLogs(const QList<QVariantMap>& newestFirst);

    QString logText() const { return m_logText; }
    bool autoRefreshEnabled() const { return m_autoRefresh; }
    QPlainTextEdit* textView() const { return m_text; }
    QToolButton* refreshButton() const { return m_refresh; }
    QToolButton* autoButton() const { return m_auto; }
    QToolButton* copyButton() const { return m_copy; }
    int loadsFinished() const { return m_loads; }

    void loadLog();

private:
    void toggleAuto();
    void drawAutoButton();

    QString m_logText;
    bool m_autoRefresh = false;
    int m_loads = 0;
    QPlainTextEdit* m_text = nullptr;
    QToolButton* m_refresh = nullptr;
    QToolButton* m_auto = nullptr;
    QToolButton* m_copy = nullptr;
    QTimer* m_again = nullptr;
};

// The small red round button that opens the log.
class ZatcaLogButton : public QPushButton {
    Q_OBJECT
public:
    explicit ZatcaLogButton(QWidget* parent = nullptr);
};
