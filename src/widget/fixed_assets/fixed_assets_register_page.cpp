#include "widget/fixed_assets/fixed_assets_register_page.h"

#include "controller/fixed_assets/fixed_assets_view_controller.h"
#include "core/localization/my_translation.h"
#include "widget/fixed_assets/fixed_asset_cards.h"
#include "widget/fixed_assets/fixed_asset_disposal_dialog.h"
#include "widget/general/dropdown_field.h"
#include "widget/general/handling_data_view.h"
#include "widget/general/kit_button.h"
#include "widget/general/padded_box.h"
#include "widget/general/system_main_layout.h"

#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

const QStringList& registerStatusValues() {
    static const QStringList list = {QStringLiteral("all"), QStringLiteral("active"), QStringLiteral("disposed")};
    return list;
}

QStringList registerCategoryValues() {
    QStringList out{QStringLiteral("all")};
    for (const FixedAssetVocab::Entry& e : FixedAssetVocab::categories()) out.append(e.value);
    return out;
}

KitButton* registerButton(const QString& text, AppIcon icon, const char* name) {
    auto* b = new KitButton(text, icon);
    b->setRadius(10);
    b->setFixedHeight(40);
    b->setObjectName(QString::fromLatin1(name));
    return b;
}

}  // namespace

FixedAssetsRegisterPage::FixedAssetsRegisterPage(FixedAssetsViewController* controller, Options options, QWidget* parent)
    : QWidget(parent), m_c(controller), m_online(options.online) {
    setObjectName(QStringLiteral("FixedAssetsRegisterPage"));
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    if (!controller) return;
    QPointer<FixedAssetsViewController> guard(controller);

    auto* body = new QWidget;
    QVBoxLayout* col = paddedColumn(body, 12, 10);

    auto* bar = new QWidget;
    bar->setObjectName(QStringLiteral("fixedAssetsFilterBar"));
    QHBoxLayout* row = paddedRow(bar, 0, 10);
    if (options.branchFilter) row->addWidget(options.branchFilter, 1);
    QStringList categoryTexts{translateDatabase("جميع الفئات", "All Categories")};
    for (const FixedAssetVocab::Entry& e : FixedAssetVocab::categories()) categoryTexts.append(translateDatabase(e.arabic, e.english));
    m_category = new DropdownField(translateDatabase("الفئة", "Category"), QString(), AppIcon::Category, categoryTexts, 0,
                                   [guard](int i) {
                                       const QStringList values = registerCategoryValues();
                                       if (guard && i >= 0 && i < values.size()) guard->filterByCategory(values[i]);
                                   },
                                   {});
    m_category->setObjectName(QStringLiteral("fixedAssetsCategoryFilter"));
    m_status = new DropdownField(translateDatabase("الحالة", "Status"), QString(), AppIcon::Info,
                                 {translateDatabase("جميع الحالات", "All Statuses"), translateDatabase("نشط", "Active"),
                                  translateDatabase("مستبعد", "Disposed")},
                                 1,
                                 [guard](int i) {
                                     if (guard && i >= 0 && i < registerStatusValues().size())
                                         guard->filterByStatus(registerStatusValues()[i]);
                                 },
                                 {});
    m_status->setObjectName(QStringLiteral("fixedAssetsStatusFilter"));
    row->addWidget(m_category, 1);
    row->addWidget(m_status, 1);
    m_depreciation = registerButton(translateDatabase("حساب الإهلاك", "Calc. Depreciation"), AppIcon::TrendingDown,
                                    "fixedAssetsDepreciation");
    m_refresh = registerButton(translateDatabase("تحديث", "Refresh"), AppIcon::Refresh, "fixedAssetsRefresh");
    m_print = registerButton(translateDatabase("طباعة", "Print"), AppIcon::Print, "fixedAssetsPrint");
    m_printing = new QLabel(QStringLiteral("⏳"));
    m_printing->setObjectName(QStringLiteral("fixedAssetsPrinting"));
    m_printing->setAlignment(Qt::AlignCenter);
    m_printing->setMinimumWidth(40);
    for (QWidget* w : {static_cast<QWidget*>(m_depreciation), static_cast<QWidget*>(m_refresh), static_cast<QWidget*>(m_print),
                       static_cast<QWidget*>(m_printing)})
        row->addWidget(w, 0, Qt::AlignBottom);
    connect(m_depreciation, &QPushButton::clicked, this, [guard] { if (guard) guard->calculateDepreciation(); });
    connect(m_refresh, &QPushButton::clicked, this, [guard] { if (guard) guard->getData(); });
    connect(m_print, &QPushButton::clicked, this, [guard] { if (guard) guard->printReport(); });
    col->addWidget(bar);

    m_grid = new QListView;
    m_grid->setObjectName(QStringLiteral("fixedAssetsGrid"));
    m_grid->setViewMode(QListView::IconMode);
    m_grid->setFlow(QListView::LeftToRight);
    m_grid->setWrapping(true);
    m_grid->setResizeMode(QListView::Adjust);
    m_grid->setMovement(QListView::Static);
    m_grid->setUniformItemSizes(true);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setFrameShape(QFrame::NoFrame);
    m_grid->setMouseTracking(true);
    m_model = new FixedAssetCardsModel(m_grid);
    m_delegate = new FixedAssetCardDelegate(m_grid);
    m_grid->setModel(m_model);
    m_grid->setItemDelegate(m_delegate);
    m_grid->viewport()->installEventFilter(this);
    QPointer<FixedAssetsRegisterPage> self(this);
    m_delegate->onActivated = [self](int r, FixedAssetCardDelegate::Part part) {
        if (!self || !self->m_c || r < 0 || r >= self->m_model->rowCount()) return;
        const FixedAssetModel asset = self->m_model->assetAt(r);
        if (part == FixedAssetCardDelegate::Part::Dispose) self->m_c->disposeAsset(asset);
        else self->m_c->goToEditAsset(asset);
    };
    // Enter on a focused card edits it, as a click does.
    connect(m_grid, &QListView::activated, this, [self](const QModelIndex& index) {
        if (self && self->m_c && index.isValid()) self->m_c->goToEditAsset(self->m_model->assetAt(index.row()));
    });
    m_view = new HandlingDataView(m_grid);
    col->addWidget(m_view, 1);

    controller->setDisposalOpener([self](const FixedAssetModel& asset) {
        if (!self || !self->m_c) return;
        QPointer<FixedAssetsViewController> c = self->m_c;
        FixedAssetDisposalDialog::openFor(self, asset, c->treasuries, c->banks, {.online = self->m_online, .start = c->disposalStart()},
                                          [c, asset](const DisposalChoice& choice) {
                                              if (c) c->confirmDisposal(asset, choice);
                                          });
    });

    m_add = registerButton(translateDatabase("إضافة أصل", "Add Asset"), AppIcon::Plus, "fixedAssetsAdd");
    connect(m_add, &QPushButton::clicked, this, [guard] { if (guard) guard->goToAddAsset(); });
    MainLayoutArgs args{.showBackButton = true, .title = translateDatabase("الأصول الثابتة", "Fixed Assets"), .actions = m_add};
    root->addWidget(systemMainLayout(options.online ? AppSystem::Online : AppSystem::Local, body, args));
    connect(controller, &Controller::changed, this, &FixedAssetsRegisterPage::follow);
    follow();
}

void FixedAssetsRegisterPage::follow() {
    if (!m_c) return;
    FixedAssetsViewController* c = m_c;
    m_model->setAssets(c->shownAssets);
    {
        const QSignalBlocker block(m_category->comboBox());
        m_category->setCurrentIndex(int(registerCategoryValues().indexOf(c->categoryFilter)));
    }
    {
        const QSignalBlocker block(m_status->comboBox());
        m_status->setCurrentIndex(int(registerStatusValues().indexOf(c->statusFilter)));
    }
    m_print->setEnabled(!c->shownAssets.isEmpty());
    m_print->setVisible(!c->isPrinting);
    m_printing->setVisible(c->isPrinting);
    m_view->setStatusRequest(c->statusRequest);
    fitGrid();
}

void FixedAssetsRegisterPage::fitGrid() {
    if (!m_grid) return;
    // Four cards to a row.
    const int width = qMax(200, (m_grid->viewport()->width() - 8) / 4);
    if (m_grid->gridSize().width() == width) return;
    m_delegate->setProperty("cardWidth", width);
    m_grid->setGridSize(QSize(width, 250));
    m_grid->doItemsLayout();
}

void FixedAssetsRegisterPage::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    fitGrid();
}

bool FixedAssetsRegisterPage::eventFilter(QObject* watched, QEvent* event) {
    if (m_grid && watched == m_grid->viewport() && event->type() == QEvent::Resize) fitGrid();
    return QWidget::eventFilter(watched, event);
}
