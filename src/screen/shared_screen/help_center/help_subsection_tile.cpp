#include "screen/shared_screen/help_center/help_subsection_tile.h"

#include "core/localization/my_translation.h"
#include "screen/shared_screen/help_center/help_chevron.h"
#include "screen/shared_screen/help_center/help_content_paragraph.h"
#include "screen/shared_screen/help_center/help_related_errors_card.h"
#include "widget/general/kit_palette.h"
#include "widget/general/padded_box.h"
#include "widget/general/reading_alignment.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

HelpSubsectionTile::HelpSubsectionTile(const HelpSubsection& subsection, const QColor& accent, bool highlighted,
                                       QWidget* parent)
    : QFrame(parent), m_topic(subsection.topic), m_highlighted(highlighted) {
    setObjectName(QStringLiteral("helpSubsectionTile"));
    const QColor outline = highlighted ? accent : KitPalette::grey;
    setStyleSheet(QStringLiteral("#helpSubsectionTile{background:white;border:%1px solid %2;border-radius:8px;}")
                      .arg(highlighted ? 2 : 1)
                      .arg(outline.name()));
    auto* column = paddedColumn(this, {4, 2, 4, 2}, 0);

    m_header = new QPushButton(this);
    m_header->setObjectName(QStringLiteral("helpSubsectionHeader"));
    m_header->setFlat(true);
    m_header->setCursor(Qt::PointingHandCursor);
    m_header->setMinimumHeight(40);
    m_header->setStyleSheet(QStringLiteral("QPushButton{border:none;background:transparent;text-align:left;}"));
    auto* headRow = new QHBoxLayout(m_header);
    headRow->setContentsMargins(8, 4, 8, 4);
    m_chevron = new QLabel(m_header);
    m_title = new QLabel(subsection.displayTitle(), m_header);
    m_title->setWordWrap(true);
    m_title->setAlignment(readingStart(m_title));
    m_title->setStyleSheet(QStringLiteral("font-size:14px;font-weight:600;color:%1;")
                               .arg((highlighted ? accent : KitPalette::darkNavy).name()));
    for (QLabel* l : {m_chevron, m_title}) l->setAttribute(Qt::WA_TransparentForMouseEvents);
    headRow->addWidget(m_chevron);
    headRow->addWidget(m_title, 1);
    column->addWidget(m_header);

    m_content = new QWidget(this);
    auto* body = paddedColumn(m_content, {12, 4, 12, 10}, 8);
    const QStringList paragraphs = subsection.displayBody();
    for (const QString& text : paragraphs) {
        auto* p = new HelpContentParagraph(text, accent, m_content);
        body->addWidget(p);
        m_paragraphs.append(p);
    }
    if (paragraphs.isEmpty()) {
        m_emptyText = new QLabel(txt("6003"), m_content);
        m_emptyText->setStyleSheet(QStringLiteral("color:%1;").arg(KitPalette::grey.name()));
        body->addWidget(m_emptyText);
    }
    if (!subsection.relatedErrors.isEmpty()) {
        m_errors = new HelpRelatedErrorsCard(subsection.relatedErrors, m_content);
        body->addWidget(m_errors);
    }
    column->addWidget(m_content);

    connect(m_header, &QPushButton::clicked, this, [this] { setExpanded(!m_expanded); });
    setExpanded(highlighted);
}

QString HelpSubsectionTile::title() const { return m_title->text(); }

void HelpSubsectionTile::setExpanded(bool expanded) {
    m_expanded = expanded;
    m_content->setVisible(expanded);
    updateChevron();
}

void HelpSubsectionTile::updateChevron() {
    m_chevron->setPixmap(helpChevron(m_expanded, KitPalette::grey, layoutDirection()));
}
