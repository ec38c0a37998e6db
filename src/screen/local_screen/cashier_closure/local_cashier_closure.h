/*
 * Declares the widget around a ClosureFormPage; page() gives access without passing on ownership.
 */
#pragma once

#include <QWidget>

class ClosureFormPage;

class LocalCashierClosure : public QWidget {
    Q_OBJECT
public:
    explicit LocalCashierClosure(QWidget* parent = nullptr);
    ClosureFormPage* page() const { return m_page; }

private:
    ClosureFormPage* m_page = nullptr;
};
