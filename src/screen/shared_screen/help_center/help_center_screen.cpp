#include "screen/shared_screen/help_center/help_center_screen.h"

#include "controller/help_center/help_center_controller.h"
#include "core/localization/my_translation.h"
#include "core/services/my_services.h"
#include "core/services/service_registry.h"
#include "screen/shared_screen/help_center/help_section_card.h"
#include "widget/general/app_icons.h"
#include "widget/general/custom_local_main_layout.h"
#include "widget/general/custom_online_main_layout.h"
#include "widget/general/kit_palette.h"
#include "widget/general/padded_box.h"

#include <QAction>
#include <QCoreApplication>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPropertyAnimation>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace {

// Tints the cards in turn; the colour means nothing.
QColor cardAccent(int position) {
    static const QColor accents[] = {KitPalette::navy, KitPalette::gold, KitPalette::green, KitPalette::teal,
                                     KitPalette::plum};
    return accents[position % 5];
}

QPixmap crossedOutSearch(int size) {
    QPixmap pm = AppIcons::pixmap(AppIcon::Search, KitPalette::grey, size, Qt::LeftToRight, 2.0);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(KitPalette::grey, size / 12.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(size * 0.15, size * 0.15), QPointF(size * 0.85, size * 0.85));
    return pm;
}

}  // namespace

HelpCenterScreen::HelpCenterScreen(QWidget* parent) : QWidget(parent), m_c(Services::find<HelpCenterController>()) {
    setObjectName(QStringLiteral("HelpCenterScreen"));
    const MainLayoutArgs args{.showBackButton = true, .title = QStringLiteral("6000")};
    QWidget* body = buildBody();
    QWidget* frame = prefs().getString(QStringLiteral("mode")) == QLatin1String("online")
                         ? static_cast<QWidget*>(new CustomOnlineMainLayout(body, args))
                         : static_cast<QWidget*>(new CustomLocalMainLayout(body, args));
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->addWidget(frame);
    if (m_c) connect(m_c, &Controller::changed, this, &HelpCenterScreen::redraw);
    redraw();
}

QWidget* HelpCenterScreen::buildBody() {
    auto* body = new QWidget;
    auto* column = paddedColumn(body, 16, 12);

    m_search = new QLineEdit(body);
    m_search->setObjectName(QStringLiteral("helpSearch"));
    m_search->setPlaceholderText(txt("6001"));
    m_search->setMinimumHeight(44);
    m_search->setStyleSheet(QStringLiteral("QLineEdit{background:%1;border:1px solid %2;border-radius:10px;"
                                           "padding:0 8px;font-size:14px;}")
                                .arg(KitPalette::cream.name(), KitPalette::line.name()));
    m_search->addAction(AppIcons::icon(AppIcon::Search, KitPalette::grey, 20), QLineEdit::LeadingPosition);
    m_clear = m_search->addAction(AppIcons::icon(AppIcon::Close, KitPalette::grey, 20), QLineEdit::TrailingPosition);
    m_clear->setObjectName(QStringLiteral("helpSearchClear"));
    if (m_c) m_search->setText(m_c->searchQuery());
    connect(m_clear, &QAction::triggered, m_search, &QLineEdit::clear);
    connect(m_search, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (m_c) m_c->setSearch(text);
    });
    column->addWidget(m_search);

    m_scroll = new QScrollArea(body);
    m_scroll->setObjectName(QStringLiteral("helpScroll"));
    m_scroll->setWidgetResizable(true);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_list = new QWidget;
    m_cardsColumn = paddedColumn(m_list, 0, 12);
    m_cardsColumn->addStretch(1);
    m_scroll->setWidget(m_list);
    // The cards sit on the frame's card, not on a grey well.
    m_scroll->viewport()->setAutoFillBackground(false);
    m_list->setAutoFillBackground(false);
    column->addWidget(m_scroll, 1);

    m_noResult = buildNoResult();
    m_noResult->setParent(body);
    column->addWidget(m_noResult, 1);

    m_scrollAnimation = new QPropertyAnimation(m_scroll->verticalScrollBar(), "value", this);
    m_scrollAnimation->setDuration(kScrollMs);
    m_scrollAnimation->setEasingCurve(QEasingCurve::InOutCubic);
    return body;
}

QWidget* HelpCenterScreen::buildNoResult() {
    auto* view = new QWidget;
    view->setObjectName(QStringLiteral("helpNoResult"));
    auto* column = new QVBoxLayout(view);
    column->addStretch(1);
    auto* icon = new QLabel(view);
    icon->setPixmap(crossedOutSearch(80));
    icon->setAlignment(Qt::AlignCenter);
    auto* title = new QLabel(txt("6002"), view);
    title->setObjectName(QStringLiteral("helpNoResultTitle"));
    title->setAlignment(Qt::AlignCenter);
    title->setStyleSheet(QStringLiteral("font-size:18px;font-weight:bold;color:%1;").arg(KitPalette::darkNavy.name()));
    auto* hint = new QLabel(txt("6003"), view);
    hint->setObjectName(QStringLiteral("helpNoResultHint"));
    hint->setAlignment(Qt::AlignCenter);
    hint->setStyleSheet(QStringLiteral("color:%1;").arg(KitPalette::grey.name()));
    column->addWidget(icon);
    column->addWidget(title);
    column->addWidget(hint);
    column->addStretch(1);
    return view;
}

HelpSectionCard* HelpCenterScreen::highlightCard() const {
    for (HelpSectionCard* c : m_cards)
        if (c->holdsHighlight()) return c;
    return nullptr;
}

void HelpCenterScreen::redraw() {
    if (!m_c) return;
    const bool searching = m_c->searching();
    m_highlight = searching ? std::nullopt : m_c->selectedTopic();
    const QList<HelpSection> sections = m_c->filteredSections();
    m_clear->setVisible(!m_c->searchQuery().isEmpty());
    m_scroll->setVisible(!sections.isEmpty());
    m_noResult->setVisible(sections.isEmpty());

    // A card is made again only when what decides its first look changed
    // (its place, the search, which entry it outlines, the entries it
    // lists); otherwise it keeps what the user opened and closed.
    QHash<QString, HelpSectionCard*> previous;
    for (int i = 0; i < m_cards.size(); ++i) previous.insert(m_cardKeys.at(i), m_cards.at(i));
    QList<HelpSectionCard*> cards;
    QStringList keys;
    for (int i = 0; i < sections.size(); ++i) {
        const HelpSection& s = sections.at(i);
        const QList<HelpSubsection> shown = m_c->filteredSubsections(s);
        const bool holds = m_highlight && s.holds(*m_highlight);
        QStringList key{s.iconCode, QString::number(i), searching ? QStringLiteral("searching") : QString(),
                        m_highlight ? QStringLiteral("highlight") : QString(),
                        holds ? helpTopicName(*m_highlight) : QString()};
        for (const HelpSubsection& sub : shown) key.append(helpTopicName(sub.topic));
        const QString k = key.join(QLatin1Char('|'));
        HelpSectionCard* card = previous.take(k);
        if (!card) {
            const bool expanded = searching || holds || (!m_highlight && i == 0);
            card = new HelpSectionCard({s, shown, cardAccent(i), expanded, m_highlight}, m_list);
        }
        cards.append(card);
        keys.append(k);
    }
    for (HelpSectionCard* gone : std::as_const(previous)) delete gone;
    for (HelpSectionCard* c : cards) m_cardsColumn->removeWidget(c);
    for (int i = 0; i < cards.size(); ++i) m_cardsColumn->insertWidget(i, cards.at(i));
    m_cards = cards;
    m_cardKeys = keys;

    if (m_highlight && !m_scrolled) queueScroll();
}

void HelpCenterScreen::queueScroll() {
    if (m_scrollQueued) return;
    m_scrollQueued = true;
    // After the frame is laid out, so the card's place is known.
    QTimer::singleShot(0, this, [this] {
        m_scrollQueued = false;
        scrollStep();
    });
}

void HelpCenterScreen::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    if (m_highlight && !m_scrolled) queueScroll();
}

int HelpCenterScreen::scrollTargetFor(const HelpSectionCard* card) const {
    // A card taller than the view keeps its title row in sight.
    const int free = std::max(0, m_scroll->viewport()->height() - card->height());
    return card->y() - static_cast<int>(kScrollAlignment * free);
}

void HelpCenterScreen::scrollStep() {
    HelpSectionCard* card = highlightCard();
    // Without the card there is nothing to scroll to yet; the next drawing
    // tries again.
    if (m_scrolled || !card || !m_scroll->isVisible()) return;
    m_list->layout()->activate();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QScrollBar* bar = m_scroll->verticalScrollBar();
    const int target = std::clamp(scrollTargetFor(card), bar->minimum(), bar->maximum());
    m_scrolled = true;
    m_scrollAnimation->stop();
    m_scrollAnimation->setStartValue(bar->value());
    m_scrollAnimation->setEndValue(target);
    m_scrollAnimation->start();
}
