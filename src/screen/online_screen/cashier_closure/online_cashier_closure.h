/*
 * Declares a thin widget around one ClosureFormPage, which page() exposes while the widget keeps
 * it.
 */
#pragma once

#include <QWidget>

class ClosureFormPage;

class OnlineCashierClosure : public QWidget {
    Q_OBJECT
public:
    explicit OnlineCashierClosure(QWidget* parent = nullptr);
    ClosureFormPage* page() const { return m_page; }

private:
    ClosureFormPage* m_page = nullptr;
};
