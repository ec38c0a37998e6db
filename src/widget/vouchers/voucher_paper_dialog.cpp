#include "widget/vouchers/voucher_paper_dialog.h"

#include "core/localization/my_translation.h"
#include "documents/print/voucher_print_helper.h"
#include "core/localization/bidi_text.h"
#include "widget/general/app_icons.h"
#include "widget/general/kit_palette.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

VoucherPaperDialog::VoucherPaperDialog(const QString& title, const QString& voucherNumber, QWidget* parent)
    : ItemPanelDialog(AppIcon::Print, title, 440, parent) {
    setObjectName(QStringLiteral("voucherPaperDialog"));
    setWindowTitle(title);
    setClosesOnOutsideTap(false);
    auto* number = new QLabel(txt("2011") + QStringLiteral(": ") + ltrIsolate(voucherNumber));
    number->setAlignment(Qt::AlignLeading | Qt::AlignVCenter);
    body()->addWidget(number);
    auto* question = new QLabel(txt("7102"));
    question->setAlignment(Qt::AlignLeading | Qt::AlignVCenter);
    question->setWordWrap(true);
    body()->addWidget(question);
    auto* sizes = new QHBoxLayout;
    for (const QString& paper : {QStringLiteral("A4"), QStringLiteral("A5"), VoucherPrintHelper::thermalPaper()}) {
        // The thermal roll is chosen as "حراري", the value stored and passed
        // on, and named in the interface's language.
        const bool thermal = paper == VoucherPrintHelper::thermalPaper();
        auto* b = new QPushButton(thermal ? translateDatabase(paper, QStringLiteral("Thermal")) : paper);
        b->setObjectName(QStringLiteral("paper_") + paper);
        b->setCursor(Qt::PointingHandCursor);
        b->setMinimumHeight(40);
        // A paper prints only when chosen: Enter, even on a paper's button,
        // is the dialog's own default (Skip), never a print.
        b->setAutoDefault(false);
        b->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: white; border-radius: 8px; "
                                        "font-weight: bold; padding: 8px; }")
                             .arg(KitPalette::css(KitPalette::navy)));
        connect(b, &QPushButton::clicked, this, [this, paper] {
            m_chosen = paper;
            accept();
        });
        sizes->addWidget(b);
    }
    body()->addLayout(sizes);
    QPushButton* skip = addFooterButton(txt("2012"), [this] { reject(); }, false);
    skip->setObjectName(QStringLiteral("paperSkip"));
    // The voucher is saved already: Enter closes this question and prints nothing.
    skip->setDefault(true);
    skip->setIcon(AppIcons::icon(AppIcon::Close, KitPalette::navy, 18));
    // Skip is the one way out besides a size: no close icon in the header.
    closeIcon()->hide();
}

VoucherPaperDialog* VoucherPaperDialog::ask(QWidget* from, const QString& titleKey, const QString& voucherNumber,
                                            Answer answer) {
    auto* dialog = new VoucherPaperDialog(txt(titleKey), voucherNumber);
    connect(dialog, &QDialog::finished, dialog, [dialog, answer](int) {
        if (answer) answer(dialog->chosen());
    });
    dialog->openOver(from);
    return dialog;
}
