#pragma once

#include <QPixmap>
#include <QString>
#include <QWidget>

// The chosen currency's symbol picture beside an amount, at a fixed size
// (callers use squares of 12 to 24). It shows the empty placeholder while
// nothing readable is stored or the stored record names no shipped picture.
// The choice is read again whenever the element is shown, so a page built
// or shown after a new choice has the new symbol.
class DynamicCurrencyImage : public QWidget {
    Q_OBJECT
public:
    DynamicCurrencyImage(int width, int height, QWidget* parent = nullptr);

    // The shipped asset shown now ("assets/currencies/sar.png", or the
    // placeholder's path).
    QString assetPath() const { return m_assetPath; }

    QSize sizeHint() const override { return m_size; }

protected:
    void showEvent(QShowEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    void lookUp();

    QSize m_size;
    QString m_assetPath;
    QPixmap m_pixmap;
};
