#include "core/services/customer_display_line.h"

#include "core/localization/my_translation.h"
#include "data/model/cart_items_model.h"

CustomerDisplayLine CustomerDisplayLine::fromCartLine(const CartItemsModel& line) {
    CustomerDisplayLine out;
    out.name = translateDatabase(line.items.itemsNameAr.value_or(QString()), line.items.itemsNameEn.value_or(QString()));
    out.quantity = line.quantity;
    out.price = line.price;
    out.total = line.total();
    return out;
}

CustomerDisplayMessage CustomerDisplayLine::toMessage() const {
    CustomerDisplayMessage m;
    m.add(QStringLiteral("name"), name)
        .add(QStringLiteral("quantity"), quantity)
        .add(QStringLiteral("price"), price)
        .add(QStringLiteral("total"), total);
    return m;
}
