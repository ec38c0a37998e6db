#pragma once

#include "core/constant/app_icon.h"

#include <QColor>
#include <QPointer>
#include <QWidget>

class BranchFilterWidget;
class CashListController;
class CustomTableViewScreen;
class HandlingDataView;
class QComboBox;
class QLineEdit;
class QPushButton;

// The cash box list and the bank list: the filter bar, the statistics
// dialog and the table (id, name, balance, status, movements, edit, delete;
// banks also the account number). Rows are drawn once per load; filters
// narrow the table's model.
class CashListPage : public QWidget {
    Q_OBJECT
public:
    explicit CashListPage(CashListController* controller, QWidget* parent = nullptr);

    CustomTableViewScreen* list() const { return m_list; }
    QLineEdit* nameField() const { return m_name; }
    QComboBox* statusBox() const { return m_status; }
    QPushButton* addButton() const { return m_add; }
    QPushButton* statisticsButton() const { return m_stats; }
    QPushButton* clearButton() const { return m_clear; }
    // Online lists only (administrators see it once the branches have loaded).
    BranchFilterWidget* branchFilter() const { return m_branch; }
    // The statistics dialog's three figures (count, active, total balance),
    // each drawn as a card; and the same as "label: value" lines.
    struct Figure {
        QString label;
        QString value;
        AppIcon icon = AppIcon::None;
        QColor colour;
        bool money = false;  // followed by the currency symbol
    };
    QList<Figure> statistics() const;
    QStringList statisticsLines() const;

private:
    QWidget* buildFilterBar();
    void refresh();
    void rebuildRows();
    void applyShown();
    void showStatistics();
    void confirmDelete(const QString& id);

    QPointer<CashListController> m_c;
    CustomTableViewScreen* m_list = nullptr;
    HandlingDataView* m_view = nullptr;
    QLineEdit* m_name = nullptr;
    QComboBox* m_status = nullptr;
    QPushButton* m_add = nullptr;
    QPushButton* m_stats = nullptr;
    QPushButton* m_clear = nullptr;
    quint64 m_drawnGeneration = 0;
    bool m_drawn = false;
    bool m_drawnBranches = false;
    BranchFilterWidget* m_branch = nullptr;
};
