#pragma once

#include "core/help_center/help_paragraph.h"

#include <QColor>
#include <QList>
#include <QWidget>

class QLabel;

// One paragraph of a help entry: its lines laid out as plain, bullet or
// numbered lines with emphasised stretches in the section's accent colour.
class HelpContentParagraph : public QWidget {
    Q_OBJECT
public:
    static constexpr int kIndent = 8;
    static constexpr int kGap = 5;

    HelpContentParagraph(const QString& text, const QColor& accent, QWidget* parent = nullptr);

    const QList<HelpLine>& lines() const { return m_lines; }
    // The label of each line that is not a gap, in order.
    const QList<QLabel*>& lineLabels() const { return m_labels; }

private:
    QString lineHtml(const HelpLine& line) const;

    QColor m_accent;
    QList<HelpLine> m_lines;
    QList<QLabel*> m_labels;
};
