/*
 * Fetches a returns register's list and one return's details from the server and turns each reply
 * into what the register's callbacks take. A load passes through three gates in order: the request
 * succeeded, the body could be read, and the reply's own status means success. Only then are rows
 * and statistics handed on; otherwise done gets an error text.
 */
#include "controller/online_controller/online_returns/online_returns_register_store.h"

#include "core/class/crud_outcome.h"
#include "core/localization/my_translation.h"
#include "data/data_source/remote/returns/online_returns_register_rows.h"

// Only the sales text carries the reason; for purchases why is dropped and the fixed text stands
// alone.
QString OnlineReturnsRegisterStore::failureText(const QString& why) const {
    return m_side == ReturnSide::Sales ? txt("502") + why : txt("479");
}

void OnlineReturnsRegisterStore::load(QObject* receiver, Loaded done) {
    const ReturnSide side = m_side;
    // The fields are built anew at each load, so a changed user or branch counts from the next
    // one; without a builder the request goes out with none.
    m_data.getReturnsList(m_fields ? m_fields() : Crud::FormFields{}, receiver,
                          [side, done = std::move(done), this](const CrudResult& r) {
                              ReturnsRegisterLoad out;
                              if (!r.isSuccess()) {
                                  out.error = failureText(r.error.isEmpty() ? statusRequestText(r.status) : r.error);
                                  done(out);
                                  return;
                              }
                              OnlineReturnsRegisterRows::Reply reply = OnlineReturnsRegisterRows::read(side, r.body);
                              if (!reply.readable) {
                                  out.error = failureText(QStringLiteral("unreadable reply"));
                              } else if (!CrudOutcome::meansSuccess(reply.status)) {
                                  // The server's own message is shown as it came, without
                                  // failureText's lead.
                                  out.error = reply.message.isEmpty() ? txt("502") : reply.message;
                              } else {
                                  out.ok = true;
                                  out.rows = std::move(reply.rows);
                                  out.statistics = reply.statistics;
                              }
                              done(out);
                          });
}

void OnlineReturnsRegisterStore::details(const QString& returnId, QObject* receiver, Details done) {
    m_data.getReturnDetails(returnId, receiver, [done = std::move(done)](const QVariant& reply) {
        if (OnlineReturnsData::isReply(reply)) {
            done(reply, QString());
            return;
        }
        // What is not a reply is read as a status number and put into words; an empty second
        // argument means success.
        done(reply, statusRequestText(StatusRequest(reply.toInt())));
    });
}
