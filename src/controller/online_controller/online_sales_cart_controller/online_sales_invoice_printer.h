#pragma once

#include <QObject>
#include <QString>
#include <QVariantMap>

// Prints a sale saved on the company server. The online point of sale finds
// the registered printer (or the one set on its cart); without one a print
// reports that no printer is available. sale is the cart's lastSavedSale.
class OnlineSalesInvoicePrinter : public QObject {
    Q_OBJECT
public:
    explicit OnlineSalesInvoicePrinter(QObject* parent = nullptr) : QObject(parent) {}
    // Empty when printed, else why not.
    virtual QString print(const QVariantMap& sale) = 0;
};
