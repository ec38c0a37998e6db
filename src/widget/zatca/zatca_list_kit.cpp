#include "widget/zatca/zatca_list_kit.h"

#include "core/functions/app_clock.h"

#include "core/functions/money.h"
#include "core/localization/my_translation.h"
#include "widget/general/dialog_host.h"
#include "widget/dynamic_currency_image/dynamic_currency_image.h"
#include "widget/general/app_icons.h"
#include "widget/general/date_field.h"
#include "widget/general/kit_palette.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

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

AppIcon statusIcon(const QString& status) {
    if (status == QLatin1String("sent")) return AppIcon::CheckCircle;
    if (status == QLatin1String("pending")) return AppIcon::Clock;
    if (status == QLatin1String("failed")) return AppIcon::Cancel;
    return AppIcon::Info;
}

TableCell statusPill(const QString& status) {
    const QColor c = statusColor(status);
    TableCell cell = TableCell::badged(statusText(status), KitPalette::alpha(c, 0.15), c);
    cell.icon = statusIcon(status);
    return cell;
}

void pickRange(QWidget* host, QDate firstDay, std::optional<QDate> from, std::optional<QDate> to,
               std::function<void(QDate, QDate)> picked, std::function<void()> cancelled) {
    auto* d = new QDialog;
    d->setObjectName(QStringLiteral("zatcaRangeDialog"));
    d->setAttribute(Qt::WA_DeleteOnClose);
    auto* column = new QVBoxLayout(d);
    const QDate today = AppClock::today();
    auto edge = [&](const QString& label, const QString& name, std::optional<QDate> day) {
        auto* field = new DateField(label, QString(), day.value_or(today), nullptr, {}, false, d);
        field->setObjectName(name);
        field->setRange(firstDay, today);
        column->addWidget(field);
        return field;
    };
    DateField* fromField = edge(translateDatabase("من", "From"), QStringLiteral("zatcaRangeFrom"), from);
    DateField* toField = edge(translateDatabase("إلى", "To"), QStringLiteral("zatcaRangeTo"), to);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    column->addWidget(buttons);
    QObject::connect(buttons, &QDialogButtonBox::rejected, d, &QDialog::reject);
    QObject::connect(buttons, &QDialogButtonBox::accepted, d, [d, fromField, toField, picked] {
        QDate a = *fromField->value(), b = *toField->value();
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

QToolButton* refreshButton() {
    auto* refresh = new QToolButton;
    refresh->setObjectName(QStringLiteral("zatcaInvoicesRefresh"));
    refresh->setText(QStringLiteral("⟳"));
    refresh->setToolTip(translateDatabase("تحديث", "Refresh"));
    return refresh;
}

QLineEdit* searchField(const std::function<void(const QString&)>& changed) {
    auto* search = new QLineEdit;
    search->setObjectName(QStringLiteral("zatcaInvoicesSearch"));
    search->setPlaceholderText(translateDatabase("بحث برقم الفاتورة أو UUID...", "Search by Invoice ID or UUID..."));
    search->setClearButtonEnabled(true);
    QObject::connect(search, &QLineEdit::textChanged, search, changed);
    return search;
}

void addStatusChips(QHBoxLayout* row, Chips& chips, const std::function<void(const QString&)>& picked, bool withIcons) {
    for (const QString& v : {QStringLiteral("all"), QStringLiteral("sent"), QStringLiteral("pending"), QStringLiteral("failed")}) {
        QPushButton* b = chip(QString(), QStringLiteral("zatcaStatus_") + v);
        b->setProperty("statusIcon", withIcons);
        QObject::connect(b, &QPushButton::clicked, b, [picked, v] { picked(v); });
        chips.insert(v, b);
        row->addWidget(b);
    }
    row->addStretch();
}

void addDatePresetChips(QHBoxLayout* row, Chips& chips, const std::function<void(const QString&)>& picked) {
    const QList<std::pair<QString, QString>> presets = {
        {QStringLiteral("all"), translateDatabase("الكل", "All")},
        {QStringLiteral("today"), translateDatabase("اليوم", "Today")},
        {QStringLiteral("week"), translateDatabase("الأسبوع", "Week")},
        {QStringLiteral("month"), translateDatabase("الشهر", "Month")},
        {QStringLiteral("quarter"), translateDatabase("3 أشهر", "3 Months")}};
    for (const auto& [value, text] : presets) {
        QPushButton* b = chip(text, QStringLiteral("zatcaDate_") + value);
        QObject::connect(b, &QPushButton::clicked, b, [picked, v = value] { picked(v); });
        chips.insert(value, b);
        row->addWidget(b);
    }
}

void paintDateChips(const Chips& chips, const QString& selected) {
    for (auto it = chips.begin(); it != chips.end(); ++it) paintChip(it.value(), it.key() == selected, KitPalette::navy);
}

void paintStatusChips(const Chips& chips, const ZatcaStatusCounts& counts, const QString& selected, const QString& sentText) {
    const QHash<QString, qint64> n = {{QStringLiteral("all"), counts.all},
                                      {QStringLiteral("sent"), counts.sent},
                                      {QStringLiteral("pending"), counts.pending},
                                      {QStringLiteral("failed"), counts.failed}};
    const QHash<QString, QString> label = {{QStringLiteral("all"), translateDatabase("الكل", "All")},
                                           {QStringLiteral("sent"), sentText},
                                           {QStringLiteral("pending"), translateDatabase("معلقة", "Pending")},
                                           {QStringLiteral("failed"), translateDatabase("فشل", "Failed")}};
    for (auto it = chips.begin(); it != chips.end(); ++it) {
        it.value()->setText(label.value(it.key()) + QStringLiteral("  ") + QString::number(n.value(it.key())));
        const bool on = it.key() == selected;
        const QColor colour = it.key() == QLatin1String("all") ? KitPalette::navy : statusColor(it.key());
        paintChip(it.value(), on, colour);
        if (it.value()->property("statusIcon").toBool())
            it.value()->setIcon(AppIcons::icon(it.key() == QLatin1String("all") ? AppIcon::Clipboard : statusIcon(it.key()),
                                               on ? QColor(Qt::white) : colour, 16));
    }
}

void addTotalsCards(QGridLayout* grid, QHash<QString, QLabel*>& labels) {
    const QList<std::pair<QString, QString>> cards = {{QStringLiteral("count"), translateDatabase("عدد الفواتير", "Count")},
                                                      {QStringLiteral("total"), translateDatabase("الإجمالي", "Total")},
                                                      {QStringLiteral("vat"), translateDatabase("الضريبة", "VAT")},
                                                      {QStringLiteral("net"), translateDatabase("الصافي", "Net")}};
    for (int i = 0; i < cards.size(); ++i) {
        auto* card = new QFrame;
        card->setStyleSheet(QStringLiteral("QFrame { background: %1; border-radius: 8px; }").arg(KitPalette::css(KitPalette::cream)));
        auto* row = new QHBoxLayout(card);
        row->addWidget(new QLabel(cards[i].second + QStringLiteral(":")));
        auto* value = new QLabel;
        value->setObjectName(QStringLiteral("zatcaTotal_") + cards[i].first);
        QFont f = value->font();
        f.setBold(true);
        value->setFont(f);
        row->addWidget(value);
        if (i > 0) row->addWidget(new DynamicCurrencyImage(16, 16));
        row->addStretch();
        labels.insert(cards[i].first, value);
        grid->addWidget(card, i / 2, i % 2);
    }
}

void showTotals(const QHash<QString, QLabel*>& labels, const ZatcaInvoiceTotals& totals) {
    labels.value(QStringLiteral("count"))->setText(QString::number(totals.count));
    labels.value(QStringLiteral("total"))->setText(Money::text(totals.total));
    labels.value(QStringLiteral("vat"))->setText(Money::text(totals.vat));
    labels.value(QStringLiteral("net"))->setText(Money::text(totals.net));
}

bool setCustomRange(ZatcaInvoiceFilter& filter, QDate from, QDate to) {
    if (!from.isValid() || !to.isValid()) return false;
    if (to < from) std::swap(from, to);
    filter.customStart = from;
    filter.customEnd = to;
    filter.dateFilter = QStringLiteral("custom");
    return true;
}

QScrollArea* detailsPane(QWidget*& details, QVBoxLayout*& column) {
    auto* scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    details = new QWidget;
    details->setObjectName(QStringLiteral("zatcaInvoiceDetails"));
    column = new QVBoxLayout(details);
    scroll->setWidget(details);
    return scroll;
}

void clearDetails(QVBoxLayout* column) {
    while (QLayoutItem* item = column->takeAt(0)) {
        if (item->widget()) item->widget()->deleteLater();
        delete item;
    }
}

QFrame* detailsCard(const QString& invoiceId, const QString& status, QVBoxLayout*& column) {
    const QColor c = statusColor(status);
    auto* frame = new QFrame;
    frame->setObjectName(QStringLiteral("zatcaInvoiceCard"));
    frame->setStyleSheet(QStringLiteral("QFrame#zatcaInvoiceCard { border: 1px solid %1; border-radius: 10px; }").arg(KitPalette::css(c)));
    column = new QVBoxLayout(frame);
    // The status icon on a tinted square, the invoice's id, and the status
    // on a pill of its colour.
    auto* head = new QHBoxLayout;
    auto* icon = new QLabel;
    icon->setObjectName(QStringLiteral("zatcaDetailIcon"));
    icon->setFixedSize(32, 32);
    icon->setAlignment(Qt::AlignCenter);
    icon->setPixmap(AppIcons::pixmap(statusIcon(status), c, 18));
    icon->setStyleSheet(QStringLiteral("background: %1; border: none; border-radius: 8px;").arg(KitPalette::css(KitPalette::alpha(c, 0.12))));
    head->addWidget(icon);
    auto* title = new QLabel(QStringLiteral("<b>%1</b>").arg(invoiceId.toHtmlEscaped()));
    title->setObjectName(QStringLiteral("zatcaDetailTitle"));
    head->addWidget(title);
    auto* pill = new QLabel(statusText(status));
    pill->setObjectName(QStringLiteral("zatcaDetailStatus"));
    pill->setStyleSheet(QStringLiteral("color: %1; background: %2; border: none; border-radius: 10px; padding: 2px 10px; font-weight: bold;")
                            .arg(KitPalette::css(c), KitPalette::css(KitPalette::alpha(c, 0.15))));
    head->addWidget(pill);
    head->addStretch();
    column->addLayout(head);
    return frame;
}

void addDetailRow(QFormLayout* rows, const QString& label, const QString& value, const QString& objectName) {
    auto* v = new QLabel(value);
    v->setObjectName(objectName);
    v->setTextInteractionFlags(Qt::TextSelectableByMouse);
    rows->addRow(label + QStringLiteral(":"), v);
}

QFrame* failureBox(const QString& message, QAbstractButton* copy) {
    auto* box = new QFrame;
    box->setObjectName(QStringLiteral("zatcaFailureBox"));
    box->setStyleSheet(QStringLiteral("QFrame#zatcaFailureBox { background: %1; border-radius: 8px; }")
                           .arg(KitPalette::css(KitPalette::alpha(KitPalette::red, 0.08))));
    auto* bcol = new QVBoxLayout(box);
    auto* head = new QHBoxLayout;
    head->addWidget(new QLabel(QStringLiteral("⚠ ") + translateDatabase("سبب الفشل", "Failure reason")));
    head->addStretch();
    copy->setObjectName(QStringLiteral("zatcaCopyFailure"));
    head->addWidget(copy);
    bcol->addLayout(head);
    auto* text = new QLabel(message);
    text->setObjectName(QStringLiteral("zatcaFailureText"));
    text->setWordWrap(true);
    text->setTextInteractionFlags(Qt::TextSelectableByMouse);
    bcol->addWidget(text);
    return box;
}

}  // namespace ZatcaListKit
