#pragma once

#include <QColor>
#include <QFrame>

class QLabel;

// A figure of the count dialogs: the value in bold in its colour beside its
// label, inside a pill tinted with that colour.
class InventoryStatChip : public QFrame {
    Q_OBJECT
public:
    InventoryStatChip(const QString& label, const QColor& colour, int valuePt, int labelPt, QWidget* parent = nullptr);

    void setValue(qint64 value);
    QString value() const;

private:
    QLabel* m_value;
};
