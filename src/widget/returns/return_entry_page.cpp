#include "widget/returns/return_entry_page.h"

#include "controller/returns/return_entry_controller.h"
#include "core/class/navigator.h"
#include "core/functions/money.h"
#include "core/localization/bidi_text.h"
#include "core/localization/my_translation.h"
#include "core/functions/json_read.h"
#include "widget/barcode_cart/page_scanner.h"
#include "widget/dynamic_currency_image/dynamic_currency_image.h"
#include "widget/general/app_icons.h"
#include "widget/general/custom_local_main_layout.h"
#include "widget/general/custom_online_main_layout.h"
#include "widget/general/padded_box.h"
#include "widget/general/reading_alignment.h"
#include "widget/general/widget_dialog_presenter.h"
#include "widget/items/item_panel_dialog.h"
#include "widget/journal/journal_auto_toggle.h"
#include "widget/returns/return_barcode_listener_input.h"
#include "widget/returns/return_line_delegate.h"
#include "widget/returns/return_lines_model.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

#include <functional>
#include "core/constant/kit_palette.h"

namespace {

QFrame* returnSection(const QString& name, const QString& background = QStringLiteral("white")) {
    auto* box = new QFrame;
    box->setObjectName(name);
    box->setStyleSheet(QStringLiteral("QFrame#%1 { background: %2; border-radius: 12px; }").arg(name, background));
    return box;
}

QLabel* returnHeading(const QString& text, const QString& color = KitPalette::hex(KitPalette::darkNavy)) {
    auto* l = new QLabel(text);
    l->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 15px; color: %1; background: transparent;").arg(color));
    l->setAlignment(Qt::AlignLeading | Qt::AlignVCenter);
    return l;
}

QLabel* returnValueLabel(const QString& objectName, const QString& color) {
    auto* l = new QLabel;
    l->setObjectName(objectName);
    l->setAlignment(Qt::AlignLeading | Qt::AlignVCenter);
    l->setStyleSheet(QStringLiteral("font-weight: bold; color: %1; background: transparent;").arg(color));
    return l;
}

// A label over a value, one cell of the invoice card or the summary row; an
// amount is followed by the currency symbol (currencySize > 0).
QWidget* returnFigure(const QString& label, QLabel* value, const QString& labelColor, int currencySize = 0) {
    auto* w = new QWidget;
    auto* col = paddedColumn(w, 0, 2);
    auto* l = new QLabel(label);
    l->setAlignment(Qt::AlignLeading | Qt::AlignVCenter);
    l->setStyleSheet(QStringLiteral("font-size: 12px; color: %1; background: transparent;").arg(labelColor));
    col->addWidget(l);
    if (currencySize <= 0) {
        col->addWidget(value);
        return w;
    }
    auto* amount = new QHBoxLayout;
    amount->setSpacing(4);
    amount->addWidget(value);
    amount->addWidget(new DynamicCurrencyImage(currencySize, currencySize));
    amount->addStretch();
    col->addLayout(amount);
    return w;
}

// A stored time stamp ("2026-12-17T15:32:00.103") as the lists show a
// moment: date and minutes, kept left to right inside Arabic text.
QString returnCardDate(const QString& stored) {
    QDateTime at = QDateTime::fromString(stored, Qt::ISODateWithMs);
    if (!at.isValid()) at = QDateTime::fromString(stored, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    return ltrIsolate(at.isValid() ? at.toString(QStringLiteral("yyyy-MM-dd HH:mm")) : stored);
}

// Each entry shows its name and carries the value the return stores.
void setChoices(QComboBox* box, const QStringList& values, const std::function<QString(const QString&)>& name,
                const QString& value) {
    const QSignalBlocker block(box);
    QStringList names;
    for (const QString& v : values) names.append(name(v));
    QStringList nowNames;
    QStringList nowValues;
    for (int i = 0; i < box->count(); ++i) {
        nowNames.append(box->itemText(i));
        nowValues.append(box->itemData(i).toString());
    }
    if (nowNames != names || nowValues != values) {
        box->clear();
        for (qsizetype i = 0; i < values.size(); ++i) box->addItem(names.at(i), values.at(i));
    }
    box->setCurrentIndex(qMax(0, int(values.indexOf(value))));
}

}  // namespace

ReturnEntryPage::ReturnEntryPage(ReturnEntryController* controller, Texts texts, QWidget* parent)
    : QWidget(parent), m_c(controller), m_texts(texts) {
    const QString registerRoute = QString::fromLatin1(texts.registerRoute);
    MainLayoutArgs args{.showBackButton = true,
                        .title = QString::fromLatin1(texts.title),
                        .onBack = [registerRoute] {
                            // The register's route makes its controller, which loads the list.
                            if (Navigator* nav = Navigator::get()) nav->offAllNamed(registerRoute);
                        }};
    QWidget* frame = texts.online ? static_cast<QWidget*>(new CustomOnlineMainLayout(buildContent(), std::move(args)))
                                  : new CustomLocalMainLayout(buildContent(), std::move(args));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(frame);
    connect(m_c, &Controller::changed, this, &ReturnEntryPage::redraw);
    connect(m_c, &ReturnEntryController::barcodeListeningChanged, this, &ReturnEntryPage::redrawStatus);
    m_c->setPrintAsker([this](const QString& returnId) { askToPrint(returnId); });
    redraw();
}

QWidget* ReturnEntryPage::buildContent() {
    // The invoice and its lines scroll in the reading-start column; the
    // return's total, its choices and "Confirm Return" sit beside them, so
    // they stay in view on a small screen however long the invoice is.
    auto* content = new QWidget;
    auto* row = paddedRow(content, 0, 0);
    auto* scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("returnLinesScroll"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* column = new QWidget;
    auto* col = paddedColumn(column, 12, 8);
    col->addWidget(buildSearchSection());
    col->addWidget(buildInvoiceCard());
    col->addWidget(buildLinesArea());
    col->addStretch();
    scroll->setWidget(column);
    row->addWidget(scroll, 1);

    auto* side = new QScrollArea;
    side->setObjectName(QStringLiteral("returnSideScroll"));
    side->setWidgetResizable(true);
    side->setFrameShape(QFrame::NoFrame);
    side->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    side->setFixedWidth(kSideWidth);
    auto* sideColumn = new QWidget;
    auto* sideCol = new QVBoxLayout(sideColumn);
    sideCol->setContentsMargins(0, 12, 12, 12);
    sideCol->addWidget(buildBottomSection());
    sideCol->addStretch();
    side->setWidget(sideColumn);
    m_side = side;
    row->addWidget(side);
    return content;
}

QWidget* ReturnEntryPage::buildSearchSection() {
    auto* box = returnSection(QStringLiteral("returnSearchSection"));
    auto* col = new QVBoxLayout(box);
    col->setContentsMargins(14, 12, 14, 12);
    auto* head = new QHBoxLayout;
    auto* icon = new QLabel;
    icon->setPixmap(AppIcons::pixmap(AppIcon::Qr, KitPalette::navy, 22));
    head->addWidget(icon);
    head->addWidget(returnHeading(txt("547")), 1);
    auto* scanSwitch = new QCheckBox(txt("548"));
    scanSwitch->setObjectName(QStringLiteral("returnScanSwitch"));
    connect(scanSwitch, &QCheckBox::clicked, this, [this] { m_c->toggleBarcodeListener(); });
    m_scanSwitch = scanSwitch;
    head->addWidget(scanSwitch);
    col->addLayout(head);

    m_status = new QLabel;
    m_status->setObjectName(QStringLiteral("returnScanStatus"));
    m_status->setWordWrap(true);
    col->addWidget(m_status);

    auto* line = new QHBoxLayout;
    m_number = new QLineEdit;
    m_number->setObjectName(QStringLiteral("returnInvoiceNumber"));
    m_number->setPlaceholderText(txt("552"));
    m_number->setLayoutDirection(Qt::LeftToRight);
    m_number->setMinimumHeight(46);
    connect(m_number, &QLineEdit::returnPressed, this, &ReturnEntryPage::submitNumber);
    line->addWidget(m_number, 1);
    m_search = new QPushButton(AppIcons::icon(AppIcon::Search, Qt::white, 18), txt("553"));
    m_search->setObjectName(QStringLiteral("returnSearchButton"));
    m_search->setFixedHeight(46);
    m_search->setStyleSheet(QStringLiteral("QPushButton { background: ") + KitPalette::css(KitPalette::navy) + QStringLiteral("; color: white; border-radius: 8px; "
                                           "padding: 0 16px; }"));
    connect(m_search, &QPushButton::clicked, this, &ReturnEntryPage::submitNumber);
    line->addWidget(m_search);
    m_scanField = new ReturnBarcodeListenerInput(m_c);
    line->addWidget(m_scanField);
    // In scan mode a scan over a message (an invoice not found) closes it
    // and is searched as the scan field searches its own codes: one at a
    // time, a code that comes while another is looked up dropped.
    new PageScanner(this, {.onCode = [this](const QString& code) {
                               m_scanField->take(code.trimmed());
                               return true;
                           },
                           .standsAside = [this](QWidget* focus) { return focus == m_scanField; },
                           .hears = [this] { return m_c && m_c->isBarcodeListening(); }});
    col->addLayout(line);
    return box;
}

QWidget* ReturnEntryPage::buildInvoiceCard() {
    auto* card = returnSection(QStringLiteral("returnInvoiceCard"), KitPalette::hex(KitPalette::navy));
    auto* col = new QVBoxLayout(card);
    col->setContentsMargins(14, 12, 14, 12);
    col->addWidget(returnHeading(txt("554"), QStringLiteral("white")));
    auto* row = new QHBoxLayout;
    m_cardNumber = returnValueLabel(QStringLiteral("returnCardNumber"), QStringLiteral("white"));
    m_cardDate = returnValueLabel(QStringLiteral("returnCardDate"), QStringLiteral("white"));
    m_cardTotal = returnValueLabel(QStringLiteral("returnCardTotal"), QStringLiteral("white"));
    const QString pale = KitPalette::hex(KitPalette::paleNavy);
    row->addWidget(returnFigure(txt("230"), m_cardNumber, pale), 1);
    row->addWidget(returnFigure(txt("231"), m_cardDate, pale), 1);
    row->addWidget(returnFigure(txt("555"), m_cardTotal, pale, 18), 1);
    col->addLayout(row);
    m_card = card;
    return card;
}

QWidget* ReturnEntryPage::buildLinesArea() {
    auto* area = new QWidget;
    auto* col = new QVBoxLayout(area);
    col->setContentsMargins(0, 0, 0, 0);

    auto* box = returnSection(QStringLiteral("returnLinesBox"));
    auto* boxCol = new QVBoxLayout(box);
    boxCol->setContentsMargins(12, 10, 12, 10);
    boxCol->addWidget(returnHeading(txt("558")));
    m_model = new ReturnLinesModel(m_c, this);
    m_lines = new QListView;
    m_lines->setObjectName(QStringLiteral("returnLinesView"));
    m_lines->setModel(m_model);
    m_lines->setFrameShape(QFrame::NoFrame);
    m_lines->setSelectionMode(QAbstractItemView::NoSelection);
    m_lines->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_lines->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_lines->setMouseTracking(true);
    // Clicks act after the view has finished with them: the model is reset
    // by the controller's change.
    const auto later = [this](std::function<void()> work) { QTimer::singleShot(0, this, std::move(work)); };
    ReturnLineDelegate::Actions actions;
    actions.onTick = [this, later](qint64 id, bool tick) {
        later([this, id, tick] {
            if (!tick) {
                m_c->removeFromReturn(id);
                return;
            }
            for (const ReturnInvoiceLine& l : m_c->invoiceItems())
                if (l.id == id) m_c->addToReturn(l);
        });
    };
    actions.onMinus = [this, later](qint64 id) { later([this, id] { m_c->decreaseReturnQuantity(id); }); };
    actions.onPlus = [this, later](qint64 id) { later([this, id] { m_c->increaseReturnQuantity(id); }); };
    m_lines->setItemDelegate(new ReturnLineDelegate(std::move(actions), m_lines));
    boxCol->addWidget(m_lines);
    m_linesBox = box;
    col->addWidget(box);

    auto* empty = returnSection(QStringLiteral("returnEmptyState"));
    empty->setFixedHeight(280);
    auto* emptyCol = new QVBoxLayout(empty);
    emptyCol->addStretch();
    auto* mark = new QLabel;
    mark->setPixmap(AppIcons::pixmap(AppIcon::Qr, KitPalette::paleNavy, 64));
    emptyCol->addWidget(mark, 0, Qt::AlignHCenter);
    for (const char* key : {"556", "557"}) {
        auto* l = new QLabel(txt(key));
        l->setAlignment(Qt::AlignCenter);
        l->setWordWrap(true);
        l->setStyleSheet(QStringLiteral("color: ") + KitPalette::css(KitPalette::grey) + QStringLiteral("; background: transparent;"));
        emptyCol->addWidget(l);
    }
    emptyCol->addStretch();
    m_empty = empty;
    col->addWidget(empty);
    return area;
}

QWidget* ReturnEntryPage::buildBottomSection() {
    auto* box = returnSection(QStringLiteral("returnBottomSection"));
    auto* col = new QVBoxLayout(box);
    col->setContentsMargins(14, 12, 14, 12);
    auto* summary = new QHBoxLayout;
    m_count = returnValueLabel(QStringLiteral("returnItemCount"), KitPalette::hex(KitPalette::navy));
    m_total = returnValueLabel(QStringLiteral("returnTotal"), KitPalette::hex(KitPalette::green));
    summary->addWidget(returnFigure(txt("228"), m_count, KitPalette::hex(KitPalette::grey)), 1);
    summary->addWidget(returnFigure(txt("559"), m_total, KitPalette::hex(KitPalette::grey), 20), 1);
    col->addLayout(summary);

    col->addWidget(returnHeading(txt("560")));
    const auto labelled = [col](const QString& label, QWidget* field) {
        auto* l = new QLabel(label);
        l->setAlignment(Qt::AlignLeading | Qt::AlignVCenter);
        col->addWidget(l);
        col->addWidget(field);
    };
    m_reason = new QComboBox;
    m_reason->setObjectName(QStringLiteral("returnReason"));
    connect(m_reason, &QComboBox::activated, this, [this](int) { m_c->returnReason = m_reason->currentData().toString(); });
    labelled(txt("561"), m_reason);
    m_refund = new QComboBox;
    m_refund->setObjectName(QStringLiteral("returnRefundMethod"));
    connect(m_refund, &QComboBox::activated, this, [this](int) { m_c->refundMethod = m_refund->currentData().toString(); });
    labelled(txt("562"), m_refund);
    m_notes = new QPlainTextEdit;
    m_notes->setObjectName(QStringLiteral("returnNotes"));
    m_notes->setPlaceholderText(txt("563"));
    m_notes->setFixedHeight(m_notes->fontMetrics().lineSpacing() * 3 + 16);
    connect(m_notes, &QPlainTextEdit::textChanged, this, [this] { m_c->notes = m_notes->toPlainText(); });
    labelled(txt("300"), m_notes);
    col->addWidget(new JournalAutoToggle(QStringLiteral("journal_auto_returns")), 0, Qt::AlignLeading);
    m_confirm = new QPushButton(AppIcons::icon(AppIcon::CheckCircle, Qt::white, 18), txt("489"));
    m_confirm->setObjectName(QStringLiteral("returnConfirm"));
    m_confirm->setMinimumHeight(46);
    m_confirm->setStyleSheet(QStringLiteral("QPushButton { background: ") + KitPalette::css(KitPalette::green) + QStringLiteral("; color: white; border-radius: 10px; "
                                            "font-weight: bold; padding: 0 16px; }"));
    connect(m_confirm, &QPushButton::clicked, this, [this] { m_c->processReturn(); });
    col->addWidget(m_confirm);
    m_bottom = box;
    return box;
}

void ReturnEntryPage::submitNumber() {
    const QString text = m_number->text();
    if (text.isEmpty()) return;
    m_number->clear();
    m_c->searchInvoiceByBarcode(text);
}

void ReturnEntryPage::redrawStatus() {
    const QSignalBlocker block(m_scanSwitch);
    m_scanSwitch->setChecked(m_c->isBarcodeListening());
    QString text;
    QString color;
    if (m_c->isLoading()) {
        text = QStringLiteral("⟳ ") + txt("549");
        color = KitPalette::hex(KitPalette::navy);
    } else if (m_c->isBarcodeListening()) {
        text = QStringLiteral("● ") + txt("550");
        color = KitPalette::hex(KitPalette::green);
    } else {
        text = QStringLiteral("❚❚ ") + txt("551");
        color = KitPalette::hex(KitPalette::grey);
    }
    m_status->setText(text);
    QColor tint(color);
    tint.setAlphaF(0.1);
    m_status->setStyleSheet(QStringLiteral("color: %1; background: rgba(%2, %3, %4, 26); border-radius: 8px; "
                                           "padding: 6px 10px;")
                                .arg(color)
                                .arg(tint.red())
                                .arg(tint.green())
                                .arg(tint.blue()));
}

void ReturnEntryPage::redraw() {
    redrawStatus();
    // A number or a date would otherwise sit at its own text's start, under
    // the neighbouring cell's label in Arabic.
    for (QLabel* value : {m_cardNumber, m_cardDate, m_cardTotal, m_count, m_total}) value->setAlignment(readingStart(value));
    const auto& invoice = m_c->invoice();
    m_card->setVisible(invoice.has_value());
    if (invoice) {
        m_cardNumber->setText(QString::number(invoice->id));
        m_cardDate->setText(returnCardDate(invoice->createdAt.value_or(QString())));
        m_cardTotal->setText(Money::text(invoice->finalAmount));
    }
    m_model->refresh();
    int height = 0;
    for (int row = 0; row < m_model->rowCount(); ++row)
        height += ReturnLineDelegate::rowHeight(m_model->index(row).data(ReturnLinesModel::PickedRole).toBool());
    m_lines->setFixedHeight(height + 2 * m_lines->frameWidth() + 2);
    const bool hasLines = !m_c->invoiceItems().isEmpty();
    m_linesBox->setVisible(hasLines);
    m_empty->setVisible(!hasLines);
    const bool picked = !m_c->returnItems().isEmpty();
    m_bottom->setVisible(picked);
    m_side->setVisible(picked);
    m_count->setText(QString::number(m_c->returnItems().size()));
    // What the return books: the lines with the invoice's tax.
    m_total->setText(Money::text(m_c->shownTotal()));
    setChoices(m_reason, m_c->returnReasons(), [this](const QString& v) { return m_c->reasonName(v); }, m_c->returnReason);
    setChoices(m_refund, m_c->returnRefundMethod(), [this](const QString& v) { return m_c->refundMethodName(v); },
               m_c->refundMethod);
    if (m_notes->toPlainText() != m_c->notes) {
        const QSignalBlocker block(m_notes);
        m_notes->setPlainText(m_c->notes);
    }
    // The print question closes once its print has finished.
    if (m_printQuestion && !m_c->isPrinting() && m_c->pendingPrintReturnId().isEmpty())
        m_printQuestion->close();
}

void ReturnEntryPage::askToPrint(const QString& returnId) {
    // After the "saved" message (and any warning) has been read.
    QPointer<ReturnEntryPage> self(this);
    WidgetDialogPresenter::openInTurn([self, returnId]() -> QDialog* { return self ? self->openPrintQuestion(returnId) : nullptr; });
}

QDialog* ReturnEntryPage::openPrintQuestion(const QString& returnId) {
    // The sale may have been answered otherwise while this waited.
    if (m_c->pendingPrintReturnId() != returnId) return nullptr;
    auto* dialog = new ItemPanelDialog(AppIcon::Print, txt("495"), 380);
    dialog->setObjectName(QStringLiteral("returnPrintQuestion"));
    dialog->closeIcon()->hide();
    dialog->setProperty("return_id", returnId);
    dialog->body()->addWidget(new QLabel(txt("496")));
    auto* row = new QHBoxLayout;
    auto* no = new QPushButton(txt("17"));
    no->setObjectName(QStringLiteral("returnPrintNo"));
    auto* yes = new QPushButton(txt("16"));
    yes->setObjectName(QStringLiteral("returnPrintYes"));
    yes->setStyleSheet(QStringLiteral("QPushButton { background: ") + KitPalette::css(KitPalette::navy) + QStringLiteral("; color: white; border-radius: 8px; "
                                      "padding: 8px 16px; }"));
    auto* busy = new QLabel(QStringLiteral("⟳"));
    busy->setObjectName(QStringLiteral("returnPrintBusy"));
    busy->hide();
    row->addWidget(no);
    row->addStretch();
    row->addWidget(yes);
    row->addWidget(busy);
    dialog->body()->addLayout(row);
    auto answered = std::make_shared<bool>(false);
    QPointer<ReturnEntryController> c(m_c);
    connect(no, &QPushButton::clicked, dialog, [dialog, answered, c] {
        *answered = true;
        dialog->accept();
        if (c) c->answerPrintQuestion(ReturnEntryController::PrintAnswer::No);
    });
    connect(yes, &QPushButton::clicked, dialog, [yes, busy, answered, c] {
        *answered = true;
        yes->hide();
        busy->show();
        if (c) c->answerPrintQuestion(ReturnEntryController::PrintAnswer::Yes);
    });
    connect(dialog, &QDialog::finished, this, [answered, c] {
        if (!*answered && c) c->answerPrintQuestion(ReturnEntryController::PrintAnswer::Dismissed);
    });
    m_printQuestion = dialog;
    dialog->openOver(this);
    return dialog;
}
