#pragma once

#include "core/services/customer_display_message.h"

#include <QString>

// One cart line as the customer display shows it (a cart's line gives its own:
// CartItemsModel::displayLine).
struct CustomerDisplayLine {
    QString name;
    double quantity = 0.0;
    double price = 0.0;
    double total = 0.0;  // price x quantity + the line's add-ons

    CustomerDisplayMessage toMessage() const;
};
