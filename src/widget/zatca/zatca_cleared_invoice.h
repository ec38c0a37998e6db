#pragma once

#include "zatca_settings/models/zatca_invoice.h"

#include <functional>

class QWidget;

// What an e-invoice card offers for a reported invoice's cleared XML.
namespace ZatcaClearedInvoice {
// The stored XML (base64 of UTF-8) decoded as it stands; empty when absent.
QString decodedXml(const ZatcaInvoice& invoice);
// The XML dialog with Copy XML and Close; a notice when there is none.
void viewClearedInvoice(const ZatcaInvoice& invoice, QWidget* from);
// Reads the XML again and hands the A4 tax invoice to the print dialog.
// One print at a time (isPrinting); done runs when it ends in any way.
void printClearedInvoice(const ZatcaInvoice& invoice, QWidget* from, std::function<void()> done = {});
bool isPrinting();
}  // namespace ZatcaClearedInvoice
