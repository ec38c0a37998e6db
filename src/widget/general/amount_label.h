#pragma once

#include <QColor>
#include <QWidget>

// A one-line amount that changes often (a cart's totals): its text painted
// straight in its colour and weight, with no style sheet. A new text asks the
// layout for room again only when its size differs (figures of one count
// are of one width), so a changed amount repaints itself alone.
class AmountLabel : public QWidget {
    Q_OBJECT
public:
    explicit AmountLabel(QWidget* parent = nullptr);

    QString text() const { return m_text; }
    void setText(const QString& text);
    void setColor(const QColor& color);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QSize measure() const;

    QString m_text;
    QColor m_color;
    QSize m_hint;
};
