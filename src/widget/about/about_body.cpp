/*
 * Lays out a scrolling page as one centred column: a banner, five cards and a footer with the
 * year. The constructor calls the build functions in display order, and each returns a piece
 * without a parent that the column's layout then adopts. A card receives its body ready made,
 * either a paragraph or a list of ticked rows. List rows carry their card's title key, which is
 * how listItems() finds them again. The footer label starts empty and is filled by
 * refreshFooter(), at the end of construction and again at each show.
 */
#include "widget/about/about_body.h"

#include "core/functions/app_clock.h"

#include "core/localization/my_translation.h"
#include "widget/general/accent_bar.h"
#include "widget/general/app_icons.h"
#include "widget/general/kit_palette.h"
#include "widget/general/padded_box.h"
#include "widget/general/reading_alignment.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// Object name given to the text label of each list row. With the property below it forms the
// lookup that listItems() runs, so the code that tags the rows and the code that searches them
// must share both constants.
const char* const kListItem = "aboutListItem";
const char* const kCardProperty = "aboutCard";

// Plain text format keeps angle brackets in a text from being read as markup; by default Qt
// guesses the format from the content. parent may be null, and then the caller has to give the
// label an owner.
QLabel* wrapped(const QString& text, QWidget* parent, const QString& style) {
    auto* l = new QLabel(text, parent);
    l->setWordWrap(true);
    l->setTextFormat(Qt::PlainText);
    l->setStyleSheet(style);
    l->setAlignment(readingStart(l, Qt::AlignTop));
    return l;
}

}  // namespace

// The constructor reads this list by position, 0 to 4, and pairs each title with its icon and body
// there. Reordering the keys would put titles over other bodies, and at() needs all five to exist.
const QStringList& AboutBody::cardTitleKeys() {
    static const QStringList keys{QStringLiteral("1903"), QStringLiteral("1905"), QStringLiteral("1915"),
                                  QStringLiteral("1917"), QStringLiteral("1923")};
    return keys;
}

// Joins two runs of keys, 1906 to 1914 and 7103 to 7107, which gives 9 + 5 = 14 rows. The first
// run stops at 1914 because 1915 is the title of the next card.
const QStringList& AboutBody::featureKeys() {
    static const QStringList keys = [] {
        QStringList k;
        for (int i = 1906; i <= 1914; ++i) k.append(QString::number(i));
        for (int i = 7103; i <= 7107; ++i) k.append(QString::number(i));
        return k;
    }();
    return keys;
}

// These keys fill the gap between the card titles 1917 and 1923, so extending the run past 1922
// would show a title as a row.
const QStringList& AboutBody::audienceKeys() {
    static const QStringList keys{QStringLiteral("1918"), QStringLiteral("1919"), QStringLiteral("1920"),
                                  QStringLiteral("1921"), QStringLiteral("1922")};
    return keys;
}

// Calling an empty std::function throws, so a missing clock is replaced here and refreshFooter()
// can call m_today without a check.
AboutBody::AboutBody(Clock today, QWidget* parent)
    : QWidget(parent), m_today(today ? std::move(today) : Clock([] { return AppClock::today(); })) {
    setObjectName(QStringLiteral("AboutBody"));
    auto* scroll = new QScrollArea(this);
    // The canvas follows the width of the viewport, which lets the long texts wrap to the window
    // instead of keeping a width of their own.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    // Has no parent yet because setWidget() below hands it to the scroll area, which then owns it.
    auto* canvas = new QWidget;
    auto* outer = new QHBoxLayout(canvas);
    outer->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    auto* column = new QWidget(canvas);
    // Caps the length of the text lines on wide windows. With a canvas 1200 wide, the margins
    // leave 1200 - 2 * 24 = 1152, so at least 352 stays free, half on each side of the column.
    column->setMaximumWidth(kMaxWidth);
    auto* items = paddedColumn(column, 0, 16);
    items->addWidget(buildBanner());
    const QStringList& titles = cardTitleKeys();
    items->addWidget(buildCard(titles.at(0), AppIcon::Info, textContent(QStringLiteral("1904"))));
    items->addWidget(buildCard(titles.at(1), AppIcon::Star, listContent(titles.at(1), featureKeys())));
    items->addWidget(buildCard(titles.at(2), AppIcon::Visibility, textContent(QStringLiteral("1916"))));
    items->addWidget(buildCard(titles.at(3), AppIcon::Clipboard, listContent(titles.at(3), audienceKeys())));
    items->addWidget(buildCard(titles.at(4), AppIcon::Balance, textContent(QStringLiteral("1924"))));
    items->addWidget(buildFooter());
    items->addStretch(1);
    outer->addStretch(0);
    outer->addWidget(column, 1, Qt::AlignHCenter);
    outer->addStretch(0);
    scroll->setWidget(canvas);
    scroll->viewport()->setAutoFillBackground(false);
    // setWidget() switches the canvas's background filling on, so this must come after it; done
    // earlier it would be undone, and the canvas would cover what lies behind the page.
    canvas->setAutoFillBackground(false);
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->addWidget(scroll);
    // Needs the label that buildFooter() has stored in m_footer by now.
    refreshFooter();
}

QWidget* AboutBody::buildBanner() {
    auto* banner = new QFrame;
    banner->setObjectName(QStringLiteral("aboutBanner"));
    // The id selector keeps the gradient and round corners on the frame itself; without a selector
    // the rule would also apply to the labels inside it.
    banner->setStyleSheet(QStringLiteral("#aboutBanner{border-radius:16px;background:qlineargradient(x1:0,y1:0,x2:1,y2:1,"
                                         "stop:0 %1,stop:1 %2);}")
                              .arg(KitPalette::darkNavy.name(), KitPalette::navy.name()));
    auto* column = paddedColumn(banner, {24, 28, 24, 28}, 12);
    column->setAlignment(Qt::AlignHCenter);

    auto* logo = new QLabel(banner);
    logo->setObjectName(QStringLiteral("aboutLogo"));
    logo->setFixedSize(90, 90);
    logo->setAlignment(Qt::AlignCenter);
    logo->setStyleSheet(QStringLiteral("background:white;border-radius:14px;padding:6px;"));
    const QPixmap picture(QStringLiteral(":/assets/images/logo.png"));
    // The picture is fitted into 78 pixels because the 90 pixel tile has 6 of padding on each
    // side: 90 - 2 * 6 = 78. If the resource does not load, the tile stays white and empty.
    if (!picture.isNull()) logo->setPixmap(picture.scaled(78, 78, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    column->addWidget(logo, 0, Qt::AlignHCenter);

    auto* name = new QLabel(txt("1901"), banner);
    name->setObjectName(QStringLiteral("aboutName"));
    name->setAlignment(Qt::AlignCenter);
    name->setStyleSheet(QStringLiteral("color:white;font-size:28px;font-weight:bold;letter-spacing:3px;"));
    column->addWidget(name);

    auto* rule = new QFrame(banner);
    rule->setFixedSize(60, 3);
    rule->setStyleSheet(QStringLiteral("background:%1;border-radius:1px;").arg(KitPalette::gold.name()));
    column->addWidget(rule, 0, Qt::AlignHCenter);

    auto* slogan = new QLabel(txt("1902"), banner);
    slogan->setObjectName(QStringLiteral("aboutSlogan"));
    slogan->setWordWrap(true);
    slogan->setAlignment(Qt::AlignCenter);
    slogan->setStyleSheet(QStringLiteral("color:%1;font-size:14px;").arg(KitPalette::cream.name()));
    column->addWidget(slogan);
    return banner;
}

// content comes without a parent and belongs to the card from here on, so each call needs a body
// of its own.
QWidget* AboutBody::buildCard(const QString& titleKey, AppIcon icon, QWidget* content) {
    auto* card = new QFrame;
    card->setObjectName(QStringLiteral("aboutCardFrame"));
    card->setProperty(kCardProperty, titleKey);
    card->setStyleSheet(QStringLiteral("#aboutCardFrame{background:white;border:1px solid %1;border-radius:12px;}")
                            .arg(KitPalette::line.name()));
    auto* column = paddedColumn(card, {18, 16, 18, 16}, 12);

    auto* head = new QHBoxLayout;
    head->setSpacing(10);
    QFrame* bar = accentBar(KitPalette::gold, 24);
    auto* picture = new QLabel(card);
    picture->setFixedSize(32, 32);
    picture->setAlignment(Qt::AlignCenter);
    // Asks the page for its direction, not the card, which has no parent yet and could not know a
    // direction set on the page. The pixmap is made once and does not follow a later change.
    picture->setPixmap(AppIcons::pixmap(icon, KitPalette::navy, 18, layoutDirection()));
    picture->setStyleSheet(QStringLiteral("background:%1;border-radius:6px;")
                               .arg(KitPalette::css(KitPalette::alpha(KitPalette::navy, 0.1))));
    auto* title = new QLabel(txt(titleKey), card);
    title->setObjectName(QStringLiteral("aboutCardTitle"));
    title->setStyleSheet(QStringLiteral("font-size:17px;font-weight:bold;color:%1;").arg(KitPalette::darkNavy.name()));
    title->setAlignment(readingStart(title));
    head->addWidget(bar);
    head->addWidget(picture);
    head->addWidget(title, 1);
    column->addLayout(head);
    content->setParent(card);
    column->addWidget(content);
    return card;
}

QWidget* AboutBody::textContent(const QString& key) {
    // A label keeps each line feed of the text as a line break.
    return wrapped(txt(key), nullptr,
                   QStringLiteral("font-size:14px;color:%1;").arg(KitPalette::darkNavy.name()));
}

// cardTitleKey is not displayed here. It tags the rows, because those of both lists share one
// object name and could not be told apart otherwise.
QWidget* AboutBody::listContent(const QString& cardTitleKey, const QStringList& keys) {
    auto* list = new QWidget;
    auto* column = paddedColumn(list, 0, 10);
    for (const QString& key : keys) {
        auto* row = new QHBoxLayout;
        row->setSpacing(10);
        auto* check = new QLabel(list);
        check->setFixedSize(24, 24);
        check->setAlignment(Qt::AlignCenter);
        check->setPixmap(AppIcons::pixmap(AppIcon::CheckCircle, KitPalette::green, 16, layoutDirection()));
        check->setStyleSheet(QStringLiteral("background:%1;border-radius:5px;")
                                 .arg(KitPalette::css(KitPalette::alpha(KitPalette::green, 0.12))));
        QLabel* text = wrapped(txt(key), list, QStringLiteral("font-size:14px;color:%1;").arg(KitPalette::darkNavy.name()));
        text->setObjectName(QString::fromLatin1(kListItem));
        text->setProperty(kCardProperty, cardTitleKey);
        // Held at the top so that the tick stays beside the first line when the text wraps onto
        // several.
        row->addWidget(check, 0, Qt::AlignTop);
        row->addWidget(text, 1);
        column->addLayout(row);
    }
    return list;
}

// Also sets m_footer, which refreshFooter() and footerText() use without a null check, so this has
// to run before either of them.
QWidget* AboutBody::buildFooter() {
    auto* box = new QFrame;
    box->setObjectName(QStringLiteral("aboutFooter"));
    box->setStyleSheet(QStringLiteral("#aboutFooter{background:%1;border-radius:10px;}").arg(KitPalette::cream.name()));
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(16, 12, 16, 12);
    m_footer = new QLabel(box);
    m_footer->setObjectName(QStringLiteral("aboutFooterText"));
    m_footer->setAlignment(Qt::AlignCenter);
    m_footer->setStyleSheet(QStringLiteral("color:%1;font-size:13px;").arg(KitPalette::grey.name()));
    column->addWidget(m_footer);
    return box;
}

QString AboutBody::footerText() const { return m_footer->text(); }

// Searches the whole page and keeps the labels tagged with this title. "1905" gives the feature
// texts and "1917" the audience texts; "1903", whose card holds a paragraph, gives an empty list,
// as does an unknown key.
QStringList AboutBody::listItems(const QString& cardTitleKey) const {
    QStringList out;
    for (const QLabel* l : findChildren<QLabel*>(QString::fromLatin1(kListItem)))
        if (l->property(kCardProperty).toString() == cardTitleKey) out.append(l->text());
    return out;
}

void AboutBody::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    refreshFooter();  // the year may have turned since the page was built
}

// Asks the clock on each call instead of storing a year. On a date in 2031, both language versions
// handed to translateDatabase() carry 2031.
void AboutBody::refreshFooter() {
    const QString year = QString::number(m_today().year());
    m_footer->setText(translateDatabase(QStringLiteral("© %1 نافو | NAVO ERP — جميع الحقوق محفوظة").arg(year),
                                        QStringLiteral("© %1 NAVO | نافو ERP — All rights reserved").arg(year)));
}
