#pragma once

#include <QStyledItemDelegate>

class QListView;

// One error log entry as a card: white, a soft red border, the entry's text
// wrapped to the list's width. Entries are several lines long (a stack
// follows the message), so each card is as tall as its text.
class ErrorLogEntryDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit ErrorLogEntryDelegate(QListView* view);

    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    static constexpr int kGap = 8;
    static constexpr int kPad = 10;

private:
    QRect textRect(const QRect& card) const;
    QFont entryFont(const QFont& base) const;

    QListView* m_view;
};
