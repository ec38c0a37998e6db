#pragma once

#include "core/constant/app_icon.h"

#include <QColor>
#include <QFrame>
#include <QString>

#include <functional>

class QLabel;

// One payment-kind choice of the payment dialog: a 60 by 60 picture above
// its label, highlighted in its colour while it is the chosen kind. A tap
// passes its own value on.
class PaymentKindOption : public QFrame {
    Q_OBJECT
public:
    PaymentKindOption(const QColor& color, AppIcon picture, const QString& label, const QString& value,
                      std::function<void(const QString&)> onTap, QWidget* parent = nullptr);

    const QString& value() const { return m_value; }
    void setCurrent(const QString& kind);
    bool isHighlighted() const { return m_highlighted; }

protected:
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    QColor m_color;
    QString m_value;
    std::function<void(const QString&)> m_onTap;
    QLabel* m_label;
    bool m_highlighted = false;
};
