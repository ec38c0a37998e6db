#pragma once

#include <QFrame>

#include <functional>

class QPushButton;

// No company record yet: a briefcase in a tinted circle, "355", "356" and
// the button "160" that opens the add form.
class CompanyInfoEmptyState : public QFrame {
    Q_OBJECT
public:
    explicit CompanyInfoEmptyState(std::function<void()> onAdd, QWidget* parent = nullptr);
    QPushButton* addButton() const { return m_add; }

private:
    QPushButton* m_add;
};
