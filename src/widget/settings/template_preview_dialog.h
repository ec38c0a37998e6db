#pragma once

#include <QDialog>

class QFrame;

// The sample of an invoice template: the print kit's one-page PDF in a
// view that shows pages only (no print, share or page-format controls).
// 620 by 760 at most, 24 from the window's edges, on a white panel over a
// veil that dims the page; the close button or a click outside closes it.
// The view comes from the PDF view module (modules/pdf_view), loaded at the
// first preview; without the module the panel says so.
class TemplatePreviewDialog : public QDialog {
    Q_OBJECT
public:
    static TemplatePreviewDialog* open(bool detailed, QWidget* from);
    // The dialog open now, if any (tests look at it).
    static TemplatePreviewDialog* current();

    bool detailed() const { return m_detailed; }
    // The module's QPdfView and its QPdfDocument (null without the module).
    QWidget* view() const { return m_view; }
    QObject* document() const { return m_document; }
    QFrame* panel() const { return m_panel; }

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    TemplatePreviewDialog(bool detailed, QWidget* parent);

    bool m_detailed;
    QFrame* m_panel = nullptr;
    QWidget* m_view = nullptr;
    QObject* m_document = nullptr;
};
