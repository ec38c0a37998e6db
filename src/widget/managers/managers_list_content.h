#pragma once

#include "core/class/status_request.h"
#include "data/model/managers_model.h"

#include <QWidget>

#include <functional>

class CustomTableViewScreen;
class HandlingDataView;

// The body of both user lists: the search field ("60"), the add button
// ("26") and the table of users inside the status view. The page hands it
// its controller's calls and asks it to redraw on every change. Rows are
// built once per load; a search only filters them in the table's model.
class ManagersListContent : public QWidget {
    Q_OBJECT
public:
    struct Calls {
        std::function<void(const QString&)> search{};
        std::function<void()> add{};
        std::function<void(const ManagersModel&)> edit{};
        std::function<void(const QString& id)> remove{};
        std::function<QList<ManagersModel>()> loaded{};  // every record of the last load
        std::function<QList<ManagersModel>()> shown{};   // the records the search keeps
        std::function<StatusRequest()> status{};
    };
    ManagersListContent(bool online, Calls calls, QWidget* parent = nullptr);

    void refresh();
    CustomTableViewScreen* list() const { return m_list; }
    HandlingDataView* statusView() const { return m_view; }

private:
    bool m_online;
    Calls m_calls;
    QVariantList m_rowsOf;  // the records the table's rows were built from
    CustomTableViewScreen* m_list;
    HandlingDataView* m_view;
};
