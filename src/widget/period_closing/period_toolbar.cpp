/*
 * Arranges the branch filter, year group and buttons for the current width, and rearranges them as
 * the toolbar is resized. The widgets are adopted once in the constructor; after that arrange only
 * swaps the layout around them, and m_wide and m_columns remember the last arrangement so that an
 * unchanged one costs nothing.
 */
#include "widget/period_closing/period_toolbar.h"

#include "widget/general/padded_box.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QResizeEvent>
#include <QVBoxLayout>
#include "core/constant/kit_palette.h"

namespace {

constexpr int kToolbarMargin = 12;
constexpr int kToolbarGap = 8;

}  // namespace

PeriodToolbar::PeriodToolbar(QWidget* branchFilter, QWidget* yearGroup, QList<QPushButton*> buttons, QWidget* parent)
    : QFrame(parent), m_branch(branchFilter), m_year(yearGroup), m_buttons(std::move(buttons)) {
    setObjectName(QStringLiteral("periodToolbar"));
    // The width hint is ignored so the parent decides the width; the height is fixed to what the
    // current arrangement asks for.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    setStyleSheet(QStringLiteral("QFrame#periodToolbar { background: white; border-radius: 12px; border: 1px solid ") + KitPalette::css(KitPalette::paleBlue) + QStringLiteral("; }"));
    if (m_branch) m_branch->setParent(this);
    m_year->setParent(this);
    for (QPushButton* b : m_buttons) b->setParent(this);
    arrange(kWideWidth);
}

QSize PeriodToolbar::minimumSizeHint() const {
    return {160, QFrame::minimumSizeHint().height()};
}

void PeriodToolbar::resizeEvent(QResizeEvent* e) {
    QFrame::resizeEvent(e);
    arrange(e->size().width());
}

void PeriodToolbar::arrange(int width) {
    const bool wide = width >= kWideWidth;
    int columns = int(m_buttons.size());
    if (!wide) {
        int widest = 0;
        for (QPushButton* b : m_buttons) widest = qMax(widest, b->sizeHint().width());
        // n buttons need n - 1 gaps, so one gap is added to the free width before dividing. At 400
        // px with a widest button of 120: (400 - 24 + 8) / 128 = 3 columns, and a fourth button
        // wraps.
        columns = qBound(1, (width - 2 * kToolbarMargin + kToolbarGap) / qMax(1, widest + kToolbarGap), int(m_buttons.size()));
    }
    // A new height also brings a resize event; stopping here keeps that from rebuilding the layout
    // again.
    if (layout() && wide == m_wide && columns == m_columns) return;
    m_wide = wide;
    m_columns = columns;
    // Widgets stay children of the toolbar while their layout is replaced.
    delete layout();
    if (wide) {
        auto* row = paddedRow(this, kToolbarMargin, kToolbarGap);
        if (m_branch) {
            row->addWidget(m_branch);
            row->addSpacing(12);
        }
        row->addWidget(m_year);
        row->addStretch(1);
        for (QPushButton* b : m_buttons) row->addWidget(b);
    } else {
        auto* column = paddedColumn(this, kToolbarMargin, kToolbarGap);
        auto* first = new QHBoxLayout;
        first->setSpacing(0);
        if (m_branch) {
            first->addWidget(m_branch);
            first->addSpacing(12);
        }
        first->addWidget(m_year);
        first->addStretch(1);
        column->addLayout(first);
        auto* grid = new QGridLayout;
        grid->setSpacing(kToolbarGap);
        for (int i = 0; i < m_buttons.size(); ++i) grid->addWidget(m_buttons[i], i / columns, i % columns);
        column->addLayout(grid);
    }
    // The number of lines may have changed, so the parent must ask for the height again.
    updateGeometry();
}
