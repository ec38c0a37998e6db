#pragma once

#include <QImage>
#include <QString>
#include <QWidget>

// A QR code drawn from a text, one module per square, with its quiet zone.
class QrCodeView : public QWidget {
    Q_OBJECT
public:
    explicit QrCodeView(int side = 160, QWidget* parent = nullptr);
    void setText(const QString& text);
    QString text() const { return m_text; }
    // One pixel per module, black on white, without the quiet zone; null
    // when the text cannot be encoded.
    const QImage& modules() const { return m_modules; }
    static QImage encode(const QString& text);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_text;
    QImage m_modules;
};
