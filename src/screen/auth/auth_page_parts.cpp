#include "screen/auth/auth_page_parts.h"

#include "core/class/text_editing_controller.h"
#include "core/localization/my_translation.h"
#include "widget/general/app_icons.h"
#include "widget/general/field_frame.h"
#include "widget/general/kit_palette.h"
#include "widget/general/navo_logo_mark.h"
#include "widget/general/padded_box.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

namespace AuthPageParts {

QLabel* text(const QString& s, int px, const QString& color, bool bold, QWidget* parent) {
    auto* l = new QLabel(s, parent);
    l->setWordWrap(true);
    l->setStyleSheet(QStringLiteral("color: %1; font-size: %2px; %3 background: transparent;")
                         .arg(color)
                         .arg(px)
                         .arg(bold ? QStringLiteral("font-weight: bold;") : QString()));
    return l;
}

Field field(const QString& caption, AppIcon icon, TextEditingController* controller, bool password, QWidget* parent) {
    Field f;
    f.box = new QWidget(parent);
    auto* col = paddedColumn(f.box, 0, 6);
    col->addWidget(text(caption, 13, KitPalette::css(KitPalette::darkNavy), true, f.box));

    auto* frame = new FieldFrame(f.box);
    frame->setObjectName(QStringLiteral("authFrame"));
    f.frame = frame;
    auto* row = new QHBoxLayout(frame);
    row->setContentsMargins(12, 0, 6, 0);
    row->addWidget(AppIcons::label(icon, KitPalette::navy, 20, frame));
    f.edit = new QLineEdit(frame);
    f.edit->setFrame(false);
    f.edit->setMinimumHeight(46);
    f.edit->setLayoutDirection(Qt::LeftToRight);
    f.edit->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    f.edit->setStyleSheet(QStringLiteral("QLineEdit { background: transparent; border: none; font-size: 15px; }"));
    if (password) f.edit->setEchoMode(QLineEdit::Password);
    row->addWidget(f.edit, 1);
    frame->followFocusOf(f.edit);
    if (password) {
        f.eye = new QToolButton(frame);
        f.eye->setAutoRaise(true);
        f.eye->setCursor(Qt::PointingHandCursor);
        f.eye->setIcon(AppIcons::icon(AppIcon::Visibility, KitPalette::grey, 20));
        row->addWidget(f.eye);
    }
    col->addWidget(frame);
    f.error = FieldFrame::errorLabel(f.box);
    col->addWidget(f.error);

    if (controller) {
        f.edit->setText(controller->text());
        QLineEdit* edit = f.edit;
        QPointer<TextEditingController> c(controller);
        QObject::connect(edit, &QLineEdit::textEdited, controller, [c](const QString& t) {
            if (c) c->setText(t);
        });
        QObject::connect(controller, &TextEditingController::textChanged, edit, [edit](const QString& t) {
            if (edit->text() != t) edit->setText(t);
        });
    }
    return f;
}

namespace {
class BrandPane : public QWidget {
public:
    explicit BrandPane(QWidget* parent) : QWidget(parent) {
        auto* col = new QVBoxLayout(this);
        col->setAlignment(Qt::AlignCenter);
        col->setSpacing(16);
        // The product's mark, still: nothing loads while the page waits for
        // the user, and a spinner turning here would keep the processor busy
        // for as long as the page shows (the sign-in button spins while the
        // sign-in runs).
        auto* mark = new NavoLogoMark(160, this);
        mark->setObjectName(QStringLiteral("brandMark"));
        col->addWidget(mark, 0, Qt::AlignHCenter);
        auto* name = text(QStringLiteral("NAVO — نافو"), 30, QStringLiteral("white"), true, this);
        name->setAlignment(Qt::AlignCenter);
        col->addWidget(name);
        auto* tagline = text(translateDatabase(QStringLiteral("نظام محاسبي متكامل"), QStringLiteral("Integrated Accounting System")),
                             16, KitPalette::css(KitPalette::gold), false, this);
        tagline->setAlignment(Qt::AlignCenter);
        col->addWidget(tagline);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        QLinearGradient g(rect().topLeft(), rect().bottomRight());
        g.setColorAt(0, KitPalette::darkNavy);
        g.setColorAt(1, KitPalette::navy);
        p.fillRect(rect(), g);
    }
};
}  // namespace

QWidget* brandPane(QWidget* parent) { return new BrandPane(parent); }

QScrollArea* formPane(QWidget* parent) {
    auto* scroll = new QScrollArea(parent);
    scroll->setObjectName(QStringLiteral("formPane"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    // Tab goes from field to field, never to the pane itself.
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setStyleSheet(
        QStringLiteral("QScrollArea { background: white; } QScrollArea > QWidget > QWidget { background: white; }"));
    return scroll;
}

QWidget* centeredForm(QScrollArea* pane, int maxWidth) {
    auto* holder = new QWidget;
    auto* v = new QVBoxLayout(holder);
    v->setContentsMargins(24, 24, 24, 24);
    auto* h = new QHBoxLayout;
    h->setContentsMargins(0, 0, 0, 0);
    auto* form = new QWidget(holder);
    form->setObjectName(QStringLiteral("authForm"));
    form->setMaximumWidth(maxWidth);
    form->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // The form's share dwarfs the margins' until it reaches its maximum;
    // what is left then is split evenly on both sides.
    h->addStretch(1);
    h->addWidget(form, 1000);
    h->addStretch(1);
    v->addStretch(1);
    v->addLayout(h);
    v->addStretch(1);
    pane->setWidget(holder);
    return form;
}

}  // namespace AuthPageParts
