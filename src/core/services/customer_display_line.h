#pragma once

#include "core/services/customer_display_message.h"

#include <QString>

class CartItemsModel;

// One cart line as the customer display shows it.
struct CustomerDisplayLine {
    QString name;
    double quantity = 0.0;
    double price = 0.0;
    double total = 0.0;  // price x quantity + the line's add-ons

    // The name in the interface language; the total with the add-ons.
    static CustomerDisplayLine fromCartLine(const CartItemsModel& line);
    CustomerDisplayMessage toMessage() const;
};
