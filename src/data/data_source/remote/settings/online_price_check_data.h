#pragma once

#include "data/data_source/local/settings/price_check.h"

#include <QObject>
#include <QVariantMap>

#include <optional>

class QJsonObject;

// The price checks of the online system: "/items/check_prices.php" on the
// company server, sent directly (no connectivity check, no status check) and
// given at most timeoutMs. A failure never blocks: the switch then goes on as
// if nothing stood in the way.
class OnlinePriceCheckData : public QObject, public PriceCheck {
    Q_OBJECT
public:
    static constexpr int kDefaultTimeoutMs = 10000;

    explicit OnlinePriceCheckData(QObject* parent = nullptr);

    void setTimeoutMs(int ms) { m_timeoutMs = ms; }
    int timeoutMs() const { return m_timeoutMs; }

    // Sends the fields; done gets the reply object, or nothing on any
    // failure (no connection, the time limit, a body that is not JSON).
    void post(const QVariantMap& fields, std::function<void(const std::optional<QJsonObject>&)> done);

    void checkUnpricedUnits(Done done) override;
    void checkItemsWithoutPrice(Done done) override;

    // "count" as a number or digit text; 0 when missing or unreadable.
    static int countOf(const QJsonObject& reply);
    // "items" as maps of text "id", "name_ar" and "name_en"; empty when missing.
    static QVariantList itemsOf(const QJsonObject& reply);

private:
    int m_timeoutMs = kDefaultTimeoutMs;
};
