#pragma once

#include <QWidget>

class PartyListPage;

class OnlineSupplierView : public QWidget {
    Q_OBJECT
public:
    explicit OnlineSupplierView(QWidget* parent = nullptr);
    PartyListPage* page() const { return m_page; }

private:
    PartyListPage* m_page = nullptr;
};
