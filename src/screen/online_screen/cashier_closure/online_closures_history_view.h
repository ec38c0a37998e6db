/*
 * Declares a thin widget around one ClosuresHistoryPage, which page() exposes while the widget
 * keeps it.
 */
#pragma once

#include <QWidget>

class ClosuresHistoryPage;

class OnlineClosuresHistoryView : public QWidget {
    Q_OBJECT
public:
    explicit OnlineClosuresHistoryView(QWidget* parent = nullptr);
    ClosuresHistoryPage* page() const { return m_page; }

private:
    ClosuresHistoryPage* m_page = nullptr;
};
