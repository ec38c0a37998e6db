#pragma once

#include <QString>
#include <QVariantMap>

// Stores a category's department printer as the printer dialog saved it. Every
// printer column is written, an absent value as the empty text, the same
// fields the online update sends: a name the user cleared stays cleared.
class LocalCategoryPrinterUpdate {
public:
    // {"status": "success"|"failure", "message"}; never throws.
    static QVariantMap updatePrinterSettings(bool enablePrinting, const QString& categoryId, const QString& printerIp,
                                             const QString& printerMacAddress, const QString& printerName,
                                             const QString& printerType);
};
