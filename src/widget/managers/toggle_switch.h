#pragma once

#include <QAbstractButton>

// An on/off switch: a rounded track with a knob that sits at the reading
// end when on. Checkable; Space toggles it like any button.
class ToggleSwitch : public QAbstractButton {
    Q_OBJECT
public:
    explicit ToggleSwitch(QWidget* parent = nullptr);
    QSize sizeHint() const override { return {44, 24}; }

protected:
    void paintEvent(QPaintEvent* e) override;
};
