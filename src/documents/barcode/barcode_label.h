#pragma once

#include <QString>

// What one barcode label shows, all as text, as a list row gives it.
struct BarcodeLabel {
    QString barcode;
    QString nameAr;
    QString nameEn;
    QString id;
};
