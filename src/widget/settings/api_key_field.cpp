#include "widget/settings/api_key_field.h"

#include "controller/settings/payment_settings.h"
#include "core/localization/my_translation.h"
#include "core/services/secret_store.h"
#include "widget/general/app_icons.h"
#include "widget/general/kit_palette.h"
#include "widget/general/padded_box.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

ApiKeyField::ApiKeyField(const QString& label, const QString& hint, const QString& secretName, QWidget* parent)
    : QWidget(parent), m_name(secretName), m_hint(hint) {
    setObjectName(QStringLiteral("apiKey_") + secretName);
    auto* col = paddedColumn(this, {14, 6, 14, 10}, 4);
    auto* l = new QLabel(label);
    l->setAlignment(Qt::AlignLeading | Qt::AlignVCenter);
    l->setStyleSheet(QStringLiteral("font-size: 11px; font-weight: bold; color: %1;").arg(KitPalette::css(KitPalette::grey)));
    col->addWidget(l);

    auto* row = new QHBoxLayout;
    row->setSpacing(4);
    m_edit = new QLineEdit;
    m_edit->setObjectName(QStringLiteral("apiKeyEdit"));
    m_edit->setAccessibleName(label);
    QFont mono = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    m_edit->setFont(mono);
    m_edit->setEchoMode(QLineEdit::Password);
    // Keys are typed left to right whatever the interface language.
    m_edit->setLayoutDirection(Qt::LeftToRight);
    m_edit->setStyleSheet(QStringLiteral("QLineEdit { lineedit-password-character: 8226; padding: 6px; "
                                         "border: 1px solid %1; border-radius: 6px; background: %2; }")
                              .arg(KitPalette::css(KitPalette::line), KitPalette::css(KitPalette::cream)));
    row->addWidget(m_edit, 1);

    m_clear = new QToolButton;
    m_clear->setObjectName(QStringLiteral("apiKeyClear"));
    m_clear->setIcon(AppIcons::icon(AppIcon::Delete, KitPalette::red, 18));
    m_clear->setToolTip(translateDatabase(QStringLiteral("مسح المفتاح"), QStringLiteral("Clear key")));
    m_clear->setAutoRaise(true);
    row->addWidget(m_clear);

    m_eye = new QToolButton;
    m_eye->setObjectName(QStringLiteral("apiKeyEye"));
    m_eye->setCheckable(true);
    m_eye->setAutoRaise(true);
    m_eye->setIcon(AppIcons::icon(AppIcon::Visibility, KitPalette::grey, 18));
    m_eye->setToolTip(translateDatabase(QStringLiteral("إظهار"), QStringLiteral("Show")));
    row->addWidget(m_eye);
    col->addLayout(row);

    connect(m_eye, &QToolButton::toggled, this, [this](bool shown) {
        m_edit->setEchoMode(shown ? QLineEdit::Normal : QLineEdit::Password);
        m_eye->setIcon(AppIcons::icon(shown ? AppIcon::VisibilityOff : AppIcon::Visibility, KitPalette::grey, 18));
    });
    connect(m_edit, &QLineEdit::textEdited, this, &ApiKeyField::store);
    connect(m_clear, &QToolButton::clicked, this, [this] {
        m_edit->clear();
        store(QString());
    });
    showStoredState();
}

ApiKeyField::~ApiKeyField() {
    // text() shares the line edit's own characters: wiping them wipes its copy.
    QString typed = m_edit->text();
    SecretStore::wipe(typed);
    m_edit->clear();
}

void ApiKeyField::store(const QString& text) {
    PaymentSettings::storeKey(m_name, text);
    showStoredState();
}

void ApiKeyField::showStoredState() {
    // While the user has typed nothing the hint tells what is stored.
    const QString shown = m_edit->text().isEmpty() ? PaymentSettings::maskedKey(m_name) : QString();
    m_edit->setPlaceholderText(shown.isEmpty() ? m_hint : shown);
    m_clear->setVisible(!shown.isEmpty() || !m_edit->text().isEmpty());
}
