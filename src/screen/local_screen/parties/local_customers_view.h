/*
 * Declares the widget that holds the customer list page and exposes it.
 */
#pragma once

#include <QWidget>

class PartyListPage;

class LocalCustomersView : public QWidget {
    Q_OBJECT
public:
    explicit LocalCustomersView(QWidget* parent = nullptr);
    PartyListPage* page() const { return m_page; }

private:
    PartyListPage* m_page = nullptr;
};
