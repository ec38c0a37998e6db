#pragma once

#include <QFrame>
#include <QList>

class QPushButton;

// The period screen's toolbar card: from kWideWidth on one row (branch
// filter, fiscal-year group, space, buttons); narrower, the groups on a first
// row and the buttons under them, wrapping onto as many lines as they need.
class PeriodToolbar : public QFrame {
    Q_OBJECT
public:
    static constexpr int kWideWidth = 700;

    PeriodToolbar(QWidget* branchFilter, QWidget* yearGroup, QList<QPushButton*> buttons, QWidget* parent = nullptr);
    bool isWide() const { return m_wide; }
    int buttonColumns() const { return m_columns; }
    // Any width will do: the arrangement follows it, so the wide row's
    // width is no minimum.
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void arrange(int width);

    QWidget* m_branch;
    QWidget* m_year;
    QList<QPushButton*> m_buttons;
    bool m_wide = true;
    int m_columns = -1;
};
