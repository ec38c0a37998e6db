#pragma once

#include "core/class/newest_load.h"
#include "core/class/controller.h"
#include "core/class/crud.h"
#include "core/class/crud_outcome.h"
#include "core/class/status_request.h"
#include "core/functions/json_read.h"

#include <QList>
#include <QString>

#include <algorithm>
#include <exception>

// What the online list controllers share: the load state, and a load of
// which, when loads overlap, only the newest answer is taken. The rows of
// "data" fill the whole list and what the table shows; a reply whose rows
// cannot be read is a failure.
class OnlineListController : public Controller {
    Q_OBJECT
public:
    using Controller::Controller;

    StatusRequest statusRequest() const { return m_status; }
    bool isLoading() const { return m_status == StatusRequest::loading; }

Q_SIGNALS:
    // A load has ended, however it ended (emitted after changed()).
    void loadFinished();

protected:
    // Runs source.getData(this, ...) into all and shown; outcome is what the
    // reply comes to (CrudOutcome::ofSave or CrudOutcome::ofList).
    template <class Model, class Source>
    void loadNewest(const Source& source, QList<Model>& all, QList<Model>& shown,
                    StatusRequest (*outcome)(const CrudResult&)) {
        const quint64 load = m_loads.start();
        all.clear();
        m_status = StatusRequest::loading;
        Q_EMIT changed();
        source.getData(this, [this, load, &all, &shown, outcome](const CrudResult& r) {
            if (!m_loads.isNewest(load)) return;  // a newer load is under way
            m_status = outcome(r);
            if (m_status == StatusRequest::success) {
                try {
                    all = JsonRead::dataRecordsOf<Model>(r.data);
                    shown = all;
                } catch (const std::exception&) {
                    m_status = StatusRequest::failure;
                }
            }
            Q_EMIT changed();
            Q_EMIT loadFinished();
        });
    }

    // Drops the row with that id from all; shown becomes all again.
    template <class Model>
    void dropRow(QList<Model>& all, QList<Model>& shown, const QString& id) {
        all.erase(std::remove_if(all.begin(), all.end(),
                                 [&id](const Model& m) { return m.id.value_or(QString()) == id; }),
                  all.end());
        shown = all;
        Q_EMIT changed();
    }

    StatusRequest m_status = StatusRequest::none;

private:
    NewestLoad m_loads;
};
