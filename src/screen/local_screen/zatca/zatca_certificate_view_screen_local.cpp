/*
 * Shows the e-invoicing credentials behind a password prompt, with a local and an online variant
 * in one widget. build() stacks two faces, the lock and the data. unlock() checks the input and
 * hands over to check() or checkOnline(); success in either ends in unlocked(), which stores the
 * settings and draws them through buildDataView(). renew() later replaces credentials in
 * m_settings and redraws the same way. The count of wrong passwords is shared by all instances of
 * the page in the process.
 */
#include "screen/local_screen/zatca/zatca_certificate_view_screen_local.h"

#include "core/class/crud_outcome.h"
#include "core/functions/json_read.h"
#include "core/functions/password_hash.h"
#include "core/localization/my_translation.h"
#include "core/services/my_services.h"
#include "core/services/service_registry.h"
#include "core/services/snackbar_service.h"
#include "data/data_source/local/login/local_login_data.h"
#include "zatca_settings/services/zatca_seller_fields.h"
#include "widget/general/custom_local_main_layout.h"
#include "widget/general/custom_online_main_layout.h"
#include "zatca_settings/services/zatca_web_service.h"
#include "widget/general/kit_palette.h"
#include "widget/zatca/zatca_otp_dialog.h"
#include "zatca_settings/services/zatca_expiry.h"
#include "zatca_settings/services/zatca_main_service.h"
#include "zatca_settings/services/zatca_server_service.h"

#include <QApplication>
#include <QCoreApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedLayout>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Lets translateDatabase choose between the two codes; getting "ar" back means the Arabic texts
// are the ones in use.
bool credArabic() { return translateDatabase("ar", "en") == QLatin1String("ar"); }

// Starts at the class constant; the testing setter changes it for the whole process, not for one
// page.
int g_pauseMs = ZatcaCertificateViewScreenLocal::kWrongPasswordPauseMs;
// Kept for the program's life: closing and reopening the page does not
// start the count again.
int g_wrongInARow = 0;

// Uses the registered main service's database service, or a default-constructed one when no main
// service is registered. It returns by value, so a caller that reads and then saves holds on to
// one local object for both steps.
ZatcaDatabaseService credStore() {
    if (auto* main = Services::find<ZatcaMainService>()) return main->db;
    return ZatcaDatabaseService();
}

}  // namespace

void ZatcaCertificateViewScreenLocal::setWrongPasswordPauseForTesting(int ms) { g_pauseMs = ms; }
void ZatcaCertificateViewScreenLocal::resetWrongPasswordsForTesting() { g_wrongInARow = 0; }

// Hidden, "ABCDEFGH" becomes eight bullets and "EFGH". Revealed, a single-line value of 61
// characters is cut to its first 60 plus "...", while one of 60 stays whole. Multi-line values are
// not cut. This shapes the display alone; the copy buttons work on the full value.
QString ZatcaCertificateViewScreenLocal::shownKey(const QString& value, bool revealed, bool multiLine) {
    if (!revealed) return QStringLiteral("••••••••") + value.right(4);
    if (!multiLine && value.size() > 60) return value.left(60) + QStringLiteral("...");
    return value;
}

// Needs both an accepted sign-in and the user type admin or accountant. A correct password of
// another user type also gives false, so check() counts it as a wrong try and shows the same
// message.
bool ZatcaCertificateViewScreenLocal::verifyPassword(const QString& userName, const QString& password) {
    const LocalLoginData::SignInResult r = LocalLoginData().checkSignIn(userName, {password});
    // A check the database could not make costs what a refused one does.
    if (r.outcome == LocalLoginData::SignIn::Error) PasswordHash::burnVerification(password);
    if (r.outcome != LocalLoginData::SignIn::Accepted) return false;
    const QString type = r.row.value(QStringLiteral("user_type")).toString();
    return type == QLatin1String("admin") || type == QLatin1String("accountant");
}

// Fills a missing expiry date from the certificate text. The settings come back unchanged when
// there are none, when an expiry is already set, when there is no certificate text, or when no
// date can be read from it. Blanks count as missing, so an expiry of two spaces is derived again.
std::optional<ZatcaSettings> ZatcaCertificateViewScreenLocal::ensureExpiry(std::optional<ZatcaSettings> s) {
    if (!s || !s->certificateExpiry.value_or(QString()).trimmed().isEmpty() || s->certificatePem.value_or(QString()).trimmed().isEmpty())
        return s;
    const auto end = certificateExpiryFromPem(s->certificatePem);
    if (!end) return s;
    s->certificateExpiry = *end;
    // Saving the date is optional: if the store throws, the error is swallowed and the page still
    // shows the date set on s above. The next local unlock reads the store again and can retry.
    try {
        // Only the expiry changes: the rest is what the store holds now.
        ZatcaDatabaseService store = credStore();
        if (auto now = store.getSettings()) {
            now->certificateExpiry = *end;
            store.saveSettings(*now);
        }
    } catch (...) {
    }
    return s;
}

ZatcaCertificateViewScreenLocal::ZatcaCertificateViewScreenLocal(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("ZatcaCertificateViewScreenLocal"));
    build();
}

// m_online is set in the initialiser list because build() reads it to choose the page frame.
ZatcaCertificateViewScreenLocal::ZatcaCertificateViewScreenLocal(bool online, QWidget* parent) : QWidget(parent), m_online(online) {
    build();
}

void ZatcaCertificateViewScreenLocal::build() {
    auto* body = new QWidget;
    m_faces = new QStackedLayout(body);

    auto* lock = new QWidget;
    auto* lockCol = new QVBoxLayout(lock);
    lockCol->addStretch();
    auto* block = new QWidget;
    block->setMaximumWidth(400);
    auto* bcol = new QVBoxLayout(block);
    auto* heading = new QLabel(QStringLiteral("🔒\n") + translateDatabase("هذه الصفحة محمية", "Protected Page"));
    heading->setAlignment(Qt::AlignCenter);
    bcol->addWidget(heading);
    auto* hint = new QLabel(translateDatabase("أدخل كلمة مرور حسابك لعرض بيانات الربط والمفاتيح.", "Enter your account password to view credentials and keys."));
    hint->setWordWrap(true);
    bcol->addWidget(hint);
    auto* prow = new QHBoxLayout;
    m_password = new QLineEdit;
    m_password->setObjectName(QStringLiteral("zatcaCredPassword"));
    m_password->setPlaceholderText(translateDatabase("كلمة المرور", "Password"));
    m_password->setEchoMode(QLineEdit::Password);
    auto* eye = new QToolButton;
    eye->setObjectName(QStringLiteral("zatcaCredPasswordEye"));
    eye->setText(QStringLiteral("👁"));
    connect(eye, &QToolButton::clicked, this, [this] {
        m_password->setEchoMode(m_password->echoMode() == QLineEdit::Password ? QLineEdit::Normal : QLineEdit::Password);
    });
    prow->addWidget(m_password);
    prow->addWidget(eye);
    bcol->addLayout(prow);
    m_unlockButton = new QPushButton(translateDatabase("عرض البيانات", "View Data"));
    m_unlockButton->setObjectName(QStringLiteral("zatcaCredUnlock"));
    connect(m_unlockButton, &QPushButton::clicked, this, [this] { unlock(); });
    connect(m_password, &QLineEdit::returnPressed, this, [this] { unlock(); });
    bcol->addWidget(m_unlockButton);
    lockCol->addWidget(block, 0, Qt::AlignHCenter);
    lockCol->addStretch();
    // Added first, so it has index 0 and is the face a QStackedLayout shows at the start. The
    // scroll area added below gets index 1, which unlocked() selects by number; changing the order
    // would break that.
    m_faces->addWidget(lock);

    auto* scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    // Stays empty until the first successful unlock, when buildDataView() fills m_dataCol.
    m_data = new QWidget;
    m_data->setObjectName(QStringLiteral("zatcaCredData"));
    m_dataCol = new QVBoxLayout(m_data);
    scroll->setWidget(m_data);
    m_faces->addWidget(scroll);

    const MainLayoutArgs args{.showBackButton = true, .title = translateDatabase("بيانات الربط الإلكتروني", "E-Invoicing Credentials")};
    // The two frames are different pointer types, so one side is cast to QWidget* to give the
    // conditional a common type.
    QWidget* page = m_online ? static_cast<QWidget*>(new CustomOnlineMainLayout(body, args)) : new CustomLocalMainLayout(body, args);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(page);
}

void ZatcaCertificateViewScreenLocal::toast(const QString& message) {
    m_lastMessage = message;
    SnackbarService::show({.title = QString(), .message = message, .background = KitPalette::darkNavy, .durationMs = 3000});
}

void ZatcaCertificateViewScreenLocal::unlock() {
    // Disabling the button does not stop the Return key in the password field, which also leads
    // here. This flag is what keeps a second check from starting during the pause or while an
    // online answer is pending.
    if (m_checking) return;
    const QString password = m_password->text();
    // This exit and the one for an unknown user come before m_checking is set, so they neither
    // count as wrong tries nor block the next one. The password is not trimmed: one made of spaces
    // goes on to the check.
    if (password.isEmpty()) {
        toast(translateDatabase("أدخل كلمة المرور", "Enter password"));
        return;
    }
    // The page asks for a password alone; the account name is the one kept in the preferences.
    const QString user = prefs().getString(QStringLiteral("userName")).trimmed();
    if (user.isEmpty()) {
        toast(translateDatabase("تعذّر تحديد المستخدم الحالي", "Cannot identify current user"));
        return;
    }
    m_checking = true;
    m_unlockButton->setEnabled(false);
    // From the limit on, a try is delayed by g_pauseMs, not refused. If the limit were 3, the
    // first three wrong tries would be checked at once and the fourth would wait. An accepted
    // password sets the count back to zero.
    if (g_wrongInARow >= kWrongPasswordsBeforePause) {
        QPointer<ZatcaCertificateViewScreenLocal> self(this);
        // User and password are captured by value, so editing the field during the wait does not
        // change what is checked. The page is the timer's context object, so destroying it cancels
        // the call.
        QTimer::singleShot(g_pauseMs, this, [self, user, password] {
            if (!self) return;
            if (self->m_online) self->checkOnline(user, password);
            else self->check(user, password);
        });
        return;
    }
    if (m_online) checkOnline(user, password);
    else check(user, password);
}

void ZatcaCertificateViewScreenLocal::check(const QString& user, const QString& password) {
    const bool ok = verifyPassword(user, password);
    // Released before the result is examined, so each exit below leaves the page ready for another
    // try.
    m_checking = false;
    m_unlockButton->setEnabled(true);
    if (!ok) {
        ++g_wrongInARow;
        toast(translateDatabase("كلمة المرور غير صحيحة أو لا صلاحية", "Wrong password or no permission"));
        return;
    }
    // Reset as soon as the password is accepted and before the store is read. A store that throws
    // therefore shows an error and leaves the page locked, but does not count as a wrong password.
    g_wrongInARow = 0;
    std::optional<ZatcaSettings> s;
    try {
        s = ensureExpiry(credStore().getSettings());
    } catch (...) {
        toast(translateDatabase("خطأ", "Error"));
        return;
    }
    unlocked(std::move(s));
}

// Common end of the local and the online check. The settings must be in place before
// buildDataView(), which reads them, and the view is built before its face is shown. The password
// field is cleared so the typed text does not stay behind the data. Empty settings are allowed and
// lead to the "No credentials saved" label.
void ZatcaCertificateViewScreenLocal::unlocked(std::optional<ZatcaSettings> s) {
    m_settings = std::move(s);
    m_unlocked = true;
    m_password->clear();
    buildDataView();
    m_faces->setCurrentIndex(1);
}

// The server checks the password and returns the credentials in the same answer, so this path does
// not read the local store.
void ZatcaCertificateViewScreenLocal::checkOnline(const QString& user, const QString& password) {
    ZatcaWebService::getCertificate(user, password, this, [this](const std::optional<QJsonObject>& answer) {
        m_checking = false;
        m_unlockButton->setEnabled(true);
        // No answer at all is a connection problem and leaves the count of wrong tries as it was.
        if (!answer) {
            toast(translateDatabase("خطأ في الاتصال", "Connection error"));
            return;
        }
        const QJsonObject& o = *answer;
        const QJsonValue data = o.value(QStringLiteral("data"));
        // A refused answer counts as a wrong try, and so does a successful one whose data is not
        // an object. The server's own message is shown when there is one.
        if (!CrudOutcome::succeeded(o) || !data.isObject()) {
            ++g_wrongInARow;
            const QString m = o.value(QStringLiteral("message")).toVariant().toString();
            toast(m.isEmpty() ? translateDatabase("فشل التحقق", "Verification failed") : m);
            return;
        }
        g_wrongInARow = 0;
        const QJsonObject d = data.toObject();
        // Reads a field as text: a missing key or a JSON null gives nullopt, and the number 42
        // gives "42". An empty string counts as present, so the value_or defaults below do not
        // replace it.
        auto str = [&d](const char* k) -> std::optional<QString> {
            const QJsonValue v = d.value(QString::fromLatin1(k));
            if (v.isUndefined() || v.isNull()) return std::nullopt;
            return v.isString() ? v.toString() : v.toVariant().toString();
        };
        ZatcaSettings s;
        const QJsonValue active = d.value(QStringLiteral("isActive"));
        // The JSON number 1 turns this on; true or the text "1" leaves it off.
        s.isActive = active.isDouble() && JsonRead::safeDouble(active.toVariant()) == 1;
        s.environment = str("environment").value_or(QStringLiteral("production"));
        // Each table entry pairs a JSON key with a pointer to a settings member, so a field added
        // to kAll is read here without another line.
        for (const ZatcaSellerFields::Field& f : ZatcaSellerFields::kAll) s.*f.settings = str(f.name);
        // A missing counter becomes "0", and text that is not a whole number also ends as 0, which
        // toLongLong() returns on failure.
        s.icvCounter = str("icvCounter").value_or(QStringLiteral("0")).toLongLong();
        s.productionCsid = str("productionCsid");
        s.productionSecret = str("productionSecret");
        s.certificatePem = str("certificatePem");
        s.privateKeyPem = str("privateKeyPem");
        s.certificateExpiry = str("certificateExpiry");
        // These two dates are kept on the page and must be set before unlocked(), which draws the
        // view immediately.
        m_lastSync = str("lastSync").value_or(QString());
        m_activated = str("createdAt").value_or(QString());
        unlocked(s);
    });
}

// Rebuilds the whole data face from m_settings and m_renewing. It runs after an unlock and at both
// ends of a renewal, so the old content has to go first.
void ZatcaCertificateViewScreenLocal::buildDataView() {
    // takeAt() hands over the layout item but not its widget, so the two are freed separately.
    // deleteLater() lets a widget that is still handling a signal finish first. Spacers, such as
    // the stretch added at the end, have neither widget nor layout and are simply deleted.
    while (QLayoutItem* item = m_dataCol->takeAt(0)) {
        if (item->widget()) item->widget()->deleteLater();
        else if (item->layout()) {
            while (QLayoutItem* inner = item->layout()->takeAt(0)) {
                if (inner->widget()) inner->widget()->deleteLater();
                delete inner;
            }
        }
        delete item;
    }
    // An accepted password with nothing stored ends here, with one label and no renew button.
    if (!m_settings) {
        auto* none = new QLabel(translateDatabase("لا توجد بيانات ربط محفوظة", "No credentials saved"));
        none->setObjectName(QStringLiteral("zatcaCredNone"));
        none->setAlignment(Qt::AlignCenter);
        m_dataCol->addWidget(none);
        return;
    }
    const ZatcaSettings& s = *m_settings;
    // Exactly "production" is labelled as production; other environment values appear as
    // simulation.
    auto* banner = new QLabel((s.isActive ? QStringLiteral("✔ ") + translateDatabase("الربط مفعّل ويعمل", "Linked & Active")
                                          : QStringLiteral("✖ ") + translateDatabase("الربط غير مفعّل", "Not Active")) +
                              QStringLiteral("   [") +
                              (s.environment == QLatin1String("production") ? translateDatabase("إنتاج", "Production") : translateDatabase("محاكاة", "Simulation")) +
                              QStringLiteral("]"));
    banner->setObjectName(QStringLiteral("zatcaCredBanner"));
    banner->setStyleSheet(QStringLiteral("color: %1; font-weight: bold;").arg(KitPalette::css(s.isActive ? KitPalette::green : KitPalette::red)));
    m_dataCol->addWidget(banner);

    if (s.isActive) {
        auto* renewButton = new QPushButton(translateDatabase("تجديد الشهادة", "Renew Certificate"));
        renewButton->setObjectName(QStringLiteral("zatcaCredRenew"));
        // renew() sets m_renewing and redraws, so the button stays disabled until the reply clears
        // the flag and redraws again.
        renewButton->setEnabled(!m_renewing);
        connect(renewButton, &QPushButton::clicked, this, [this] { renew(); });
        m_dataCol->addWidget(renewButton);
        // The expiry line is left out when no status can be derived from the stored date.
        if (const auto st = ZatcaExpiryStatus::of(s.certificateExpiry, credArabic())) {
            auto* line = new QLabel(QStringLiteral("● ") + st->label());
            line->setObjectName(QStringLiteral("zatcaCredExpiry"));
            line->setStyleSheet(QStringLiteral("color: %1;").arg(st->color().name()));
            m_dataCol->addWidget(line);
        }
    }

    auto copy = [this](const QString& value, const QString& label) {
        QApplication::clipboard()->setText(value);
        // Word order differs by language: the label comes last in Arabic and first in English.
        toast(credArabic() ? QStringLiteral("تم نسخ ") + label : label + QStringLiteral(" copied"));
    };
    auto heading = [this](const QString& t) {
        auto* l = new QLabel(QStringLiteral("▍ ") + t);
        l->setStyleSheet(QStringLiteral("font-weight: bold;"));
        m_dataCol->addWidget(l);
    };
    // The lambda is gone once this method returns, so the click handler takes its own copies of
    // copy, value and label.
    auto infoRow = [this, copy](const QString& label, const QString& value, const QString& name) {
        // Empty fields get no row, though their section heading stays. The invoice counter is
        // always shown, since a zero arrives as "0".
        if (value.isEmpty()) return;
        auto* row = new QWidget;
        row->setObjectName(QStringLiteral("zatcaCredRow_") + name);
        auto* h = new QHBoxLayout(row);
        auto* l = new QLabel(label);
        l->setFixedWidth(120);
        auto* v = new QLabel(value);
        v->setObjectName(QStringLiteral("zatcaCredValue_") + name);
        v->setTextInteractionFlags(Qt::TextSelectableByMouse);
        auto* b = new QToolButton;
        b->setText(QStringLiteral("⧉"));
        connect(b, &QToolButton::clicked, this, [copy, value, label] { copy(value, label); });
        h->addWidget(l);
        h->addWidget(v, 1);
        h->addWidget(b);
        m_dataCol->addWidget(row);
    };
    // A secret value starts masked and gets an eye button; a value that is not secret is shown
    // from the start. The copy button takes the full value in either state: a revealed single-line
    // key of 200 characters shows 60 and dots, but all 200 are copied.
    auto keyBox = [this, copy](const QString& label, const QString& value, const QString& name, bool multiLine, bool secret) {
        if (value.isEmpty()) return;
        auto* box = new QFrame;
        box->setObjectName(QStringLiteral("zatcaCredKey_") + name);
        auto* col = new QVBoxLayout(box);
        auto* head = new QHBoxLayout;
        head->addWidget(new QLabel(QStringLiteral("🔑 ") + label), 1);
        auto* text = new QPlainTextEdit;
        text->setObjectName(QStringLiteral("zatcaCredKeyText_") + name);
        text->setReadOnly(true);
        // The direction is fixed so that key text reads left to right when the interface is
        // Arabic.
        text->setLayoutDirection(Qt::LeftToRight);
        text->setFont(QFont(QStringLiteral("monospace")));
        // The limit is 8 * 18 = 144 pixels for multi-line values and 2 * 18 + 8 = 44 for the
        // others; longer text scrolls.
        text->setMaximumHeight(multiLine ? 8 * 18 : 2 * 18 + 8);
        text->setPlainText(shownKey(value, !secret, multiLine));
        if (secret) {
            auto* eye = new QToolButton;
            eye->setObjectName(QStringLiteral("zatcaCredEye_") + name);
            eye->setText(QStringLiteral("👁"));
            eye->setCheckable(true);
            // The text box is the context object, so the connection ends when a redraw deletes it.
            connect(eye, &QToolButton::toggled, text, [text, value, multiLine](bool on) { text->setPlainText(shownKey(value, on, multiLine)); });
            head->addWidget(eye);
        }
        auto* b = new QPushButton(translateDatabase("نسخ", "Copy"));
        b->setObjectName(QStringLiteral("zatcaCredCopy_") + name);
        connect(b, &QPushButton::clicked, this, [copy, value, label] { copy(value, label); });
        head->addWidget(b);
        col->addLayout(head);
        col->addWidget(text);
        m_dataCol->addWidget(box);
    };
    heading(translateDatabase("معلومات المنشأة", "Business Info"));
    infoRow(translateDatabase("الاسم (عربي)", "Name (AR)"), s.companyNameAr.value_or(QString()), QStringLiteral("companyNameAr"));
    infoRow(translateDatabase("الاسم (إنجليزي)", "Name (EN)"), s.companyNameEn.value_or(QString()), QStringLiteral("companyNameEn"));
    infoRow(translateDatabase("الرقم الضريبي", "VAT Number"), s.vatNumber.value_or(QString()), QStringLiteral("vatNumber"));
    infoRow(translateDatabase("السجل التجاري", "CRN"), s.crn.value_or(QString()), QStringLiteral("crn"));
    heading(translateDatabase("العنوان الوطني", "National Address"));
    infoRow(translateDatabase("رقم المبنى", "Building"), s.buildingNumber.value_or(QString()), QStringLiteral("buildingNumber"));
    infoRow(translateDatabase("الشارع", "Street"), s.streetName.value_or(QString()), QStringLiteral("streetName"));
    infoRow(translateDatabase("الحي", "District"), s.district.value_or(QString()), QStringLiteral("district"));
    infoRow(translateDatabase("المدينة", "City"), s.city.value_or(QString()), QStringLiteral("city"));
    infoRow(translateDatabase("الرمز البريدي", "Postal Code"), s.postalCode.value_or(QString()), QStringLiteral("postalCode"));
    infoRow(translateDatabase("الرقم الإضافي", "Additional No."), s.additionalNumber.value_or(QString()), QStringLiteral("additionalNumber"));
    heading(translateDatabase("حالة الفوترة", "Invoicing Status"));
    infoRow(translateDatabase("عداد الفواتير (ICV)", "Invoice Counter"), QString::number(s.icvCounter), QStringLiteral("icvCounter"));
    // Only checkOnline() fills these two values, so the local variant leaves the rows out.
    if (m_online) {
        infoRow(translateDatabase("آخر مزامنة", "Last Sync"), m_lastSync, QStringLiteral("lastSync"));
        infoRow(translateDatabase("تاريخ التفعيل", "Activated"), m_activated, QStringLiteral("createdAt"));
    }
    heading(translateDatabase("المفاتيح والشهادة (سرّية)", "Keys & Certificate (Sensitive)"));
    auto* warn = new QLabel(m_online ? translateDatabase("هذه بيانات سرّية. لا تشاركها مع أحد.", "These are sensitive. Do not share with anyone.")
                                     : translateDatabase("هذه بيانات سرّية. لا تشاركها مع أحد.", "These are sensitive. Do not share."));
    warn->setStyleSheet(QStringLiteral("background: %1; padding: 6px;").arg(KitPalette::css(KitPalette::alpha(KitPalette::gold, 0.2))));
    m_dataCol->addWidget(warn);
    // The last two arguments are multiLine and secret. Of the four boxes only the certificate
    // opens unmasked; it and the private key use the taller box and are not cut.
    keyBox(translateDatabase("معرّف الشهادة (CSID)", "CSID"), s.productionCsid.value_or(QString()), QStringLiteral("productionCsid"), false, true);
    keyBox(translateDatabase("السر (Secret)", "Secret"), s.productionSecret.value_or(QString()), QStringLiteral("productionSecret"), false, true);
    keyBox(translateDatabase("شهادة الإنتاج", "Production Certificate"), s.certificatePem.value_or(QString()), QStringLiteral("certificatePem"), true, false);
    keyBox(translateDatabase("المفتاح الخاص", "Private Key"), s.privateKeyPem.value_or(QString()), QStringLiteral("privateKeyPem"), true, true);
    m_dataCol->addStretch();
}

// Asks for a one-time code, sends it and merges the reply. It needs loaded settings and refuses to
// start while a renewal is running. Both variants redraw when the request starts and again when it
// ends.
void ZatcaCertificateViewScreenLocal::renew() {
    if (!m_settings || m_renewing) return;
    QPointer<ZatcaCertificateViewScreenLocal> self(this);
    const bool arabic = credArabic();
    showZatcaOtpDialog(this, arabic, [self, arabic](std::optional<QString> code) {
        // A cancelled dialog, an empty code or a page closed in the meantime ends here, before
        // anything is sent.
        if (!self || !code || code->isEmpty()) return;
        // Must be set before the redraw, which reads it to disable the new renew button.
        self->m_renewing = true;
        self->buildDataView();
        // Holds the language chosen when the dialog was opened and does not touch the page, so the
        // reply handlers can carry it by value.
        auto t = [arabic](const char* ar, const char* en) { return QString::fromUtf8(arabic ? ar : en); };
        if (self->m_online) {
            // The application is the context object, so the reply is handled even after the page
            // has closed. The new expiry goes into the preferences before self is tested, and the
            // steps after that test touch the page. This path takes the expiry and the message
            // from the reply and writes nothing to the local store.
            ZatcaWebService::renewCertificate(*code, QCoreApplication::instance(), [self, t](const QVariantMap& a) {
                const bool success = CrudOutcome::succeeded(a);
                const QString expiry = a.value(QStringLiteral("certificateExpiry")).toString();
                if (success && !expiry.isEmpty()) prefs().setString(QStringLiteral("zatca_cert_expiry"), expiry);
                if (!self) return;
                self->m_renewing = false;
                if (success && !expiry.isEmpty() && self->m_settings) self->m_settings->certificateExpiry = expiry;
                self->buildDataView();
                const QString m = a.value(QStringLiteral("message")).toString();
                if (success) self->toast(m.isEmpty() ? t("تم تجديد الشهادة بنجاح", "Certificate renewed successfully") : m);
                else self->toast(m.isEmpty() ? t("تعذّر التجديد", "Renewal failed") : m);
            });
            return;
        }
        // A copy, because the reply can arrive after the page and its m_settings are gone.
        const ZatcaSettings shown = *self->m_settings;
        // The application receives the reply: a success is stored even when
        // the page has closed meanwhile, since the code is spent.
        ZatcaServerService::renewCertificate(*code, shown, QCoreApplication::instance(), [self, t, shown](const QJsonObject& a) {
            const bool success = CrudOutcome::succeeded(a);
            std::optional<ZatcaSettings> merged;
            bool failedSave = false;
            if (success) {
                // Overwrites a field only when the reply carries it. A reply with just
                // certificatePem and certificateExpiry changes those two and keeps the private
                // key, CSID and secret as they were.
                auto take = [&a](const char* k, std::optional<QString>& field) {
                    const QJsonValue v = a.value(QString::fromLatin1(k));
                    if (!v.isUndefined() && !v.isNull()) field = v.isString() ? v.toString() : v.toVariant().toString();
                };
                try {
                    // Only the five credential columns change; the counter and
                    // the last hash stay as the store holds them now.
                    ZatcaDatabaseService store = credStore();
                    // If the store has no settings by now, the copy taken when the request was
                    // sent serves as the base for the merge.
                    ZatcaSettings m = store.getSettings().value_or(shown);
                    take("certificatePem", m.certificatePem);
                    take("privateKeyPem", m.privateKeyPem);
                    take("productionCsid", m.productionCsid);
                    take("productionSecret", m.productionSecret);
                    take("certificateExpiry", m.certificateExpiry);
                    // Saving comes before the preference and before merged is set. If it throws,
                    // the preference keeps its old date and the page keeps its old settings.
                    store.saveSettings(m);
                    const QString expiry = a.value(QStringLiteral("certificateExpiry")).toVariant().toString();
                    if (!expiry.isEmpty()) prefs().setString(QStringLiteral("zatca_cert_expiry"), expiry);
                    merged = m;
                } catch (...) {
                    failedSave = true;
                }
            }
            // Storing is finished by this point; what follows only updates the page.
            if (!self) return;
            // Cleared before the redraw on success and failure alike, so the renew button becomes
            // usable again.
            self->m_renewing = false;
            if (merged) self->m_settings = merged;
            self->buildDataView();
            const QString m = a.value(QStringLiteral("message")).toString();
            // Tested first because success is also true when the renewal went through but the save
            // failed.
            if (failedSave) self->toast(t("خطأ في الاتصال", "Connection error"));
            else if (success) self->toast(m.isEmpty() ? t("تم تجديد الشهادة بنجاح", "Certificate renewed successfully") : m);
            else self->toast(m.isEmpty() ? t("تعذّر التجديد", "Renewal failed") : m);
        });
    });
}
