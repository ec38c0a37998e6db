#include "widget/items/items_without_price_dialog.h"

#include "core/localization/my_translation.h"
#include "widget/general/app_icons.h"
#include "widget/general/dialog_host.h"
#include "widget/general/kit_palette.h"
#include "widget/general/padded_box.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>
#include <QVariantMap>

namespace {

// The small circle with the item's id that starts each row.
QIcon idCircle(const QString& id) {
    QPixmap pm(QSize(56, 56));
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(KitPalette::alpha(KitPalette::gold, 0.2));
    p.drawEllipse(pm.rect().adjusted(2, 2, -2, -2));
    QFont f = p.font();
    f.setPixelSize(id.size() > 3 ? 14 : 20);
    f.setBold(true);
    p.setFont(f);
    p.setPen(KitPalette::darkNavy);
    p.drawText(pm.rect(), Qt::AlignCenter, id);
    p.end();
    pm.setDevicePixelRatio(2.0);
    return QIcon(pm);
}

}  // namespace

ItemsWithoutPriceDialog::ItemsWithoutPriceDialog(const QVariantList& items, QWidget* parent)
    : QDialog(parent), m_count(int(items.size())) {
    setObjectName(QStringLiteral("ItemsWithoutPriceDialog"));
    auto* outer = new QVBoxLayout(this);
    outer->setAlignment(Qt::AlignCenter);
    m_panel = new QWidget;
    m_panel->setObjectName(QStringLiteral("itemsWithoutPricePanel"));
    m_panel->setStyleSheet(QStringLiteral("QWidget#itemsWithoutPricePanel { background: white; border-radius: 14px; }"));
    outer->addWidget(m_panel, 0, Qt::AlignCenter);
    auto* col = paddedColumn(m_panel, {0, 0, 0, 14}, 0);

    auto* head = new QWidget;
    head->setStyleSheet(QStringLiteral("background: %1; border-top-left-radius: 14px; border-top-right-radius: 14px;")
                            .arg(KitPalette::css(KitPalette::alpha(KitPalette::gold, 0.15))));
    auto* headRow = new QHBoxLayout(head);
    headRow->setContentsMargins(16, 14, 16, 14);
    headRow->addWidget(AppIcons::label(AppIcon::Info, KitPalette::gold, 26));
    auto* texts = new QVBoxLayout;
    auto* title = new QLabel(txt("2181"));
    title->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 15px; background: transparent;"));
    auto* sub = new QLabel(txt("2182"));
    sub->setWordWrap(true);
    sub->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(KitPalette::css(KitPalette::grey)));
    title->setAlignment(Qt::AlignLeading | Qt::AlignVCenter);
    sub->setAlignment(Qt::AlignLeading | Qt::AlignVCenter);
    texts->addWidget(title);
    texts->addWidget(sub);
    headRow->addLayout(texts, 1);
    auto* badge = new QLabel(countText());
    badge->setObjectName(QStringLiteral("itemsCountBadge"));
    badge->setStyleSheet(QStringLiteral("background: %1; color: white; border-radius: 10px; padding: 3px 10px;")
                             .arg(KitPalette::css(KitPalette::gold)));
    headRow->addWidget(badge);
    col->addWidget(head);

    m_list = new QListWidget;
    m_list->setObjectName(QStringLiteral("itemsWithoutPriceList"));
    m_list->setIconSize(QSize(28, 28));
    m_list->setStyleSheet(QStringLiteral("QListWidget { border: none; } QListWidget::item { padding: 6px; "
                                         "border-bottom: 1px solid %1; }")
                              .arg(KitPalette::css(KitPalette::line)));
    const bool arabic = MyTranslation::currentLanguage() == QLatin1String("ar");
    for (const QVariant& entry : items) {
        const QVariantMap m = entry.toMap();
        const QString id = m.value(QStringLiteral("id")).toString();
        const QString name = m.value(arabic ? QStringLiteral("name_ar") : QStringLiteral("name_en")).toString();
        auto* item = new QListWidgetItem(idCircle(id), name);
        item->setData(Qt::UserRole, id);
        m_list->addItem(item);
    }
    m_list->setVisible(!items.isEmpty());
    col->addWidget(m_list, 1);

    m_ok = new QPushButton(txt("2184"));
    m_ok->setObjectName(QStringLiteral("understoodButton"));
    m_ok->setCursor(Qt::PointingHandCursor);
    m_ok->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: white; border-radius: 8px; padding: 10px; "
                                       "font-weight: bold; }")
                            .arg(KitPalette::css(KitPalette::navy)));
    auto* foot = new QHBoxLayout;
    foot->setContentsMargins(16, 10, 16, 0);
    foot->addWidget(m_ok);
    col->addLayout(foot);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
}

QString ItemsWithoutPriceDialog::countText() const { return QString::number(m_count) + QLatin1Char(' ') + txt("2183"); }

ItemsWithoutPriceDialog* ItemsWithoutPriceDialog::showFor(const QVariantList& items, QWidget* from) {
    auto* dialog = new ItemsWithoutPriceDialog(items);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    QWidget* window = embedInWindow(dialog, from);
    dimBehind(dialog);
    const QSize area = window ? window->size() : QSize(1200, 800);
    // Half the window wide, at most seven tenths of it high; the list scrolls.
    dialog->m_panel->setFixedWidth(qMax(320, area.width() / 2));
    dialog->m_panel->setMaximumHeight(qMax(240, area.height() * 7 / 10));
    dialog->open();
    return dialog;
}

void ItemsWithoutPriceDialog::mousePressEvent(QMouseEvent* e) {
    // A tap outside the panel closes the dialog, like its button.
    if (!m_panel->geometry().contains(e->position().toPoint())) {
        reject();
        return;
    }
    QDialog::mousePressEvent(e);
}
