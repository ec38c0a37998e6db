#include "modules/pdf_view/pdf_view_module.h"

#include <QIODevice>
#include <QPdfDocument>
#include <QPdfView>

#include <type_traits>

extern "C" Q_DECL_EXPORT QWidget* navo_pdf_view_create(QIODevice* pdf, QObject** document) {
    auto* view = new QPdfView;
    auto* doc = new QPdfDocument(view);
    doc->load(pdf);
    view->setPageMode(QPdfView::PageMode::MultiPage);
    view->setZoomMode(QPdfView::ZoomMode::FitToWidth);
    view->setDocument(doc);
    if (document) *document = doc;
    return view;
}

static_assert(std::is_same_v<decltype(&navo_pdf_view_create), PdfViewModuleCreate>, "the entry the preview looks up");
