/*
 * Shows one invoice picture in a dialog, or a broken-image icon with a note when there is none to
 * draw. The constructor builds the card and starts the picture: a local file is read at once,
 * while a server file arrives through the image loader's callback. Both ways end in showImage,
 * which settles the loading and shown flags that callers can ask for.
 */
#include "widget/expenses/expense_invoice_dialog.h"

#include "core/constant/app_link.h"
#include "core/localization/my_translation.h"
#include "widget/general/app_icons.h"
#include "widget/general/kit_palette.h"
#include "widget/online_items/online_item_image_loader.h"

#include <QImageReader>
#include <QLabel>
#include <QVBoxLayout>

ExpenseInvoiceDialog::ExpenseInvoiceDialog(const QString& title, const QString& subtitle, Source source,
                                           const QString& location, int maxWidth, QWidget* parent)
    : ItemPanelDialog(AppIcon::Receipt, title, maxWidth, parent), m_maxWidth(maxWidth) {
    setObjectName(QStringLiteral("ExpenseInvoiceDialog"));
    if (!subtitle.isEmpty()) {
        auto* line = new QLabel(subtitle);
        line->setObjectName(QStringLiteral("invoiceDialogAmount"));
        line->setStyleSheet(KitPalette::textSheet(KitPalette::grey));
        body()->addWidget(line);
    }
    auto* box = new QWidget;
    box->setMinimumHeight(200);
    auto* col = new QVBoxLayout(box);
    col->setAlignment(Qt::AlignCenter);
    m_picture = new QLabel;
    m_picture->setObjectName(QStringLiteral("invoiceDialogPicture"));
    m_picture->setAlignment(Qt::AlignCenter);
    col->addWidget(m_picture);
    m_note = new QLabel;
    m_note->setObjectName(QStringLiteral("invoiceDialogNote"));
    m_note->setAlignment(Qt::AlignCenter);
    col->addWidget(m_note);
    body()->addWidget(box);
    if (source == Source::LocalFile) {
        QImageReader reader(location);
        // Applies the orientation stored in the file, so a photo taken sideways stands upright.
        reader.setAutoTransform(true);
        // An empty path skips the read and passes a null image, which showImage turns into the
        // broken-image box.
        showImage(location.isEmpty() ? QImage() : reader.read());
        return;
    }
    // Set before the load starts because showImage clears it; a callback that came at once would
    // still leave it false.
    m_loading = true;
    m_note->setText(QStringLiteral("…"));
    OnlineItemImageLoader::loadFrom(AppLink::imageExpenses(), location, this, [this](const QImage& image) { showImage(image); });
}

void ExpenseInvoiceDialog::showImage(const QImage& image) {
    m_loading = false;
    if (image.isNull()) {
        m_picture->setPixmap(AppIcons::pixmap(AppIcon::Cancel, KitPalette::grey, 64));
        m_note->setText(txt("886"));
        m_note->show();
        return;
    }
    m_shown = true;
    m_note->hide();
    // The room is the card width less 32, and 520 high. At width 500 a 1000x500 picture becomes
    // 468x234; a 100x50 one gets the same fit but is smaller than it, so it is drawn at its own
    // size.
    const QSize fit = image.size().scaled(QSize(m_maxWidth - 32, 520), Qt::KeepAspectRatio);
    m_picture->setPixmap(QPixmap::fromImage(image.width() > fit.width() || image.height() > fit.height()
                                                ? image.scaled(fit, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                                                : image));
}

ExpenseInvoiceDialog* ExpenseInvoiceDialog::showFor(const QString& title, const QString& subtitle, Source source,
                                                    const QString& location, QWidget* from, int maxWidth) {
    auto* d = new ExpenseInvoiceDialog(title, subtitle, source, location, maxWidth);
    d->openOver(from);
    return d;
}
