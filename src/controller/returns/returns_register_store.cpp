#include "controller/returns/returns_register_store.h"

#include "core/localization/my_translation.h"
#include "core/services/sqlite_service.h"

void LocalReturnsRegisterStore::load(QObject*, Loaded done) {
    // A shop's years of returns are read a screen at a time: the list is a
    // query, the figures of the whole table one more.
    ReturnsRegisterLoad out;
    QString why;
    out.statistics = ReturnsRegisterRows::statistics(m_side, &why);
    if (!out.statistics) {
        out.error = why.isEmpty() ? txt("502") : why;
        done(out);
        return;
    }
    out.ok = true;
    out.query = ReturnsRegisterRows::filtered(SqliteService::db(), m_side);
    done(out);
}

std::optional<ReturnsRegisterLoad> LocalReturnsRegisterStore::filtered(const ReturnRegisterFilters& f) {
    ReturnsRegisterLoad out;
    QSqlDatabase db = SqliteService::db();
    QString why;
    out.statistics = ReturnsRegisterRows::filteredStatistics(db, m_side, f, &why);
    if (!out.statistics) {
        out.error = why.isEmpty() ? txt("502") : why;
        return out;
    }
    out.ok = true;
    out.query = ReturnsRegisterRows::filtered(db, m_side, f);
    return out;
}

void LocalReturnsRegisterStore::details(const QString& returnId, QObject*, Details done) {
    done(ReturnsRegisterRows::getReturnDetails(m_side, returnId), QString());
}
