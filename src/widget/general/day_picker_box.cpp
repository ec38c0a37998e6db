#include "widget/general/day_picker_box.h"

#include <QDialog>
#include <QKeyEvent>
#include <QMouseEvent>

DayPickerBox::DayPickerBox(std::function<void(const QDate&)> onPicked, QWidget* parent)
    : QFrame(parent), m_onPicked(std::move(onPicked)) {
    setCursor(Qt::PointingHandCursor);
}

QDialog* DayPickerBox::openPicker() {
    if (m_picker) return m_picker;
    m_picker = openDayPicker(this, {}, m_first, m_last, pickerStart(), this, m_onPicked);
    return m_picker;
}

// The press is taken so that the release, which picks, comes here too.
void DayPickerBox::mousePressEvent(QMouseEvent* e) { e->accept(); }

void DayPickerBox::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) tapped();
    QFrame::mouseReleaseEvent(e);
}

void DayPickerBox::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Space || e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        tapped();
        return;
    }
    QFrame::keyPressEvent(e);
}
