/*
 * Lets the user choose, drop, remove and preview an invoice without deciding the choice itself:
 * clicks and drops only call the hooks, and a new choice shows once setState is called with it.
 * setState turns the picked and stored paths into what is visible, from the stacked page to the
 * button texts. The two dialog methods open the path setState last received. The form kind, fixed
 * at construction, decides which extras are built and where a stored invoice is looked up.
 */
#include "widget/expenses/expense_invoice_section.h"

#include "core/localization/my_translation.h"
#include "widget/expenses/expense_invoice_dialog.h"
#include "widget/general/app_icons.h"
#include "widget/general/kit_palette.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QStackedLayout>
#include <QUrl>
#include <QVBoxLayout>

ExpenseDropArea::ExpenseDropArea(std::function<void()> onClick, std::function<bool(const QStringList&)> onDrop, QWidget* parent)
    : QFrame(parent), m_onClick(std::move(onClick)), m_onDrop(std::move(onDrop)) {
    setObjectName(QStringLiteral("invoiceDropArea"));
    // Without this Qt sends the area no drag or drop events, and the handlers below would not run.
    setAcceptDrops(true);
    setCursor(Qt::PointingHandCursor);
}

// Addresses that are not local files, such as web links, are left out, and null data gives an
// empty list.
QStringList ExpenseDropArea::pathsOf(const QMimeData* data) {
    QStringList out;
    if (!data) return out;
    for (const QUrl& url : data->urls())
        if (url.isLocalFile()) out.append(url.toLocalFile());
    return out;
}

void ExpenseDropArea::dragEnterEvent(QDragEnterEvent* e) {
    // Looks only at whether the drag carries addresses at all; whether they are local files is
    // settled in dropEvent.
    if (e->mimeData() && e->mimeData()->hasUrls()) e->acceptProposedAction();
}

void ExpenseDropArea::dragMoveEvent(QDragMoveEvent* e) {
    // The same test as on entry, so the answer does not change while the drag moves over the area.
    if (e->mimeData() && e->mimeData()->hasUrls()) e->acceptProposedAction();
}

void ExpenseDropArea::dropEvent(QDropEvent* e) {
    const QStringList paths = pathsOf(e->mimeData());
    // A drop of nothing but web links ends here, neither accepted nor passed to the hook.
    if (paths.isEmpty()) return;
    e->acceptProposedAction();
    if (m_onDrop) m_onDrop(paths);
}

void ExpenseDropArea::mouseReleaseEvent(QMouseEvent* e) {
    // Acts on release rather than press, and only inside the area, so a user can call off a click
    // by moving away before letting go.
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()) && m_onClick) m_onClick();
    QFrame::mouseReleaseEvent(e);
}

ExpenseInvoiceSection::ExpenseInvoiceSection(Kind kind, Hooks hooks, QWidget* parent)
    : QWidget(parent), m_kind(kind), m_hooks(std::move(hooks)) {
    setObjectName(QStringLiteral("ExpenseInvoiceSection"));
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(0, 0, 0, 0);

    auto* header = new QHBoxLayout;
    auto* badge = new QLabel(txt(isEdit() ? QStringLiteral("887") : QStringLiteral("878")));
    badge->setObjectName(QStringLiteral("invoiceBadge"));
    badge->setStyleSheet(QStringLiteral("background: %1; color: %2; border-radius: 10px; padding: 3px 10px; font-weight: 600;")
                             .arg(KitPalette::alpha(KitPalette::navy, 0.08).name(QColor::HexArgb), KitPalette::css(KitPalette::navy)));
    header->addWidget(badge);
    header->addStretch(1);
    // The add forms have no stored invoice, so there m_current and m_currentText stay null.
    // setState tests for that, and users of currentButton() must too.
    if (isEdit()) {
        m_currentText = new QLabel(txt("888"));
        header->addWidget(m_currentText);
        m_current = new QPushButton(AppIcons::icon(AppIcon::Visibility, KitPalette::navy), QString());
        m_current->setObjectName(QStringLiteral("currentInvoiceButton"));
        m_current->setToolTip(txt("889"));
        m_current->setAccessibleName(txt("889"));
        connect(m_current, &QPushButton::clicked, this, [this] { showCurrentInvoiceDialog(); });
        header->addWidget(m_current);
    }
    col->addLayout(header);

    m_box = new QFrame;
    m_box->setObjectName(QStringLiteral("invoiceBox"));
    m_box->setFixedHeight(250);
    m_stack = new QStackedLayout(m_box);
    // The area gets its own copies of the two hooks, so a later change to m_hooks would not reach
    // it.
    m_drop = new ExpenseDropArea(m_hooks.choose, m_hooks.drop);
    auto* dropCol = new QVBoxLayout(m_drop);
    dropCol->setAlignment(Qt::AlignCenter);
    auto* upload = new QLabel;
    upload->setPixmap(AppIcons::pixmap(AppIcon::ArrowUpCircle, KitPalette::navy, 48));
    upload->setAlignment(Qt::AlignCenter);
    dropCol->addWidget(upload);
    auto* hint = new QLabel(txt("880"));
    hint->setObjectName(QStringLiteral("dropHint"));
    hint->setAlignment(Qt::AlignCenter);
    hint->setStyleSheet(QStringLiteral("font-weight: 600; color: %1;").arg(KitPalette::css(KitPalette::darkNavy)));
    dropCol->addWidget(hint);
    auto* kinds = new QLabel(txt("881"));
    kinds->setAlignment(Qt::AlignCenter);
    kinds->setStyleSheet(QStringLiteral("font-size: 11px; color: %1;").arg(KitPalette::css(KitPalette::grey)));
    dropCol->addWidget(kinds);
    if (m_kind != Kind::OnlineAdd) {
        auto* optional = new QLabel(txt("882"));
        optional->setAlignment(Qt::AlignCenter);
        optional->setStyleSheet(QStringLiteral("font-size: 10px; color: %1;").arg(KitPalette::css(KitPalette::gold)));
        dropCol->addWidget(optional);
    }
    m_stack->addWidget(m_drop);

    m_previewPage = new QWidget;
    auto* previewCol = new QVBoxLayout(m_previewPage);
    previewCol->setContentsMargins(8, 8, 8, 8);
    m_preview = new QLabel;
    m_preview->setObjectName(QStringLiteral("invoicePreview"));
    m_preview->setAlignment(Qt::AlignCenter);
    // A label holding a picture asks for at least the picture's size; this small explicit minimum
    // lets the layout make it narrower than that.
    m_preview->setMinimumSize(1, 1);
    previewCol->addWidget(m_preview, 1);
    auto* strip = new QLabel(QStringLiteral("✓ ") + txt("890"));
    strip->setObjectName(QStringLiteral("invoicePickedStrip"));
    strip->setAlignment(Qt::AlignCenter);
    strip->setStyleSheet(KitPalette::textSheet(KitPalette::green));
    strip->setVisible(isEdit());
    previewCol->addWidget(strip);
    m_stack->addWidget(m_previewPage);
    col->addWidget(m_box);

    auto* buttons = new QHBoxLayout;
    m_main = new QPushButton;
    m_main->setObjectName(QStringLiteral("invoiceMainButton"));
    m_main->setIcon(AppIcons::icon(AppIcon::Plus, Qt::white));
    m_main->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: white; border-radius: 8px; padding: 8px; }")
                              .arg(KitPalette::css(KitPalette::navy)));
    connect(m_main, &QPushButton::clicked, this, [this] {
        if (m_hooks.choose) m_hooks.choose();
    });
    buttons->addWidget(m_main, 1);
    m_delete = new QPushButton(AppIcons::icon(AppIcon::Delete, KitPalette::red), QString());
    m_delete->setObjectName(QStringLiteral("invoiceDeleteButton"));
    m_delete->setToolTip(txt("884"));
    m_delete->setAccessibleName(txt("884"));
    // Only asks the owner to remove the pick. The picture stays until setState is called with no
    // path.
    connect(m_delete, &QPushButton::clicked, this, [this] {
        if (m_hooks.remove) m_hooks.remove();
    });
    buttons->addWidget(m_delete);
    m_previewButton = new QPushButton(AppIcons::icon(AppIcon::Visibility, KitPalette::navy), QString());
    m_previewButton->setObjectName(QStringLiteral("invoicePreviewButton"));
    m_previewButton->setToolTip(txt("885"));
    m_previewButton->setAccessibleName(txt("885"));
    connect(m_previewButton, &QPushButton::clicked, this, [this] { showNewInvoiceDialog(); });
    buttons->addWidget(m_previewButton);
    col->addLayout(buttons);
    // Starts with nothing picked and nothing stored. It comes last because setState touches the
    // stack, the box and all the buttons made above.
    setState(std::nullopt, QString());
}

// Can be called as often as the owner likes: the texts and visibility are set each time, but the
// picture file is read only when the picked path differs from the last one.
void ExpenseInvoiceSection::setState(const std::optional<QString>& picked, const QString& stored) {
    // Must be worked out before m_picked is overwritten, or it would always be false.
    const bool changed = picked != m_picked;
    m_picked = picked;
    m_stored = stored;
    if (m_current) {
        m_current->setVisible(!stored.isEmpty());
        m_currentText->setVisible(!stored.isEmpty());
    }
    m_stack->setCurrentWidget(picked ? m_previewPage : static_cast<QWidget*>(m_drop));
    // The arguments fill the sheet in order: a pick gives "2px solid" in gold, no pick "1px
    // dashed" in the line colour.
    m_box->setStyleSheet(QStringLiteral("#invoiceBox { border: %1px %2 %3; border-radius: 12px; background: %4; }")
                             .arg(picked ? 2 : 1)
                             .arg(picked ? QStringLiteral("solid") : QStringLiteral("dashed"))
                             .arg(KitPalette::css(picked ? KitPalette::gold : KitPalette::line))
                             .arg(KitPalette::css(KitPalette::cream)));
    // With a pick the text is "883" on every form; without one it is "891" on the edit forms and
    // "878" on the add forms.
    m_main->setText(txt(picked ? QStringLiteral("883") : (isEdit() ? QStringLiteral("891") : QStringLiteral("878"))));
    m_delete->setVisible(picked.has_value());
    // The online add form never shows this button, even with a picture picked, though its delete
    // button does appear.
    m_previewButton->setVisible(picked.has_value() && m_kind != Kind::OnlineAdd);
    if (changed) {
        // With no pick the reader gets an empty path but is never read, and the null image clears
        // the old picture. A drawable one is scaled to fit 600x220, up or down: 1200x600 becomes
        // 440x220, which stays below the box height of 250.
        QImageReader reader(picked.value_or(QString()));
        reader.setAutoTransform(true);
        const QImage image = picked ? reader.read() : QImage();
        // A file that cannot be drawn (a PDF) leaves the picture empty.
        m_preview->setPixmap(image.isNull() ? QPixmap()
                                            : QPixmap::fromImage(image.scaled(QSize(600, 220), Qt::KeepAspectRatio,
                                                                              Qt::SmoothTransformation)));
    }
}

void ExpenseInvoiceSection::showNewInvoiceDialog() {
    // The method is public, so it can be called while the preview button is hidden; without a pick
    // it does nothing.
    if (!m_picked) return;
    ExpenseInvoiceDialog::showFor(txt("885"), QString(), ExpenseInvoiceDialog::Source::LocalFile, *m_picked, this);
}

// For the online edit form the stored value is a file name in the server's image folder; for the
// local one it is a path on this computer. The kind picks the matching source, and an empty value
// opens nothing.
void ExpenseInvoiceSection::showCurrentInvoiceDialog() {
    if (m_stored.isEmpty()) return;
    ExpenseInvoiceDialog::showFor(txt("888"), QString(),
                                  m_kind == Kind::OnlineEdit ? ExpenseInvoiceDialog::Source::Server
                                                             : ExpenseInvoiceDialog::Source::LocalFile,
                                  m_stored, this);
}
