#pragma once

#include <QDate>
#include <QStringList>
#include <QWidget>

class QLabel;
class QToolButton;
class QVBoxLayout;

// The error log page: the stored entries, filtered by day or all, with
// refresh, copy and clear.
class ErrorLogView : public QWidget {
    Q_OBJECT
public:
    explicit ErrorLogView(QWidget* parent = nullptr);

    void load();
    void showToday();
    void showDay(const QDate& day);
    void showAll();
    void copyShown();
    void clearAll();

    QStringList shownEntries() const;
    QString filterText() const;
    bool copyEnabled() const;
    bool clearEnabled() const;
    QString emptyText() const;

    // The day an entry belongs to ("yyyy-MM-dd"), empty when it has none.
    static QString entryDay(const QString& entry);

private:
    void refresh();
    QString t(const char* ar, const char* en) const;

    QStringList m_entries;
    QDate m_day;
    bool m_all = false;
    bool m_loading = true;
    QLabel* m_filter = nullptr;
    QLabel* m_file = nullptr;
    QLabel* m_empty = nullptr;
    QLabel* m_notice = nullptr;
    QToolButton* m_copy = nullptr;
    QToolButton* m_clear = nullptr;
    QWidget* m_listHost = nullptr;
    QVBoxLayout* m_list = nullptr;
};
