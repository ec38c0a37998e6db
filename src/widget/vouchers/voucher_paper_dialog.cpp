#include "widget/vouchers/voucher_paper_dialog.h"

#include "core/localization/my_translation.h"
#include "helper/print/voucher_print_helper.h"
#include "widget/general/dialog_host.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

VoucherPaperDialog::VoucherPaperDialog(const QString& title, const QString& voucherNumber, QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("voucherPaperDialog"));
    setWindowTitle(title);
    auto* layout = new QVBoxLayout(this);
    auto* head = new QLabel(QStringLiteral("🖨 ") + title);
    head->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 16px;"));
    layout->addWidget(head);
    layout->addWidget(new QLabel(txt("2011") + QStringLiteral(": ") + voucherNumber));
    layout->addWidget(new QLabel(txt("7102")));
    auto* sizes = new QHBoxLayout;
    for (const QString& paper : {QStringLiteral("A4"), QStringLiteral("A5"), VoucherPrintHelper::thermalPaper()}) {
        // The stored value is always the Arabic word; the button reads it in
        // the interface language.
        const bool thermal = paper == VoucherPrintHelper::thermalPaper();
        auto* b = new QPushButton(thermal ? translateDatabase("حراري", "Thermal") : paper);
        b->setObjectName(QStringLiteral("paper_") + paper);
        connect(b, &QPushButton::clicked, this, [this, paper] {
            m_chosen = paper;
            accept();
        });
        sizes->addWidget(b);
    }
    layout->addLayout(sizes);
    auto* skip = new QPushButton(QStringLiteral("✕ ") + txt("2012"));
    skip->setObjectName(QStringLiteral("paperSkip"));
    connect(skip, &QPushButton::clicked, this, &QDialog::reject);
    layout->addWidget(skip);
}

VoucherPaperDialog* VoucherPaperDialog::ask(QWidget* from, const QString& titleKey, const QString& voucherNumber,
                                            Answer answer) {
    auto* dialog = new VoucherPaperDialog(txt(titleKey), voucherNumber, dialogHost(from));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setModal(true);
    connect(dialog, &QDialog::finished, dialog, [dialog, answer](int) {
        if (answer) answer(dialog->chosen());
    });
    dialog->open();
    return dialog;
}
