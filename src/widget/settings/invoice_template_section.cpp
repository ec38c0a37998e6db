/*
 * Shows two template cards side by side and stores the one the user clicks. The preference is the
 * only record of the choice: a click writes it and then calls the changed callback, and the cards
 * move their mark only when the section is built again from the stored value. The preview button
 * in each card opens a sample and leaves the preference alone.
 */
#include "widget/settings/invoice_template_section.h"

#include "core/constant/settings_keys.h"
#include "core/localization/my_translation.h"
#include "core/services/my_services.h"
#include "core/services/preferences.h"
#include "widget/general/app_icons.h"
#include "widget/general/kit_palette.h"
#include "widget/general/padded_box.h"
#include "widget/settings/mini_invoice_preview.h"
#include "widget/settings/settings_tile_kit.h"
#include "widget/settings/template_preview_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// A card that chooses its template on a click anywhere but its Preview
// button.
class TemplateCard : public QFrame {
public:
    TemplateCard(const QString& value, std::function<void()> choose) : m_value(value), m_choose(std::move(choose)) {
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void mouseReleaseEvent(QMouseEvent* e) override {
        // Only a left-button release inside the card counts, so pressing and then dragging off the
        // card chooses nothing. The preview button handles its own mouse events, which keeps its
        // clicks from reaching this method.
        if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()) && m_choose) m_choose();
        QFrame::mouseReleaseEvent(e);
    }

private:
    QString m_value;
    std::function<void()> m_choose;
};

QWidget* _templateCard(const QString& title, bool detailed, bool selected, const QString& value,
                       std::function<void()> changed) {
    // The value is written before the callback runs, because a redraw reads the preference to
    // decide which card is marked.
    auto* card = new TemplateCard(value, [value, changed] {
        prefs().setString(SettingsKeys::invoiceTemplateType, value);
        if (changed) changed();
    });
    card->setObjectName(QStringLiteral("templateCard_") + value);
    card->setProperty("selected", selected);
    // The value becomes part of the selector and must match the object name set above, so it has
    // to be usable as a style sheet name. A chosen card gets a 2px gold border, the other a 1px
    // line.
    card->setStyleSheet(QStringLiteral("QFrame#templateCard_%1 { background: white; border: %2px solid %3; border-radius: 10px; }")
                            .arg(value)
                            .arg(selected ? 2 : 1)
                            .arg(selected ? KitPalette::hex(KitPalette::gold) : KitPalette::css(KitPalette::line)));
    auto* col = paddedColumn(card, {12, 10, 12, 10}, 8);
    auto* radio = new QRadioButton(title);
    radio->setChecked(selected);
    // The card answers the click; the mark only shows the choice.
    radio->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Without focus the radio button cannot be switched from the keyboard, which would move the
    // mark without storing anything.
    radio->setFocusPolicy(Qt::NoFocus);
    radio->setStyleSheet(QStringLiteral("font-weight: bold;"));
    col->addWidget(radio, 0, Qt::AlignLeading);
    col->addWidget(new MiniInvoicePreview(detailed));
    auto* preview = new QPushButton(AppIcons::icon(AppIcon::Visibility, KitPalette::navy, 16), txt("7064"));
    preview->setObjectName(QStringLiteral("templatePreview_") + value);
    preview->setFlat(true);
    preview->setCursor(Qt::PointingHandCursor);
    QObject::connect(preview, &QPushButton::clicked, preview,
                     [preview, detailed] { TemplatePreviewDialog::open(detailed, preview); });
    col->addWidget(preview, 0, Qt::AlignLeading);
    return card;
}

}  // namespace

namespace InvoiceTemplateSection {

QFrame* build(std::function<void()> changed) {
    // With nothing stored, the standard card is marked. A stored value that is neither "standard"
    // nor "detailed" leaves both cards unmarked until one is clicked.
    const QString stored = prefs().getString(SettingsKeys::invoiceTemplateType, QStringLiteral("standard"));
    auto* cards = new QWidget;
    auto* row = paddedRow(cards, {14, 12, 14, 12}, 12);
    row->addWidget(_templateCard(txt("7062"), false, stored == QLatin1String("standard"), QStringLiteral("standard"), changed), 1);
    row->addWidget(_templateCard(txt("7063"), true, stored == QLatin1String("detailed"), QStringLiteral("detailed"), changed), 1);
    QFrame* section = SettingsTileKit::buildSection({cards}, AppIcon::Receipt, txt("7061"));
    return section;
}

}  // namespace InvoiceTemplateSection
