#pragma once

#include <QWidget>

class StatementPage;

// The online system's statement of one customer or supplier.
class OnlineStatementView : public QWidget {
    Q_OBJECT
public:
    explicit OnlineStatementView(QWidget* parent = nullptr);
    StatementPage* page() const { return m_page; }

private:
    StatementPage* m_page = nullptr;
};
