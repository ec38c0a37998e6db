/*
 * Declares a widget that hands out its ClosuresHistoryPage through page(), null until one is set.
 */
#pragma once

#include <QWidget>

class ClosuresHistoryPage;

class LocalClosuresHistoryView : public QWidget {
    Q_OBJECT
public:
    explicit LocalClosuresHistoryView(QWidget* parent = nullptr);
    ClosuresHistoryPage* page() const { return m_page; }

private:
    ClosuresHistoryPage* m_page = nullptr;
};
