#pragma once

#include <QWidget>

class LoginLogController;
class QLabel;
class QToolButton;

// "Page N of M" between the previous and next buttons.
class LoginLogPaginationBar : public QWidget {
    Q_OBJECT
public:
    // arabicOnly: the online screen writes its label in Arabic in both languages.
    LoginLogPaginationBar(LoginLogController* controller, bool arabicOnly, QWidget* parent = nullptr);
    QToolButton* previousButton() const { return m_prev; }
    QToolButton* nextButton() const { return m_next; }
    QString text() const;
    void refresh();

protected:
    void changeEvent(QEvent* e) override;

private:
    void pointArrows();
    Qt::LayoutDirection m_arrowsFor = Qt::LayoutDirectionAuto;
    LoginLogController* m_c;
    bool m_arabicOnly;
    QToolButton* m_prev;
    QToolButton* m_next;
    QLabel* m_label;
};
