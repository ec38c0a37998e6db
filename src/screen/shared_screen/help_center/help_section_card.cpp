#include "screen/shared_screen/help_center/help_section_card.h"

#include "core/help_center/help_section_icon.h"
#include "screen/shared_screen/help_center/help_chevron.h"
#include "screen/shared_screen/help_center/help_subsection_tile.h"
#include "widget/general/app_icons.h"
#include "widget/general/kit_palette.h"
#include "widget/general/padded_box.h"
#include "widget/general/reading_alignment.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

HelpSectionCard::HelpSectionCard(const Spec& spec, QWidget* parent)
    : QFrame(parent), m_iconCode(spec.section.iconCode), m_accent(spec.accent) {
    setObjectName(QStringLiteral("helpSectionCard"));
    m_holdsHighlight = spec.highlight && spec.section.holds(*spec.highlight);
    setStyleSheet(QStringLiteral("#helpSectionCard{background:white;border:1px solid %1;border-radius:12px;}")
                      .arg(KitPalette::css(KitPalette::alpha(m_accent, 0.35))));
    auto* column = paddedColumn(this, 6, 4);

    m_header = new QPushButton(this);
    m_header->setObjectName(QStringLiteral("helpSectionHeader"));
    m_header->setFlat(true);
    m_header->setCursor(Qt::PointingHandCursor);
    m_header->setMinimumHeight(56);
    m_header->setStyleSheet(QStringLiteral("QPushButton{border:none;background:transparent;}"));
    auto* headRow = paddedRow(m_header, {8, 6, 8, 6}, 12);
    auto* picture = new QLabel(m_header);
    picture->setFixedSize(40, 40);
    picture->setAlignment(Qt::AlignCenter);
    picture->setPixmap(AppIcons::pixmap(helpSectionIcon(m_iconCode), m_accent, 22, layoutDirection()));
    picture->setStyleSheet(QStringLiteral("background:%1;border-radius:8px;")
                               .arg(KitPalette::css(KitPalette::alpha(m_accent, 0.12))));
    m_title = new QLabel(spec.section.displayTitle(), m_header);
    m_title->setAlignment(readingStart(m_title));
    m_title->setStyleSheet(QStringLiteral("font-size:16px;font-weight:bold;color:%1;").arg(KitPalette::darkNavy.name()));
    m_chevron = new QLabel(m_header);
    for (QLabel* l : {picture, m_title, m_chevron}) l->setAttribute(Qt::WA_TransparentForMouseEvents);
    headRow->addWidget(picture);
    headRow->addWidget(m_title, 1);
    headRow->addWidget(m_chevron);
    column->addWidget(m_header);

    m_content = new QWidget(this);
    auto* body = paddedColumn(m_content, {8, 0, 8, 8}, 8);
    for (const HelpSubsection& s : spec.shown) {
        auto* t = new HelpSubsectionTile(s, m_accent, spec.highlight && s.topic == *spec.highlight, m_content);
        body->addWidget(t);
        m_tiles.append(t);
    }
    column->addWidget(m_content);

    connect(m_header, &QPushButton::clicked, this, [this] { setExpanded(!m_expanded); });
    setExpanded(spec.expanded);
}

QString HelpSectionCard::title() const { return m_title->text(); }

HelpSubsectionTile* HelpSectionCard::tile(HelpTopic topic) const {
    for (HelpSubsectionTile* t : m_tiles)
        if (t->topic() == topic) return t;
    return nullptr;
}

void HelpSectionCard::setExpanded(bool expanded) {
    m_expanded = expanded;
    m_content->setVisible(expanded);
    updateChevron();
}

void HelpSectionCard::updateChevron() { m_chevron->setPixmap(helpChevron(m_expanded, m_accent, layoutDirection())); }
