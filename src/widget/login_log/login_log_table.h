#pragma once

#include "core/table/table_row.h"
#include "data/model/login_log_model.h"

#include <QWidget>

class CustomDataTable;
class LoginLogController;
class QLabel;
class QStackedLayout;

// The rows of the current page, or "No records found" when there are none.
// Rows are data in the kit's table; the page never holds a widget per row.
class LoginLogTable : public QWidget {
    Q_OBJECT
public:
    LoginLogTable(LoginLogController* controller, bool withIp, QWidget* parent = nullptr);

    CustomDataTable* table() const { return m_table; }
    bool showsEmptyState() const;
    QString emptyText() const;

    // position: the row's place on the page, from 0.
    static TableRow row(const LoginLogModel& log, int position, bool withIp);
    static QStringList columns(bool withIp);
    void refresh();

private:
    LoginLogController* m_c;
    bool m_withIp;
    QStackedLayout* m_stack;
    CustomDataTable* m_table;
    QWidget* m_empty;
    QLabel* m_emptyText;
};
