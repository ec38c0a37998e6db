#pragma once

#include <QScrollArea>

// A scroll area that asks its layout for its content's whole height, so the
// dialog card holding it grows with its fields; only what does not fit the
// room the card has (the window's height at most) scrolls. Qt's own scroll
// area stops asking at about 24 lines, which leaves a long form scrolling
// inside a small box with the window half empty.
class FittingScrollArea : public QScrollArea {
    Q_OBJECT
public:
    explicit FittingScrollArea(QWidget* parent = nullptr);

    // The height it keeps when the card is short of room.
    void setLeastHeight(int height);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void holdContent();

    int m_least = 80;
    QWidget* m_held = nullptr;
};
