#pragma once

#include "widget/general/table_paint_cache.h"

#include <QHeaderView>

// The kit table's header: navy, 44 high, white bold 13-point texts centred
// with 12 in from each side; its outer corners are rounded to meet the
// table's border.
class TableHeaderView : public QHeaderView {
    Q_OBJECT
public:
    static constexpr int kHeight = 44;
    static constexpr int kRadius = 10;
    static constexpr int kPadX = 12;

    explicit TableHeaderView(QWidget* parent);

protected:
    void paintSection(QPainter* p, const QRect& rect, int logicalIndex) const override;
    QSize sectionSizeFromContents(int logicalIndex) const override;

private:
    QFont headerFont() const;
    // The header texts, shaped once: the table re-measures and repaints its
    // header on every reset of its rows.
    TablePaintCache& texts() const;

    mutable TablePaintCache m_texts{64};
};
