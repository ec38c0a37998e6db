/*
 * Builds a bottom sheet from a backup's ready-made detail sections and hands its two commands back
 * to the caller. The constructor moves the inherited panel to the window's lower edge, then stacks
 * a scrolling list of rows over a fixed row of buttons. showOver is the way in that also limits
 * the height, which needs the window the sheet was opened over. The sections are read during
 * construction and not kept.
 */
#include "widget/backup/backup_details_sheet.h"

#include "core/localization/bidi_text.h"
#include "core/localization/my_translation.h"
#include "widget/general/fitting_scroll_area.h"
#include "widget/general/kit_palette.h"
#include "widget/general/padded_box.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QFrame* detailsDivider() {
    auto* line = new QFrame;
    line->setFrameShape(QFrame::HLine);
    line->setStyleSheet(KitPalette::textSheet(KitPalette::fog));
    return line;
}

// A small grey label over its value; the value keeps at most `lines` lines.
QWidget* detailsRow(const BackupDetailRow& row) {
    auto* box = new QWidget;
    box->setObjectName(QStringLiteral("backupDetailRow"));
    auto* v = paddedColumn(box, {0, 2, 0, 2}, 2);
    auto* label = new QLabel(row.label);
    label->setObjectName(QStringLiteral("backupDetailLabel"));
    label->setStyleSheet(QStringLiteral("color: %1; font-size: 11px;").arg(KitPalette::css(KitPalette::grey)));
    v->addWidget(label);
    // A path is isolated as left-to-right text, so that its separators and folder names keep their
    // order inside a right-to-left page.
    auto* value = new QLabel(row.path ? ltrIsolate(row.value) : row.value);
    value->setObjectName(QStringLiteral("backupDetailValue"));
    value->setWordWrap(true);
    value->setTextInteractionFlags(Qt::TextSelectableByMouse);
    value->setStyleSheet(QStringLiteral("color: %1; font-size: 13px;").arg(KitPalette::css(KitPalette::darkNavy)));
    // A word-wrapping label has no line limit of its own, so its height is capped instead, with 4
    // pixels to spare. With a line spacing of 16, a path gets 4 * 16 + 4 = 68 pixels and any other
    // value 36; what lies beyond is cut off.
    value->setMaximumHeight(value->fontMetrics().lineSpacing() * (row.path ? 4 : 2) + 4);
    v->addWidget(value);
    return box;
}

}  // namespace

BackupDetailsSheet::BackupDetailsSheet(const BackupInfo& backup, const QList<BackupDetailSection>& details,
                                       std::function<void()> restore, std::function<void()> exportIt)
    : ItemPanelDialog(backup.type == DatabaseType::sqlite ? AppIcon::Backup : AppIcon::Globe, txt("1735"), 640) {
    setObjectName(QStringLiteral("backupDetailsSheet"));
    // From the window's bottom edge, its top corners rounded.
    if (auto* outer = qobject_cast<QVBoxLayout*>(layout())) {
        // Both the layout and the panel's own place in it are aligned to the bottom, and the
        // bottom margin goes to 0 so that the panel touches the window's edge. Should the base
        // dialog use another kind of layout, the cast gives null and the panel stays where the
        // base put it.
        outer->setAlignment(Qt::AlignBottom | Qt::AlignHCenter);
        outer->setAlignment(panel(), Qt::AlignBottom | Qt::AlignHCenter);
        const QMargins m = outer->contentsMargins();
        outer->setContentsMargins(m.left(), m.top(), m.right(), 0);
    }
    // The selector names the panel alone, so the rows and buttons inside do not take on its
    // background and corners. The lower corners stay square against the window's edge.
    panel()->setStyleSheet(QStringLiteral("QWidget#itemPanel { background: white; border-top-left-radius: 16px;"
                                          " border-top-right-radius: 16px; }"));
    panel()->setMinimumWidth(560);

    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(detailsDivider());
    for (int i = 0; i < details.size(); ++i) {
        const BackupDetailSection& section = details[i];
        // The first section already has the line above the loop, and a section without a heading
        // runs on from the rows before it with no line between. Three sections of which only the
        // last two have headings give three lines in all.
        if (i > 0 && !section.heading.isEmpty()) column->addWidget(detailsDivider());
        if (!section.heading.isEmpty()) {
            auto* heading = new QLabel(section.heading);
            heading->setObjectName(QStringLiteral("backupDetailHeading"));
            heading->setStyleSheet(KitPalette::textSheet(KitPalette::navy, true));
            column->addWidget(heading);
        }
        for (const BackupDetailRow& row : section.rows) column->addWidget(detailsRow(row));
    }
    // Only the details scroll. The buttons are added to the body after this area, so they stay in
    // reach however long the list is.
    auto* scroll = new FittingScrollArea;
    scroll->setObjectName(QStringLiteral("backupDetailsScroll"));
    scroll->setWidget(content);
    body()->addWidget(scroll, 1);

    auto* buttons = new QHBoxLayout;
    m_restore = new QPushButton(txt("1743"));
    m_restore->setObjectName(QStringLiteral("backupDetailsRestore"));
    m_restore->setMinimumHeight(40);
    m_restore->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: white; border-radius: 8px; padding: 8px; }")
                                 .arg(KitPalette::css(KitPalette::navy)));
    m_export = new QPushButton(txt("1744"));
    m_export->setObjectName(QStringLiteral("backupDetailsExport"));
    m_export->setMinimumHeight(40);
    m_export->setStyleSheet(QStringLiteral("QPushButton { background: white; color: %1; border: 1px solid %1;"
                                           " border-radius: 8px; padding: 8px; }")
                                .arg(KitPalette::css(KitPalette::green)));
    // Each closes the sheet, then runs its command.
    connect(m_restore, &QPushButton::clicked, this, [this, restore = std::move(restore)] {
        close();
        if (restore) restore();
    });
    connect(m_export, &QPushButton::clicked, this, [this, exportIt = std::move(exportIt)] {
        close();
        if (exportIt) exportIt();
    });
    buttons->addWidget(m_restore, 1);
    buttons->addWidget(m_export, 1);
    body()->addLayout(buttons);
}

// The limit comes after openOver because the constructor gives the sheet no parent; without a
// parent window no limit is set. In a window 1000 pixels high the panel may take up to 850,
// leaving a strip above it.
BackupDetailsSheet* BackupDetailsSheet::showOver(QWidget* from, const BackupInfo& backup,
                                                 const QList<BackupDetailSection>& details, std::function<void()> restore,
                                                 std::function<void()> exportIt) {
    auto* sheet = new BackupDetailsSheet(backup, details, std::move(restore), std::move(exportIt));
    sheet->openOver(from);
    if (QWidget* window = sheet->parentWidget()) sheet->setPanelMaxHeight(int(window->height() * 0.85));
    return sheet;
}
