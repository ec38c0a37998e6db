/*
 * Turns one cart line into a message whose keys run name, quantity, price, total.
 */
#include "core/services/customer_display_line.h"

CustomerDisplayMessage CustomerDisplayLine::toMessage() const {
    CustomerDisplayMessage m;
    m.add(QStringLiteral("name"), name)
        .add(QStringLiteral("quantity"), quantity)
        .add(QStringLiteral("price"), price)
        .add(QStringLiteral("total"), total);
    return m;
}
