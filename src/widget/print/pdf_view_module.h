#pragma once

class QByteArray;
class QObject;
class QWidget;

// The PDF view module (navo_pdf_view): a page view over a PDF, with QtPdf,
// loaded the first time a preview opens (OnDemandModule) so that QtPdf stays
// out of the program's start.
//
// navo_pdf_view_create(pdf, owner, document): a view (no parent) that shows
// every page of `pdf` fitted to its width. Its QPdfDocument, set in
// *document, is a child of `owner`, which must delete the view first (a
// document deleted under its view signals a view half gone).
using PdfViewModuleCreate = QWidget* (*)(const QByteArray& pdf, QObject* owner, QObject** document);
inline constexpr char kPdfViewModuleCreate[] = "navo_pdf_view_create";
