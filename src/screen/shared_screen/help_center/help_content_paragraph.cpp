#include "screen/shared_screen/help_center/help_content_paragraph.h"

#include "widget/general/kit_palette.h"
#include "widget/general/padded_box.h"
#include "widget/general/reading_alignment.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {

QString spansHtml(const QList<HelpTextSpan>& spans, const QColor& accent) {
    QString html;
    for (const HelpTextSpan& s : spans) {
        const QString text = s.text.toHtmlEscaped();
        html += s.bold ? QStringLiteral("<b style=\"color:%1\">%2</b>").arg(accent.name(), text) : text;
    }
    return html;
}

}  // namespace

HelpContentParagraph::HelpContentParagraph(const QString& text, const QColor& accent, QWidget* parent)
    : QWidget(parent), m_accent(accent), m_lines(HelpParagraph::parse(text)) {
    auto* column = paddedColumn(this, 0, 0);
    for (const HelpLine& line : m_lines) {
        if (line.kind == HelpLine::Kind::Gap) {
            column->addSpacing(kGap);
            continue;
        }
        auto* label = new QLabel(this);
        label->setObjectName(QStringLiteral("helpLine"));
        label->setTextFormat(Qt::RichText);
        label->setWordWrap(true);
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        label->setText(QStringLiteral("<div style=\"line-height:160%\">%1</div>").arg(lineHtml(line)));
        label->setAlignment(readingStart(label, Qt::AlignTop));
        label->setStyleSheet(QStringLiteral("QLabel{font-size:13px;color:%1;}").arg(KitPalette::darkNavy.name()));
        // Bullets and numbers sit slightly in from the reading start.
        const bool marked = line.kind != HelpLine::Kind::Plain;
        auto* row = new QHBoxLayout;
        row->setContentsMargins(0, 0, 0, 0);
        if (marked) row->addSpacing(kIndent);  // a box layout mirrors, so this stays at the start
        row->addWidget(label);
        column->addLayout(row);
        m_labels.append(label);
    }
}

QString HelpContentParagraph::lineHtml(const HelpLine& line) const {
    const QString rest = spansHtml(line.spans, m_accent);
    switch (line.kind) {
    case HelpLine::Kind::Bullet:
        return QStringLiteral("\u2022 ") + rest;
    case HelpLine::Kind::Numbered:
        return QStringLiteral("<b style=\"color:%1\">%2. </b>").arg(m_accent.name(), line.number) + rest;
    case HelpLine::Kind::Gap:
    case HelpLine::Kind::Plain:
        break;
    }
    return rest;
}
