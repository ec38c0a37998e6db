#include "widget/items_excel/excel_import_dialog_kit.h"

#include "core/localization/my_translation.h"
#include "widget/general/dialog_host.h"
#include "widget/general/kit_palette.h"
#include "widget/general/padded_box.h"

#include <QComboBox>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace ExcelImportDialogKit {

QVBoxLayout* panelColumn(QDialog* dialog, const QString& panelName) {
    auto* outer = new QVBoxLayout(dialog);
    outer->setAlignment(Qt::AlignCenter);
    auto* panel = new QWidget;
    panel->setObjectName(panelName);
    panel->setFixedWidth(500);
    panel->setStyleSheet(QStringLiteral("QWidget#%1 { background: white; border-radius: 14px; }").arg(panelName));
    outer->addWidget(panel, 0, Qt::AlignCenter);
    auto* col = paddedColumn(panel, {20, 18, 20, 18}, 12);

    auto* title = new QLabel(txt("7031"));
    title->setAlignment(Qt::AlignLeading | Qt::AlignVCenter);
    title->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 16px;"));
    col->addWidget(title);
    return col;
}

QLabel* fieldLabel(const QString& text, bool required) {
    auto* label = new QLabel(required ? text + QStringLiteral(" *") : text);
    label->setAlignment(Qt::AlignLeading | Qt::AlignVCenter);
    return label;
}

QComboBox* categoryBox() {
    auto* box = new QComboBox;
    box->setObjectName(QStringLiteral("importCategory"));
    box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    box->setMinimumContentsLength(20);
    return box;
}

StatusNote addStatusNote(QVBoxLayout* column) {
    auto* note = new QWidget;
    note->setObjectName(QStringLiteral("importStatusNote"));
    auto* noteRow = new QHBoxLayout(note);
    noteRow->setContentsMargins(10, 8, 10, 8);
    StatusNote out{new QLabel, new QLabel};
    out.text->setWordWrap(true);
    out.text->setAlignment(Qt::AlignLeading | Qt::AlignVCenter);
    noteRow->addWidget(out.icon);
    noteRow->addWidget(out.text, 1);
    column->addWidget(note);
    return out;
}

void showStatus(const StatusNote& note, AppIcon icon, const QColor& colour, const QString& text) {
    note.text->setText(text);
    note.icon->setPixmap(AppIcons::pixmap(icon, colour, 20));
    note.text->setStyleSheet(QStringLiteral("color: %1;").arg(KitPalette::css(colour)));
}

Buttons addButtons(QVBoxLayout* column, QDialog* dialog) {
    auto* row = new QHBoxLayout;
    Buttons out{new QPushButton(txt("7040")), new QPushButton(txt("7039"))};
    out.cancel->setObjectName(QStringLiteral("importCancel"));
    out.start->setObjectName(QStringLiteral("importStart"));
    out.start->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: white; border-radius: 8px; padding: 8px 14px; }"
                                            "QPushButton:disabled { background: %2; }")
                                 .arg(KitPalette::css(KitPalette::navy), KitPalette::css(KitPalette::grey)));
    row->addStretch(1);
    row->addWidget(out.cancel);
    row->addWidget(out.start);
    column->addLayout(row);
    QObject::connect(out.cancel, &QPushButton::clicked, dialog, &QDialog::reject);
    return out;
}

QString displayName(const std::optional<QString>& ar, const std::optional<QString>& en) {
    const QString a = ar.value_or(QString());
    const QString e = en.value_or(QString());
    if (MyTranslation::currentLanguage() == QLatin1String("ar")) return a;
    return e.isEmpty() ? a : e;
}

void openOver(QDialog* dialog, QWidget* from) {
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    embedInWindow(dialog, from);
    dimBehind(dialog);
    dialog->open();
}

}  // namespace ExcelImportDialogKit
