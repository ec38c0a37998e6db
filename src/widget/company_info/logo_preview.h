#pragma once

#include <QFrame>
#include <QPixmap>

class QVariantAnimation;

// The picked logo in its box: the picture scaled to fit, a green check that
// grows in at the top corner, and the bar "361" along the bottom.
class LogoPreview : public QFrame {
    Q_OBJECT
public:
    explicit LogoPreview(QWidget* parent = nullptr);
    void setPicture(const QPixmap& picture);
    const QPixmap& picture() const { return m_picture; }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QPixmap m_picture;
    QVariantAnimation* m_grow;
    qreal m_badge = 0;
};
