/*
 * Runs a data transfer between the local and the online store from a page with three views: start,
 * progress and summary. A start button leads through start() and a confirmation to
 * _beginOperation(), then a run object reports back by signals. Each handler only updates the
 * members and calls refresh(), which is the one place that turns them into what is on screen.
 * While a run is active the title bar is disabled and a second start is refused; destroying the
 * page cancels the run.
 */
#include "widget/settings/migration_screen.h"

#include "core/class/dialog_presenter.h"
#include "core/class/navigator.h"
#include "core/localization/my_translation.h"
#include "core/services/data_migration_service.h"
#include "core/services/my_services.h"
#include "core/services/permission_service.h"
#include "core/services/preferences.h"
#include "widget/general/custom_local_main_layout.h"
#include "widget/general/custom_online_main_layout.h"
#include "widget/general/kit_button.h"
#include "widget/general/kit_palette.h"

#include <QAbstractButton>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

// A px of 0 leaves the font size to the surrounding style. The sheet is a list of bare
// declarations ending in a semicolon, so callers can append more to it.
QLabel* migrationLabel(const QString& text, const QColor& color, bool bold = false, int px = 0) {
    auto* l = new QLabel(text);
    l->setWordWrap(true);
    QString css = QStringLiteral("color:%1;").arg(color.name());
    if (bold) css += QStringLiteral("font-weight:bold;");
    if (px > 0) css += QStringLiteral("font-size:%1px;").arg(px);
    l->setStyleSheet(css);
    return l;
}

// The rule is tied to the object name, so labels inside the card, which are QFrames too, do not
// get a border of their own.
QFrame* migrationCard(const QString& name, const QColor& border, const QColor& fill = Qt::white) {
    auto* f = new QFrame;
    f->setObjectName(name);
    f->setStyleSheet(QStringLiteral("QFrame#%1{background:%2;border:1px solid %3;border-radius:10px;}")
                         .arg(name, fill.name(), border.name()));
    return f;
}

bool onlineMode() { return prefs().getString(QStringLiteral("mode")) == QLatin1String("online"); }

}  // namespace

// The permission is checked here, at the single entry point, so callers such as the settings tile
// need no check to keep others out.
void MigrationScreen::open() {
    if (!PermissionService::guardAdmin()) return;
    if (Navigator* nav = Navigator::get())
        nav->pushPage(QStringLiteral("MigrationScreen"), [](const QVariant&) { return new MigrationScreen; });
}

// The service is a child of the page and is deleted with it. The views must be built before
// refresh() at the end, since that call writes to their labels.
MigrationScreen::MigrationScreen(QWidget* parent) : QWidget(parent), m_service(new DataMigrationService(this)) {
    setObjectName(QStringLiteral("MigrationScreen"));
    auto* body = new QWidget;
    auto* v = new QVBoxLayout(body);
    v->setSpacing(14);

    auto* info = migrationCard(QStringLiteral("migrationInfoCard"), KitPalette::navy);
    auto* ih = new QHBoxLayout(info);
    ih->addWidget(migrationLabel(QStringLiteral("ℹ"), KitPalette::navy, true, 22));
    auto* it = new QVBoxLayout;
    it->addWidget(migrationLabel(txt("2185"), KitPalette::navy, true));
    it->addWidget(migrationLabel(QString::number(MigrationTables::runList().size()) + QStringLiteral(" ") + txt("2190"),
                                 KitPalette::grey));
    ih->addLayout(it, 1);
    v->addWidget(info);

    m_views = new QStackedWidget;
    // The order of these three calls fixes the indexes that refresh() selects by: 0 start, 1
    // progress, 2 summary.
    m_views->addWidget(buildStartView());
    m_views->addWidget(buildProgressView());
    m_views->addWidget(buildSummaryView());
    v->addWidget(m_views, 1);

    // Back does nothing during a run, so the transfer is not cut off by leaving the page this way.
    MainLayoutArgs args{.showBackButton = true, .title = QStringLiteral("2185"), .onBack = [this] {
                            if (!m_running) Navigator::get()->back();
                        }};
    // Both frames take the same body and arguments; the mode is read once here, so the page keeps
    // its frame even if a run or another screen changes the preference.
    if (onlineMode())
        m_frame = new CustomOnlineMainLayout(body, args);
    else
        m_frame = new CustomLocalMainLayout(body, args);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(m_frame);
    // Brings the empty labels and the first view in line with the initial members; m_frame must be
    // set by now for its title bar to be included.
    refresh();
}

MigrationScreen::~MigrationScreen() {
    // Leaving the page stops the transfer at its next table.
    if (m_subscription) m_subscription->cancel();
}

QWidget* MigrationScreen::buildStartView() {
    auto* view = new QWidget;
    auto* v = new QVBoxLayout(view);
    v->setContentsMargins(0, 0, 0, 0);
    // Builds either card from one flag. It captures locals by reference, which is fine because it
    // is called only within this method; the click handler outlives it and therefore copies
    // upload.
    const auto card = [&](bool upload) {
        const QColor c = upload ? KitPalette::navy : KitPalette::red;
        auto* f = migrationCard(upload ? QStringLiteral("migrationUploadCard") : QStringLiteral("migrationDownloadCard"), c);
        auto* cv = new QVBoxLayout(f);
        cv->addWidget(migrationLabel(upload ? QStringLiteral("☁⬆") : QStringLiteral("☁⬇"), c, true, 22));
        cv->addWidget(migrationLabel(txt(upload ? "2186" : "2187"), c, true));
        cv->addWidget(migrationLabel(txt(upload ? "2207" : "2208"), KitPalette::darkNavy));
        // Only the download card carries the warning strip, because that direction replaces the
        // local data.
        if (!upload) {
            auto* strip = migrationLabel(QStringLiteral("⚠ ") + txt("2188"), KitPalette::red, true);
            strip->setStyleSheet(strip->styleSheet() + (QStringLiteral("background:") + KitPalette::css(KitPalette::errorWash) + QStringLiteral(";border-radius:6px;padding:6px;")));
            cv->addWidget(strip);
        }
        auto* b = new KitButton(txt("2213"), upload ? AppIcon::ArrowUpCircle : AppIcon::ArrowDownCircle);
        b->setObjectName(upload ? QStringLiteral("migrationStartUpload") : QStringLiteral("migrationStartDownload"));
        b->setFill(c);
        cv->addWidget(b);
        connect(b, &QPushButton::clicked, this, [this, upload] { upload ? _startUpload() : _startDownload(); });
        v->addWidget(f);
    };
    card(true);
    card(false);
    v->addStretch();
    return view;
}

// Creates the widgets once and keeps them in members. Their texts stay empty until refresh() fills
// them, so a new figure needs a line there as well.
QWidget* MigrationScreen::buildProgressView() {
    auto* view = migrationCard(QStringLiteral("migrationProgress"), KitPalette::line);
    auto* v = new QVBoxLayout(view);
    m_progressTitle = migrationLabel(QStringLiteral("⏳ ") + txt("2189"), KitPalette::navy, true);
    v->addWidget(m_progressTitle);
    m_bar = new QProgressBar;
    m_bar->setObjectName(QStringLiteral("migrationBar"));
    // A range of 1000 rather than 100 lets the bar move in tenths of a percent.
    m_bar->setRange(0, 1000);
    m_bar->setTextVisible(false);
    v->addWidget(m_bar);
    auto* line = new QHBoxLayout;
    m_processing = migrationLabel({}, KitPalette::darkNavy);
    m_processing->setObjectName(QStringLiteral("migrationProcessing"));
    // Wrapping is turned off so that the line under the bar keeps its height as table names of
    // different lengths pass by.
    m_processing->setWordWrap(false);
    m_tableOf = migrationLabel({}, KitPalette::darkNavy, true);
    m_tableOf->setObjectName(QStringLiteral("migrationTableOf"));
    m_tableOf->setWordWrap(false);
    line->addWidget(m_processing, 1);
    line->addWidget(m_tableOf);
    v->addLayout(line);
    m_percent = migrationLabel({}, KitPalette::navy, true, 20);
    m_percent->setObjectName(QStringLiteral("migrationPercent"));
    m_percent->setAlignment(Qt::AlignCenter);
    v->addWidget(m_percent);
    m_rows = migrationLabel({}, KitPalette::grey);
    m_rows->setObjectName(QStringLiteral("migrationRows"));
    m_rows->setAlignment(Qt::AlignCenter);
    v->addWidget(m_rows);
    v->addStretch();
    return view;
}

// Only the frame and its layout are made here; fillSummary() puts in the contents after each run.
// The button below lies outside that frame, so emptying the summary does not remove it.
QWidget* MigrationScreen::buildSummaryView() {
    auto* view = new QWidget;
    auto* v = new QVBoxLayout(view);
    v->setContentsMargins(0, 0, 0, 0);
    m_summary = new QFrame;
    m_summary->setObjectName(QStringLiteral("migrationSummary"));
    m_summaryLayout = new QVBoxLayout(m_summary);
    v->addWidget(m_summary);
    auto* again = new KitButton(txt("2215"), AppIcon::Refresh);
    again->setObjectName(QStringLiteral("migrationNewOperation"));
    v->addWidget(again);
    v->addStretch();
    connect(again, &QPushButton::clicked, this, [this] { _reset(); });
    return view;
}

// Rebuilds the summary from the service's last result and m_error. It can run twice for one
// transfer, since both the last progress event and the finished signal lead to refresh(), so it
// has to empty the layout first or the parts would appear twice.
void MigrationScreen::fillSummary() {
    // The last summary's parts leave the page at once (not only when the
    // event loop deletes them).
    const auto drop = [](QWidget* w) {
        // A widget without a parent counts as a window of its own, so it is hidden before it is
        // detached.
        w->hide();
        w->setParent(nullptr);
        w->deleteLater();
    };
    // takeAt() hands over the item, so each one is deleted here. For a nested layout the item is
    // the layout itself, which is why its contents are taken out before the delete. The depth
    // matches what is built below: summary, row of figures, box per figure, labels; a deeper
    // nesting would need another loop.
    while (QLayoutItem* item = m_summaryLayout->takeAt(0)) {
        if (item->widget()) drop(item->widget());
        if (QLayout* l = item->layout()) {
            while (QLayoutItem* box = l->takeAt(0)) {
                if (QLayout* inner = box->layout())
                    while (QLayoutItem* leaf = inner->takeAt(0)) {
                        if (leaf->widget()) drop(leaf->widget());
                        delete leaf;
                    }
                if (box->widget()) drop(box->widget());
                delete box;
            }
        }
        delete item;
    }
    // The result is empty when the run left no summary, for example after an early failure; the
    // three figures then read 0.
    const std::optional<MigrationSummary>& s = m_service->lastSummary();
    const int ok = s ? s->tablesOk : 0;
    const int failed = s ? s->tablesFailed : 0;
    const qint64 rows = s ? s->totalRows : 0;
    // Both conditions are needed: a run that stopped with an error may have counted no failed
    // table, and 0 failures alone would paint it green.
    const bool good = failed == 0 && m_error.isEmpty();
    const QColor c = good ? KitPalette::green : KitPalette::red;
    m_summary->setProperty("look", good ? QStringLiteral("success") : QStringLiteral("warning"));
    m_summary->setStyleSheet(QStringLiteral("QFrame#migrationSummary{background:white;border:2px solid %1;border-radius:10px;}")
                                 .arg(c.name()));
    m_summaryLayout->addWidget(migrationLabel((good ? QStringLiteral("✔ ") : QStringLiteral("⚠ ")) + txt("2210"), c, true));
    if (!m_error.isEmpty()) {
        auto* e = migrationLabel(m_error, KitPalette::red, true);
        e->setObjectName(QStringLiteral("migrationRunError"));
        // Lets the user select the error text with the mouse and copy it.
        e->setTextInteractionFlags(Qt::TextSelectableByMouse);
        m_summaryLayout->addWidget(e);
    }
    auto* figures = new QHBoxLayout;
    // Adds one box, a number over its caption, to the row. The object name goes on the number, not
    // on the box.
    const auto figure = [&](const QString& icon, qint64 n, const QString& key, const QColor& col, const QString& name) {
        auto* box = new QVBoxLayout;
        auto* number = migrationLabel(icon + QStringLiteral(" ") + QString::number(n), col, true, 18);
        number->setObjectName(name);
        number->setAlignment(Qt::AlignCenter);
        auto* label = migrationLabel(txt(key), KitPalette::grey);
        label->setAlignment(Qt::AlignCenter);
        box->addWidget(number);
        box->addWidget(label);
        figures->addLayout(box);
    };
    figure(QStringLiteral("✔"), ok, QStringLiteral("2195"), KitPalette::green, QStringLiteral("migrationTablesOk"));
    figure(QStringLiteral("✖"), failed, QStringLiteral("2196"), KitPalette::red, QStringLiteral("migrationTablesFailed"));
    // The arrow depends on m_operation, so that member has to keep its value until _reset().
    figure(m_operation == QLatin1String("download") ? QStringLiteral("⬇") : QStringLiteral("⬆"), rows,
           QStringLiteral("2194"), KitPalette::blue, QStringLiteral("migrationTotalRows"));
    m_summaryLayout->addLayout(figures);
    if (s && s->rolledBack)
        m_summaryLayout->addWidget(migrationLabel(
            translateDatabase("لم يُكتب شيء: البيانات المحلية كما كانت", "Nothing was written: the local data is as it was"),
            KitPalette::red));
    if (s && !s->errors.isEmpty()) {
        m_summaryLayout->addWidget(migrationLabel(txt("2216"), KitPalette::red, true));
        auto* list = new QListWidget;
        list->setObjectName(QStringLiteral("migrationErrors"));
        list->setMaximumHeight(160);
        list->setStyleSheet(QStringLiteral("QListWidget{color:%1;font-family:monospace;font-size:11px;}"
                                           "QListWidget::item{border-bottom:1px solid %2;}")
                                .arg(KitPalette::red.name(), KitPalette::line.name()));
        list->addItems(s->errors);
        m_summaryLayout->addWidget(list);
    }
}

// Must stay callable in every state, as the constructor and all handlers use it. It only reads the
// members, so a handler has to set them before the call.
void MigrationScreen::refresh() {
    // Running wins over done, so the progress view stays up for as long as m_running is set,
    // whatever m_done says.
    m_views->setCurrentIndex(m_running ? 1 : (m_done ? 2 : 0));
    // Disables all the title bar's buttons during a run, not only Back, and the next refresh()
    // after the run enables them again.
    if (m_frame && m_frame->titleBar())
        for (QAbstractButton* b : m_frame->titleBar()->findChildren<QAbstractButton*>()) b->setEnabled(!m_running);
    const QColor c = m_operation == QLatin1String("download") ? KitPalette::red : KitPalette::navy;
    m_progressTitle->setStyleSheet(QStringLiteral("color:%1;font-weight:bold;").arg(c.name()));
    // The table count can be 0 before the first progress event, and the check avoids dividing by
    // it. With table 1 of 8 the fraction is 0.125: the bar goes to 125 of 1000 and the label
    // rounds 12.5 up to 13%.
    const double fraction = m_tableCount < 1 ? 0.0 : double(m_currentIndex) / m_tableCount;
    m_bar->setValue(int(fraction * 1000));
    // With no current table the line is left blank instead of showing the caption alone.
    m_processing->setText(m_currentTable.isEmpty() ? QString() : txt("2206") + QStringLiteral(" ") + m_currentTable);
    m_tableOf->setText(txt("2190") + QStringLiteral(" ") + QString::number(m_currentIndex) + QStringLiteral(" ") +
                       txt("2191") + QStringLiteral(" ") + QString::number(m_tableCount));
    m_percent->setText(QString::number(qRound(fraction * 100)) + QStringLiteral("%"));
    m_rows->setText(QString::number(m_rowsSoFar) + QStringLiteral(" ") + txt("2194"));
    if (m_done) fillSummary();
}

QString MigrationScreen::_apiUrl() const { return prefs().getString(QStringLiteral("api_url")); }

void MigrationScreen::_startUpload() { start(true); }
void MigrationScreen::_startDownload() { start(false); }

// Checks come in order of cost: a running transfer ends the call silently, a missing address shows
// an error, and only then is the user asked. Nothing changes in the page until the answer is yes.
void MigrationScreen::start(bool isUpload) {
    if (m_running) return;
    if (_apiUrl().isEmpty()) {
        _showError(txt("2201"), txt("2202"));
        return;
    }
    // The answer can arrive after the page is gone, so the callback holds a guarded pointer
    // instead of this.
    QPointer<MigrationScreen> self(this);
    _confirm(isUpload, [self, isUpload](bool yes) {
        // m_running is tested again because the state may have changed while the question was
        // open.
        if (!self || !yes || self->m_running) return;
        // Comes before the run is created, because it clears the last summary and the old figures;
        // called later, it could wipe results of the new run.
        self->_beginOperation(isUpload ? QStringLiteral("upload") : QStringLiteral("download"));
        const QString url = self->_apiUrl();
        MigrationRun* run = isUpload ? self->m_service->migrateLocalToOnline(url) : self->m_service->migrateOnlineToLocal(url);
        // Kept so that the destructor can cancel the run.
        self->m_subscription = run;
        connect(run, &MigrationRun::progress, self, &MigrationScreen::_onProgress);
        connect(run, &MigrationRun::failed, self, &MigrationScreen::_onError);
        connect(run, &MigrationRun::finished, self, &MigrationScreen::_onDone);
        // Started only after the three connections are made, so a signal sent right at the start
        // is not missed.
        run->start();
    });
}

// Passes the user's reply to the callback. Without a presenter nobody can be asked, and the answer
// is no, so a transfer does not start unconfirmed.
void MigrationScreen::_confirm(bool isUpload, std::function<void(bool)> answer) {
    DialogPresenter* d = DialogPresenter::get();
    if (!d) {
        answer(false);
        return;
    }
    DialogPresenter::Request r;
    r.kind = DialogPresenter::Kind::Confirm;
    r.title = (isUpload ? QStringLiteral("☁⬆ ") : QStringLiteral("☁⬇ ")) + txt("2198");
    r.message = txt(isUpload ? "2207" : "2208") + QStringLiteral("\n\n") + txt("2199");
    r.note = QStringLiteral("⚠ ") + txt("2212");
    r.confirmText = txt("2200");
    r.cancelText = txt("2197");
    r.id = isUpload ? QStringLiteral("migration_confirm_upload") : QStringLiteral("migration_confirm_download");
    r.answerRequired = true;
    // Fetching replaces the local data: the question looks like the deletion it is.
    r.destructive = !isUpload;
    d->show(r, std::move(answer));
}

// Moves the page from the start view to the progress view. Both flags are set here, since a
// leftover m_done would make refresh() fill the summary during the run.
void MigrationScreen::_beginOperation(const QString& operation) {
    m_running = true;
    m_done = false;
    m_operation = operation;
    m_currentIndex = 0;
    m_rowsSoFar = 0;
    m_currentTable.clear();
    m_error.clear();
    // The figures shown at the end are this run's, never the last one's.
    m_service->clearLastSummary();
    refresh();
}

void MigrationScreen::_onProgress(const MigrationProgress& event) {
    m_currentTable = event.table;
    m_currentIndex = event.index;
    m_tableCount = event.total;
    m_rowsSoFar = event.rowsSoFar;
    // The last event ends the run by itself; the finished signal then sets the same two flags
    // again, which changes nothing.
    if (event.isDone) {
        m_running = false;
        m_done = true;
    }
    refresh();
}

// Leaves m_error alone, so if this follows a failure the summary still shows the error and the
// warning colour.
void MigrationScreen::_onDone() {
    m_running = false;
    m_done = true;
    refresh();
}

void MigrationScreen::_onError(const QString& error) {
    m_error = error.isEmpty() ? QStringLiteral("Exception") : error;
    m_running = false;
    m_done = true;
    refresh();
}

// Returns to the start view: with both flags false, refresh() selects index 0. Clearing
// m_operation also brings back the navy title colour, which is used for anything but a download.
void MigrationScreen::_reset() {
    m_running = false;
    m_done = false;
    m_operation.clear();
    m_currentTable.clear();
    m_currentIndex = 0;
    m_rowsSoFar = 0;
    m_error.clear();
    refresh();
}

// Without a presenter the message is dropped; start() has already decided to stop, so the transfer
// does not begin either way.
void MigrationScreen::_showError(const QString& title, const QString& message) {
    if (DialogPresenter* d = DialogPresenter::get()) {
        DialogPresenter::Request r;
        r.kind = DialogPresenter::Kind::Error;
        r.title = title;
        r.message = message;
        r.confirmText = txt("2197");
        r.id = QStringLiteral("migration_no_api_url");
        d->show(r);
    }
}
