#pragma once

#include <QWidget>

class PartyListPage;

class OnlineCustomersView : public QWidget {
    Q_OBJECT
public:
    explicit OnlineCustomersView(QWidget* parent = nullptr);
    PartyListPage* page() const { return m_page; }

private:
    PartyListPage* m_page = nullptr;
};
