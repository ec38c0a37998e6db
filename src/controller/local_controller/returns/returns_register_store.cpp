/*
 * Answers the returns register from the local store, calling the callback before the method
 * returns, so the QObject argument goes unused.
 */
#include "controller/local_controller/returns/returns_register_store.h"

#include "core/localization/my_translation.h"

void LocalReturnsRegisterStore::load(QObject*, Loaded done) {
    ReturnsRegisterLoad out;
    QString why;
    std::optional<QList<ReturnRegisterRow>> rows = ReturnsRegisterRows::readAll(m_side, &why);
    // Read only once the rows are in hand; if either is missing the whole load fails, and no rows
    // go out without their statistics.
    if (rows) out.statistics = ReturnsRegisterRows::statistics(m_side, &why);
    if (!rows || !out.statistics) {
        out.error = why.isEmpty() ? txt("502") : why;
        done(out);
        return;
    }
    out.ok = true;
    out.rows = std::move(*rows);
    done(out);
}

void LocalReturnsRegisterStore::details(const QString& returnId, QObject*, Details done) {
    done(ReturnsRegisterRows::getReturnDetails(m_side, returnId), QString());
}
