#pragma once

#include <QWidget>

class QSvgRenderer;

// The product's mark as a widget: painted from the vector source on every
// paint, so it stays sharp when the zoom frame scales the page.
class NavoLogoMark : public QWidget {
    Q_OBJECT
public:
    explicit NavoLogoMark(int side, QWidget* parent = nullptr);
    // Faded marks sit behind text without competing with it.
    void setOpacity(qreal opacity);
    bool isValid() const;

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QSvgRenderer* m_renderer;
    qreal m_opacity = 1.0;
};
