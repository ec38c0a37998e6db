#pragma once

#include <QLabel>

// text cut with an ellipsis at its reading end to fit width; whole when it
// fits (measured with fractional advances, so a text laid out at its own
// width is never cut).
QString elideToWidth(const QFont& font, const QString& text, int width);

// A one-line label that cuts its text with an ellipsis when it does not fit,
// on the side where the reading ends. text() keeps the whole text.
class ElidedLabel : public QLabel {
    Q_OBJECT
public:
    explicit ElidedLabel(const QString& text = {}, QWidget* parent = nullptr);
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* e) override;
};
