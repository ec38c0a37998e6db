#include "widget/depreciation/depreciation_page.h"

#include "controller/depreciation/depreciation_calculate_controller.h"
#include "core/functions/money.h"
#include "core/localization/my_translation.h"
#include "widget/depreciation/depreciation_cards.h"
#include "widget/dynamic_currency_image/dynamic_currency_image.h"
#include "widget/general/app_icons.h"
#include "widget/general/handling_data_view.h"
#include "widget/general/kit_button.h"
#include "widget/general/kit_palette.h"
#include "widget/general/padded_box.h"
#include "widget/general/system_main_layout.h"

#include <QAction>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QFrame* depreciationCard(const char* name) {
    auto* f = new QFrame;
    f->setObjectName(QString::fromLatin1(name));
    f->setStyleSheet(QStringLiteral("QFrame#%1 { background: white; border: 1px solid %2; border-radius: 12px; }")
                         .arg(QString::fromLatin1(name), KitPalette::line.name()));
    return f;
}

QFrame* thinDivider(bool vertical) {
    auto* d = new QFrame;
    d->setFrameShape(vertical ? QFrame::VLine : QFrame::HLine);
    d->setStyleSheet(KitPalette::textSheet(KitPalette::line));
    return d;
}

// A figure of the summary card: its value over its label.
QWidget* figure(QLabel* value, const QString& label, QWidget* after = nullptr) {
    auto* w = new QWidget;
    QVBoxLayout* col = paddedColumn(w, 0, 4);
    auto* row = new QHBoxLayout;
    row->setSpacing(6);
    row->addStretch();
    row->addWidget(value);
    if (after) row->addWidget(after);
    row->addStretch();
    col->addLayout(row);
    auto* caption = new QLabel(label);
    caption->setAlignment(Qt::AlignCenter);
    caption->setStyleSheet(KitPalette::textSheet(KitPalette::grey));
    col->addWidget(caption);
    return w;
}

}  // namespace

DepreciationPage::DepreciationPage(DepreciationCalculateController* controller, Options options, QWidget* parent)
    : QWidget(parent), m_c(controller) {
    setObjectName(QStringLiteral("DepreciationPage"));
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    if (!controller) return;
    QPointer<DepreciationCalculateController> guard(controller);

    auto* body = new QWidget;
    QVBoxLayout* col = paddedColumn(body, 12, 0);

    QFrame* bar = depreciationCard("depreciationControlBar");
    QHBoxLayout* row = paddedRow(bar, {12, 10, 12, 10}, 10);
    m_showBranchPicker = options.showBranchPicker;
    if (options.branchPicker) {
        m_branchPicker = options.branchPicker;
        m_branchPicker->setFixedWidth(220);
        m_branchDivider = thinDivider(true);
        row->addWidget(m_branchPicker);
        row->addWidget(m_branchDivider);
    }
    auto* monthBox = new QWidget;
    QVBoxLayout* monthCol = paddedColumn(monthBox, 0, 4);
    auto* monthLabel = new QLabel(translateDatabase("فترة الإهلاك (شهر/سنة)", "Depreciation Period (Month/Year)"));
    monthLabel->setStyleSheet(KitPalette::textSheet(KitPalette::darkNavy));
    m_month = new QLineEdit;
    m_month->setObjectName(QStringLiteral("depreciationMonth"));
    m_month->setReadOnly(true);
    m_month->setFixedHeight(40);
    m_month->addAction(AppIcons::icon(AppIcon::Calendar, KitPalette::navy, 20), QLineEdit::LeadingPosition);
    m_month->setStyleSheet(QStringLiteral("QLineEdit { background: %1; border: 1px solid %2; border-radius: 10px; padding: 0 8px; }")
                               .arg(KitPalette::readOnlyFill.name(), KitPalette::line.name()));
    monthCol->addWidget(monthLabel);
    monthCol->addWidget(m_month);
    row->addWidget(monthBox, 1);

    m_calculate = new KitButton(translateDatabase("حساب", "Calculate"), AppIcon::Calculator);
    m_calculate->setObjectName(QStringLiteral("depreciationCalculate"));
    m_calculate->setFixedHeight(40);
    m_post = new KitButton(translateDatabase("ترحيل", "Post"), AppIcon::Upload);
    m_post->setObjectName(QStringLiteral("depreciationPost"));
    m_post->setFixedHeight(40);
    m_post->setFill(KitPalette::green);
    m_print = new QToolButton;
    m_print->setObjectName(QStringLiteral("depreciationPrint"));
    m_print->setIcon(AppIcons::icon(AppIcon::Print, KitPalette::navy, 22));
    m_print->setIconSize(QSize(22, 22));
    m_print->setFixedSize(40, 40);
    m_print->setToolTip(translateDatabase("طباعة", "Print"));
    m_print->setAutoRaise(true);
    m_printing = new QLabel(QStringLiteral("⏳"));
    m_printing->setObjectName(QStringLiteral("depreciationPrinting"));
    m_printing->setAlignment(Qt::AlignCenter);
    m_printing->setFixedSize(40, 40);
    for (QWidget* w : {static_cast<QWidget*>(m_calculate), static_cast<QWidget*>(m_post), static_cast<QWidget*>(m_print),
                       static_cast<QWidget*>(m_printing)})
        row->addWidget(w, 0, Qt::AlignBottom);
    connect(m_calculate, &QPushButton::clicked, this, [guard] { if (guard) guard->calculateDepreciation(); });
    connect(m_post, &QPushButton::clicked, this, [guard] { if (guard) guard->postDepreciationEntries(); });
    connect(m_print, &QToolButton::clicked, this, [guard] { if (guard) guard->printReport(); });
    col->addWidget(bar);
    col->addSpacing(12);

    m_summary = depreciationCard("depreciationSummary");
    auto* sums = new QHBoxLayout(m_summary);
    sums->setContentsMargins(16, 12, 16, 12);
    m_count = new QLabel;
    m_count->setObjectName(QStringLiteral("depreciationCount"));
    m_total = new QLabel;
    m_total->setObjectName(QStringLiteral("depreciationTotal"));
    for (QLabel* l : {m_count, m_total})
        l->setStyleSheet(QStringLiteral("font-size: 20px; font-weight: bold; color: %1;").arg(KitPalette::navy.name()));
    sums->addWidget(figure(m_count, options.online ? translateDatabase("عدد الأصول", "Number of Assets")
                                                   : translateDatabase("عدد الأصول", "Asset Count")),
                    1);
    sums->addWidget(thinDivider(true));
    sums->addWidget(figure(m_total, translateDatabase("إجمالي الإهلاك", "Total Depreciation"), new DynamicCurrencyImage(22, 22)), 1);
    col->addWidget(m_summary);
    m_summaryGap = new QWidget;
    m_summaryGap->setFixedHeight(12);
    col->addWidget(m_summaryGap);

    m_list = new QListView;
    m_list->setObjectName(QStringLiteral("depreciationList"));
    m_list->setUniformItemSizes(true);
    m_list->setFrameShape(QFrame::NoFrame);
    m_list->setMouseTracking(true);
    m_list->setSelectionMode(QAbstractItemView::NoSelection);
    m_list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_model = new DepreciationCardsModel(m_list);
    m_delegate = new DepreciationCardDelegate(m_list);
    m_list->setModel(m_model);
    m_list->setItemDelegate(m_delegate);
    m_view = new HandlingDataView(m_list);
    col->addWidget(m_view, 1);
    m_progress = new QLabel;
    m_progress->setObjectName(QStringLiteral("depreciationProgress"));
    m_progress->setAlignment(Qt::AlignCenter);
    m_progress->setStyleSheet(QStringLiteral("color: %1; font-weight: bold; padding: 6px;").arg(KitPalette::navy.name()));
    col->addWidget(m_progress);

    MainLayoutArgs args{.showBackButton = true, .title = translateDatabase("حساب الإهلاك", "Calculate Depreciation")};
    root->addWidget(systemMainLayout(options.online ? AppSystem::Online : AppSystem::Local, body, args));
    connect(controller, &Controller::changed, this, &DepreciationPage::follow);
    connect(controller, &DepreciationCalculateController::printingChanged, this, &DepreciationPage::followPrinting);
    connect(controller, &DepreciationCalculateController::progressChanged, this, &DepreciationPage::followProgress);
    follow();
}

void DepreciationPage::follow() {
    if (!m_c) return;
    DepreciationCalculateController* c = m_c;
    m_month->setText(c->periodDate.text());
    if (m_branchPicker) {
        const bool picker = !m_showBranchPicker || m_showBranchPicker();
        m_branchPicker->setVisible(picker);
        m_branchDivider->setVisible(picker);
    }
    const bool shown = !c->entries.isEmpty();
    m_model->setEntries(c->entries);
    m_count->setText(QString::number(c->entries.size()));
    m_total->setText(Money::text(c->totalDepreciation));
    m_summary->setVisible(shown);
    m_summaryGap->setVisible(shown);
    m_post->setVisible(shown);
    m_calculate->setEnabled(!c->isRunning());
    m_post->setEnabled(!c->isRunning());
    followPrinting();
    followProgress();
    m_view->setStatusRequest(c->statusRequest);
}

void DepreciationPage::followPrinting() {
    if (!m_c) return;
    const bool shown = !m_c->entries.isEmpty();
    m_print->setVisible(shown && !m_c->isPrinting);
    m_printing->setVisible(shown && m_c->isPrinting);
    m_print->setEnabled(m_c->statusRequest == StatusRequest::success);
}

void DepreciationPage::followProgress() {
    if (!m_c) return;
    const bool posting = m_c->postingTotal > 0;
    m_progress->setVisible(posting);
    if (posting)
        m_progress->setText(translateDatabase("جارٍ الترحيل: ", "Posting: ") + QString::number(m_c->postingDone) +
                            QStringLiteral(" / ") + QString::number(m_c->postingTotal));
}
