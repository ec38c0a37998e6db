#include "screen/local_screen/zatca/zatca_invoices_screen_local.h"

#include "core/functions/app_clock.h"

#include "core/class/custom_default_dialogs.h"
#include "core/functions/money.h"
#include "core/localization/my_translation.h"
#include "core/services/report_read/report_read.h"
#include "core/services/service_registry.h"
#include "core/services/snackbar_service.h"
#include "core/services/sqlite_service.h"
#include "core/table/sql_paged_table_model.h"
#include "core/functions/json_read.h"
#include "widget/general/custom_data_table.h"
#include "widget/general/custom_local_main_layout.h"
#include "widget/general/dialog_host.h"
#include "widget/general/kit_palette.h"
#include "widget/zatca/zatca_cleared_invoice.h"
#include "widget/zatca/zatca_list_kit.h"
#include "widget/zatca/zatca_pending_invoices_widget.h"
#include "zatca_settings/services/zatca_main_service.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QSqlQuery>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {


using ZatcaListKit::chip;

}  // namespace

QString ZatcaInvoicesScreenLocal::statusText(const QString& status) { return ZatcaListKit::statusText(status); }

QColor ZatcaInvoicesScreenLocal::statusColor(const QString& status) { return ZatcaListKit::statusColor(status); }

// Stored local times ("yyyy-MM-ddTHH:mm:ss.zzz" or with a blank) written as
// "yyyy-MM-dd HH:mm" without a zone lookup per row.
QString ZatcaInvoicesScreenLocal::fmtDate(const QString& stored) {
    if (stored.size() < 16) return stored;
    QString s = stored.left(16);
    s[10] = QLatin1Char(' ');
    return s;
}

ZatcaInvoicesScreenLocal::ZatcaInvoicesScreenLocal(QWidget* parent) : ZatcaInvoicesScreenBase(parent) {
    setObjectName(QStringLiteral("ZatcaInvoicesScreenLocal"));
    auto* content = new QWidget;
    auto* col = new QVBoxLayout(content);
    col->setSpacing(8);

    QToolButton* refresh = ZatcaListKit::refreshButton();
    connect(refresh, &QToolButton::clicked, this, [this] { loadInvoices(false); });

    m_pending = new ZatcaPendingInvoicesWidget;
    connect(m_pending, &ZatcaPendingInvoicesWidget::passFinished, this, [this] { loadInvoices(true); });
    col->addWidget(m_pending);

    m_search = ZatcaListKit::searchField([this](const QString& t) {
        m_filter.search = t;
        applyFilters();
    });
    col->addWidget(m_search);

    auto* dates = new QHBoxLayout;
    dates->addWidget(new QLabel(QStringLiteral("📅")));
    ZatcaListKit::addDatePresetChips(dates, m_dateChips, [this](const QString& v) {
        m_filter.dateFilter = v;
        applyFilters();
    });
    QPushButton* custom = chip(translateDatabase("فترة مخصصة", "Custom"), QStringLiteral("zatcaDate_custom"));
    connect(custom, &QPushButton::clicked, this, [this] {
        if (m_filter.dateFilter == QLatin1String("custom")) {
            redrawChips();
            return;
        }
        showCustomDatePicker();
    });
    m_dateChips.insert(QStringLiteral("custom"), custom);
    dates->addWidget(custom);
    dates->addStretch();
    col->addLayout(dates);

    auto* statuses = new QHBoxLayout;
    statuses->addWidget(new QLabel(QStringLiteral("📊")));
    ZatcaListKit::addStatusChips(
        statuses, m_statusChips,
        [this](const QString& v) {
            m_filter.status = v;
            applyFilters();
        },
        true);
    col->addLayout(statuses);

    m_totalsCard = new QFrame;
    m_totalsCard->setObjectName(QStringLiteral("zatcaTotals"));
    ZatcaListKit::addTotalsCards(new QGridLayout(m_totalsCard), m_totalLabels);
    col->addWidget(m_totalsCard);

    m_loadingLabel = new QLabel(translateDatabase("جاري التحميل...", "Loading..."));
    m_loadingLabel->setObjectName(QStringLiteral("zatcaInvoicesLoading"));
    m_loadingLabel->setAlignment(Qt::AlignCenter);
    col->addWidget(m_loadingLabel);

    m_empty = new QWidget;
    m_empty->setObjectName(QStringLiteral("zatcaInvoicesEmpty"));
    auto* emptyCol = new QVBoxLayout(m_empty);
    auto* emptyText = new QLabel(QStringLiteral("📥\n") + translateDatabase("لا توجد فواتير", "No invoices found"));
    emptyText->setAlignment(Qt::AlignCenter);
    emptyCol->addWidget(emptyText);
    m_clearSearch = new QPushButton(translateDatabase("مسح البحث", "Clear search"));
    m_clearSearch->setObjectName(QStringLiteral("zatcaClearSearch"));
    connect(m_clearSearch, &QPushButton::clicked, this, [this] { m_search->clear(); });
    emptyCol->addWidget(m_clearSearch, 0, Qt::AlignCenter);
    col->addWidget(m_empty);

    m_table = new CustomDataTable({QStringLiteral("#"), translateDatabase("الحالة", "Status"), QStringLiteral("ICV"),
                                   translateDatabase("المبلغ", "Amount"), translateDatabase("تاريخ الإنشاء", "Created"), translateDatabase("تاريخ الإرسال", "Sent")});
    m_table->setObjectName(QStringLiteral("zatcaInvoicesTable"));
    col->addWidget(m_table, 3);

    col->addWidget(ZatcaListKit::detailsPane(m_details, m_detailsCol), 2);

    auto* page = new CustomLocalMainLayout(content, {.showBackButton = true,
                                                     .title = translateDatabase("فواتير الهيئة (ZATCA)", "ZATCA Invoices"),
                                                     .actions = refresh});
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(page);

    // One-shot and re-armed after each expiry; it dies with the screen.
    auto* timer = new QTimer(this);
    timer->setInterval(kAutoRefreshMs);
    connect(timer, &QTimer::timeout, this, [this] { loadInvoices(true); });
    timer->start();

    redrawChips();
    loadInvoices(false);
}

void ZatcaInvoicesScreenLocal::setCustomRange(QDate from, QDate to) {
    if (ZatcaListKit::setCustomRange(m_filter, from, to)) applyFilters();
}

void ZatcaInvoicesScreenLocal::showCustomDatePicker() {
    QPointer<ZatcaInvoicesScreenLocal> self(this);
    ZatcaListKit::pickRange(
        this, QDate(2020, 1, 1), m_filter.customStart, m_filter.customEnd,
        [self](QDate from, QDate to) {
            if (self) self->setCustomRange(from, to);
        },
        [self] {
            if (self) self->redrawChips();
        });
}

void ZatcaInvoicesScreenLocal::loadInvoices(bool silent) {
    if (!silent) {
        m_loading = true;
        m_loadingLabel->show();
        m_table->hide();
        m_empty->hide();
    }
    const int generation = ++m_generation;
    const ZatcaInvoiceFilter f = m_filter;
    const QDate today = AppClock::today();
    // Counts and totals on a worker: the window keeps answering while a
    // table of hundreds of thousands of rows is summed.
    ReportRead::run(
        this,
        [f, today](QSqlDatabase& db) {
            const ZatcaStatusCounts c = ZatcaInvoicesQuery::counts(db);
            const ZatcaInvoiceTotals t = ZatcaInvoicesQuery::totals(db, f, today);
            return QVariant(QVariantList{c.all, c.sent, c.pending, c.failed, t.count, t.net, t.vat, t.total});
        },
        [this, generation, f](const ReportRead::Result& r) {
            if (generation != m_generation) return;  // a newer load or filter is under way
            if (r.ok()) {
                const QVariantList v = r.value.toList();
                m_counts = {v[0].toLongLong(), v[1].toLongLong(), v[2].toLongLong(), v[3].toLongLong()};
                m_totals = {v[4].toLongLong(), JsonRead::safeDouble(v[5]), JsonRead::safeDouble(v[6]), JsonRead::safeDouble(v[7])};
            } else {
                qWarning("E-invoices load failed: %s", qPrintable(r.error));
            }
            m_loading = false;
            m_loadingLabel->hide();
            // The list is read a page at a time from the same conditions.
            auto* model = new SqlPagedTableModel(
                SqliteService::db(), ZatcaInvoicesQuery::tableQuery(f, AppClock::today()), [](const QSqlQuery& q) {
                    const QString status = q.value(2).toString();
                    const QString sent = q.value(6).isNull() ? QString() : fmtDate(q.value(6).toString());
                    return TableRow{q.value(1), {TableCell(q.value(1).toString()),
                                                 ZatcaListKit::statusPill(status),
                                                 TableCell(q.value(3).toString()),
                                                 TableCell(Money::text(JsonRead::safeDouble(q.value(4)))),
                                                 TableCell(fmtDate(q.value(5).toString())),
                                                 sent.isEmpty() ? TableCell() : TableCell{QStringLiteral("➤ ") + sent}}};
                });
            model->setSearch(f.search);
            m_table->showModel(model);
            if (QItemSelectionModel* sel = m_table->selectionModel())
                connect(sel, &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex& i) {
                    if (i.isValid())
                        if (const TableRow* row = m_table->tableModel()->rowAt(i.row())) showDetails(row->key.toString());
                });
            const bool none = m_table->rowCount() == 0;
            m_table->setVisible(!none);
            m_empty->setVisible(none);
            m_clearSearch->setVisible(!m_search->text().isEmpty());
            redrawChips();
            redrawTotals();
            if (!m_selected.isEmpty()) showDetails(m_selected);
            ++m_loadsFinished;
            emit loaded();
        });
}

void ZatcaInvoicesScreenLocal::applyFilters() {
    redrawChips();
    loadInvoices(true);
}

void ZatcaInvoicesScreenLocal::redrawChips() {
    ZatcaListKit::paintDateChips(m_dateChips, m_filter.dateFilter);
    ZatcaListKit::paintStatusChips(m_statusChips, m_counts, m_filter.status, translateDatabase("تم الإرسال", "Sent"));
}

void ZatcaInvoicesScreenLocal::redrawTotals() {
    m_totalsCard->setVisible(m_totals.count > 0);
    ZatcaListKit::showTotals(m_totalLabels, m_totals);
}

void ZatcaInvoicesScreenLocal::showDetails(const QString& invoiceId) {
    m_selected = invoiceId;
    ZatcaListKit::clearDetails(m_detailsCol);
    auto* main = Services::find<ZatcaMainService>();
    std::optional<ZatcaInvoice> inv;
    try {
        inv = main ? main->db.getInvoice(invoiceId) : ZatcaDatabaseService().getInvoice(invoiceId);
    } catch (const std::exception& e) {
        qWarning("E-invoice %s unreadable: %s", qPrintable(invoiceId), e.what());
    }
    if (!inv) return;
    QVBoxLayout* fcol = nullptr;
    QFrame* frame = ZatcaListKit::detailsCard(inv->invoiceId, inv->status, fcol);
    auto* rows = new QFormLayout;
    auto add = [rows](const QString& label, const QString& value, const QString& name) {
        ZatcaListKit::addDetailRow(rows, label, value, name);
    };
    add(QStringLiteral("ICV"), QString::number(inv->icv), QStringLiteral("zatcaDetail_icv"));
    add(QStringLiteral("UUID"), inv->uuid, QStringLiteral("zatcaDetail_uuid"));
    add(translateDatabase("النوع", "Type"), inv->invoiceType == QLatin1String("simplified") ? translateDatabase("مبسطة", "Simplified") : translateDatabase("ضريبية", "Tax"),
        QStringLiteral("zatcaDetail_type"));
    add(translateDatabase("الصافي", "Net"), Money::text(inv->netAmount), QStringLiteral("zatcaDetail_net"));
    add(translateDatabase("الضريبة", "VAT"), Money::text(inv->vatAmount), QStringLiteral("zatcaDetail_vat"));
    add(translateDatabase("المبلغ", "Amount"), Money::text(inv->totalAmount), QStringLiteral("zatcaDetail_total"));
    add(translateDatabase("تاريخ الإنشاء", "Created"), fmtDate(inv->createdAt), QStringLiteral("zatcaDetail_created"));
    if (inv->sentAt) add(translateDatabase("تاريخ الإرسال", "Sent"), fmtDate(*inv->sentAt), QStringLiteral("zatcaDetail_sent"));
    if (inv->clearanceStatus)
        add(translateDatabase("حالة الاعتماد", "Clearance Status"), *inv->clearanceStatus, QStringLiteral("zatcaDetail_clearance"));
    fcol->addLayout(rows);
    if (inv->errorMessage) {
        auto* copy = new QPushButton(translateDatabase("نسخ", "Copy"));
        const QString message = *inv->errorMessage;
        connect(copy, &QPushButton::clicked, this, [message] {
            QApplication::clipboard()->setText(message);
            SnackbarService::success(QString(), translateDatabase("تم نسخ سبب الفشل", "Failure reason copied"), 2000);
        });
        fcol->addWidget(ZatcaListKit::failureBox(message, copy));
    }
    if (inv->clearedInvoice) {
        auto* buttons = new QHBoxLayout;
        auto* view = new QPushButton(translateDatabase("عرض XML", "View XML"));
        view->setObjectName(QStringLiteral("zatcaViewXml"));
        const ZatcaInvoice copyOf = *inv;
        connect(view, &QPushButton::clicked, this, [this, copyOf] { ZatcaClearedInvoice::viewClearedInvoice(copyOf, this); });
        buttons->addWidget(view);
        auto* print = new QPushButton(ZatcaClearedInvoice::isPrinting() ? txt("258") : txt("213"));
        print->setObjectName(QStringLiteral("zatcaPrintCleared"));
        connect(print, &QPushButton::clicked, this, [this, copyOf, print] {
            if (ZatcaClearedInvoice::isPrinting()) return;
            print->setText(txt("258"));
            QPointer<QPushButton> p(print);
            ZatcaClearedInvoice::printClearedInvoice(copyOf, this, [p] {
                if (p) p->setText(txt("213"));
            });
        });
        buttons->addWidget(print);
        buttons->addStretch();
        fcol->addLayout(buttons);
    }
    m_detailsCol->addWidget(frame);
    m_detailsCol->addStretch();
}
