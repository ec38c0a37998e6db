#include "widget/general/widget_dialog_presenter.h"

#include "core/localization/my_translation.h"
#include "widget/general/app_icons.h"
#include "widget/general/dialog_host.h"
#include "widget/general/icon_title.h"
#include "widget/general/padded_box.h"

#include <QDialog>
#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QFontMetrics>
#include <QListView>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QStringListModel>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>
#include <memory>
#include "core/constant/kit_palette.h"

namespace {

// A dialog's listed rows, all as tall as one line and as wide as the
// longest (the view takes its first row's size for every row).
class ListedRowsModel : public QStringListModel {
public:
    ListedRowsModel(const QStringList& rows, const QFontMetrics& metrics, QObject* parent)
        : QStringListModel(rows, parent) {
        // The longest rows by characters are the widest: only they are measured.
        QList<qsizetype> lengths;
        lengths.reserve(rows.size());
        for (const QString& row : rows) lengths.append(row.size());
        std::sort(lengths.begin(), lengths.end(), std::greater<>());
        const qsizetype floor = lengths.isEmpty() ? 0 : lengths.at(std::min<qsizetype>(lengths.size(), 32) - 1);
        int widest = 0;
        for (const QString& row : rows)
            if (row.size() >= floor) widest = std::max(widest, metrics.horizontalAdvance(row));
        m_rowSize = QSize(widest + 16, metrics.height() + 6);
    }
    QVariant data(const QModelIndex& index, int role) const override {
        if (role == Qt::SizeHintRole) return m_rowSize;
        return QStringListModel::data(index, role);
    }

private:
    QSize m_rowSize;
};

const QColor kDialogNavy = KitPalette::navy;
const QColor kDialogInk = KitPalette::darkNavy;

QString rgba(QColor c, qreal alpha) {
    return QStringLiteral("rgba(%1, %2, %3, %4)").arg(c.red()).arg(c.green()).arg(c.blue()).arg(alpha);
}

// The round badge at the top of the card with the kind's outline icon.
class DialogIcon : public QWidget {
public:
    DialogIcon(DialogPresenter::Kind kind, QColor color, QWidget* parent, bool bin = false)
        : QWidget(parent), m_kind(kind), m_color(color), m_bin(bin) {
        setFixedSize(64, 64);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QColor fill = m_color;
        fill.setAlphaF(0.12f);
        p.setPen(Qt::NoPen);
        p.setBrush(fill);
        p.drawEllipse(rect());
        const QRectF icon(14, 14, 36, 36);
        p.setPen(QPen(m_color, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        const QRectF ring = icon.adjusted(3, 3, -3, -3);
        const QPointF c = icon.center();
        if (m_bin) {
            // A bin: lid, handle, body and two slats.
            p.drawLine(QPointF(c.x() - 12, c.y() - 8), QPointF(c.x() + 12, c.y() - 8));
            p.drawLine(QPointF(c.x() - 4, c.y() - 12), QPointF(c.x() + 4, c.y() - 12));
            p.drawLine(QPointF(c.x() - 4, c.y() - 12), QPointF(c.x() - 4, c.y() - 8));
            p.drawLine(QPointF(c.x() + 4, c.y() - 12), QPointF(c.x() + 4, c.y() - 8));
            QPainterPath body;
            body.moveTo(c.x() - 9, c.y() - 8);
            body.lineTo(c.x() - 7, c.y() + 12);
            body.lineTo(c.x() + 7, c.y() + 12);
            body.lineTo(c.x() + 9, c.y() - 8);
            p.drawPath(body);
            p.drawLine(QPointF(c.x() - 3, c.y() - 3), QPointF(c.x() - 3, c.y() + 7));
            p.drawLine(QPointF(c.x() + 3, c.y() - 3), QPointF(c.x() + 3, c.y() + 7));
            return;
        }
        switch (m_kind) {
        case DialogPresenter::Kind::Success:
            p.drawEllipse(ring);
            p.drawPolyline(QPolygonF({c + QPointF(-8, 0), c + QPointF(-2, 6), c + QPointF(9, -6)}));
            break;
        case DialogPresenter::Kind::Error:
            p.drawEllipse(ring);
            p.drawLine(c + QPointF(0, -8), c + QPointF(0, 2));
            p.drawPoint(c + QPointF(0, 8));
            break;
        case DialogPresenter::Kind::Warning: {
            QPainterPath tri;
            tri.moveTo(c.x(), icon.top() + 3);
            tri.lineTo(icon.right() - 2, icon.bottom() - 4);
            tri.lineTo(icon.left() + 2, icon.bottom() - 4);
            tri.closeSubpath();
            p.drawPath(tri);
            p.drawLine(c + QPointF(0, -4), c + QPointF(0, 4));
            p.drawPoint(c + QPointF(0, 10));
            break;
        }
        case DialogPresenter::Kind::PermissionDenied: {
            const QRectF body(c.x() - 11, c.y() - 2, 22, 17);
            p.drawRoundedRect(body, 3, 3);
            p.drawArc(QRectF(c.x() - 7, c.y() - 15, 14, 20), 0, 180 * 16);
            p.drawLine(QPointF(c.x() - 7, c.y() - 5), QPointF(c.x() - 7, c.y() - 2));
            p.drawLine(QPointF(c.x() + 7, c.y() - 5), QPointF(c.x() + 7, c.y() - 2));
            p.drawPoint(QPointF(c.x(), c.y() + 6));
            break;
        }
        case DialogPresenter::Kind::Info:
        case DialogPresenter::Kind::Confirm:
        case DialogPresenter::Kind::Custom:
            p.drawEllipse(ring);
            p.drawLine(c + QPointF(0, -1), c + QPointF(0, 8));
            p.drawPoint(c + QPointF(0, -7));
            break;
        }
    }

private:
    DialogPresenter::Kind m_kind;
    QColor m_color;
    bool m_bin = false;
};

QIcon questionIcon() {
    QPixmap pm(36, 36);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(kDialogNavy, 3));
    p.drawEllipse(QRectF(3, 3, 30, 30));
    QFont f = p.font();
    f.setPixelSize(20);
    f.setBold(true);
    p.setFont(f);
    p.drawText(QRectF(3, 3, 30, 30), Qt::AlignCenter, QStringLiteral("?"));
    return QIcon(pm);
}

// The whole window dimmed at 40 %, with the card in the middle; a press
// outside the card closes it, unless the dialog needs an answer (then only
// its buttons close it, and Escape does nothing). It is a layer of the window (embedInWindow),
// so the window itself draws the dimming.
class CardDialog : public QDialog {
public:
    explicit CardDialog(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {}
    QWidget* card = nullptr;
    bool answerRequired = false;

protected:
    void keyPressEvent(QKeyEvent* e) override {
        if (answerRequired && e->key() == Qt::Key_Escape) {
            e->accept();
            return;
        }
        QDialog::keyPressEvent(e);
    }
    void paintEvent(QPaintEvent*) override {
        // Without a window to lie on it is a plain window of its own.
        if (isWindow()) return;
        QPainter p(this);
        p.fillRect(rect(), KitPalette::shade);
    }
    void mousePressEvent(QMouseEvent* e) override {
        if (card && !card->geometry().contains(e->position().toPoint())) {
            if (!answerRequired) reject();
            return;
        }
        QDialog::mousePressEvent(e);
    }
};

// The button that Enter presses wears a ring while it has the focus.
QString focusRing() { return QStringLiteral(" QPushButton:focus { border: 2px solid %1; }").arg(kDialogInk.name()); }

// The card's own margins on each side (paddedColumn's).
constexpr int kCardMargin = 24;

// A label's lines, each broken between words so that none is wider than
// width; a single word wider than width stays whole on its line.
QString wrappedLabel(const QString& text, const QFontMetrics& fm, int width) {
    QStringList out;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        QString current;
        for (const QString& word : line.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            const QString tried = current.isEmpty() ? word : current + QLatin1Char(' ') + word;
            if (!current.isEmpty() && fm.horizontalAdvance(tried) > width) {
                out.append(current);
                current = word;
            } else {
                current = tried;
            }
        }
        out.append(current);
    }
    return out.join(QLatin1Char('\n'));
}

// The widest line of a button's label.
int widestLine(const QPushButton* b) {
    int widest = 0;
    for (const QString& line : b->text().split(QLatin1Char('\n'))) widest = qMax(widest, b->fontMetrics().horizontalAdvance(line));
    return widest;
}

// The buttons show their whole labels (a question's two-line answers are
// long): side by side, sharing the card's width evenly, when every label
// fits its share; else the card grows, up to widest; else they stand one
// above the other, the accepting one on top, each as wide as the card, a
// label still too long broken between its words. Gives the card's width.
int fitButtons(QBoxLayout* row, const QList<QPushButton*>& buttons, int cardWidth, int widest) {
    if (buttons.isEmpty()) return cardWidth;
    int need = 0;
    for (QPushButton* b : buttons) {
        b->ensurePolished();
        need = qMax(need, b->sizeHint().width());
    }
    const auto count = int(buttons.size());
    const int besideEachOther = need * count + row->spacing() * (count - 1) + 2 * kCardMargin;
    if (besideEachOther <= cardWidth) return cardWidth;
    if (besideEachOther <= widest) return besideEachOther;
    cardWidth = qMax(cardWidth, qMin(widest, need + 2 * kCardMargin));
    const int inner = cardWidth - 2 * kCardMargin;
    // Laid out last first: the accepting button, added last, on top.
    row->setDirection(QBoxLayout::BottomToTop);
    row->setSpacing(8);
    for (QPushButton* b : buttons) {
        const int frame = b->sizeHint().width() - widestLine(b);
        if (b->sizeHint().width() > inner) b->setText(wrappedLabel(b->text(), b->fontMetrics(), inner - frame));
    }
    return cardWidth;
}

}  // namespace

WidgetDialogPresenter::WidgetDialogPresenter(QWidget* host, QObject* parent) : DialogPresenter(parent), m_host(host) {}

void WidgetDialogPresenter::setHost(QWidget* host) {
    m_host = host;
    if (!m_showing && !m_opening) openNext();
}

QDialog* WidgetDialogPresenter::current() const { return m_showing && m_showing->isVisible() ? m_showing.data() : nullptr; }

void WidgetDialogPresenter::enqueue(Opener open) {
    if (!open) return;
    m_waiting.append(std::move(open));
    if (!m_showing && !m_opening) openNext();
}

void WidgetDialogPresenter::openInTurn(Opener open) {
    if (auto* p = qobject_cast<WidgetDialogPresenter*>(DialogPresenter::get()))
        p->enqueue(std::move(open));
    else if (open)
        open();
}

namespace {

// Calls lost() once the dialog is hidden on its own (hide(), a window that
// took its layers away) without closing through done(): done() hides it
// and reports finished within one call, so what is still unsettled on the
// next turn of the loop was never answered.
class HiddenWatch : public QObject {
public:
    HiddenWatch(QDialog* dialog, std::function<void()> lost) : QObject(dialog), m_lost(std::move(lost)) {
        dialog->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::HideToParent)
            QTimer::singleShot(0, this, [this, w = QPointer<QObject>(o)] {
                if (auto* d = qobject_cast<QDialog*>(w.data()); d && d->isHidden() && m_lost) m_lost();
            });
        return false;
    }

private:
    std::function<void()> m_lost;
};

}  // namespace

void WidgetDialogPresenter::openNext() {
    // Without a window nothing opens yet: setHost() opens what waits.
    while (m_host && !m_showing && !m_waiting.isEmpty()) {
        const Opener open = m_waiting.takeFirst();
        m_opening = true;
        QDialog* dlg = open();
        m_opening = false;
        // Hidden: it closed at once, or never opened.
        if (!dlg || dlg->isHidden()) continue;
        m_showing = dlg;
        // finished comes after the dialog's own answer has run; destroyed
        // covers a dialog that goes with its window. The first of them moves
        // the queue on. destroyed comes from the widget's destructor, when
        // the dialog is no QDialog any more: nothing here reads it as one.
        auto settled = std::make_shared<bool>(false);
        const auto done = [this, settled] {
            if (*settled) return;
            *settled = true;
            m_showing = nullptr;
            openNext();
        };
        connect(dlg, &QDialog::finished, this, done);
        connect(dlg, &QObject::destroyed, this, done);
        new HiddenWatch(dlg, done);
    }
}

QColor WidgetDialogPresenter::colorOf(Kind kind) {
    switch (kind) {
    case Kind::Success: return KitPalette::green;
    case Kind::Error:
    case Kind::PermissionDenied: return KitPalette::red;
    case Kind::Warning: return KitPalette::gold;
    case Kind::Info:
    case Kind::Confirm:
    case Kind::Custom: break;
    }
    return kDialogNavy;
}

void WidgetDialogPresenter::show(const Request& r, Answer answer) {
    enqueue([this, r, answer]() -> QDialog* { return build(r, answer); });
}

QDialog* WidgetDialogPresenter::build(const Request& r, Answer answer) {
    const QColor color = r.destructive ? colorOf(Kind::Error) : colorOf(r.kind);
    auto* dlg = new CardDialog(m_host ? m_host->window() : nullptr);
    embedInWindow(dlg, m_host);
    dlg->setAttribute(Qt::WA_DeleteOnClose);
    dlg->setObjectName(r.id.isEmpty() ? QStringLiteral("navoDialog") : r.id);
    dlg->setWindowTitle(r.title);
    dlg->setModal(true);
    dlg->setLayoutDirection(MyTranslation::currentLanguage() == QLatin1String("ar") ? Qt::RightToLeft : Qt::LeftToRight);

    auto* outer = new QVBoxLayout(dlg);
    outer->setContentsMargins(24, 24, 24, 24);
    auto* card = new QFrame(dlg);
    card->setObjectName(QStringLiteral("dialogCard"));
    // As wide as the window allows, up to 480, so that the buttons share
    // the width evenly.
    const int room = m_host ? m_host->window()->width() - 48 : 480;
    // A listing dialog is wider, so that its lines wrap less.
    int cardWidth = qBound(280, room, r.listed.isEmpty() ? 480 : 640);
    card->setFixedWidth(cardWidth);
    card->setStyleSheet((QStringLiteral("#dialogCard { background: ") + KitPalette::css(KitPalette::cream) + QStringLiteral("; border-radius: 16px; border: 1.5px solid %1; }"))
                            .arg(rgba(color, 0.3)));
    auto* shadow = new QGraphicsDropShadowEffect(card);
    shadow->setBlurRadius(24);
    shadow->setOffset(0, 8);
    shadow->setColor(KitPalette::withAlpha(Qt::black, 38));
    card->setGraphicsEffect(shadow);
    dlg->card = card;
    dlg->answerRequired = r.answerRequired;
    // Read by whatever must not close it for the user (the scanner).
    dlg->setProperty("answerRequired", r.answerRequired);
    outer->addStretch();
    outer->addWidget(card, 0, Qt::AlignHCenter);
    outer->addStretch();

    auto* layout = paddedColumn(card, 24, 0);
    auto* badge = new DialogIcon(r.kind, color, card, r.destructive);
    badge->setObjectName(QStringLiteral("dialogIcon"));
    badge->setProperty("inkColor", color);
    layout->addWidget(badge, 0, Qt::AlignHCenter);
    layout->addSpacing(16);
    auto* title = new QLabel(titleBesideIcon(r.title), card);
    title->setObjectName(QStringLiteral("dialogTitle"));
    title->setAlignment(Qt::AlignCenter);
    title->setWordWrap(true);
    title->setStyleSheet(QStringLiteral("color: ") + KitPalette::css(KitPalette::darkNavy) + QStringLiteral("; font-size: 18px; font-weight: bold; border: none;"));
    layout->addWidget(title);
    auto* message = new QLabel(r.message, card);
    message->setObjectName(QStringLiteral("dialogMessage"));
    message->setWordWrap(true);
    message->setAlignment(Qt::AlignCenter);
    message->setStyleSheet(QStringLiteral("color: %1; font-size: 14px; border: none;").arg(rgba(kDialogInk, 0.85)));
    if (r.message.isEmpty()) {
        message->hide();
    } else {
        layout->addSpacing(8);
        layout->addWidget(message);
    }
    if (!r.note.isEmpty()) {
        auto* note = new QLabel(r.note, card);
        note->setObjectName(QStringLiteral("dialogNote"));
        note->setWordWrap(true);
        note->setAlignment(Qt::AlignCenter);
        note->setStyleSheet(QStringLiteral("color: %1; font-size: 13px; border: none;").arg(color.name()));
        layout->addSpacing(8);
        layout->addWidget(note);
    }
    QListView* listed = nullptr;
    if (!r.listed.isEmpty()) {
        // A model and a view: fifty thousand skipped rows are one list.
        listed = new QListView(card);
        listed->setObjectName(QStringLiteral("dialogList"));
        listed->setEditTriggers(QAbstractItemView::NoEditTriggers);
        listed->setStyleSheet(QStringLiteral("QListView { color: %1; font-size: 13px; background: white;"
                                             " border: 1px solid %2; border-radius: 8px; }")
                                  .arg(rgba(kDialogInk, 0.85), rgba(kDialogInk, 0.2)));
        listed->ensurePolished();
        // One line a row, all of one height: the view lays out fifty
        // thousand rows without measuring each (wrapped rows took seconds).
        // Each row is whole: the list scrolls sideways to the longest.
        listed->setModel(new ListedRowsModel(r.listed, listed->fontMetrics(), listed));
        listed->setUniformItemSizes(true);
        listed->setWordWrap(false);
        listed->setTextElideMode(Qt::ElideNone);
        listed->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        layout->addSpacing(8);
        layout->addWidget(listed);
    }
    layout->addSpacing(24);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(12);
    if (!r.helpTopic.isEmpty()) {
        // The question mark belongs to "How do I fix this?"; a button that
        // prints (its topic a print_ one) shows the printer.
        const QIcon helpIcon = r.helpDone ? AppIcons::icon(AppIcon::CheckCircle, kDialogNavy, 18)
                               : r.helpTopic.startsWith(QLatin1String("print_"))
                                   ? AppIcons::icon(AppIcon::Print, kDialogNavy, 18)
                                   : questionIcon();
        auto* help = new QPushButton(helpIcon, r.helpText.isEmpty() ? txt("6019") : r.helpText, card);
        help->setObjectName(QStringLiteral("dialogHelp"));
        help->setStyleSheet((QStringLiteral("QPushButton { color: ") + KitPalette::css(KitPalette::navy) + QStringLiteral("; background: transparent; border: 1.5px solid ") + KitPalette::css(KitPalette::navy) + QStringLiteral(";"
                                           " border-radius: 8px; padding: 8px 12px; }")) + focusRing());
        buttons->addWidget(help, 1);
        help->setEnabled(!r.helpDone);
        // Its own click only: Enter, wherever the focus is, takes the
        // accepting button (a saved sale's Enter must not print it).
        help->setAutoDefault(false);
        connect(help, &QPushButton::clicked, dlg, [dlg] { dlg->done(kHelpResult); });
    }
    if (!r.cancelText.isEmpty()) {
        auto* cancel = new QPushButton(r.cancelText, card);
        cancel->setObjectName(QStringLiteral("dialogReject"));
        cancel->setStyleSheet((QStringLiteral("QPushButton { color: ") + KitPalette::css(KitPalette::darkNavy) + QStringLiteral("; background: transparent; border: 1.5px solid %1;"
                                             " border-radius: 8px; padding: 8px 12px; }")).arg(rgba(kDialogInk, 0.3)) + focusRing());
        buttons->addWidget(cancel, 1);
        connect(cancel, &QPushButton::clicked, dlg, &QDialog::reject);
    }
    auto* ok = new QPushButton(r.confirmText.isEmpty() ? translateDatabase(QStringLiteral("حسناً"), QStringLiteral("OK")) : r.confirmText, card);
    ok->setObjectName(QStringLiteral("dialogAccept"));
    ok->setDefault(!r.noDefault);
    if (r.destructive) ok->setIcon(AppIcons::icon(AppIcon::Delete, Qt::white, 18));
    ok->setStyleSheet(QStringLiteral("QPushButton { color: white; background: %1; border: none; border-radius: 8px;"
                                     " padding: 8px 12px; }").arg(color.name()) + focusRing());
    buttons->addWidget(ok, 1);
    connect(ok, &QPushButton::clicked, dlg, &QDialog::accept);
    QList<QPushButton*> pressed;
    for (int i = 0; i < buttons->count(); ++i)
        if (auto* b = qobject_cast<QPushButton*>(buttons->itemAt(i)->widget())) {
            b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
            // Without a default, a focused button does not take Enter either.
            if (r.noDefault) b->setAutoDefault(false);
            pressed.append(b);
        }
    const int widthBeside = cardWidth;
    cardWidth = fitButtons(buttons, pressed, cardWidth, qMax(cardWidth, qMin(room, 720)));
    if (cardWidth != widthBeside) card->setFixedWidth(cardWidth);
    layout->addLayout(buttons);
    // The window's layout sizes the card by its hint, which guesses the
    // wrapped message's lines at another width: a long message (several
    // lines) was cut to fewer than it needs. The card is as tall as its
    // lines at its own width.
    if (listed) {
        // The list takes what the window leaves beside the rest of the
        // card, up to a dozen lines: the buttons stay on the screen however
        // long it is.
        listed->ensurePolished();
        listed->setFixedHeight(0);
        const int rest = card->heightForWidth(cardWidth);
        const int windowRoom = m_host ? m_host->window()->height() - 48 : 600;
        const int line = listed->fontMetrics().lineSpacing();
        const int wanted = line * int(qMin<qsizetype>(r.listed.size() * 2, 12)) + 2 * listed->frameWidth() + 8;
        listed->setFixedHeight(qMax(line * 3, qMin(wanted, windowRoom - rest)));
    }
    card->setMinimumHeight(card->heightForWidth(cardWidth));

    std::function<void()> onHelp = r.onHelp;
    connect(dlg, &QDialog::finished, this, [answer, onHelp](int result) {
        if (result == kHelpResult) {
            if (onHelp) onHelp();
            return;
        }
        if (answer) answer(result == QDialog::Accepted);
    });
    // The card holds the keys of a question without a default: Enter
    // reaches no button.
    if (r.noDefault) card->setFocusPolicy(Qt::StrongFocus);
    dlg->open();
    // Enter presses the accepting button: it holds the focus from the start.
    if (r.noDefault)
        card->setFocus(Qt::OtherFocusReason);
    else
        ok->setFocus(Qt::OtherFocusReason);
    return dlg;
}

void WidgetDialogPresenter::closeTop() {
    if (QDialog* d = current()) d->reject();
}
