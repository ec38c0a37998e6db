#pragma once

#include <QWidget>

class QHBoxLayout;
class QScrollArea;
class BarButton;

// A row of widgets that scrolls sideways when it does not fit: the wheel
// scrolls it, and two small arrows appear at its ends while there is more to
// see in their direction.
class SideScrollRow : public QWidget {
    Q_OBJECT
public:
    explicit SideScrollRow(QWidget* parent = nullptr);

    void addWidget(QWidget* w);
    // Takes every widget out of the row without deleting it.
    void clear();
    QList<QWidget*> widgets() const { return m_widgets; }
    bool overflows() const;
    // Scrolls so that w, one of the row's widgets, is in view.
    void ensureVisible(QWidget* w);
    void setArrowColor(const QColor& c);

protected:
    void wheelEvent(QWheelEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    void updateArrows();
    void mirrorEndArrow();
    void scrollBy(int dx);
    QScrollArea* m_area;
    QWidget* m_content;
    QHBoxLayout* m_row;
    BarButton* m_before;
    BarButton* m_after;
    QList<QWidget*> m_widgets;
};
