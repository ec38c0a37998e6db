#pragma once

#include <QFrame>
#include <QList>

class QBoxLayout;

// The white filter card of the analysis reports: its fields, then Show and
// the print control. From `wideFrom` pixels of width on, everything stands in
// one row (the flexible fields sharing the free width); below it the fields
// stack across the card's width over a row of Show (taking the free width)
// and the print control. wideFrom 0: always one row.
class ReportFilterCard : public QFrame {
    Q_OBJECT
public:
    struct Field {
        QWidget* widget;
        bool flexible;
    };
    ReportFilterCard(QList<Field> fields, QWidget* show, QWidget* print, int wideFrom, QWidget* parent = nullptr);
    bool isStacked() const { return m_stacked; }

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void arrange(bool stacked);

    QList<Field> m_fields;
    QWidget* m_show;
    QWidget* m_print;
    int m_wideFrom;
    bool m_stacked = false;
    bool m_arranged = false;
    QWidget* m_host = nullptr;
};
