#pragma once

#include <QHash>
#include <QWidget>

class LoginLogController;
class QLabel;

// The four counts of the login log, side by side in equal cards.
class LoginLogStatsRow : public QWidget {
    Q_OBJECT
public:
    explicit LoginLogStatsRow(LoginLogController* controller, QWidget* parent = nullptr);
    // The number shown for "total_success", "total_failed", "total_locked" or "today".
    QString shown(const QString& key) const;
    void refresh();

private:
    LoginLogController* m_c;
    QHash<QString, QLabel*> m_values;
    QHash<QString, QLabel*> m_labels;
};
