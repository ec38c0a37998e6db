#include "widget/cashier_closure/closures_history_page.h"

#include "controller/cashier_closure/closures_history_controller.h"
#include "core/localization/my_translation.h"
#include "core/table/table_row.h"
#include "data/domain/cashier_closure/closure_figures.h"
#include "widget/cashier_closure/closure_details_dialog.h"
#include "widget/cashier_closure/closure_parts.h"
#include "widget/cashier_closure/closures_history_filters.h"
#include "widget/cashier_closure/closures_history_rows.h"
#include "widget/general/custom_data_table.h"
#include "widget/general/custom_local_main_layout.h"
#include "widget/general/handling_data_view.h"
#include "widget/general/custom_online_main_layout.h"
#include "widget/general/kit_palette.h"
#include "widget/general/padded_box.h"
#include "widget/general/printing_overlay.h"
#include "core/functions/json_read.h"
#include "core/functions/money.h"

#include <QDateTime>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace ClosureParts;

namespace {

QFrame* whiteCard(const QString& name) {
    auto* f = new QFrame;
    f->setObjectName(name);
    f->setStyleSheet(QStringLiteral("QFrame#%1 { background: white; border: 1px solid %2; border-radius: 10px; }")
                         .arg(name, KitPalette::css(KitPalette::line)));
    return f;
}

}  // namespace

QString ClosuresHistoryPage::_fmtDate(const QVariant& value) { return ClosuresHistoryController::_formatDateTime(value); }

ClosuresHistoryPage::ClosuresHistoryPage(ClosuresHistoryController* controller, bool online, QWidget* parent)
    : QWidget(parent), m_c(controller), m_online(online) {
    setObjectName(QStringLiteral("ClosuresHistoryPage"));
    auto* content = new QWidget;
    auto* col = paddedColumn(content, 16, 14);
    m_filters = new QVBoxLayout;
    col->addLayout(m_filters);
    m_filtersCard = new ClosuresHistoryFilters(controller);
    m_filters->addWidget(m_filtersCard);

    // The table section: the empty state or the table card.
    m_tableSection = new QWidget;
    auto* sectionCol = new QVBoxLayout(m_tableSection);
    sectionCol->setContentsMargins(0, 0, 0, 0);
    m_empty = whiteCard(QStringLiteral("closuresEmpty"));
    m_empty->setFixedHeight(260);
    auto* emptyCol = new QVBoxLayout(m_empty);
    emptyCol->addStretch(1);
    emptyCol->addWidget(iconLabel(AppIcon::Box, KitPalette::grey, 48), 0, Qt::AlignHCenter);
    auto* emptyText = new QLabel(txt("1485"));
    emptyText->setObjectName(QStringLiteral("closuresEmptyText"));
    emptyText->setAlignment(Qt::AlignCenter);
    emptyCol->addWidget(emptyText);
    emptyCol->addStretch(1);
    sectionCol->addWidget(m_empty);

    m_tableCard = whiteCard(QStringLiteral("closuresTableCard"));
    auto* tableCol = new QVBoxLayout(m_tableCard);
    tableCol->setContentsMargins(0, 0, 0, 0);
    auto* head = new QHBoxLayout;
    head->setContentsMargins(14, 10, 14, 10);
    head->addWidget(iconLabel(AppIcon::Clipboard, KitPalette::navy, 18));
    m_tableTitle = new QLabel;
    m_tableTitle->setObjectName(QStringLiteral("closuresTableTitle"));
    m_tableTitle->setStyleSheet(QStringLiteral("font-weight: bold;"));
    head->addWidget(m_tableTitle, 1);
    tableCol->addLayout(head);
    m_table = new CustomDataTable;
    m_table->setObjectName(QStringLiteral("closuresTable"));
    QStringList columns{QStringLiteral("#"), txt("1456"), txt("1470"), txt("665"), txt("1424"), txt("869")};
    if (online) columns = {QStringLiteral("#"), txt("95"), txt("1456"), txt("665"), txt("1424"), txt("869")};
    {
        QPointer<ClosuresHistoryController> c(m_c);
        // One pair of actions serves every row: each gets the row's key.
        TableAction view{.id = QStringLiteral("view"), .icon = AppIcon::Visibility, .toolTip = txt("585"),
                         .look = TableAction::Look::Icon, .color = KitPalette::navy,
                         .onTriggered = [c](const QVariant& key) {
                             if (c) c->viewClosureDetails(key.toLongLong());
                         }};
        TableAction print{.id = QStringLiteral("print"), .icon = AppIcon::Print, .toolTip = txt("319"),
                          .look = TableAction::Look::Icon, .color = KitPalette::green,
                          .onTriggered = [c](const QVariant& key) {
                              if (c) c->printClosure(key.toLongLong());
                          }};
        m_rows = new ClosuresHistoryRows(online, {view, print}, this);
    }
    m_table->showModel(m_rows);
    m_table->setColumns(columns);
    m_table->setMinimumHeight(300);
    tableCol->addWidget(m_table);
    sectionCol->addWidget(m_tableCard);
    col->addWidget(m_tableSection);

    // The totals card.
    m_totals = whiteCard(QStringLiteral("closuresTotals"));
    auto* totalsCol = new QVBoxLayout(m_totals);
    totalsCol->setContentsMargins(0, 0, 0, 12);
    auto* band = new QWidget;
    band->setStyleSheet(QStringLiteral("background: %1; border-top-left-radius: 10px; border-top-right-radius: 10px;")
                            .arg(KitPalette::css(KitPalette::navy)));
    auto* bandRow = new QHBoxLayout(band);
    bandRow->addWidget(iconLabel(AppIcon::Balance, Qt::white, 18));
    auto* totalsTitle = new QLabel(txt("1476"));
    totalsTitle->setStyleSheet(QStringLiteral("color: white; font-weight: bold; background: transparent;"));
    bandRow->addWidget(totalsTitle, 1);
    totalsCol->addWidget(band);
    const auto itemsRow = [this, totalsCol](QList<std::tuple<QString, QColor, QLabel**, QString>> items) {
        auto* r = new QHBoxLayout;
        r->setContentsMargins(12, 0, 12, 0);
        r->setSpacing(10);
        for (auto& [label, dot, value, name] : items) r->addWidget(totalsItem(label, dot, value, name), 1);
        totalsCol->addLayout(r);
    };
    itemsRow({{txt("1486"), KitPalette::green, &m_cash, QStringLiteral("totalCash")},
              {txt("1487"), KitPalette::navy, &m_network, QStringLiteral("totalNetwork")},
              {txt("1488"), KitPalette::gold, &m_deferred, QStringLiteral("totalDeferred")}});
    itemsRow({{txt("650"), KitPalette::red, &m_returns, QStringLiteral("totalReturns")},
              {txt("678"), kBlue, &m_expected, QStringLiteral("totalExpected")},
              {txt("652"), KitPalette::green, &m_actual, QStringLiteral("totalActual")}});
    m_differenceBand = new QFrame;
    m_differenceBand->setObjectName(QStringLiteral("totalDifferenceBand"));
    auto* diffRow = new QHBoxLayout(m_differenceBand);
    diffRow->addWidget(new QLabel(txt("679")), 1);
    m_difference = new QLabel;
    m_difference->setObjectName(QStringLiteral("totalDifference"));
    m_difference->setLayoutDirection(Qt::LeftToRight);
    diffRow->addWidget(m_difference);
    auto* diffWrap = new QHBoxLayout;
    diffWrap->setContentsMargins(12, 0, 12, 0);
    diffWrap->addWidget(m_differenceBand);
    totalsCol->addLayout(diffWrap);
    col->addWidget(m_totals);
    col->addStretch(1);

    auto* scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(content);
    m_view = new HandlingDataView(scroll);
    MainLayoutArgs args{.showBackButton = true, .title = txt("1455")};
    QWidget* frame = online ? static_cast<QWidget*>(new CustomOnlineMainLayout(m_view, args))
                            : static_cast<QWidget*>(new CustomLocalMainLayout(m_view, args));
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->addWidget(frame);
    m_overlay = new PrintingOverlay(scroll);
    m_overlay->hide();
    if (m_c) {
        connect(m_c, &Controller::changed, this, &ClosuresHistoryPage::refresh);
        connect(m_c, &ClosuresHistoryController::detailsReady, this, &ClosuresHistoryPage::openDetails);
    }
    refresh();
}

ClosureDetailsDialog* ClosuresHistoryPage::openDetails(const QVariantMap& closure) {
    if (!m_c) return nullptr;
    QPointer<ClosuresHistoryController> c(m_c);
    std::function<void()> onPrint;
    if (m_online) {
        const qint64 id = qint64(JsonRead::finiteDouble(closure.value(QStringLiteral("id"))));
        onPrint = [c, id] {
            if (c) c->printClosure(id);
        };
    }
    auto* dialog = new ClosureDetailsDialog(
        closure, m_online, [grouped = !m_online](const QVariant& v) { return ClosuresHistoryController::_formatMoney(v, grouped); },
        onPrint);
    if (QWidget* w = window()) dialog->setPanelMaxHeight(int(w->height() * 0.9));
    dialog->openOver(this);
    return dialog;
}

QWidget* ClosuresHistoryPage::totalsItem(const QString& label, const QColor& dot, QLabel** value, const QString& name) {
    auto* box = new QFrame;
    box->setObjectName(name + QStringLiteral("Box"));
    box->setStyleSheet(QStringLiteral("QFrame#%1 { border: 1px solid %2; border-radius: 8px; }")
                           .arg(box->objectName(), KitPalette::css(KitPalette::line)));
    auto* col = new QVBoxLayout(box);
    auto* top = new QHBoxLayout;
    auto* mark = new QLabel(QStringLiteral("●"));
    mark->setStyleSheet(QStringLiteral("color: %1;").arg(KitPalette::css(dot)));
    top->addWidget(mark);
    auto* l = new QLabel(label);
    top->addWidget(l, 1);
    col->addLayout(top);
    *value = new QLabel(QStringLiteral("0.00"));
    (*value)->setObjectName(name);
    (*value)->setStyleSheet(QStringLiteral("font-weight: bold;"));
    col->addWidget(*value);
    return box;
}

void ClosuresHistoryPage::refresh() {
    if (!m_c) return;
    m_overlay->setVisible(m_c->isPrinting());
    m_view->setStatusRequest(m_c->status);
    m_filtersCard->refresh();
    const SqlPagedRows<QVariantMap>& list = m_c->closures;
    m_tableSection->setVisible(m_c->filtersApplied || m_c->listLoaded);
    m_empty->setVisible(list.isEmpty());
    m_tableCard->setVisible(!list.isEmpty());
    m_tableTitle->setText(txt("1304") + QStringLiteral(" (") + QString::number(list.size()) + u')');
    m_rows->setClosures(&list, m_c->listVersion());

    const QVariantMap& t = m_c->totals;
    m_totals->setVisible(!list.isEmpty() && !t.isEmpty());
    const auto money = [&t](const char* key) { return Money::text(JsonRead::finiteDouble(t.value(QLatin1String(key)))); };
    m_cash->setText(money("total_cash_sales"));
    m_network->setText(money("total_network_sales"));
    m_deferred->setText(money("total_deferred_sales"));
    m_returns->setText(money("total_returns"));
    m_expected->setText(money("total_expected_cash"));
    m_actual->setText(money("total_actual_cash"));
    const double diff = JsonRead::finiteDouble(t.value(QStringLiteral("total_cash_difference")));
    const QColor color = diff < 0 ? kDiffRed : kDiffGreen;
    m_difference->setText(Money::text(diff));
    m_difference->setStyleSheet(QStringLiteral("font-weight: bold; color: %1;").arg(KitPalette::css(color)));
    m_differenceBand->setStyleSheet(QStringLiteral("QFrame#totalDifferenceBand { background: %1; border-radius: 8px; }")
                                        .arg(KitPalette::css(KitPalette::alpha(color, 0.12))));
}
