#pragma once

#include "core/constant/app_icon.h"

#include <QWidget>

class ElidedLabel;
class QLabel;

// The line above a form control: a short gold accent bar, the control's
// icon in a small tinted square, its label (cut with an ellipsis when it
// does not fit) and a red "*" for a required field.
class FieldLabel : public QWidget {
    Q_OBJECT
public:
    FieldLabel(const QString& text, AppIcon icon, bool required, QWidget* parent = nullptr);
    QString text() const;
    bool isRequired() const { return m_required; }
    void setRequired(bool on);

private:
    ElidedLabel* m_text;
    QLabel* m_star;
    bool m_required;
};
