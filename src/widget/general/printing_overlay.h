#pragma once

#include <QPointer>
#include <QWidget>

class QLabel;
class StatusAnimation;

// The dimmed layer over a page that prints: black at 40 % over the whole
// parent with the loading animation (160 square) in its centre. It follows
// its parent's size, takes every click and, while shown, the keyboard, so
// the form below cannot be used.
//
//   auto* overlay = new PrintingOverlay(formPage);
//   overlay->setVisible(controller->isPrinting());
class PrintingOverlay : public QWidget {
    Q_OBJECT
public:
    explicit PrintingOverlay(QWidget* parent);
    // Takes the layer away now and frees it later: a layer only waiting for
    // deleteLater stays over the page until the event loop runs again, and
    // takes the clicks of whatever the finished job opens first.
    void dismiss();
    // Lines under the animation, in white ("Printing...", "Please Wait").
    void setLines(const QStringList& lines);
    QStringList lines() const;

protected:
    void paintEvent(QPaintEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    bool event(QEvent* e) override;

private:
    void fitParent();
    StatusAnimation* m_animation;
    QLabel* m_lines = nullptr;
    QPointer<QWidget> m_focusBefore;
};
