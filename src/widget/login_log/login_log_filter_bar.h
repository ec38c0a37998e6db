#pragma once

#include <QHash>
#include <QWidget>

class LoginLogController;
class LoginLogDateButton;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

// The filters of the login log: the search field, one chip per status, the
// clear-filters button (while any filter is set) and the menu that deletes
// old records; under them the branch (online, when there are branches), the
// date bounds and the count.
class LoginLogFilterBar : public QWidget {
    Q_OBJECT
public:
    // online: the online controller for the branch drop-down, or nullptr.
    LoginLogFilterBar(LoginLogController* controller, LoginLogController* online, QWidget* parent = nullptr);

    QLineEdit* searchField() const { return m_search; }
    QPushButton* chip(const QString& value) const { return m_chips.value(value); }
    QToolButton* clearButton() const { return m_clear; }
    QToolButton* deleteButton() const { return m_delete; }
    LoginLogDateButton* fromButton() const { return m_from; }
    LoginLogDateButton* toButton() const { return m_to; }
    QComboBox* branchBox() const { return m_branch; }
    QLabel* countLabel() const { return m_count; }

    void refresh();

private:
    QWidget* buildFirstRow();
    QWidget* buildSecondRow();

    LoginLogController* m_c;
    LoginLogController* m_online;
    QLineEdit* m_search = nullptr;
    QHash<QString, QPushButton*> m_chips;
    QToolButton* m_clear = nullptr;
    QToolButton* m_delete = nullptr;
    QWidget* m_branchPart = nullptr;
    QComboBox* m_branch = nullptr;
    LoginLogDateButton* m_from = nullptr;
    LoginLogDateButton* m_to = nullptr;
    QLabel* m_count = nullptr;
    QLabel* m_branchLabel = nullptr;
    QLabel* m_fromLabel = nullptr;
    QLabel* m_toLabel = nullptr;
    bool m_filling = false;
};
