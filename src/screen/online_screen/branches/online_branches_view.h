#pragma once

#include <QPointer>
#include <QWidget>

class CustomTableViewScreen;
class HandlingDataView;
class OnlineBranchesViewControllerImp;
class QLabel;

// The company's branches ("/onlineBranchesView"): the device's default
// branch on a card (with a red strip while none is stored), then the table
// with a star to make a branch the default and the edit and delete buttons.
class OnlineBranchesView : public QWidget {
    Q_OBJECT
public:
    explicit OnlineBranchesView(QWidget* parent = nullptr);

    enum Column { NumberColumn, NameArColumn, NameEnColumn, LocationArColumn, LocationEnColumn, StatusColumn,
                  DateColumn, EditColumn, DeleteColumn };

    CustomTableViewScreen* list() const { return m_list; }
    HandlingDataView* statusView() const { return m_view; }
    QLabel* defaultNameLabel() const { return m_defaultName; }
    QWidget* missingDefaultStrip() const { return m_strip; }

    // "yyyy/MM/dd" of a stored date; empty when it cannot be read.
    static QString shownDate(const QString& stored);

private:
    void refresh();

    QPointer<OnlineBranchesViewControllerImp> m_controller;
    CustomTableViewScreen* m_list;
    HandlingDataView* m_view;
    QLabel* m_defaultName;
    QWidget* m_strip;
};
