#pragma once

#include "widget/general/day_picker_dialog.h"

#include <QDate>
#include <QFrame>
#include <QPointer>

#include <functional>

class QDialog;

// A box that opens the kit's day picker when clicked, or on Space or Enter
// while it has the focus: one picker at a time, from first to last (1 January
// 2000 to 1 January 2100 unless set), starting on pickerStart() (today when
// that is not a valid date); a picked day goes to onPicked, cancelling does
// nothing. The box draws itself; a box whose page picks the date overrides
// tapped().
class DayPickerBox : public QFrame {
    Q_OBJECT
public:
    explicit DayPickerBox(std::function<void(const QDate&)> onPicked, QWidget* parent = nullptr);
    void setRange(const QDate& first, const QDate& last) {
        m_first = first;
        m_last = last;
    }
    void setInitial(const QDate& d) { m_initial = d; }
    QDialog* openPicker();

protected:
    virtual QDate pickerStart() const { return m_initial; }
    virtual void tapped() { openPicker(); }
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    std::function<void(const QDate&)> m_onPicked;
    QDate m_first{2000, 1, 1};
    QDate m_last{2100, 1, 1};
    QDate m_initial;
    QPointer<QDialog> m_picker;
};
