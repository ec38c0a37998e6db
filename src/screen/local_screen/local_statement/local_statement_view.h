#pragma once

#include <QWidget>

class StatementPage;

// The local system's statement of one customer or supplier.
class LocalStatementView : public QWidget {
    Q_OBJECT
public:
    explicit LocalStatementView(QWidget* parent = nullptr);
    StatementPage* page() const { return m_page; }

private:
    StatementPage* m_page = nullptr;
};
