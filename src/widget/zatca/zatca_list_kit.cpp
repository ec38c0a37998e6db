#include "widget/zatca/zatca_list_kit.h"

#include "core/localization/my_translation.h"
#include "widget/general/dialog_host.h"
#include "widget/general/kit_palette.h"

#include <QDateEdit>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QPushButton>

namespace ZatcaListKit {

QPushButton* chip(const QString& text, const QString& objectName) {
    auto* b = new QPushButton(text);
    b->setObjectName(objectName);
    b->setCheckable(true);
    b->setCursor(Qt::PointingHandCursor);
    return b;
}

void paintChip(QAbstractButton* b, bool selected, const QColor& colour) {
    b->setChecked(selected);
    b->setStyleSheet(selected ? QStringLiteral("QPushButton { background: %1; color: white; border-radius: 14px; padding: 4px 12px; }")
                                    .arg(KitPalette::css(colour))
                              : QStringLiteral("QPushButton { background: white; color: %1; border: 1px solid %1; border-radius: 14px; "
                                               "padding: 4px 12px; }")
                                    .arg(KitPalette::css(colour)));
}

QString statusText(const QString& status) {
    if (status == QLatin1String("sent")) return translateDatabase("تم الإرسال", "Sent");
    if (status == QLatin1String("pending")) return translateDatabase("في الانتظار", "Pending");
    if (status == QLatin1String("failed")) return translateDatabase("فشل", "Failed");
    return status;
}

QColor statusColor(const QString& status) {
    if (status == QLatin1String("sent")) return KitPalette::green;
    if (status == QLatin1String("pending")) return kAmber;
    if (status == QLatin1String("failed")) return KitPalette::red;
    return KitPalette::grey;
}

void pickRange(QWidget* host, QDate firstDay, std::optional<QDate> from, std::optional<QDate> to,
               std::function<void(QDate, QDate)> picked, std::function<void()> cancelled) {
    auto* d = new QDialog;
    d->setObjectName(QStringLiteral("zatcaRangeDialog"));
    d->setAttribute(Qt::WA_DeleteOnClose);
    auto* form = new QFormLayout(d);
    auto* fromEdit = new QDateEdit(from.value_or(QDate::currentDate()));
    auto* toEdit = new QDateEdit(to.value_or(QDate::currentDate()));
    for (QDateEdit* e : {fromEdit, toEdit}) {
        e->setCalendarPopup(true);
        e->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
        e->setDateRange(firstDay, QDate::currentDate());
    }
    fromEdit->setObjectName(QStringLiteral("zatcaRangeFrom"));
    toEdit->setObjectName(QStringLiteral("zatcaRangeTo"));
    form->addRow(translateDatabase("من", "From"), fromEdit);
    form->addRow(translateDatabase("إلى", "To"), toEdit);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    form->addRow(buttons);
    QObject::connect(buttons, &QDialogButtonBox::rejected, d, &QDialog::reject);
    QObject::connect(buttons, &QDialogButtonBox::accepted, d, [d, fromEdit, toEdit, picked] {
        QDate a = fromEdit->date(), b = toEdit->date();
        if (b < a) std::swap(a, b);
        d->accept();
        if (picked) picked(a, b);
    });
    QObject::connect(d, &QDialog::rejected, host, [cancelled] {
        if (cancelled) cancelled();
    });
    embedInWindow(d, host);
    dimBehind(d);
    d->open();
}

}  // namespace ZatcaListKit
