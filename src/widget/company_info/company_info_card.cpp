/*
 * Lays out one company record as a card in the constructor and fills in the logo through a
 * callback. addSection() makes a framed box and returns its layout, into which the constructor
 * puts the rows from infoRow() and logoRow(). infoRow() also notes its value label in m_values,
 * where valueOf() looks it up. The logo is loaded once for the thumbnail through setThumbnail(),
 * and again for the dialog on each click of the view button.
 */
#include "widget/company_info/company_info_card.h"

#include "core/localization/my_translation.h"
#include "widget/company_info/company_logo_dialog.h"
#include "widget/company_info/company_logo_source.h"
#include "widget/general/accent_bar.h"
#include "widget/general/app_icons.h"
#include "widget/general/kit_palette.h"
#include "widget/general/padded_box.h"
#include "widget/general/reading_alignment.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QLabel* cardIcon(AppIcon icon, const QColor& color, int size, QWidget* parent) {
    auto* l = new QLabel(parent);
    l->setPixmap(AppIcons::pixmap(icon, color, size));
    return l;
}

// The picture cropped to fill a square with rounded corners.
QPixmap croppedSquare(const QPixmap& p, int side) {
    // Drawn at double density: for a side of 64 the pixmap has 128 by 128 pixels, but with the
    // ratio of 2 the painter still works in units from 0 to 64.
    QPixmap out(side * 2, side * 2);
    out.setDevicePixelRatio(2.0);
    // A new pixmap has undefined content, so without this the corners outside the clip could show
    // garbage.
    out.fill(Qt::transparent);
    QPainter painter(&out);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    QPainterPath clip;
    clip.addRoundedRect(QRectF(0, 0, side, side), 10, 10);
    painter.setClipPath(clip);
    // Scales until the shorter side fills the square, then centres the rest. With a side of 64, a
    // 200 by 100 picture becomes 128 by 64 and is drawn at x = (64 - 128) / 2 = -32, losing 32
    // units on the left and on the right.
    const QSize s = p.size().scaled(side, side, Qt::KeepAspectRatioByExpanding);
    painter.drawPixmap(QRect((side - s.width()) / 2, (side - s.height()) / 2, s.width(), s.height()), p);
    return out;
}

}  // namespace

CompanyInfoCard::CompanyInfoCard(const CompanyInfoModel& record, bool online, std::function<void()> onEdit,
                                 QWidget* parent)
    : QFrame(parent), m_record(record), m_online(online) {
    setObjectName(QStringLiteral("companyInfoCard"));
    setStyleSheet(QStringLiteral("QFrame#companyInfoCard { background: white; border: 1px solid %1; border-radius: 16px; }")
                      .arg(KitPalette::line.name()));
    // No side padding here, so that the header band reaches the card's edges; the sections bring
    // their own in addSection().
    auto* v = paddedColumn(this, {0, 0, 0, 16}, 14);

    auto* header = new QFrame(this);
    header->setObjectName(QStringLiteral("companyCardHeader"));
    header->setFixedHeight(56);
    // Repeats the card's 16px radius at the top; a square band would paint over the card's rounded
    // corners.
    header->setStyleSheet(QStringLiteral("QFrame#companyCardHeader { background: %1; border-top-left-radius: 16px;"
                                         " border-top-right-radius: 16px; }").arg(KitPalette::navy.name()));
    auto* h = new QHBoxLayout(header);
    h->setContentsMargins(16, 0, 12, 0);
    h->addWidget(cardIcon(AppIcon::Building, Qt::white, 24, header));
    auto* title = new QLabel(txt("159"), header);
    title->setStyleSheet(QStringLiteral("color: white; font-weight: bold; font-size: 17px;"));
    h->addWidget(title, 1);
    m_edit = new QToolButton(header);
    m_edit->setObjectName(QStringLiteral("editCompanyButton"));
    m_edit->setIcon(AppIcons::icon(AppIcon::Edit, Qt::white, 20));
    m_edit->setToolTip(txt("161"));
    m_edit->setAutoRaise(true);
    // The lambda keeps its own copy of onEdit, and an empty one makes the button do nothing.
    connect(m_edit, &QToolButton::clicked, this, [onEdit] {
        if (onEdit) onEdit();
    });
    h->addWidget(m_edit);
    v->addWidget(header);

    QVBoxLayout* names = addSection(v, QStringLiteral("159"), AppIcon::Business);
    names->addWidget(infoRow(QStringLiteral("65"), AppIcon::Person, record.nameAr));
    names->addWidget(infoRow(QStringLiteral("66"), AppIcon::Person, record.nameEn));
    QVBoxLayout* logo = addSection(v, QStringLiteral("162"), AppIcon::Badge);
    logo->addWidget(logoRow());
    QVBoxLayout* contact = addSection(v, QStringLiteral("352"), AppIcon::Devices);
    contact->addWidget(infoRow(QStringLiteral("71"), AppIcon::Devices, record.phone));
    contact->addWidget(infoRow(QStringLiteral("72"), AppIcon::Account, record.email));
    contact->addWidget(infoRow(QStringLiteral("73"), AppIcon::Home, record.address));
    QVBoxLayout* tax = addSection(v, QStringLiteral("353"), AppIcon::Percent);
    tax->addWidget(infoRow(QStringLiteral("623"), AppIcon::Undo, record.returnDate));
    tax->addWidget(infoRow(QStringLiteral("74"), AppIcon::Receipt, record.taxNumber));

    // Loading starts after logoRow() has run because setThumbnail() needs m_thumb, also if the
    // callback comes at once. The guarded pointer covers the other case, a picture that arrives
    // after the card is destroyed. An absent logo is passed on as empty text.
    QPointer<CompanyInfoCard> self(this);
    CompanyLogoSource::load(record.logo.value_or(QString()), online, this, [self](const QPixmap& p) {
        if (self) self->setThumbnail(p);
    });
}

// The returned layout belongs to the inner box, not to the section as a whole, so rows added to it
// land inside the frame and below the heading.
QVBoxLayout* CompanyInfoCard::addSection(QVBoxLayout* into, const QString& titleKey, AppIcon icon) {
    auto* wrap = new QWidget(this);
    auto* v = paddedColumn(wrap, {16, 0, 16, 0}, 8);
    auto* heading = new QHBoxLayout;
    QFrame* bar = accentBar(KitPalette::gold, 20);
    heading->addWidget(bar);
    heading->addWidget(cardIcon(icon, KitPalette::navy, 18, wrap));
    auto* title = new QLabel(txt(titleKey), wrap);
    title->setStyleSheet(QStringLiteral("color: %1; font-weight: bold;").arg(KitPalette::darkNavy.name()));
    heading->addWidget(title, 1);
    v->addLayout(heading);
    auto* box = new QFrame(wrap);
    box->setObjectName(QStringLiteral("companySectionBox"));
    // Tied to the object name because the labels in the rows are QFrames too and would otherwise
    // each get this border.
    box->setStyleSheet(QStringLiteral("QFrame#companySectionBox { border: 1px solid %1; border-radius: 12px; }")
                           .arg(KitPalette::line.name()));
    auto* rows = paddedColumn(box, 10, 8);
    v->addWidget(box);
    into->addWidget(wrap);
    return rows;
}

QWidget* CompanyInfoCard::infoRow(const QString& labelKey, AppIcon icon, const std::optional<QString>& value) {
    auto* row = new QWidget(this);
    auto* h = new QHBoxLayout(row);
    h->setContentsMargins(0, 0, 0, 0);
    auto* sign = cardIcon(icon, KitPalette::navy, 16, row);
    // The fixed 28 by 28 size is larger than the 16px icon, which leaves room for the tinted
    // square around it.
    sign->setFixedSize(28, 28);
    sign->setAlignment(Qt::AlignCenter);
    sign->setStyleSheet(QStringLiteral("background: %1; border-radius: 8px;")
                            .arg(KitPalette::css(KitPalette::alpha(KitPalette::navy, 0.08))));
    h->addWidget(sign);
    auto* label = new QLabel(txt(labelKey), row);
    label->setAlignment(readingStart(label));
    label->setStyleSheet(KitPalette::textSheet(KitPalette::grey));
    h->addWidget(label, 2);
    // An absent value gives an empty box, so the row stays in place and looks the same as one with
    // empty text.
    auto* shown = new QLabel(value.value_or(QString()), row);
    shown->setObjectName(QStringLiteral("companyValue"));
    shown->setAlignment(readingStart(shown));
    shown->setTextInteractionFlags(Qt::TextSelectableByMouse);
    shown->setStyleSheet(QStringLiteral("color: %1; border: 1px solid %2; border-radius: 8px; padding: 6px 10px;")
                             .arg(KitPalette::darkNavy.name(), KitPalette::line.name()));
    h->addWidget(shown, 3);
    // The translation key, not the translated label, identifies the row, so lookups work the same
    // in any language. The label belongs to the row, so the stored pointer is valid as long as the
    // row lives.
    m_values.append({labelKey, shown});
    return row;
}

QWidget* CompanyInfoCard::logoRow() {
    auto* row = new QWidget(this);
    auto* h = new QHBoxLayout(row);
    h->setContentsMargins(0, 0, 0, 0);
    m_thumb = new QLabel(row);
    m_thumb->setObjectName(QStringLiteral("logoThumbnail"));
    m_thumb->setFixedSize(kThumbSize, kThumbSize);
    m_thumb->setAlignment(Qt::AlignCenter);
    h->addWidget(m_thumb);
    auto* texts = new QVBoxLayout;
    auto* title = new QLabel(txt("162"), row);
    title->setStyleSheet(KitPalette::textSheet(KitPalette::darkNavy, true));
    texts->addWidget(title);
    auto* hint = new QLabel(txt("354"), row);
    hint->setStyleSheet(KitPalette::textSheet(KitPalette::grey));
    texts->addWidget(hint);
    h->addLayout(texts, 1);
    m_viewLogo = new QToolButton(row);
    m_viewLogo->setObjectName(QStringLiteral("viewLogoButton"));
    m_viewLogo->setIcon(AppIcons::icon(AppIcon::Visibility, KitPalette::navy, 20));
    m_viewLogo->setToolTip(txt("64"));
    m_viewLogo->setAutoRaise(true);
    connect(m_viewLogo, &QToolButton::clicked, this, &CompanyInfoCard::openLogo);
    h->addWidget(m_viewLogo);
    // Shows the placeholder until a picture arrives; it needs m_thumb, created above.
    setThumbnail({});
    return row;
}

// A null pixmap means there is no picture: it brings back the placeholder and clears
// m_thumbLoaded, so the method can be called repeatedly in either direction.
void CompanyInfoCard::setThumbnail(const QPixmap& p) {
    m_thumbLoaded = !p.isNull();
    if (m_thumbLoaded) {
        // Removes the placeholder's cream background, which would otherwise show through the
        // picture's transparent corners.
        m_thumb->setStyleSheet(QString());
        m_thumb->setPixmap(croppedSquare(p, kThumbSize));
    } else {
        m_thumb->setStyleSheet(QStringLiteral("background: %1; border-radius: 10px;").arg(KitPalette::cream.name()));
        m_thumb->setPixmap(AppIcons::pixmap(AppIcon::Cancel, KitPalette::grey, 20));
    }
}

void CompanyInfoCard::openLogo() {
    // The dialog opens first and gets its picture when the load calls back, by which time the user
    // may have closed it; hence the guarded pointer. The logo is loaded anew because the card
    // keeps just the cropped thumbnail.
    QPointer<CompanyLogoDialog> dialog = CompanyLogoDialog::open(this);
    CompanyLogoSource::load(m_record.logo.value_or(QString()), m_online, dialog, [dialog](const QPixmap& p) {
        if (dialog) dialog->setPicture(p);
    });
}

// Reads the text from the label itself, so it returns what the row shows. "65" gives the text of
// record.nameAr, while "162" gives an empty string because the logo row is not in m_values. An
// empty result therefore does not tell an unknown key from a missing value.
QString CompanyInfoCard::valueOf(const QString& key) const {
    for (const auto& [k, label] : m_values)
        if (k == key) return label->text();
    return {};
}
