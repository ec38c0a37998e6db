#include "widget/items_excel/items_excel_buttons.h"

#include "controller/items_excel/items_excel_controller.h"
#include "controller/items_excel/items_excel_controller_base.h"
#include "core/localization/my_translation.h"
#include "widget/general/app_icons.h"
#include "widget/general/kit_palette.h"
#include "widget/items_excel/local_excel_import_dialog.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QTimer>

namespace {

QIcon spinnerIcon(int angle) {
    QPixmap pm(QSize(36, 36));
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::white, 4, Qt::SolidLine, Qt::RoundCap));
    p.drawArc(QRectF(5, 5, 26, 26), -angle * 16, 270 * 16);
    p.end();
    pm.setDevicePixelRatio(2.0);
    return QIcon(pm);
}

QPushButton* excelToolButton(const QString& objectName, const QColor& colour) {
    auto* b = new QPushButton;
    b->setObjectName(objectName);
    b->setCursor(Qt::PointingHandCursor);
    b->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: white; border-radius: 8px; padding: 8px 12px; }"
                                    "QPushButton:disabled { background: %2; color: white; }")
                         .arg(KitPalette::css(colour), KitPalette::css(KitPalette::grey)));
    return b;
}

}  // namespace

ItemsExcelButtons::ItemsExcelButtons(ItemsExcelController* controller, QWidget* parent)
    : ItemsExcelButtons(
          controller,
          [c = QPointer<ItemsExcelController>(controller)](QWidget* from) {
              if (c) LocalExcelImportDialog::showFor(c, from);
          },
          parent) {}

ItemsExcelButtons::ItemsExcelButtons(ItemsExcelControllerBase* controller, ImportDialogOpener openImportDialog,
                                     QWidget* parent)
    : QWidget(parent), m_controller(controller), m_openImportDialog(std::move(openImportDialog)) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    m_import = excelToolButton(QStringLiteral("importItemsButton"), KitPalette::green);
    m_export = excelToolButton(QStringLiteral("exportItemsButton"), KitPalette::navy);
    row->addWidget(m_import, 1);
    row->addWidget(m_export, 1);
    m_spinner = new QTimer(this);
    m_spinner->setInterval(100);
    connect(m_spinner, &QTimer::timeout, this, &ItemsExcelButtons::spin);
    connect(m_import, &QPushButton::clicked, this, &ItemsExcelButtons::_showImportDialog);
    connect(m_export, &QPushButton::clicked, this, [this] {
        if (m_controller) m_controller->exportItemsToExcel();
    });
    if (controller) {
        connect(controller, &ItemsExcelControllerBase::importStateChanged, this, &ItemsExcelButtons::refresh);
        connect(controller, &ItemsExcelControllerBase::exportStateChanged, this, &ItemsExcelButtons::refresh);
    }
    refresh();
}

void ItemsExcelButtons::showEvent(QShowEvent* e) {
    // The right may have changed while the page was away.
    refresh();
    QWidget::showEvent(e);
}

void ItemsExcelButtons::_showImportDialog() {
    if (!m_controller || !m_controller->canImport()) return;
    if (m_openImportDialog) m_openImportDialog(this);
}

void ItemsExcelButtons::refresh() {
    const bool importing = m_controller && m_controller->isImporting();
    const bool exporting = m_controller && m_controller->isExporting();
    m_import->setEnabled(m_controller && m_controller->canImport());
    m_export->setEnabled(m_controller && m_controller->canExport());
    m_import->setText(importing ? m_controller->importProgress() : txt("1928"));
    m_export->setText(exporting ? m_controller->exportProgress() : txt("1932"));
    if (!importing) m_import->setIcon(AppIcons::icon(AppIcon::ArrowDownCircle, Qt::white));
    if (!exporting) m_export->setIcon(AppIcons::icon(AppIcon::ArrowUpCircle, Qt::white));
    if (importing || exporting) {
        if (!m_spinner->isActive()) m_spinner->start();
        spin();
    } else {
        m_spinner->stop();
    }
}

void ItemsExcelButtons::spin() {
    m_angle = (m_angle + 30) % 360;
    const QIcon icon = spinnerIcon(m_angle);
    if (m_controller && m_controller->isImporting()) m_import->setIcon(icon);
    if (m_controller && m_controller->isExporting()) m_export->setIcon(icon);
}
