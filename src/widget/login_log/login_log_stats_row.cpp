/*
 * Builds one card per entry of a fixed list, each with a tinted icon, a number and a caption, and
 * fills them from the controller. The constructor creates the labels and stores them by key;
 * refresh() then walks the same list and writes into them. It must be called again whenever the
 * counts or the language change, as nothing here listens for either.
 */
#include "widget/login_log/login_log_stats_row.h"

#include "controller/login_log/login_log_controller.h"
#include "core/localization/my_translation.h"
#include "widget/general/app_icons.h"
#include "widget/general/kit_palette.h"
#include "widget/general/padded_box.h"
#include "widget/general/reading_alignment.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// The texts are plain literals, decoded where they are used: the key as Latin-1, the two captions
// as UTF-8 because of the Arabic.
struct Card {
    // Serves three purposes: the name asked of the controller's stat(), the key of both label
    // hashes, and the end of the value label's object name, as in "stat_today".
    const char* key;
    const char* ar;
    const char* en;
    QColor color;
    AppIcon icon;
};

// The order here is the order of the cards in the row. A new entry needs a key that stat() knows
// and that no other entry uses, or it would replace the other's labels in the hashes.
const QList<Card>& cards() {
    static const QList<Card> list = {
        {"total_success", "دخول ناجح", "Successful Logins", KitPalette::Tailwind::green600, AppIcon::CheckCircle},
        {"total_failed", "محاولات فاشلة", "Failed Attempts", KitPalette::Tailwind::red600, AppIcon::Cancel},
        {"total_locked", "حسابات مقفلة", "Locked Accounts", KitPalette::Tailwind::amber600, AppIcon::Lock},
        {"today", "نشاط اليوم", "Today's Activity", KitPalette::Tailwind::blue600, AppIcon::CalendarCheck},
    };
    return list;
}

}  // namespace

LoginLogStatsRow::LoginLogStatsRow(LoginLogController* controller, QWidget* parent) : QWidget(parent), m_c(controller) {
    setObjectName(QStringLiteral("loginLogStats"));
    auto* row = paddedRow(this, 0, 12);
    for (const Card& c : cards()) {
        const QString key = QString::fromLatin1(c.key);
        auto* card = new QFrame(this);
        card->setObjectName(QStringLiteral("statCard"));
        // The id selector keeps the frame to the card itself. QLabel is a QFrame too, so a rule
        // for QFrame would also reach the labels inside.
        card->setStyleSheet(QStringLiteral("#statCard { background: white; border: 1px solid %1; border-radius: 12px; }")
                                .arg(KitPalette::line.name()));
        auto* h = new QHBoxLayout(card);
        h->setContentsMargins(12, 10, 12, 10);
        auto* icon = new QLabel(card);
        icon->setFixedSize(40, 40);
        icon->setAlignment(Qt::AlignCenter);
        icon->setStyleSheet(QStringLiteral("background: %1; border-radius: 8px; border: none;")
                                .arg(KitPalette::css(KitPalette::alpha(c.color, 0.12))));
        icon->setPixmap(AppIcons::pixmap(c.icon, c.color, 22, layoutDirection()));
        h->addWidget(icon);
        auto* texts = new QVBoxLayout;
        texts->setSpacing(0);
        auto* value = new QLabel(QStringLiteral("0"), card);
        value->setObjectName(QStringLiteral("stat_") + key);
        value->setStyleSheet(QStringLiteral("color: %1; font-size: 22px; font-weight: bold; border: none;").arg(c.color.name()));
        auto* label = new QLabel(card);
        label->setStyleSheet(QStringLiteral("color: %1; font-size: 12px; border: none;").arg(KitPalette::grey.name()));
        value->setAlignment(readingStart(value));
        label->setAlignment(readingStart(label));
        texts->addWidget(value);
        texts->addWidget(label);
        h->addLayout(texts, 1);
        // The same stretch for each card shares the spare width evenly.
        row->addWidget(card, 1);
        m_values.insert(key, value);
        m_labels.insert(key, label);
    }
    // Has to follow the loop: refresh() expects a label under each key.
    refresh();
}

// Reads the label and not the controller, so it gives the number as of the last refresh(). An
// unknown key gives a null string.
QString LoginLogStatsRow::shown(const QString& key) const {
    const QLabel* l = m_values.value(key);
    return l ? l->text() : QString();
}

void LoginLogStatsRow::refresh() {
    for (const Card& c : cards()) {
        const QString key = QString::fromLatin1(c.key);
        // The lookup needs no null test, because the constructor stored a label for each entry of
        // this same list. Without a controller each count is 0.
        m_values.value(key)->setText(QString::number(m_c ? m_c->stat(key) : 0));
        m_labels.value(key)->setText(translateDatabase(QString::fromUtf8(c.ar), QString::fromUtf8(c.en)));
    }
}
