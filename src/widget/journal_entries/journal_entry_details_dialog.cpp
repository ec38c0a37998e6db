/*
 * Shows one journal entry as a column of text rows in a scrolling panel. The constructor sends the
 * entry's fields, a heading and each line through addRow, which records the text in m_rows as it
 * makes the label, so rowTexts() matches the screen. lineText() is static and can format a line
 * without a dialog. The newest dialog is remembered for current().
 */
#include "widget/journal_entries/journal_entry_details_dialog.h"

#include "core/functions/money.h"
#include "core/localization/bidi_text.h"
#include "core/localization/my_translation.h"
#include "widget/general/dialog_host.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include "widget/general/fitting_scroll_area.h"
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>
#include "core/constant/kit_palette.h"

namespace {

// Becomes null by itself when the dialog is destroyed, so current() never returns a dangling
// pointer. A second dialog takes the first one's place here.
QPointer<JournalEntryDetailsDialog> g_openDetails;

// Half the host's width and 70% of its height, but at least 360 by 300: a host of 600 by 400 gives
// 300 by 280, raised to 360 by 300. Without a host it is 600 by 480.
QSize detailsPanelSize(QWidget* from) {
    QWidget* host = dialogHost(from);
    const int width = host ? host->width() / 2 : 600;
    const int height = host ? int(host->height() * 0.7) : 480;
    return {std::max(360, width), std::max(300, height)};
}

// Zero and negative amounts give an empty string, which lineText() relies on to leave out the
// unused side.
QString amountPart(double v) { return v > 0 ? Money::text(v) : QString(); }

}  // namespace

QString JournalEntryDetailsDialog::lineText(const JournalEntryLineModel& line, bool online) {
    const QString nameAr = line.account ? line.account->nameAr.value_or(QString()) : QString();
    const QString nameEn = line.account ? line.account->nameEn.value_or(QString()) : QString();
    const QString debit = amountPart(line.debit);
    const QString credit = amountPart(line.credit);
    // The space between the amounts is added only when both are present, so a line with just a
    // debit has no trailing space and one with just a credit no extra gap.
    QString text = translateDatabase(nameAr, nameEn) + QStringLiteral("  :  ") + debit +
                   (debit.isEmpty() || credit.isEmpty() ? QString() : QStringLiteral(" ")) + credit;
    const QString ccAr = line.costCenterNameAr.value_or(QString());
    const QString ccEn = line.costCenterNameEn.value_or(QString());
    // One name in either language is enough for the cost center part; with neither, the row ends
    // after the amounts.
    if (!ccAr.isEmpty() || !ccEn.isEmpty()) {
        // The two systems word the label differently in English: "Cost Center : " online and "Cost
        // Center: " otherwise.
        const QString label = online ? translateDatabase("مركز التكلفة", "Cost Center") + QStringLiteral(" : ")
                                     : translateDatabase("مركز التكلفة : ", "Cost Center: ");
        text += QStringLiteral(" | ") + label + translateDatabase(ccAr, ccEn);
    }
    return text;
}

JournalEntryDetailsDialog::JournalEntryDetailsDialog(const JournalEntryModel& entry, bool online, QWidget* from)
    : PanelDialog(detailsPanelSize(from), from) {
    setObjectName(QStringLiteral("journalEntryDetailsDialog"));
    g_openDetails = this;
    auto* outer = new QVBoxLayout(panel());
    outer->setContentsMargins(20, 16, 20, 16);
    auto* title = new QLabel(translateDatabase("تفاصيل القيد", "Entry Details"));
    title->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 16px; color: ") + KitPalette::css(KitPalette::navy) + QStringLiteral(";"));
    outer->addWidget(title);

    auto* body = new QWidget;
    auto* col = new QVBoxLayout(body);
    col->setContentsMargins(0, 0, 0, 0);
    // The labels are made without a parent; adding them to the column gives them to body.
    auto addRow = [&](const QString& text, const QString& style) {
        m_rows.append(text);
        auto* l = new QLabel(text);
        l->setObjectName(QStringLiteral("journalDetailsRow"));
        l->setWordWrap(true);
        l->setAlignment(Qt::AlignLeading | Qt::AlignVCenter);
        if (!style.isEmpty()) l->setStyleSheet(style);
        col->addWidget(l);
    };
    addRow((online ? translateDatabase("رقم القيد", "Entry No") : translateDatabase("رقم القيد", "Entry No.")) +
               QStringLiteral(": ") + entry.entryNumber.value_or(QString()),
           {});
    // "yyyy-MM-dd" kept left to right inside the Arabic line (else it reads "02-01-2026").
    const QString date = entry.entryDate.value_or(QString());
    // An empty date skips ltrIsolate(), so the row ends right after its colon and space.
    addRow(translateDatabase("التاريخ", "Date") + QStringLiteral(": ") + (date.isEmpty() ? date : ltrIsolate(date)), {});
    addRow(translateDatabase("البيان", "Description") + QStringLiteral(": ") + entry.description.value_or(QString()), {});
    col->addSpacing(10);
    addRow(translateDatabase("الأطراف:", "Lines:"), QStringLiteral("font-weight: bold;"));
    // The colour follows the debit alone: a line with a debit above zero is navy, and every other
    // line is umber gold.
    for (const JournalEntryLineModel& line : entry.lines)
        addRow(lineText(line, online), line.debit > 0 ? (KitPalette::textSheet(KitPalette::navy)) : (KitPalette::textSheet(KitPalette::umberGold)));
    col->addStretch(1);
    auto* scroll = new FittingScrollArea;
    scroll->setWidget(body);
    // The panel's own white shows through.
    scroll->viewport()->setAutoFillBackground(false);
    // Has to come after setWidget(), which turns this property on for the widget it is given.
    body->setAutoFillBackground(false);
    outer->addWidget(scroll, 1);
}

JournalEntryDetailsDialog* JournalEntryDetailsDialog::current() { return g_openDetails.data(); }
