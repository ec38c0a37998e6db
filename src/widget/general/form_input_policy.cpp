#include "widget/general/form_input_policy.h"

#include "core/functions/latin_digits.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QValidator>
#include <QGraphicsProxyWidget>
#include <QLayout>
#include <QPointer>
#include <QScreen>
#include <QWheelEvent>

namespace {
const char* const kListHeight = "navoListHeight";
QPointer<FormInputPolicy>& installedPolicy() {
    static QPointer<FormInputPolicy> p;
    return p;
}
}  // namespace

FormInputPolicy::FormInputPolicy(QObject* parent) : QObject(parent) {}

void FormInputPolicy::install() {
    if (installedPolicy() || !qApp) return;
    auto* p = new FormInputPolicy(qApp);
    installedPolicy() = p;
    qApp->installEventFilter(p);
    // Fields polished before the filter came keep the wheel from their focus too.
    for (QWidget* w : QApplication::allWidgets())
        if (isWheelField(w) && (w->focusPolicy() & Qt::WheelFocus) == Qt::WheelFocus) w->setFocusPolicy(Qt::StrongFocus);
}

bool FormInputPolicy::isInstalled() { return !installedPolicy().isNull(); }

void FormInputPolicy::setListHeight(QComboBox* combo, int maxHeight) {
    if (combo) combo->setProperty(kListHeight, maxHeight);
}

int FormInputPolicy::listHeight(const QComboBox* combo) {
    return combo ? combo->property(kListHeight).toInt() : 0;
}

bool FormInputPolicy::isWheelField(const QObject* o) {
    return qobject_cast<const QComboBox*>(o) || qobject_cast<const QAbstractSpinBox*>(o);
}

bool FormInputPolicy::eventFilter(QObject* o, QEvent* e) {
    switch (e->type()) {
    case QEvent::Polish:
        // Qt gives these fields the focus on a wheel turn over them, which
        // would let the turn change them: only a click or Tab focuses them.
        if (isWheelField(o)) {
            auto* w = static_cast<QWidget*>(o);
            if ((w->focusPolicy() & Qt::WheelFocus) == Qt::WheelFocus) w->setFocusPolicy(Qt::StrongFocus);
        }
        // A drop-down made on a page already in the zoom frame (an item
        // view's cell editor) has its list made now, before it holds the
        // focus: made later, at the press that opens it, the list's window
        // enters the scene and takes the focus from the field, and an
        // editor closes on losing it.
        if (auto* combo = qobject_cast<QComboBox*>(o)) keepListOffTheScene(combo);
        break;
    case QEvent::KeyPress:
        if (typeLatinDigits(o, static_cast<QKeyEvent*>(e))) return true;
        [[fallthrough]];
    case QEvent::MouseButtonPress:
        // What opens a list; by then the field knows the window it is in.
        if (auto* combo = qobject_cast<QComboBox*>(o)) keepListOffTheScene(combo);
        break;
    case QEvent::FocusOut:
        // A drop-down in the zoom frame's scene loses the focus to its own
        // list through the view that holds the scene: an item view's cell
        // editor takes that for leaving the cell and closes before the list
        // can be used. The field keeps it until the list closes.
        if (auto* combo = qobject_cast<QComboBox*>(o);
            combo && static_cast<QFocusEvent*>(e)->reason() == Qt::PopupFocusReason &&
            combo->window()->graphicsProxyWidget() && opensOwnList(combo))
            return true;
        break;
    case QEvent::Wheel:
        if (isWheelField(o) && !static_cast<QWidget*>(o)->hasFocus()) {
            // Not taken: the application hands the turn on to the parents.
            e->ignore();
            return true;
        }
        break;
    case QEvent::Show:
        if (o->isWidgetType()) {
            auto* w = static_cast<QWidget*>(o);
            if (w->isWindow())
                if (auto* combo = qobject_cast<QComboBox*>(w->parentWidget()); combo && combo->view() &&
                                                                              combo->view()->window() == w)
                    fitList(w, combo);
        }
        break;
    default:
        break;
    }
    return false;
}

bool FormInputPolicy::typeLatinDigits(QObject* o, QKeyEvent* k) {
    auto* line = qobject_cast<QLineEdit*>(o);
    if (!line || !hasEasternDigits(k->text())) return false;
    const QValidator* v = line->validator();
    if (auto* pattern = qobject_cast<const QRegularExpressionValidator*>(v)) {
        // A pattern that takes the key as typed keeps it.
        QString probe = line->text();
        int at = line->cursorPosition();
        probe.insert(at, k->text());
        if (pattern->validate(probe, at) != QValidator::Invalid) return false;
    } else if (!qobject_cast<const QIntValidator*>(v) && !qobject_cast<const QDoubleValidator*>(v)) {
        return false;
    }
    // The number field's own validator knows only 0-9: the key it gets is the digit typed.
    const QString text = latinDigits(k->text());
    const int key = text.size() == 1 && text.at(0).isDigit() ? Qt::Key_0 + text.at(0).digitValue()
                    : text == QLatin1String(".")           ? int(Qt::Key_Period)
                                                           : int(Qt::Key_unknown);
    QKeyEvent latin(k->type(), key, k->modifiers(), text, k->isAutoRepeat(), ushort(k->count()));
    QCoreApplication::sendEvent(line, &latin);
    return true;
}

bool FormInputPolicy::opensOwnList(const QComboBox* combo) {
    // The list's window is a child of the field, so the popup leads back to it.
    for (const QWidget* w = QApplication::activePopupWidget(); w; w = w->parentWidget())
        if (w == combo) return true;
    return false;
}

void FormInputPolicy::keepListOffTheScene(QComboBox* combo) {
    // Inside the zoom frame the list would become an item of the page's
    // scene, placed and scaled as if the page filled the screen, so that it
    // runs off the window at any zoom above 100 %: it opens as the pop-up
    // window it is, where the screen bounds it.
    if (!combo->window()->graphicsProxyWidget()) return;
    QWidget* popup = combo->view() ? combo->view()->window() : nullptr;
    if (popup && popup != combo->window() && !popup->isVisible() &&
        !popup->windowFlags().testFlag(Qt::BypassGraphicsProxyWidget)) {
        // Made inside the page, the list's window was taken into the scene
        // by a proxy of its own; kept, that proxy would still show it there
        // and take the focus from the field when it opens.
        if (QGraphicsProxyWidget* inScene = popup->graphicsProxyWidget()) {
            inScene->setWidget(nullptr);
            delete inScene;
        }
        popup->setWindowFlag(Qt::BypassGraphicsProxyWidget, true);
    }
}

void FormInputPolicy::fitList(QWidget* popup, QComboBox* combo) {
    const QScreen* screen = combo->screen() ? combo->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect area = screen->availableGeometry();
    // On the screen, so zoomed with the page.
    const QRect field(combo->mapToGlobal(QPoint(0, 0)), combo->mapToGlobal(QPoint(combo->width(), combo->height())));
    QRect r = popup->geometry();
    const int own = listHeight(combo);
    const int most = qMin(own > 0 ? own : area.height(), area.height());
    // As wide as the field shows (a zoomed page's field is wider than its size).
    if (r.width() < field.width() && field.width() <= area.width()) {
        r.setWidth(field.width());
        r.moveLeft(field.left());
    }
    if (r.height() > most) {
        const bool opensUp = r.center().y() < field.top();
        r.setHeight(most);
        // Under the field when it fits there, else over it, else wherever
        // the screen has the room.
        if (!opensUp && field.bottom() + most <= area.bottom())
            r.moveTop(field.bottom() + 1);
        else if (field.top() - most >= area.top())
            r.moveBottom(field.top() - 1);
    }
    if (r.right() > area.right()) r.moveRight(area.right());
    if (r.left() < area.left()) r.moveLeft(area.left());
    if (r.bottom() > area.bottom()) r.moveBottom(area.bottom());
    if (r.top() < area.top()) r.moveTop(area.top());
    if (r == popup->geometry()) return;
    popup->setGeometry(r);
    if (QAbstractItemView* view = combo->view()) {
        if (QLayout* l = popup->layout()) l->activate();
        view->scrollTo(view->currentIndex(), QAbstractItemView::PositionAtCenter);
    }
}
