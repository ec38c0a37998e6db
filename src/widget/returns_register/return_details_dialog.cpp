/*
 * Shows the controller's selected return: an info card, the returned lines and further figures in
 * a scrolling body, with print and close buttons below. The content is built once, in the
 * constructor, from selectedReturn and selectedReturnLines, so a later selection needs a new
 * dialog. While the controller prints, followPrinting disables the buttons and covers the panel,
 * and reject and mousePressEvent hold the dialog open. A print that succeeds closes it; one that
 * fails reports the error and leaves it open.
 */
#include "widget/returns_register/return_details_dialog.h"

#include "widget/general/print_key.h"

#include "controller/returns/returns_register_controller.h"
#include "core/class/custom_default_dialogs.h"
#include "core/functions/money.h"
#include "documents/print/print_format.h"
#include "core/localization/my_translation.h"
#include "data/model/returns/return_choices.h"
#include "widget/dynamic_currency_image/dynamic_currency_image.h"
#include "widget/general/app_icons.h"
#include "widget/general/kit_palette.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QMouseEvent>
#include <QPushButton>
#include <QRegularExpression>
#include "widget/general/fitting_scroll_area.h"
#include "core/functions/json_read.h"
#include <QScrollArea>
#include <QVBoxLayout>

#include <cmath>

namespace {

// The style is tied to the object name because a QLabel is itself a QFrame: a plain QFrame rule
// would put the border and background on each label inside the card as well.
QFrame* detailsCard(const QString& name) {
    auto* f = new QFrame;
    f->setObjectName(name);
    f->setStyleSheet((QStringLiteral("QFrame#%1 { background: ") + KitPalette::css(KitPalette::cream) + QStringLiteral("; border: 1px solid %2; border-radius: 10px; }"))
                         .arg(name, KitPalette::css(KitPalette::line)));
    return f;
}

QLabel* detailsHeading(const QString& text) {
    auto* l = new QLabel(text);
    l->setObjectName(QStringLiteral("returnDetailsHeading"));
    l->setAlignment(Qt::AlignLeading | Qt::AlignVCenter);
    l->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 14px; color: ") + KitPalette::css(KitPalette::navy) + QStringLiteral(";"));
    return l;
}

// True for a key the map does not hold and for a stored null. An empty text is not missing.
bool missing(const QVariant& v) { return !v.isValid() || v.isNull(); }

}  // namespace

// The controller must not be null: the title reads it before the body runs. A controller without a
// selected return only leaves the number in the title blank.
ReturnDetailsDialog::ReturnDetailsDialog(ReturnsRegisterController* controller, QWidget* parent)
    : ItemPanelDialog(AppIcon::Receipt,
                      txt("504") + QLatin1Char(' ') +
                          controller->selectedReturn.value_or(QVariantMap()).value(QStringLiteral("id")).toString() +
                          QLatin1Char('#'),
                      100000, parent),
      m_c(controller) {
    setObjectName(QStringLiteral("returnDetailsDialog"));
    auto* content = new QWidget;
    auto* col = new QVBoxLayout(content);
    col->addWidget(_buildInfoCard());
    col->addWidget(_buildReturnItemsList());
    col->addWidget(_buildAdditionalInfo());
    col->addStretch(1);
    auto* scroll = new FittingScrollArea;
    scroll->setObjectName(QStringLiteral("returnDetailsBody"));
    scroll->setWidget(content);
    auto* divider = new QFrame;
    divider->setFrameShape(QFrame::HLine);
    divider->setStyleSheet(KitPalette::textSheet(KitPalette::line));
    body()->addWidget(divider);
    // The stretch gives the body the height that is left, so long content scrolls while the
    // buttons below stay in view.
    body()->addWidget(scroll, 1);

    auto* row = new QHBoxLayout;
    m_print = new QPushButton(AppIcons::icon(AppIcon::Print, Qt::white, 18), txt("319"));
    m_print->setObjectName(QStringLiteral("returnDetailsPrint"));
    PrintKey::bind(m_print);
    m_print->setStyleSheet(QStringLiteral("QPushButton { background: ") + KitPalette::css(KitPalette::navy) + QStringLiteral("; color: white; font-weight: bold; "
                                          "padding: 8px; border-radius: 8px; } QPushButton:disabled { background: ") + KitPalette::css(KitPalette::grey) + QStringLiteral("; }"));
    m_closeButton = new QPushButton(txt("152"));
    m_closeButton->setObjectName(QStringLiteral("returnDetailsClose"));
    m_closeButton->setStyleSheet(QStringLiteral("QPushButton { color: ") + KitPalette::css(KitPalette::navy) + QStringLiteral("; border: 1px solid ") + KitPalette::css(KitPalette::navy) + QStringLiteral("; padding: 8px; "
                                                "border-radius: 8px; }"));
    row->addWidget(m_print, 1);
    row->addWidget(m_closeButton, 1);
    body()->addLayout(row);

    // A child of the panel that sits in no layout, so that it can cover everything else;
    // followPrinting gives it its geometry.
    m_layer = new QFrame(panel());
    m_layer->setObjectName(QStringLiteral("returnDetailsPrinting"));
    m_layer->setStyleSheet(QStringLiteral("QFrame#returnDetailsPrinting { background: ") + KitPalette::css(KitPalette::withAlpha(Qt::black, 110)) + QStringLiteral("; }"));
    auto* l = new QVBoxLayout(m_layer);
    auto* box = new QLabel(txt("505"));
    box->setAlignment(Qt::AlignCenter);
    box->setStyleSheet(QStringLiteral("background: white; border-radius: 10px; padding: 18px;"));
    l->addWidget(box, 0, Qt::AlignCenter);
    m_layer->hide();

    connect(m_closeButton, &QPushButton::clicked, this, &ReturnDetailsDialog::reject);
    connect(m_print, &QPushButton::clicked, this, &ReturnDetailsDialog::_handlePrintReturnDetails);
    connect(controller, &ReturnsRegisterController::printingReturnChanged, this, &ReturnDetailsDialog::followPrinting);
    // Called last because it touches both buttons and the layer. It also picks up a print that was
    // already running when the dialog was made, for which no signal would come.
    followPrinting(controller->isPrintingReturn());
}

ReturnDetailsDialog* ReturnDetailsDialog::showFor(ReturnsRegisterController* controller, QWidget* from) {
    // Callers have to expect null: nothing opens without a controller or a selected return.
    if (!controller || !controller->selectedReturn) return nullptr;
    auto* dialog = new ReturnDetailsDialog(controller);
    dialog->openOver(from);
    return dialog;
}

void ReturnDetailsDialog::showEvent(QShowEvent* e) {
    ItemPanelDialog::showEvent(e);
    // 90 % of the window's width and 80 % of its height.
    if (QWidget* host = parentWidget()) panel()->setFixedSize(host->width() * 9 / 10, host->height() * 8 / 10);
}

// A value that does not read as a number is shown as the text it holds, not as 0.
QString ReturnDetailsDialog::plainNumber(const QVariant& value) {
    // Through its text: a stored null is the number 0.
    const std::optional<double> v = JsonRead::safeDoubleOrNull(value.toString());
    return v ? Print::quantity(*v) : value.toString();
}

// Falls back to the raw text in the same way as plainNumber, but formats numbers as money.
QString ReturnDetailsDialog::amountText(const QVariant& value) {
    const std::optional<double> v = JsonRead::safeDoubleOrNull(value.toString());
    return v ? Money::text(*v) : value.toString();
}

QString ReturnDetailsDialog::returnPercentage(const QVariant& returnAmount, const QVariant& invoiceAmount) {
    const double invoice = JsonRead::safeDouble(invoiceAmount);
    const double returned = JsonRead::safeDouble(returnAmount);
    // An invoice amount of 0 or less gives 0 and avoids the division.
    const double percent = invoice > 0 ? returned / invoice * 100 : 0;
    // Rounds to one decimal: 50 of 150 is 33.33, times 10 and rounded is 333, which gives 33.3.
    return Print::rate(std::round(percent * 10) / 10);
}

// Shows ISO dates as day/month/year hour:minute and hands back unchanged whatever it cannot read.
// "2024-03-05 14:07" becomes "5/3/2024 14:07", and a date alone gets the time 0:00. A text with a
// zone is converted to UTC: "2024-03-05T14:07:30+02:00" becomes "5/3/2024 12:07".
QString ReturnDetailsDialog::_formatDate(const QVariant& value) {
    const QString text = value.toString();
    if (missing(value) || text.isEmpty()) return txt("457");
    static const QRegularExpression iso(QStringLiteral(
        R"(^(\d{4})-(\d{2})-(\d{2})(?:[T ](\d{2}):(\d{2})(?::(\d{2})(?:\.(\d+))?)?(Z|[+-]\d{2}:?\d{2})?)?$)"));
    const QRegularExpressionMatch m = iso.match(text);
    if (!m.hasMatch()) return text;
    const QDate date(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    // The pattern checks digits only, so "2024-02-30" gets this far and is then shown as stored.
    if (!date.isValid()) return text;
    QTime time(0, 0);
    // Without seconds, capture 6 is empty and toInt() makes it 0.
    if (m.hasCaptured(4)) time = QTime(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).toInt());
    // Catches times such as 25:10, which fit the pattern but do not exist.
    if (!time.isValid()) return text;
    QDateTime at(date, time);
    // Only a text with a time can have a zone, as the pattern nests the zone in the time part.
    // Without one the time is shown as written.
    if (m.hasCaptured(8)) {
        const QString zone = m.captured(8);
        int offset = 0;
        if (zone != QLatin1String("Z")) {
            // Dropping the colon lets "+02:00" and "+0200" share one path. "-05:30" becomes
            // "-0530", that is 330 minutes or 19800 seconds, negated below, so 08:00 there is
            // 13:30 UTC.
            const QString digits = QString(zone).remove(QLatin1Char(':'));
            offset = (digits.mid(1, 2).toInt() * 60 + digits.mid(3, 2).toInt()) * 60;
            if (zone.startsWith(QLatin1Char('-'))) offset = -offset;
        }
        at = QDateTime(date, time, Qt::OffsetFromUTC, offset).toUTC();
    }
    // Only the minute is padded to two digits.
    return QStringLiteral("%1/%2/%3 %4:%5")
        .arg(at.date().day())
        .arg(at.date().month())
        .arg(at.date().year())
        .arg(at.time().hour())
        .arg(at.time().minute(), 2, 10, QLatin1Char('0'));
}

QWidget* ReturnDetailsDialog::_buildInfoRow(const QString& label, const QString& value, bool currency) {
    auto* w = new QWidget;
    w->setObjectName(QStringLiteral("returnDetailsRow"));
    auto* row = new QHBoxLayout(w);
    row->setContentsMargins(0, 2, 0, 2);
    auto* name = new QLabel(label + QLatin1Char(':'));
    name->setObjectName(QStringLiteral("returnDetailsLabel"));
    name->setStyleSheet(KitPalette::textSheet(KitPalette::grey));
    row->addWidget(name);
    row->addSpacing(6);
    auto* v = new QLabel(value);
    v->setObjectName(QStringLiteral("returnDetailsValue"));
    v->setStyleSheet(QStringLiteral("font-weight: 600; color: ") + KitPalette::css(KitPalette::darkNavy) + QStringLiteral(";"));
    row->addWidget(v);
    if (currency) row->addWidget(new DynamicCurrencyImage(24, 24));
    // The stretch takes up the spare width, so the label, value and symbol stay together at the
    // leading edge.
    row->addStretch(1);
    return w;
}

QWidget* ReturnDetailsDialog::_buildInfoCard() {
    const QVariantMap r = m_c->selectedReturn.value_or(QVariantMap());
    auto* card = detailsCard(QStringLiteral("returnDetailsInfo"));
    auto* col = new QVBoxLayout(card);
    col->addWidget(detailsHeading(txt("506")));
    col->addWidget(_buildInfoRow(txt("507"), QLatin1Char('#') + r.value(QStringLiteral("id")).toString()));
    col->addWidget(_buildInfoRow(txt(m_c->purchases() ? "490" : "530"),
                                 QLatin1Char('#') + r.value(QStringLiteral("original_invoice_number")).toString()));
    col->addWidget(_buildInfoRow(txt("508"), _formatDate(r.value(QStringLiteral("created_at")))));
    col->addWidget(_buildInfoRow(txt("509"), _formatDate(r.value(QStringLiteral("original_invoice_date")))));
    col->addWidget(_buildInfoRow(txt("510"), amountText(r.value(QStringLiteral("final_return_amount"))), true));
    const QVariant method = r.value(QStringLiteral("refund_method"));
    // Every kind of missing method is passed on as an invalid QVariant, so the controller has a
    // single form of "none" to handle.
    col->addWidget(_buildInfoRow(txt("511"), m_c ? m_c->detailsRefundText(missing(method) ? QVariant() : method)
                                                 : QStringLiteral("غير محدد")));
    const QVariant reason = r.value(QStringLiteral("return_reason"));
    // A stored reason by its name in the interface language.
    col->addWidget(_buildInfoRow(txt("512"), missing(reason) ? txt("457")
                                                             : ReturnChoices::reasonName(
                                                                   reason.toString(),
                                                                   MyTranslation::currentLanguage() == QLatin1String("ar"))));
    const QString notes = r.value(QStringLiteral("notes")).toString();
    // Notes are the one row left out when empty; the others stay, so the card keeps its shape from
    // return to return.
    if (!notes.isEmpty()) col->addWidget(_buildInfoRow(txt("513"), notes));
    return card;
}

QWidget* ReturnDetailsDialog::_buildReturnItemsList() {
    auto* card = detailsCard(QStringLiteral("returnDetailsItems"));
    auto* col = new QVBoxLayout(card);
    const QVariantList& lines = m_c->selectedReturnLines;
    // Without lines the card holds just the notice, with no heading or count.
    if (lines.isEmpty()) {
        auto* none = new QLabel(txt("514"));
        none->setObjectName(QStringLiteral("returnDetailsNoItems"));
        none->setAlignment(Qt::AlignCenter);
        col->addWidget(none);
        return card;
    }
    col->addWidget(detailsHeading(txt("515") + QStringLiteral(" (") + QString::number(lines.size()) + QLatin1Char(')')));
    for (const QVariant& line : lines) col->addWidget(_buildReturnItemCard(line.toMap()));
    return card;
}

QWidget* ReturnDetailsDialog::_buildReturnItemCard(const QVariantMap& line) {
    auto* card = new QFrame;
    card->setObjectName(QStringLiteral("returnDetailsLine"));
    card->setStyleSheet(QStringLiteral("QFrame#returnDetailsLine { background: white; border-radius: 8px; }"));
    auto* col = new QVBoxLayout(card);
    auto* first = new QHBoxLayout;
    const QVariant name = line.value(QStringLiteral("product_name"));
    auto* product = new QLabel(missing(name) ? txt("457") : name.toString());
    product->setAlignment(Qt::AlignLeading | Qt::AlignVCenter);
    product->setStyleSheet(QStringLiteral("font-weight: bold;"));
    first->addWidget(product, 1);
    auto* amount = new QLabel(amountText(line.value(QStringLiteral("return_amount"))));
    amount->setStyleSheet(KitPalette::textSheet(KitPalette::red, true));
    first->addWidget(amount);
    first->addWidget(new DynamicCurrencyImage(24, 24));
    col->addLayout(first);
    auto* second = new QHBoxLayout;
    const QVariant unit = line.value(QStringLiteral("unit"));
    QString quantity = txt("264") + plainNumber(line.value(QStringLiteral("return_quantity")));
    // The unit follows the quantity after a blank and is dropped, blank included, when the line
    // has none.
    if (!missing(unit)) quantity += QLatin1Char(' ') + unit.toString();
    second->addWidget(new QLabel(quantity));
    second->addSpacing(16);
    second->addWidget(new QLabel(txt("132") + amountText(line.value(QStringLiteral("unit_price")))));
    second->addWidget(new DynamicCurrencyImage(24, 24));
    second->addStretch(1);
    col->addLayout(second);
    return card;
}

QWidget* ReturnDetailsDialog::_buildAdditionalInfo() {
    const QVariantMap r = m_c->selectedReturn.value_or(QVariantMap());
    auto* card = detailsCard(QStringLiteral("returnDetailsMore"));
    auto* col = new QVBoxLayout(card);
    col->addWidget(detailsHeading(txt("516")));
    const QVariant invoiceAmount = r.value(QStringLiteral("original_invoice_amount"));
    col->addWidget(_buildInfoRow(txt("517"), amountText(invoiceAmount), true));
    col->addWidget(_buildInfoRow(txt("518"), QString::number(m_c->selectedReturnLines.size())));
    // A share of an unknown amount means nothing, so the row is left out. An amount of 0 is known
    // and still gets its row, with a rate of 0.
    if (!missing(invoiceAmount))
        col->addWidget(_buildInfoRow(txt("519"),
                                     returnPercentage(r.value(QStringLiteral("final_return_amount")), invoiceAmount)));
    return card;
}

// Runs from the constructor and at each change of the controller's printing state, and sets both
// directions, so the end of a print undoes all that its start did.
void ReturnDetailsDialog::followPrinting(bool printing) {
    m_print->setEnabled(!printing);
    m_print->setText(printing ? txt("505") : txt("319"));
    m_closeButton->setEnabled(!printing);
    closeIcon()->setEnabled(!printing);
    // No layout resizes the layer, so it takes the panel's present size at each change; raise()
    // then puts it above the widgets it has to cover.
    m_layer->setGeometry(panel()->rect());
    m_layer->setVisible(printing);
    if (printing) m_layer->raise();
}

void ReturnDetailsDialog::reject() {
    // The disabled close button does not stop other calls of reject(), so the refusal sits here.
    // accept() is not held back, which lets a finished print close the dialog.
    if (m_c && m_c->isPrintingReturn()) return;
    ItemPanelDialog::reject();
}

void ReturnDetailsDialog::mousePressEvent(QMouseEvent* e) {
    // Presses are dropped during a print, so the base class cannot act on them.
    if (m_c && m_c->isPrintingReturn()) return;
    ItemPanelDialog::mousePressEvent(e);
}

void ReturnDetailsDialog::_handlePrintReturnDetails() {
    // Ignores a second request while a print is still running.
    if (!m_c || m_c->isPrintingReturn()) return;
    // The callback may run after the dialog has been destroyed. The QPointer is null by then,
    // where a captured this would dangle.
    QPointer<ReturnDetailsDialog> self(this);
    m_c->printSelectedReturn([self](const QString& error) {
        // The error is shown even when the dialog is gone. If it is still there it stays open, and
        // the user can print again.
        if (!error.isEmpty()) {
            CustomDefaultDialogs::error(txt("105"), error);
            return;
        }
        // This dialog only: when it is gone already there is nothing to close.
        if (self) self->accept();
    });
}
