#pragma once

#include "documents/print/print_document.h"

#include <QString>

#include <functional>

// Sends a count report on its way: the print dialog when auto_print is on,
// otherwise the share step under fileName. A failure shows an error dialog
// titled "Error" with its reason; finished runs once, whatever happened.
namespace InventoryCountOutput {
void send(const Print::PrintDocument& document, const QString& fileName, std::function<void()> finished);
}
