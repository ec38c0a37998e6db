#pragma once

#include <QDate>
#include <QStringList>
#include <QWidget>

class QDialog;
class QLabel;
class QListView;
class QStringListModel;
class BarButton;

// The error log page: the stored entries, filtered by day or all, with
// refresh, copy and clear. The entries are a list model drawn as cards, so
// the page holds the same few widgets whatever the log holds.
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
    // The day picker, in the interface's language and its week.
    QDialog* openDayPicker();

    QStringList shownEntries() const;
    QString filterText() const;
    bool copyEnabled() const;
    bool clearEnabled() const;
    QString emptyText() const;
    QListView* entriesView() const { return m_list; }

    // The day an entry belongs to ("yyyy-MM-dd"), empty when it has none.
    static QString entryDay(const QString& entry);

private:
    QWidget* buildTitleBar();
    QWidget* buildFilterBar();
    void refresh();

    QStringList m_entries;
    QDate m_day;
    bool m_all = false;
    QLabel* m_filter = nullptr;
    QLabel* m_file = nullptr;
    QLabel* m_empty = nullptr;
    QLabel* m_notice = nullptr;
    BarButton* m_copy = nullptr;
    BarButton* m_clear = nullptr;
    QListView* m_list = nullptr;
    QStringListModel* m_model = nullptr;
};
