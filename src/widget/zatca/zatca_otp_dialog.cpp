#include "widget/zatca/zatca_otp_dialog.h"

#include "widget/general/dialog_host.h"
#include "widget/general/kit_palette.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
QPointer<ZatcaOtpDialog> g_current;
}

ZatcaOtpDialog::ZatcaOtpDialog(bool arabic, std::function<void(std::optional<QString>)> done) : m_done(std::move(done)) {
    setObjectName(QStringLiteral("zatcaOtpDialog"));
    auto t = [arabic](const char* ar, const char* en) { return QString::fromUtf8(arabic ? ar : en); };
    m_empty = t("أدخل رمز OTP", "Enter the OTP");
    auto* col = new QVBoxLayout(this);
    auto* title = new QLabel(QStringLiteral("⟳ ") + t("تجديد شهادة ZATCA", "Renew ZATCA Certificate"));
    QFont f = title->font();
    f.setBold(true);
    title->setFont(f);
    col->addWidget(title);
    auto* text = new QLabel(t("أدخل رمز OTP من بوابة فاتورة (صالح ساعة واحدة فقط).",
                              "Enter the OTP from the Fatoora portal (valid for one hour only)."));
    text->setWordWrap(true);
    col->addWidget(text);
    col->addWidget(new QLabel(QStringLiteral("🔑 ") + t("رمز OTP", "OTP")));
    m_field = new QLineEdit;
    m_field->setObjectName(QStringLiteral("zatcaOtpField"));
    m_field->setInputMethodHints(Qt::ImhDigitsOnly);
    col->addWidget(m_field);
    m_error = new QLabel;
    m_error->setObjectName(QStringLiteral("zatcaOtpError"));
    m_error->setStyleSheet(KitPalette::textSheet(KitPalette::red));
    m_error->hide();
    col->addWidget(m_error);
    connect(m_field, &QLineEdit::textEdited, this, [this] { m_error->hide(); });
    connect(m_field, &QLineEdit::returnPressed, this, [this] { submit(); });
    auto* row = new QHBoxLayout;
    auto* cancel = new QPushButton(t("إلغاء", "Cancel"));
    cancel->setObjectName(QStringLiteral("zatcaOtpCancel"));
    auto* renew = new QPushButton(t("تجديد", "Renew"));
    renew->setObjectName(QStringLiteral("zatcaOtpRenew"));
    renew->setAutoDefault(false);
    cancel->setAutoDefault(false);
    row->addWidget(cancel);
    row->addWidget(renew);
    col->addLayout(row);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(renew, &QPushButton::clicked, this, [this] { submit(); });
    connect(this, &QDialog::rejected, this, [this] {
        if (m_done) std::exchange(m_done, {})(std::nullopt);
    });
}

QString ZatcaOtpDialog::errorText() const { return m_error->isHidden() ? QString() : m_error->text(); }

ZatcaOtpDialog* ZatcaOtpDialog::current() { return g_current; }

void ZatcaOtpDialog::submit() {
    const QString code = m_field->text().trimmed();
    if (code.isEmpty()) {
        m_error->setText(m_empty);
        m_error->show();
        return;
    }
    auto done = std::exchange(m_done, {});
    accept();
    if (done) done(code);
}

void showZatcaOtpDialog(QWidget* from, bool arabic, std::function<void(std::optional<QString>)> done) {
    auto* d = new ZatcaOtpDialog(arabic, std::move(done));
    d->setAttribute(Qt::WA_DeleteOnClose);
    g_current = d;
    embedInWindow(d, from);
    dimBehind(d);
    d->open();
    d->field()->setFocus();
}
