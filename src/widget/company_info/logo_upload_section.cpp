#include "widget/company_info/logo_upload_section.h"

#include "controller/company_info/company_info_form_controller.h"
#include "core/localization/my_translation.h"
#include "widget/company_info/company_logo_dialog.h"
#include "widget/company_info/company_logo_source.h"
#include "widget/company_info/logo_drop_area.h"
#include "widget/company_info/logo_preview.h"
#include "widget/general/app_icons.h"
#include "widget/general/focus_binding.h"
#include "widget/general/kit_button.h"
#include "widget/general/kit_palette.h"
#include "widget/general/padded_box.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

LogoUploadSection::LogoUploadSection(CompanyInfoFormController* controller, std::optional<StoredLogo> stored,
                                     QWidget* parent)
    : QWidget(parent), m_c(controller), m_stored(std::move(stored)) {
    setObjectName(QStringLiteral("logoUploadSection"));
    auto* v = paddedColumn(this, 0, 12);

    auto* header = new QHBoxLayout;
    // The chip reads as an action, so it does what it says, as the box and
    // the button below do.
    auto* chip = new QPushButton(txt("163"), this);
    chip->setObjectName(QStringLiteral("chooseLogoChip"));
    chip->setCursor(Qt::PointingHandCursor);
    chip->setFlat(true);
    chip->setStyleSheet(QStringLiteral("QPushButton { color: %1; background: %2; border: none; border-radius: 10px; padding: 4px 12px; font-weight: bold; }")
                            .arg(KitPalette::navy.name(), KitPalette::css(KitPalette::alpha(KitPalette::navy, 0.08))));
    {
        QPointer<CompanyInfoFormController> pc = m_c;
        connect(chip, &QPushButton::clicked, this, [pc] {
            if (pc) pc->chooseImage();
        });
    }
    header->addWidget(chip);
    if (m_c && m_c->requiresLogo()) {
        // The save refuses the company without a logo.
        auto* star = new QLabel(QStringLiteral("*"), this);
        star->setObjectName(QStringLiteral("requiredMark"));
        star->setStyleSheet(QStringLiteral("font-weight: bold; color: %1;").arg(KitPalette::css(KitPalette::red)));
        header->addWidget(star);
    }
    header->addStretch();
    if (m_stored) {
        auto* old = new QLabel(txt("359"), this);
        old->setStyleSheet(KitPalette::textSheet(KitPalette::grey));
        header->addWidget(old);
        m_oldLogo = new QToolButton(this);
        m_oldLogo->setObjectName(QStringLiteral("oldLogoButton"));
        m_oldLogo->setIcon(AppIcons::icon(AppIcon::Visibility, KitPalette::navy, 20));
        m_oldLogo->setToolTip(txt("360"));
        m_oldLogo->setAutoRaise(true);
        connect(m_oldLogo, &QToolButton::clicked, this, &LogoUploadSection::showStoredLogo);
        header->addWidget(m_oldLogo);
    }
    v->addLayout(header);

    m_box = new QStackedWidget(this);
    m_box->setFixedHeight(kBoxHeight);
    m_drop = new LogoDropArea(m_box);
    QPointer<CompanyInfoFormController> c = m_c;
    m_drop->onClick = [c] {
        if (c) c->chooseImage();
    };
    m_drop->onDrop = [c](const QStringList& paths) {
        if (c) c->dropFiles(paths);
    };
    m_preview = new LogoPreview(m_box);
    m_box->addWidget(m_drop);
    m_box->addWidget(m_preview);
    v->addWidget(m_box);

    auto* actions = new QHBoxLayout;
    actions->setSpacing(10);
    m_choose = new KitButton(txt("163"), AppIcon::Plus, this);
    m_choose->setObjectName(QStringLiteral("chooseLogoButton"));
    m_choose->setFixedHeight(kButtonHeight);
    connect(m_choose, &QPushButton::clicked, this, [c] {
        if (c) c->chooseImage();
    });
    if (m_c && m_c->choseImageFocus()) FocusBinding::bind(m_c->choseImageFocus(), m_choose);
    actions->addWidget(m_choose, 1);
    m_delete = squareButton(AppIcon::Delete, txt("366"), KitPalette::red);
    m_delete->setObjectName(QStringLiteral("deleteLogoButton"));
    connect(m_delete, &QToolButton::clicked, this, [c] {
        if (c) c->removeImage();
    });
    actions->addWidget(m_delete);
    m_previewButton = squareButton(AppIcon::Visibility, txt("367"), KitPalette::navy);
    m_previewButton->setObjectName(QStringLiteral("previewLogoButton"));
    connect(m_previewButton, &QToolButton::clicked, this, &LogoUploadSection::showPickedLogo);
    actions->addWidget(m_previewButton);
    v->addLayout(actions);

    if (m_c) connect(m_c, &CompanyInfoFormController::changed, this, &LogoUploadSection::refresh);
    refresh();
}

QToolButton* LogoUploadSection::squareButton(AppIcon icon, const QString& tip, const QColor& color) {
    auto* b = new QToolButton(this);
    b->setFixedSize(kButtonHeight, kButtonHeight);
    b->setIcon(AppIcons::icon(icon, color, 22));
    b->setIconSize(QSize(22, 22));
    b->setToolTip(tip);
    b->setStyleSheet(QStringLiteral("QToolButton { background: %1; border: 1px solid %2; border-radius: 10px; }")
                         .arg(KitPalette::css(KitPalette::alpha(color, 0.08)), KitPalette::css(KitPalette::alpha(color, 0.3))));
    return b;
}

bool LogoUploadSection::showsPreview() const { return m_box->currentWidget() == m_preview; }

void LogoUploadSection::refresh() {
    const std::optional<QString> file = m_c ? m_c->file() : std::nullopt;
    const bool picked = file.has_value();
    m_box->setCurrentWidget(picked ? static_cast<QWidget*>(m_preview) : m_drop);
    if (picked && *file != m_shownFile) m_preview->setPicture(CompanyLogoSource::fromFile(*file));
    m_shownFile = picked ? *file : QString();
    m_choose->setText(txt(picked ? "365" : "163"));
    m_delete->setVisible(picked);
    m_previewButton->setVisible(picked);
}

void LogoUploadSection::showPickedLogo() {
    if (!m_c || !m_c->file()) return;
    CompanyLogoDialog::open(this)->setPicture(CompanyLogoSource::fromFile(*m_c->file()));
}

void LogoUploadSection::showStoredLogo() {
    if (!m_stored) return;
    QPointer<CompanyLogoDialog> dialog = CompanyLogoDialog::open(this);
    CompanyLogoSource::load(m_stored->logo, m_stored->online, dialog, [dialog](const QPixmap& p) {
        if (dialog) dialog->setPicture(p);
    });
}
