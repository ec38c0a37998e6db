#pragma once

#include "documents/barcode/barcode_label.h"
#include "documents/print/print_document.h"

// The PDF labels on the 58 mm roll: one page per copy, each as high as one
// label (a PDF page cannot be endless), 5-point margins, the item number,
// the name in the interface language (at most three lines), the Code 128
// symbol, the barcode text and, from two copies on, "Copy n From m".
namespace BarcodeLabelDocument {

constexpr double kMargin = 5;

// Throws PrintError when the barcode cannot be encoded or the font is missing.
Print::PrintDocument build(const BarcodeLabel& label, int copies);

}  // namespace BarcodeLabelDocument
