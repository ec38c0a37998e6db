/*
 * Declares the widget that holds the supplier list page and exposes it.
 */
#pragma once

#include <QWidget>

class PartyListPage;

class LocalSupplierView : public QWidget {
    Q_OBJECT
public:
    explicit LocalSupplierView(QWidget* parent = nullptr);
    PartyListPage* page() const { return m_page; }

private:
    PartyListPage* m_page = nullptr;
};
