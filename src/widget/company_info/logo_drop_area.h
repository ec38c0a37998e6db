#pragma once

#include <QFrame>

class QVariantAnimation;

// The empty logo box: a cloud-upload sign that rises and settles, "362",
// "363" and the chip "364". A click asks for a picture (onClick); files
// dropped from the file manager go to onDrop as local paths, in drop order.
class LogoDropArea : public QFrame {
    Q_OBJECT
public:
    explicit LogoDropArea(QWidget* parent = nullptr);

    std::function<void()> onClick;
    std::function<void(const QStringList& paths)> onDrop;

protected:
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dragMoveEvent(QDragMoveEvent* e) override;
    void dropEvent(QDropEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;

private:
    QVariantAnimation* m_rise;
    qreal m_offset = 0;
};
