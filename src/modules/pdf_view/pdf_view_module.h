#pragma once

class QIODevice;
class QObject;
class QWidget;

// The PDF view module (navo_pdf_view): a page view over a PDF, with QtPdf,
// loaded the first time a preview opens (OnDemandModule) so that QtPdf stays
// out of the program's start.
//
// navo_pdf_view_create(pdf, document): a view (no parent) that shows every
// page of the PDF read from `pdf` (which must outlive it) fitted to its
// width; *document is set to the view's QPdfDocument, a child of the view.
using PdfViewModuleCreate = QWidget* (*)(QIODevice* pdf, QObject** document);
inline constexpr char kPdfViewModuleCreate[] = "navo_pdf_view_create";
