#include "screen/online_screen/backup/backup_screen_online.h"

#include "backup/backup_online_service.h"
#include "core/class/crud_outcome.h"
#include "core/class/dialog_presenter.h"
#include "core/class/dialog_request.h"
#include "core/functions/json_read.h"
#include "core/localization/my_translation.h"
#include "core/services/my_services.h"
#include "core/services/preferences.h"
#include "core/shared/main_layout_actions.h"
#include "widget/backup/backup_screen_parts.h"
#include "widget/general/custom_data_table.h"
#include "widget/general/custom_online_main_layout.h"
#include "widget/general/dialog_host.h"
#include "widget/general/kit_button.h"
#include "widget/general/kit_file_dialog.h"
#include "widget/general/kit_palette.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDialog>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSaveFile>
#include <QScrollArea>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

BackupScreenOnline::SavePicker& savePicker() {
    static BackupScreenOnline::SavePicker p;
    return p;
}

std::function<void(int)>& quitter() {
    static std::function<void(int)> q;
    return q;
}

// A dialog no click beside it, Escape or back closes: the page's "a request
// runs" layer.
class BlockingDialog : public QDialog {
public:
    void reject() override {}
};

QString orDash(const QVariant& v) { return v.isNull() || !v.isValid() ? QStringLiteral("-") : v.toString(); }

}  // namespace

void BackupScreenOnline::setSavePickerForTesting(SavePicker picker) { savePicker() = std::move(picker); }
void BackupScreenOnline::setQuitForTesting(std::function<void(int)> quit) { quitter() = std::move(quit); }

BackupScreenOnline::BackupScreenOnline(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("BackupScreenOnline"));
    auto* body = new QWidget;
    auto* v = new QVBoxLayout(body);
    m_stack = new QStackedWidget;
    auto* loading = backupLabel(QStringLiteral("⏳"), KitPalette::navy, true);
    loading->setObjectName(QStringLiteral("onlineBackupLoading"));
    loading->setAlignment(Qt::AlignCenter);
    m_stack->addWidget(loading);

    auto* content = new QWidget;
    auto* cv = new QVBoxLayout(content);
    cv->addWidget(_buildCloudCard());
    m_listStack = new QStackedWidget;
    auto* listPage = new QWidget;
    auto* lv = new QVBoxLayout(listPage);
    lv->setContentsMargins(0, 0, 0, 0);
    m_badge = addBackupListHead(lv, QStringLiteral("onlineBackupCountBadge"));
    m_table = new CustomDataTable({translateDatabase("النوع", "Kind"), translateDatabase("الملف", "File"), txt("1738"),
                                   txt("1737"), QString()});
    m_table->setObjectName(QStringLiteral("onlineBackupList"));
    lv->addWidget(m_table, 1);
    m_listStack->addWidget(listPage);
    m_listStack->addWidget(_buildEmptyState());
    cv->addWidget(m_listStack, 1);
    m_stack->addWidget(content);
    v->addWidget(m_stack, 1);

    auto* fab = new QHBoxLayout;
    fab->addStretch();
    auto* create = new KitButton(translateDatabase("إنشاء نسخة الآن", "Backup Now"), AppIcon::Backup);
    create->setObjectName(QStringLiteral("onlineBackupCreate"));
    fab->addWidget(create);
    v->addLayout(fab);
    connect(create, &QPushButton::clicked, this, [this] { _createNow(); });

    // Reloads the list (the pull-to-refresh of a touch screen).
    auto* reload = new QToolButton;
    reload->setObjectName(QStringLiteral("onlineBackupRefresh"));
    reload->setText(QStringLiteral("⟳"));
    reload->setToolTip(translateDatabase("تحديث", "Refresh"));
    reload->setAutoRaise(true);
    connect(reload, &QToolButton::clicked, this, [this] { _load(); });
    auto* page = new CustomOnlineMainLayout(body, {.showBackButton = true, .title = "440", .actions = reload});
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(page);
    refresh();
    _load();
}

BackupScreenOnline::~BackupScreenOnline() { closeBusy(); }

QWidget* BackupScreenOnline::_buildCloudCard() {
    auto* card = new QFrame;
    card->setObjectName(QStringLiteral("onlineBackupCloudCard"));
    card->setStyleSheet(QStringLiteral("#onlineBackupCloudCard{background:%1;border-radius:10px;}").arg(KitPalette::navy.name()));
    auto* h = new QHBoxLayout(card);
    h->addWidget(backupLabel(QStringLiteral("☁"), Qt::white, true));
    auto* texts = new QVBoxLayout;
    texts->addWidget(backupLabel(translateDatabase("النسخ الاحتياطي السحابي", "Cloud Backup"), Qt::white, true));
    texts->addWidget(backupLabel(translateDatabase("تُحفظ النسخ على خادم منشأتك وتُنشأ نسخة تلقائية يومياً",
                                                   "Backups are stored on your server. A daily auto-backup runs on the server."),
                                 Qt::white));
    auto* figures = new QHBoxLayout;
    m_cloudCount = backupLabel({}, Qt::white, true);
    m_cloudCount->setObjectName(QStringLiteral("onlineBackupCloudCount"));
    m_cloudSize = backupLabel({}, Qt::white, true);
    m_cloudSize->setObjectName(QStringLiteral("onlineBackupCloudSize"));
    figures->addWidget(m_cloudCount);
    figures->addWidget(m_cloudSize);
    texts->addLayout(figures);
    h->addLayout(texts, 1);
    return card;
}

QWidget* BackupScreenOnline::_buildEmptyState() {
    auto* empty = new QWidget;
    empty->setObjectName(QStringLiteral("onlineBackupEmptyState"));
    auto* v = new QVBoxLayout(empty);
    v->addStretch();
    for (QLabel* l : {backupLabel(QStringLiteral("☁̸"), KitPalette::grey, true),
                      backupLabel(translateDatabase("لا توجد نسخ بعد", "No backups yet"), KitPalette::darkNavy, true),
                      backupLabel(translateDatabase("أنشئ أول نسخة احتياطية سحابية لبيانات منشأتك",
                                                    "Create your first cloud backup"),
                                  KitPalette::grey)}) {
        l->setAlignment(Qt::AlignCenter);
        v->addWidget(l);
    }
    auto* now = new KitButton(translateDatabase("إنشاء نسخة الآن", "Backup Now"), AppIcon::Backup);
    now->setObjectName(QStringLiteral("onlineBackupEmptyCreate"));
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(now);
    row->addStretch();
    v->addLayout(row);
    v->addStretch();
    connect(now, &QPushButton::clicked, this, [this] { _createNow(); });
    return empty;
}

QString BackupScreenOnline::_fmtSize(const QVariant& bytes) {
    const double b = JsonRead::safeDouble(bytes);
    if (b >= 1024.0 * 1024.0) return QString::number(b / 1024.0 / 1024.0, 'f', 2) + QStringLiteral(" MB");
    return QString::number(b / 1024.0, 'f', 2) + QStringLiteral(" KB");
}

QString BackupScreenOnline::_fmtDate(const QVariant& createdAt) {
    const QString text = createdAt.isValid() && !createdAt.isNull() ? createdAt.toString() : QString();
    if (text.trimmed().isEmpty()) return QStringLiteral("-");
    QDateTime at = QDateTime::fromString(text.trimmed(), Qt::ISODateWithMs);
    if (!at.isValid()) at = QDateTime::fromString(text.trimmed(), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    if (!at.isValid()) at = QDateTime::fromString(text.trimmed(), QStringLiteral("yyyy-MM-dd HH:mm"));
    if (!at.isValid()) return text;
    return at.toString(QStringLiteral("yyyy-MM-dd HH:mm"));
}

BackupScreenOnline::KindInfo BackupScreenOnline::_kindInfo(const QString& kind) {
    if (kind == QLatin1String("auto")) return {translateDatabase("تلقائية", "Auto"), KitPalette::gold, QStringLiteral("🕒")};
    if (kind == QLatin1String("rollback"))
        return {translateDatabase("قبل استعادة", "Pre-restore"), KitPalette::grey, QStringLiteral("↺")};
    return {translateDatabase("يدوية", "Manual"), KitPalette::navy, QStringLiteral("☁✓")};
}

QString BackupScreenOnline::_getUserName() { return prefs().getString(QStringLiteral("userName")); }

void BackupScreenOnline::refresh() {
    m_stack->setCurrentIndex(m_loading ? 0 : 1);
    m_cloudCount->setText(QString::number(m_count) + QStringLiteral(" ") + translateDatabase("نسخة", "backups"));
    m_cloudSize->setText(_fmtSize(m_totalSize));
    m_badge->setText(QString::number(m_count));
    m_listStack->setCurrentIndex(m_backups.isEmpty() ? 1 : 0);
    QList<TableRow> rows;
    for (int i = 0; i < m_backups.size(); ++i) {
        const QVariantMap b = m_backups[i].toMap();
        const KindInfo k = _kindInfo(b.value(QStringLiteral("kind")).toString());
        const auto act = [this, b](void (BackupScreenOnline::*cmd)(const QVariantMap&)) {
            return [this, b, cmd](const QVariant&) { (this->*cmd)(b); };
        };
        TableAction restore{.id = QStringLiteral("restore"), .text = txt("1743"), .look = TableAction::Look::Outlined,
                            .color = KitPalette::navy};
        restore.onTriggered = act(&BackupScreenOnline::_restore);
        TableAction download{.id = QStringLiteral("download"), .text = translateDatabase("تنزيل", "Download"),
                             .look = TableAction::Look::Outlined, .color = KitPalette::green};
        download.onTriggered = act(&BackupScreenOnline::_download);
        TableAction del{.id = QStringLiteral("delete"), .icon = AppIcon::Delete, .toolTip = txt("1721"),
                        .look = TableAction::Look::Icon, .color = KitPalette::red};
        del.onTriggered = act(&BackupScreenOnline::_delete);
        rows.append(TableRow{i, {TableCell::badged(k.icon + QStringLiteral(" ") + k.label, k.color, Qt::white),
                                 b.value(QStringLiteral("fileName")).toString(),
                                 _fmtDate(b.value(QStringLiteral("createdAt"))),
                                 _fmtSize(b.value(QStringLiteral("sizeBytes"))),
                                 TableCell::withActions({restore, download, del})}});
    }
    m_table->setRows(std::move(rows));
}

void BackupScreenOnline::_load() {
    m_loading = true;
    refresh();
    BackupOnlineService::getBackupsList(this, [this](const QVariantMap& r) {
        if (CrudOutcome::succeeded(r)) {
            m_backups = r.value(QStringLiteral("backups")).toList();
            m_count = r.contains(QStringLiteral("count")) && !r.value(QStringLiteral("count")).isNull()
                          ? r.value(QStringLiteral("count")).toInt()
                          : int(m_backups.size());
            m_totalSize = r.value(QStringLiteral("totalSize")).toLongLong();
        } else {
            m_backups.clear();
            m_count = 0;
            m_totalSize = 0;
        }
        m_loading = false;
        refresh();
    });
}

void BackupScreenOnline::showBusy() {
    closeBusy();
    auto* d = new BlockingDialog;
    d->setObjectName(QStringLiteral("onlineBackupBusy"));
    d->setAttribute(Qt::WA_DeleteOnClose);
    auto* v = new QVBoxLayout(d);
    v->addWidget(backupLabel(QStringLiteral("⏳"), KitPalette::navy, true));
    embedInWindow(d, this);
    dimBehind(d);
    d->show();
    m_busy = d;
}

void BackupScreenOnline::closeBusy() {
    if (m_busy) {
        m_busy->hide();
        m_busy->deleteLater();
    }
    m_busy.clear();
}

void BackupScreenOnline::_showError(const QString& message) {
    if (DialogPresenter* d = DialogPresenter::get())
        d->show(dialogRequest(DialogPresenter::Kind::Error, txt("105"), message, txt("1762"), {}, QStringLiteral("online_backup_error")));
}

void BackupScreenOnline::_createNow() {
    showBusy();
    BackupOnlineService::createBackup(this, [this](const QVariantMap& r) {
        closeBusy();
        if (!CrudOutcome::succeeded(r)) {
            const QString m = r.value(QStringLiteral("message")).toString();
            _showError(m.isEmpty() ? translateDatabase("فشل إنشاء النسخة", "Backup failed") : m);
            return;
        }
        const QString tables = orDash(r.value(QStringLiteral("tablesCount")));
        const QString rows = orDash(r.value(QStringLiteral("totalRows")));
        const QString size = _fmtSize(r.value(QStringLiteral("sizeBytes")));
        const QString message = translateDatabase(
            tables + QStringLiteral(" جدول، ") + rows + QStringLiteral(" صف (") + size + QStringLiteral(")"),
            tables + QStringLiteral(" tables, ") + rows + QStringLiteral(" rows (") + size + QStringLiteral(")"));
        if (DialogPresenter* d = DialogPresenter::get())
            d->show(dialogRequest(DialogPresenter::Kind::Success, translateDatabase("تم إنشاء النسخة ✓", "Backup Created ✓"),
                            message, txt("1762"), {}, QStringLiteral("online_backup_created")));
        _load();
    });
}

void BackupScreenOnline::withCredentials(std::function<void(const QString&, const QString&)> go) {
    // The password must not travel in the clear: refused before it is typed.
    if (!BackupOnlineService::mayCarryPassword()) {
        _showError(BackupOnlineService::insecureMessage());
        return;
    }
    QPointer<BackupScreenOnline> self(this);
    _askPassword([self, go](std::optional<QString> password) {
        if (!self || !password) return;
        const QString user = _getUserName();
        if (user.isEmpty()) {
            self->_showError(translateDatabase("تعذّر تحديد المستخدم الحالي", "Cannot identify current user"));
            return;
        }
        go(*password, user);
    });
}

void BackupScreenOnline::_restore(const QVariantMap& backup) {
    const QString file = backup.value(QStringLiteral("fileName")).toString();
    DialogPresenter* d = DialogPresenter::get();
    if (!d) return;
    DialogPresenter::Request r = dialogRequest(
        DialogPresenter::Kind::Confirm, QStringLiteral("⚠ ") + translateDatabase("تأكيد الاستعادة", "Confirm Restore"),
        translateDatabase("سيتم استبدال البيانات الحالية بالكامل ببيانات هذه النسخة:\n",
                          "Current data will be fully replaced with this backup:\n") +
            file +
            translateDatabase("\n\nستُنشأ نسخة احتياطية تلقائية من الحالة الحالية (rollback) قبل الاستعادة.",
                              "\n\nA rollback backup of the current state will be created automatically first."),
        translateDatabase("متابعة الاستعادة", "Proceed"), txt("141"), QStringLiteral("online_backup_restore_confirm"));
    QPointer<BackupScreenOnline> self(this);
    d->show(r, [self, file](bool yes) {
        if (!self || !yes) return;
        self->withCredentials([self, file](const QString& password, const QString& user) {
            self->showBusy();
            BackupOnlineService::restoreBackup(file, password, user, self, [self](const QVariantMap& reply) {
                self->closeBusy();
                if (CrudOutcome::succeeded(reply)) {
                    self->_showRestartDialog(reply);
                    return;
                }
                QString text = reply.value(QStringLiteral("message")).toString();
                const QStringList errors = reply.value(QStringLiteral("errors")).toStringList();
                if (!errors.isEmpty()) text += QStringLiteral("\n\n") + errors.join(QLatin1Char('\n'));
                if (DialogPresenter* p = DialogPresenter::get())
                    p->show(dialogRequest(DialogPresenter::Kind::Error, translateDatabase("فشلت الاستعادة", "Restore Failed"),
                                    text, txt("1762"), {}, QStringLiteral("online_backup_restore_failed")));
            });
        });
    });
}

void BackupScreenOnline::_showRestartDialog(const QVariantMap& reply) {
    const QString tables = orDash(reply.value(QStringLiteral("restoredTables")));
    const QString rows = orDash(reply.value(QStringLiteral("restoredRows")));
    DialogPresenter::Request r = dialogRequest(
        DialogPresenter::Kind::Success, QStringLiteral("✅ ") + translateDatabase("تمت الاستعادة بنجاح", "Restored Successfully"),
        translateDatabase(QStringLiteral("استُعيد ") + tables + QStringLiteral(" جدول (") + rows +
                              QStringLiteral(" صف).\nيجب إعادة تشغيل التطبيق لتحديث البيانات."),
                          QStringLiteral("Restored ") + tables + QStringLiteral(" tables (") + rows +
                              QStringLiteral(" rows).\nThe app must be restarted to refresh the data.")),
        QStringLiteral("⏻ ") + translateDatabase("إغلاق التطبيق", "Close App"), {}, QStringLiteral("online_backup_restart"));
    r.answerRequired = true;
    const auto quit = [](bool) {
        // The server's data changed under this session: the next start signs in.
        for (const QString& k : MainLayoutActions::signOutKeys(MainLayoutActions::sessionKeys())) prefs().remove(k);
        prefs().sync();
        if (quitter())
            quitter()(0);
        else
            QCoreApplication::exit(0);
    };
    if (DialogPresenter* d = DialogPresenter::get())
        d->show(r, quit);
    else
        quit(true);
}

void BackupScreenOnline::_delete(const QVariantMap& backup) {
    const QString file = backup.value(QStringLiteral("fileName")).toString();
    DialogPresenter* d = DialogPresenter::get();
    if (!d) return;
    DialogPresenter::Request r =
        dialogRequest(DialogPresenter::Kind::Confirm, txt("1719"),
                translateDatabase("سيتم حذف النسخة نهائياً من الخادم:\n",
                                  "This backup will be permanently deleted from the server:\n") +
                    file,
                txt("1721"), txt("141"), QStringLiteral("online_backup_delete_confirm"));
    r.destructive = true;
    QPointer<BackupScreenOnline> self(this);
    d->show(r, [self, file](bool yes) {
        if (!self || !yes) return;
        self->withCredentials([self, file](const QString& password, const QString& user) {
            self->showBusy();
            BackupOnlineService::deleteBackup(file, password, user, self, [self, file](const QVariantMap& reply) {
                self->closeBusy();
                if (!CrudOutcome::succeeded(reply)) {
                    const QString m = reply.value(QStringLiteral("message")).toString();
                    self->_showError(m.isEmpty() ? translateDatabase("فشل الحذف", "Delete failed") : m);
                    return;
                }
                if (DialogPresenter* p = DialogPresenter::get())
                    p->show(dialogRequest(DialogPresenter::Kind::Success, translateDatabase("تم الحذف", "Deleted"), file,
                                    txt("1762"), {}, QStringLiteral("online_backup_deleted")));
                self->_load();
            });
        });
    });
}

void BackupScreenOnline::_download(const QVariantMap& backup) {
    const QString file = backup.value(QStringLiteral("fileName")).toString();
    QPointer<BackupScreenOnline> self(this);
    withCredentials([self, file, backup](const QString& password, const QString& user) {
        self->showBusy();
        BackupOnlineService::downloadBackup(file, password, user, self, [self, backup](const QVariantMap& reply) {
            self->closeBusy();
            const QByteArray bytes = reply.value(QStringLiteral("bytes")).toByteArray();
            if (!CrudOutcome::succeeded(reply) || bytes.isEmpty()) {
                const QString m = reply.value(QStringLiteral("message")).toString();
                self->_showError(m.isEmpty() ? translateDatabase("فشل التنزيل", "Download failed") : m);
                return;
            }
            self->saveDownload(backup, bytes);
        });
    });
}

void BackupScreenOnline::saveDownload(const QVariantMap& backup, const QByteArray& bytes) {
    const QString name = backup.value(QStringLiteral("fileName")).toString();
    QPointer<BackupScreenOnline> self(this);
    const auto write = [self, bytes](const QString& path) {
        if (!self || path.isEmpty()) return;
        // Written beside and renamed into place: a cut write never leaves
        // half a backup under the chosen name.
        QSaveFile out(path);
        QString error;
        if (!out.open(QIODevice::WriteOnly))
            error = out.errorString();
        else if (out.write(bytes) != bytes.size())
            error = out.errorString();
        else if (!out.commit())
            error = out.errorString();
        if (!error.isEmpty()) {
            self->_showError(translateDatabase("فشل حفظ الملف: ", "Failed to save file: ") + error);
            return;
        }
        if (DialogPresenter* p = DialogPresenter::get())
            p->show(dialogRequest(DialogPresenter::Kind::Success, translateDatabase("تم التنزيل ✓", "Downloaded ✓"), path,
                            txt("1762"), {}, QStringLiteral("online_backup_downloaded")));
    };
    if (savePicker()) {
        savePicker()(name, write);
        return;
    }
    auto* fd = new QFileDialog(nullptr, translateDatabase("حفظ النسخة الاحتياطية", "Save the backup"));
    KitFileDialog::prepare(fd);
    fd->setAttribute(Qt::WA_DeleteOnClose);
    fd->setAcceptMode(QFileDialog::AcceptSave);
    fd->setDefaultSuffix(QStringLiteral("gz"));
    KitFileDialog::setFilters(fd, {KitFileDialog::filterFor({QStringLiteral("*.gz")})});
    fd->selectFile(name);
    connect(fd, &QFileDialog::fileSelected, this, [write](const QString& f) { write(f); });
    fd->open();
}

void BackupScreenOnline::_askPassword(std::function<void(std::optional<QString>)> answer) {
    auto* d = new QDialog;
    d->setObjectName(QStringLiteral("onlineBackupPasswordDialog"));
    d->setAttribute(Qt::WA_DeleteOnClose);
    d->setLayoutDirection(layoutDirection());
    auto* v = new QVBoxLayout(d);
    v->addWidget(backupLabel(translateDatabase("تأكيد كلمة المرور", "Confirm Password"),
                             KitPalette::navy, true));
    auto* row = new QHBoxLayout;
    auto* field = new QLineEdit;
    field->setObjectName(QStringLiteral("onlineBackupPasswordField"));
    field->setEchoMode(QLineEdit::Password);
    field->setPlaceholderText(txt("6"));
    field->setAccessibleName(txt("6"));
    auto* eye = new QToolButton;
    eye->setObjectName(QStringLiteral("onlineBackupPasswordEye"));
    eye->setText(QStringLiteral("👁"));
    eye->setCheckable(true);
    row->addWidget(field, 1);
    row->addWidget(eye);
    v->addLayout(row);
    v->addWidget(backupLabel(translateDatabase("أدخل كلمة مرور حسابك (مدير أو محاسب)",
                                               "Enter your account password (admin or accountant)"),
                             KitPalette::grey));
    auto* buttons = new QHBoxLayout;
    auto* cancel = new QPushButton(txt("141"));
    cancel->setObjectName(QStringLiteral("onlineBackupPasswordCancel"));
    auto* ok = new QPushButton(txt("14"));
    ok->setObjectName(QStringLiteral("onlineBackupPasswordOk"));
    buttons->addWidget(cancel);
    buttons->addWidget(ok);
    v->addLayout(buttons);
    connect(eye, &QToolButton::toggled, field,
            [field](bool shown) { field->setEchoMode(shown ? QLineEdit::Normal : QLineEdit::Password); });
    const BackupPasswordAnswer give = answerPasswordOnce(d, cancel, std::move(answer));
    const auto confirm = [field, give] {
        if (field->text().isEmpty()) return;
        give(field->text());
    };
    connect(ok, &QPushButton::clicked, d, confirm);
    connect(field, &QLineEdit::returnPressed, d, confirm);
    embedInWindow(d, this);
    dimBehind(d);
    d->show();
    field->setFocus();
}
