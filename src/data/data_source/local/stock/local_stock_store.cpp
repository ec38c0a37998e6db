/*
 * Connects the stock screens to LocalStockData and turns its results into store answers. The two
 * reads catch exceptions, log them and answer refused, and they answer empty when there are no
 * rows. The quantity change takes its outcome from the returned map instead, since the data class
 * already catches its own exceptions.
 */
#include "data/data_source/local/stock/local_stock_store.h"

#include "core/class/crud_outcome.h"
#include "core/functions/latin_digits.h"
#include "core/services/my_services.h"

#include <QDebug>

#include <exception>
#include <stdexcept>

void LocalStockStore::rows(StoreReply<QList<StockModel>> reply) {
    using Answer = StoreAnswer<QList<StockModel>>;
    try {
        int skipped = 0;
        QList<StockModel> loaded = m_data.getRecords(&skipped);
        // Rows that could not be read are logged but don't fail the load; if all were skipped, the
        // answer is empty.
        if (skipped) qDebug().noquote() << "stock: unreadable rows skipped:" << skipped;
        reply(loaded.isEmpty() ? Answer::empty() : Answer::done(std::move(loaded)));
    } catch (const std::exception& e) {
        qDebug().noquote() << "stock: load failed:" << e.what();
        reply(Answer::refused(QString::fromUtf8(e.what())));
    }
}

void LocalStockStore::updateQuantity(const StockModel& record, const QString& quantityText, const QString& reason,
                                     const QString& notes, StoreReply<> reply) {
    // The user id comes from the saved preferences, and when none is stored the log entry gets no
    // user.
    const QVariant userId = prefs().value(QStringLiteral("id"));
    const QVariantMap result =
        m_data.updateStockQuantity(notes, reason, record.id, userId, typedNumberOr0(quantityText));
    if (CrudOutcome::succeeded(result)) reply(StoreAnswer<>::done());
    else reply(StoreAnswer<>::refused(result.value(QStringLiteral("message")).toString()));
}

void LocalStockStore::adjustments(const std::optional<QString>& stockId, StoreReply<QList<QVariantMap>> reply) {
    using Answer = StoreAnswer<QList<QVariantMap>>;
    try {
        bool ok = true;
        // With no id given, ok stays true and 0 is looked up. A text such as "12a" sets ok to
        // false.
        const qint64 id = stockId ? stockId->toLongLong(&ok) : 0;
        // The throw lands in the catch below, so a malformed id and a database error leave by the
        // same path.
        if (!ok) throw std::runtime_error("the stock id is not a whole number");
        QList<QVariantMap> rows = m_data.getAdjustmentsHistory(id);
        reply(rows.isEmpty() ? Answer::empty() : Answer::done(std::move(rows)));
    } catch (const std::exception& e) {
        qDebug().noquote() << "stock history: load failed:" << e.what();
        reply(Answer::refused(QString::fromUtf8(e.what())));
    }
}
