#include "screen/online_screen/zatca/zatca_invoices_screen_online.h"

#include "core/functions/app_clock.h"

#include "core/functions/money.h"
#include "core/localization/bidi_text.h"
#include "core/localization/my_translation.h"
#include "core/functions/json_read.h"
#include "core/services/snackbar_service.h"
#include "widget/general/custom_data_table.h"
#include "widget/general/custom_online_main_layout.h"
#include "widget/general/kit_palette.h"
#include "widget/general/status_animation.h"
#include "widget/zatca/zatca_list_kit.h"
#include "zatca_settings/services/zatca_online_invoices.h"
#include "zatca_settings/services/zatca_web_service.h"

#include <QApplication>
#include <QClipboard>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include <memory>

namespace {


// The text a key holds; absent or null gives "".
QString textOfKey(const QVariantMap& m, const char* key) {
    const QVariant v = m.value(QString::fromLatin1(key));
    if (!v.isValid() || v.isNull()) return {};
    return JsonRead::textOf(v);
}

void copied(const QString& text, const QString& message) {
    QApplication::clipboard()->setText(text);
    SnackbarService::show({translateDatabase("تم النسخ", "Copied"), message, QColor(SnackbarService::kGreen), Qt::white, 3000});
}

}  // namespace

ZatcaInvoicesScreenOnline::ZatcaInvoicesScreenOnline(QWidget* parent) : ZatcaInvoicesScreenBase(parent) {
    setObjectName(QStringLiteral("ZatcaInvoicesScreenOnline"));
    auto* content = new QWidget;
    auto* col = new QVBoxLayout(content);
    col->setSpacing(8);

    QToolButton* refresh = ZatcaListKit::refreshButton();
    connect(refresh, &QToolButton::clicked, this, [this] { loadInvoices(); });

    m_search = ZatcaListKit::searchField([this](const QString& t) {
        m_filter.search = t;
        applyFilters();
    });
    col->addWidget(m_search);

    auto* statuses = new QHBoxLayout;
    ZatcaListKit::addStatusChips(statuses, m_statusChips, [this](const QString& v) {
        m_filter.status = v;
        applyFilters();
    });
    col->addLayout(statuses);

    auto* dates = new QHBoxLayout;
    ZatcaListKit::addDatePresetChips(dates, m_dateChips, [this](const QString& v) {
        m_filter.dateFilter = v;
        applyFilters();
    });
    QPushButton* custom = ZatcaListKit::chip(QString(), QStringLiteral("zatcaDate_custom"));
    connect(custom, &QPushButton::clicked, this, [this] {
        redrawChips();  // a click toggles the check; the filter decides it
        pickCustomRange();
    });
    m_dateChips.insert(QStringLiteral("custom"), custom);
    dates->addWidget(custom);
    dates->addStretch();
    col->addLayout(dates);

    m_totalsCard = new QFrame;
    m_totalsCard->setObjectName(QStringLiteral("zatcaTotals"));
    auto* totalsCol = new QVBoxLayout(m_totalsCard);
    totalsCol->setContentsMargins(0, 0, 0, 0);
    auto* grid = new QGridLayout;
    ZatcaListKit::addTotalsCards(grid, m_totalLabels);
    totalsCol->addLayout(grid);
    // The server lists its newest invoices only: when it counts more, the
    // sums cover what was listed, and the cards say so.
    m_totalsNote = new QLabel;
    m_totalsNote->setObjectName(QStringLiteral("zatcaTotalsNote"));
    m_totalsNote->setWordWrap(true);
    m_totalsNote->setStyleSheet(KitPalette::textSheet(KitPalette::grey));
    m_totalsNote->hide();
    totalsCol->addWidget(m_totalsNote);
    col->addWidget(m_totalsCard);

    m_loadingView = new StatusAnimation(StatusAnimation::Kind::Loading, 96);
    m_loadingView->setObjectName(QStringLiteral("zatcaInvoicesLoading"));
    col->addWidget(m_loadingView, 0, Qt::AlignCenter);

    m_empty = new QLabel(QStringLiteral("📥\n") + translateDatabase("لا توجد فواتير", "No invoices found"));
    m_empty->setObjectName(QStringLiteral("zatcaInvoicesEmpty"));
    static_cast<QLabel*>(m_empty)->setAlignment(Qt::AlignCenter);
    col->addWidget(m_empty);

    m_table = new CustomDataTable({QStringLiteral("#"), translateDatabase("الحالة", "Status"), QStringLiteral("ICV"),
                                   translateDatabase("المبلغ", "Amount"), translateDatabase("تاريخ الإنشاء", "Created At"),
                                   translateDatabase("تاريخ الإرسال", "Sent At")});
    m_table->setObjectName(QStringLiteral("zatcaInvoicesTable"));
    col->addWidget(m_table, 3);
    if (QItemSelectionModel* sel = m_table->selectionModel())
        connect(sel, &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex& i) {
            if (i.isValid())
                if (const TableRow* row = m_table->tableModel()->rowAt(i.row())) showDetails(row->key.toInt());
        });

    col->addWidget(ZatcaListKit::detailsPane(m_details, m_detailsCol), 2);

    auto* page = new CustomOnlineMainLayout(content, {.showBackButton = true,
                                                      .title = translateDatabase("فواتير ZATCA", "ZATCA Invoices"),
                                                      .actions = refresh});
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(page);

    redrawChips();
    loadInvoices();
}

void ZatcaInvoicesScreenOnline::loadInvoices() {
    ++m_pendingLoads;
    m_loadingView->show();
    m_table->hide();
    m_empty->hide();
    m_totalsCard->hide();
    // The reply comes back to this page: a page closed meanwhile drops it.
    ZatcaWebService::getInvoicesList(this, [this](const QVariantMap& reply) {
        --m_pendingLoads;
        if (const auto got = ZatcaOnlineInvoices::read(reply)) {
            const QString selectedId =
                m_selected >= 0 && m_selected < m_invoices.size() ? m_invoices[m_selected].value(QStringLiteral("invoiceId")).toString() : QString();
            m_invoices = got->invoices;
            m_counts = got->counts;
            m_selected = -1;
            QList<TableRow> rows;
            rows.reserve(m_invoices.size());
            for (int i = 0; i < m_invoices.size(); ++i) {
                const QVariantMap& inv = m_invoices[i];
                const QString status = textOfKey(inv, "status");
                const QString sent = textOfKey(inv, "sentAt").isEmpty() ? QString()
                                                                         : ZatcaOnlineInvoices::fmtDate(inv.value(QStringLiteral("sentAt")));
                rows.append(TableRow{i, {TableCell(textOfKey(inv, "invoiceId")),
                                         ZatcaListKit::statusPill(status),
                                         TableCell(QString::number(ZatcaOnlineInvoices::count(inv.value(QStringLiteral("icv"))))),
                                         TableCell(Money::text(ZatcaOnlineInvoices::amount(inv, QStringLiteral("totalAmount")))),
                                         TableCell(ZatcaOnlineInvoices::fmtDate(inv.value(QStringLiteral("createdAt")))),
                                         sent.isEmpty() ? TableCell() : TableCell{QStringLiteral("➤ ") + sent}}});
                if (!selectedId.isEmpty() && textOfKey(inv, "invoiceId") == selectedId) m_selected = i;
            }
            m_table->setRows(std::move(rows));
        } else {
            qWarning("E-invoices list not loaded: %s", qPrintable(reply.value(QStringLiteral("message")).toString()));
        }
        if (m_pendingLoads == 0) m_loadingView->hide();
        applyFilters();
        ++m_loadsFinished;
        emit loaded();
    });
}

void ZatcaInvoicesScreenOnline::setCustomRange(QDate from, QDate to) {
    if (ZatcaListKit::setCustomRange(m_filter, from, to)) applyFilters();
}

void ZatcaInvoicesScreenOnline::pickCustomRange() {
    QPointer<ZatcaInvoicesScreenOnline> self(this);
    const QDate firstDay(AppClock::today().year() - 3, 1, 1);
    ZatcaListKit::pickRange(
        this, firstDay, m_filter.customStart, m_filter.customEnd,
        [self](QDate from, QDate to) {
            if (self) self->setCustomRange(from, to);
        },
        [self] {
            if (self) self->redrawChips();
        });
}

void ZatcaInvoicesScreenOnline::applyFilters() {
    // One pass: which invoices show, and their sums.
    const QDateTime now = AppClock::now();
    auto keep = std::make_shared<QVector<bool>>(m_invoices.size(), false);
    ZatcaInvoiceTotals t;
    for (int i = 0; i < m_invoices.size(); ++i) {
        const QVariantMap& inv = m_invoices[i];
        if (!ZatcaOnlineInvoices::passes(inv, m_filter, now)) continue;
        (*keep)[i] = true;
        ++t.count;
        t.net += ZatcaOnlineInvoices::amount(inv, QStringLiteral("netAmount"));
        t.vat += ZatcaOnlineInvoices::amount(inv, QStringLiteral("vatAmount"));
        t.total += ZatcaOnlineInvoices::amount(inv, QStringLiteral("totalAmount"));
    }
    m_totals = t;
    m_table->rowsModel()->setFilter([keep](const TableRow& row) {
        const int i = row.key.toInt();
        return i >= 0 && i < keep->size() && keep->at(i);
    });
    redrawChips();
    redrawTotals();
    const bool loading = isLoading();
    const bool none = m_totals.count == 0;
    m_table->setVisible(!loading && !none);
    m_empty->setVisible(!loading && none);
    m_totalsCard->setVisible(!loading && !none);
    if (m_selected >= 0 && m_selected < keep->size() && keep->at(m_selected))
        showDetails(m_selected);
    else
        showDetails(-1);
}

void ZatcaInvoicesScreenOnline::redrawChips() {
    ZatcaListKit::paintDateChips(m_dateChips, m_filter.dateFilter);
    const bool customRange = m_filter.dateFilter == QLatin1String("custom") && m_filter.customStart && m_filter.customEnd;
    QAbstractButton* custom = m_dateChips.value(QStringLiteral("custom"));
    custom->setText(customRange ? readingRange(ZatcaOnlineInvoices::fmtDay(*m_filter.customStart),
                                               ZatcaOnlineInvoices::fmtDay(*m_filter.customEnd),
                                               custom->layoutDirection() == Qt::RightToLeft)
                                : translateDatabase("فترة مخصصة", "Custom"));
    ZatcaListKit::paintStatusChips(m_statusChips, m_counts, m_filter.status, translateDatabase("مرسلة", "Sent"));
}

void ZatcaInvoicesScreenOnline::redrawTotals() {
    ZatcaListKit::showTotals(m_totalLabels, m_totals);
    const bool partial = m_counts.all > m_invoices.size();
    m_totalsNote->setVisible(partial);
    if (partial)
        m_totalsNote->setText(translateDatabase("الإجماليات تخص أحدث %1 فاتورة معروضة فقط، لا كل فواتير الفترة.",
                                         "Totals cover the newest %1 invoices listed only, not the whole period.")
                                  .arg(m_invoices.size()));
}

void ZatcaInvoicesScreenOnline::showDetails(int index) {
    m_selected = index;
    ZatcaListKit::clearDetails(m_detailsCol);
    if (index < 0 || index >= m_invoices.size()) return;
    const QVariantMap inv = m_invoices[index];
    QVBoxLayout* fcol = nullptr;
    QFrame* frame = ZatcaListKit::detailsCard(textOfKey(inv, "invoiceId"), textOfKey(inv, "status"), fcol);
    auto* rows = new QFormLayout;
    auto add = [rows](const QString& label, const QString& value, const QString& name) {
        ZatcaListKit::addDetailRow(rows, label, value, name);
    };
    const QString sentAt = textOfKey(inv, "sentAt");
    add(QStringLiteral("UUID"), textOfKey(inv, "uuid"), QStringLiteral("zatcaDetail_uuid"));
    add(translateDatabase("النوع", "Type"),
        textOfKey(inv, "invoiceType") == QLatin1String("simplified") ? translateDatabase("مبسطة", "Simplified") : translateDatabase("ضريبية", "Tax"),
        QStringLiteral("zatcaDetail_type"));
    add(translateDatabase("الصافي", "Net"), Money::text(ZatcaOnlineInvoices::amount(inv, QStringLiteral("netAmount"))),
        QStringLiteral("zatcaDetail_net"));
    add(translateDatabase("الضريبة", "VAT"), Money::text(ZatcaOnlineInvoices::amount(inv, QStringLiteral("vatAmount"))),
        QStringLiteral("zatcaDetail_vat"));
    add(translateDatabase("الإجمالي", "Total"), Money::text(ZatcaOnlineInvoices::amount(inv, QStringLiteral("totalAmount"))),
        QStringLiteral("zatcaDetail_total"));
    add(translateDatabase("تاريخ الإنشاء", "Created At"), ZatcaOnlineInvoices::fmtDate(inv.value(QStringLiteral("createdAt"))),
        QStringLiteral("zatcaDetail_created"));
    if (!sentAt.trimmed().isEmpty())
        add(translateDatabase("تاريخ الإرسال", "Sent At"), ZatcaOnlineInvoices::fmtDate(inv.value(QStringLiteral("sentAt"))),
            QStringLiteral("zatcaDetail_sent"));
    fcol->addLayout(rows);

    const QString error = textOfKey(inv, "errorMessage");
    if (!error.isEmpty()) {
        auto* copy = new QToolButton;
        copy->setText(QStringLiteral("⧉"));
        copy->setToolTip(translateDatabase("نسخ", "Copy"));
        connect(copy, &QToolButton::clicked, this,
                [error] { copied(error, translateDatabase("تم نسخ سبب الفشل", "Failure reason copied")); });
        fcol->addWidget(ZatcaListKit::failureBox(error, copy));
    }
    const QString hash = textOfKey(inv, "invoiceHash");
    if (!hash.isEmpty()) {
        auto* copyHash = new QPushButton(translateDatabase("نسخ Hash", "Copy Hash"));
        copyHash->setObjectName(QStringLiteral("zatcaCopyHash"));
        connect(copyHash, &QPushButton::clicked, this, [hash] { copied(hash, translateDatabase("تم نسخ الـ Hash", "Hash copied")); });
        auto* line = new QHBoxLayout;
        line->addWidget(copyHash);
        line->addStretch();
        fcol->addLayout(line);
    }
    m_detailsCol->addWidget(frame);
    m_detailsCol->addStretch();
}
