#include "widget/dynamic_currency_image/country_currency_dropdown.h"

#include "core/localization/my_translation.h"
#include "core/services/my_services.h"
#include "widget/dynamic_currency_image/country_picker_dialog.h"
#include "widget/dynamic_currency_image/currency_pixmaps.h"
#include "widget/general/app_icons.h"
#include "widget/general/kit_palette.h"
#include "widget/general/padded_box.h"
#include "widget/general/reading_alignment.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace {
constexpr int kTilePicture = 40;
}

CountryCurrencyDropdown::CountryCurrencyDropdown(std::function<void(const CountryCurrency&)> onPicked, QWidget* parent)
    : QWidget(parent), m_onPicked(std::move(onPicked)) {
    setObjectName(QStringLiteral("countryCurrencyDropdown"));
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_Hover);
    auto* h = paddedRow(this, {14, 10, 14, 10}, 12);
    m_picture = new QLabel(this);
    m_picture->setFixedSize(kTilePicture, kTilePicture);
    m_picture->setAlignment(Qt::AlignCenter);
    h->addWidget(m_picture);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    m_title = new QLabel(this);
    QFont tf = m_title->font();
    tf.setPixelSize(15);
    tf.setBold(true);
    m_title->setFont(tf);
    m_title->setStyleSheet(KitPalette::textSheet(KitPalette::darkNavy));
    m_subtitle = new QLabel(this);
    m_subtitle->setObjectName(QStringLiteral("countryCurrencySubtitle"));
    m_subtitle->setStyleSheet(KitPalette::textSheet(KitPalette::grey));
    texts->addWidget(m_title);
    texts->addWidget(m_subtitle);
    h->addLayout(texts, 1);
    h->addWidget(AppIcons::label(AppIcon::ChevronDown, KitPalette::grey, 20, this));
    loadSaved();
}

void CountryCurrencyDropdown::loadSaved() {
    m_current = readSelectedCountry().value_or(CountryCurrency::defaultRecord());
    refresh();
}

QString CountryCurrencyDropdown::subtitleText() const {
    return m_current.countryName() + QStringLiteral(" (") + m_current.currencySymbol + QStringLiteral(")");
}

void CountryCurrencyDropdown::refresh() {
    const QPixmap pm = CurrencyPixmaps::roundedAsset(m_current.iconAssetPath, kTilePicture);
    m_picture->setPixmap(pm.isNull() ? AppIcons::pixmap(AppIcon::Globe, KitPalette::navy, 28) : pm);
    m_title->setText(txt("2176"));
    m_title->setAlignment(readingStart(m_title));
    m_subtitle->setText(subtitleText());
    m_subtitle->setAlignment(readingStart(m_subtitle));
}

void CountryCurrencyDropdown::showPicker() {
    if (m_picker) return;
    m_picker = CountryPickerDialog::open(m_current, this, [this](const CountryCurrency& c) { store(c); });
    // Closed is gone for the tile, though the dialog is deleted only later.
    connect(m_picker, &QDialog::finished, this, [this] { m_picker = nullptr; });
}

void CountryCurrencyDropdown::store(const CountryCurrency& record) {
    // Stored before anything else sees the choice: the callback may rebuild
    // screens that read it back.
    prefs().setString(QStringLiteral("selected_country"), record.toJsonText());
    m_current = record;
    refresh();
    if (m_onPicked) m_onPicked(record);
}

void CountryCurrencyDropdown::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) showPicker();
    QWidget::mouseReleaseEvent(e);
}

void CountryCurrencyDropdown::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter || e->key() == Qt::Key_Space) {
        showPicker();
        return;
    }
    QWidget::keyPressEvent(e);
}

void CountryCurrencyDropdown::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 12, 12);
    p.fillPath(path, underMouse() ? KitPalette::readOnlyFill : KitPalette::cream);
    p.setPen(QPen(hasFocus() ? KitPalette::navy : KitPalette::line, 1));
    p.drawPath(path);
}
