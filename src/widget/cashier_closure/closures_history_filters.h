#pragma once

#include "widget/general/day_picker_box.h"

#include <QDate>
#include <QFrame>
#include <QPointer>

#include <functional>
#include <optional>

class BranchFilterWidget;
class ClosuresHistoryController;
class QBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;

// A date of the history filters: the calendar icon and the label, or the
// chosen date as "yyyy-MM-dd" with a red × that unsets it. A click opens the
// date picker (1 January 2000 to 1 January 2100).
class HistoryDateBox : public DayPickerBox {
    Q_OBJECT
public:
    HistoryDateBox(const QString& label, std::function<void(const QDate&)> onPicked, std::function<void()> onCleared,
                   QWidget* parent = nullptr);
    void setDate(const std::optional<QDate>& date);
    QString shownText() const;
    QPushButton* clearButton() const { return m_clear; }

protected:
    QDate pickerStart() const override { return m_date.value_or(QDate()); }

private:
    QString m_label;
    QLabel* m_text;
    QPushButton* m_clear;
    std::optional<QDate> m_date;
};

// The search-and-filters card of the closures history: the cashier and
// closing-number searches (administrators), the print button, the filters
// box with its status pill, the clear button and the dates, and online the
// branch filter. Every change goes to the controller at once.
class ClosuresHistoryFilters : public QFrame {
    Q_OBJECT
public:
    ClosuresHistoryFilters(ClosuresHistoryController* controller, QWidget* parent = nullptr);

    void refresh();
    // Laid out by the card's width.
    bool topStacked() const { return m_topStacked; }
    bool datesStacked() const { return m_datesStacked; }

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void applyWidth(int width);

    QPointer<ClosuresHistoryController> m_c;
    QBoxLayout* m_top = nullptr;
    QBoxLayout* m_dates = nullptr;
    QWidget* m_searchFields = nullptr;
    QLineEdit* m_cashier = nullptr;
    QLineEdit* m_number = nullptr;
    QPushButton* m_print = nullptr;
    QLabel* m_pill = nullptr;
    QLabel* m_pillDot = nullptr;
    QPushButton* m_clear = nullptr;
    HistoryDateBox* m_from = nullptr;
    HistoryDateBox* m_to = nullptr;
    BranchFilterWidget* m_branch = nullptr;
    bool m_topStacked = false;
    bool m_datesStacked = false;
    int m_width = 0;
};
