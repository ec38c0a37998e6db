/*
 * Builds the dialog that asks for a number of labels and hands that number to a callback. The text
 * of the count field is the only record of the count: the plus and minus buttons rewrite it, and
 * tryPrint checks it and then reads it. BarcodeCopiesChoice holds the rules for stepping, refusing
 * and reading the text, so the widgets here need not know them.
 */
#include "widget/items/barcode_copies_dialog.h"

#include "core/class/custom_default_dialogs.h"
#include "core/localization/bidi_text.h"
#include "core/localization/my_translation.h"
#include "documents/barcode/barcode_copies_choice.h"
#include "widget/general/kit_palette.h"
#include "widget/general/step_button.h"
#include "widget/general/number_field.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

BarcodeCopiesDialog::BarcodeCopiesDialog(const BarcodeLabel& label, int startCount, std::function<void(int)> onPrint,
                                         QWidget* parent)
    : ItemPanelDialog(AppIcon::Print, txt("1873"), 420, parent), m_onPrint(std::move(onPrint)) {
    setObjectName(QStringLiteral("BarcodeCopiesDialog"));
    auto* box = new QWidget;
    // The object name ties the style sheet below to this box alone; a rule without a selector
    // would also reach the labels inside it.
    box->setObjectName(QStringLiteral("barcodeItemBox"));
    box->setStyleSheet(QStringLiteral("QWidget#barcodeItemBox { background: %1; border-radius: 10px; }")
                           .arg(KitPalette::css(KitPalette::cream)));
    auto* boxCol = new QVBoxLayout(box);
    auto* name = new QLabel(translateDatabase(label.nameAr, label.nameEn));
    name->setStyleSheet(QStringLiteral("font-weight: bold;"));
    auto* number = new QLabel(ltrIsolate(QStringLiteral("#") + label.id));
    auto* code = new QLabel(ltrIsolate(label.barcode));
    for (QLabel* l : {name, number, code}) {
        l->setAlignment(Qt::AlignCenter);
        boxCol->addWidget(l);
    }
    body()->addWidget(box);

    auto* caption = new QLabel(txt("1874"));
    caption->setAlignment(Qt::AlignCenter);
    body()->addWidget(caption);
    auto* row = new QHBoxLayout;
    m_down = stepButton(AppIcon::Minus, QStringLiteral("copiesDown"));
    m_up = stepButton(AppIcon::Plus, QStringLiteral("copiesUp"));
    m_count = new QLineEdit(QString::number(startCount));
    m_count->setObjectName(QStringLiteral("copiesField"));
    NumberField::mark(m_count, NumberField::Kind::Whole);
    m_count->setAlignment(Qt::AlignCenter);
    m_count->setPlaceholderText(txt("1875"));
    m_count->setMinimumHeight(40);
    row->addWidget(m_down);
    row->addWidget(m_count, 1);
    row->addWidget(m_up);
    body()->addLayout(row);
    auto* note = new QLabel(txt("1876"));
    note->setAlignment(Qt::AlignCenter);
    note->setStyleSheet(KitPalette::textSheet(KitPalette::grey));
    body()->addWidget(note);

    connect(m_up, &QPushButton::clicked, this, [this] { m_count->setText(BarcodeCopiesChoice::up(m_count->text())); });
    connect(m_down, &QPushButton::clicked, this,
            [this] { m_count->setText(BarcodeCopiesChoice::down(m_count->text())); });
    connect(m_count, &QLineEdit::returnPressed, this, &BarcodeCopiesDialog::tryPrint);
    m_print = addFooterButton(txt("319"), [this] { tryPrint(); });
    m_print->setObjectName(QStringLiteral("copiesPrint"));
    m_cancel = addFooterButton(txt("141"), [this] { reject(); }, false);
    m_cancel->setObjectName(QStringLiteral("copiesCancel"));
}

void BarcodeCopiesDialog::tryPrint() {
    // refusal gives a translation key when the text is refused and nothing when it is accepted. It
    // runs before countOf, and the return leaves the dialog open with the typed text unchanged.
    if (const std::optional<QString> refused = BarcodeCopiesChoice::refusal(m_count->text())) {
        CustomDefaultDialogs::warning(txt("123"), txt(*refused));
        return;
    }
    const int copies = BarcodeCopiesChoice::countOf(m_count->text());
    // The base class sets WA_DeleteOnClose, so accept can lead to this dialog's deletion. The
    // count and the callback are copied to locals first, and no member is touched afterwards.
    const auto onPrint = m_onPrint;
    accept();
    if (onPrint) onPrint(copies);
}

BarcodeCopiesDialog* BarcodeCopiesDialog::showFor(const BarcodeLabel& label, int startCount,
                                                  std::function<void(int)> onPrint, QWidget* from) {
    // Made without a parent, since openOver places it over the given widget's window. It deletes
    // itself on closing, so a caller must not use the returned pointer past that.
    auto* d = new BarcodeCopiesDialog(label, startCount, std::move(onPrint));
    d->openOver(from);
    return d;
}
