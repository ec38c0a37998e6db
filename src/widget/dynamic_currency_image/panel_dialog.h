#pragma once

#include <QDialog>

class QFrame;

// A dialog drawn as a layer of the window: the page dimmed and a white panel
// of a fixed size in its centre. It opens without a nested event loop; a
// click beside the panel or Escape dismisses it (rejected).
class PanelDialog : public QDialog {
    Q_OBJECT
public:
    QFrame* panel() const { return m_panel; }

protected:
    // from: any widget of the window the dialog belongs to.
    PanelDialog(const QSize& panelSize, QWidget* from);

    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    QFrame* m_panel;
};
