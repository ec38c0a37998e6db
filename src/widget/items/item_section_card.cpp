/*
 * Builds a framed card with a head row and, under it, an empty layout that the owner fills through
 * content(). The required mark and the badge are created hidden along with the card, so
 * setRequired and setBadge only switch or fill labels that already exist. The head's icon and
 * title come from addIconTitle, a free function, so that other heads can be built the same way.
 */
#include "widget/items/item_section_card.h"

#include "widget/general/app_icons.h"
#include "widget/general/kit_palette.h"
#include "widget/general/padded_box.h"
#include "widget/general/reading_alignment.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

QLabel* addIconTitle(QHBoxLayout* head, AppIcon icon, int iconSize, const QString& title) {
    head->addWidget(AppIcons::label(icon, KitPalette::navy, iconSize));
    auto* titleLabel = new QLabel(title);
    titleLabel->setStyleSheet(
        QStringLiteral("font-weight: bold; font-size: 15px; color: %1;").arg(KitPalette::css(KitPalette::darkNavy)));
    // A title of the other language's text (a name) still starts where the
    // interface reads from.
    titleLabel->setAlignment(readingStart(titleLabel));
    // The stretch gives the title the spare width, so widgets added after it sit at the far end of
    // the row.
    head->addWidget(titleLabel, 1);
    return titleLabel;
}

ItemSectionCard::ItemSectionCard(AppIcon icon, const QString& title, QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("itemSectionCard"));
    setStyleSheet(QStringLiteral("QFrame#itemSectionCard { background: white; border: 1px solid %1; border-radius: 12px; }")
                      .arg(KitPalette::css(KitPalette::line)));
    auto* col = paddedColumn(this, {14, 12, 14, 14}, 10);
    auto* head = new QHBoxLayout;
    m_title = addIconTitle(head, icon, 22, title);
    m_star = new QLabel(QStringLiteral("*"));
    m_star->setObjectName(QStringLiteral("requiredMark"));
    m_star->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 15px; color: %1;").arg(KitPalette::css(KitPalette::red)));
    m_star->hide();
    // The place is worked out from the title: addIconTitle put the icon at 0 and the title at 1 in
    // this empty row, so the mark lands at 2 and the badge follows at 3. Hidden widgets take up no
    // room.
    head->insertWidget(head->indexOf(m_title) + 1, m_star);
    m_badge = new QLabel;
    m_badge->setObjectName(QStringLiteral("sectionBadge"));
    m_badge->setStyleSheet(QStringLiteral("background: %1; color: %2; border-radius: 10px; padding: 2px 10px;")
                               .arg(KitPalette::css(KitPalette::alpha(KitPalette::gold, 0.2)), KitPalette::css(KitPalette::darkNavy)));
    m_badge->hide();
    head->addWidget(m_badge);
    col->addLayout(head);
    m_content = new QVBoxLayout;
    m_content->setSpacing(10);
    col->addLayout(m_content);
}

void ItemSectionCard::setBadge(const QString& text) {
    m_badge->setText(text);
    m_badge->setVisible(!text.isEmpty());
}

QString ItemSectionCard::badgeText() const { return m_badge->text(); }

void ItemSectionCard::setRequired(bool on) { m_star->setVisible(on); }

// isHidden tells whether the mark itself was switched off. isVisible would also be false while the
// card or its window is not on screen yet, and a required section would then report that it is
// not.
bool ItemSectionCard::isRequired() const { return !m_star->isHidden(); }
