/*
 * Builds the parts around the movements table: the party card, the filter bar, the type chips, the
 * actions bar and the summary boxes. Small helpers make the labels, icons, buttons and rows, and
 * give them the object names that style sheets and lookups rely on. The parts hold no statement
 * data: they draw what their constructors receive and report clicks through the functions passed
 * in. Only the date fields stay live, tied both ways to the text controllers of the screen. One
 * balance style function serves both the card and the summary, so their colours agree.
 */
#include "core/functions/app_clock.h"
#include "core/class/text_editing_controller.h"

#include "widget/general/print_key.h"
#include "core/functions/money.h"
#include "widget/general/app_icons.h"
#include "widget/general/day_picker_dialog.h"
#include "widget/general/elided_label.h"
#include "widget/general/kit_palette.h"
#include "widget/general/padded_box.h"
#include "widget/statement/statement_widgets.h"

#include <QAction>
#include <QDialog>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

// Both texts are decoded as UTF-8, which the Arabic literals need; fromLatin1 would garble them.
QString StatementLook::pick(bool ar, const char* arabic, const char* english) {
    return ar ? QString::fromUtf8(arabic) : QString::fromUtf8(english);
}

// Without a presenter the message is dropped silently, so callers cannot rely on it having been
// seen.
void StatementLook::tell(DialogPresenter::Kind kind, const QString& id, const QString& title, const QString& message) {
    DialogPresenter::Request r;
    r.kind = kind;
    r.id = id;
    r.title = title;
    r.message = message;
    if (DialogPresenter* p = DialogPresenter::get()) p->show(r);
}

// The side depends on the party as well as the sign. A balance of 250 is debit and red for a
// customer but credit and green for a supplier; -250 gives the reverse. Zero is tested exactly, so
// a remainder of 0.001 is not shown as balanced.
StatementBalanceStyle statementBalanceStyle(bool isCustomer, bool ar, double balance) {
    using namespace StatementLook;
    if (balance == 0) return {gold, pick(ar, "متوازن", "Balanced"), AppIcon::Minus};
    const bool debitSide = isCustomer ? balance > 0 : balance < 0;
    if (debitSide) return {red, pick(ar, "مدين", "Debit"), AppIcon::TrendingDown};
    return {green, pick(ar, "دائن", "Credit"), AppIcon::TrendingUp};
}

namespace {

// The rule is tied to the object name because QLabel is a QFrame too: a plain QFrame selector
// would also draw the border around each label in the card.
QString partCard(const QString& name) {
    return (QStringLiteral("QFrame#%1 { background: white; border: 1px solid ") + KitPalette::css(KitPalette::line) + QStringLiteral("; border-radius: 12px; }")).arg(name);
}

// The label is made without a parent; the layout it is added to gives it one, and with it an
// owner.
QLabel* partLabel(const QString& text, const QString& objectName, const QString& style) {
    auto* l = new QLabel(text);
    l->setObjectName(objectName);
    l->setStyleSheet(style);
    return l;
}

QLabel* partIcon(AppIcon icon, const QColor& colour, int size) {
    auto* l = new QLabel;
    l->setPixmap(AppIcons::pixmap(icon, colour, size));
    return l;
}

// Names part and lays it out as a row (spacing -1: the style's); a card part
// also gets the white bordered frame.
QHBoxLayout* partRow(QWidget* part, const char* name, const QMargins& margins, int spacing, bool card = false) {
    part->setObjectName(QString::fromLatin1(name));
    // The name has to be set before this line, since the style sheet's selector is made from it.
    if (card) part->setStyleSheet(partCard(part->objectName()));
    auto* row = paddedRow(part, margins, spacing);
    return row;
}

// A part's rounded button with its icon, running onClick (when set) on a click.
QPushButton* partButton(const QIcon& icon, const QString& text, const char* name, const QString& sheet,
                        std::function<void()> onClick) {
    auto* b = new QPushButton(icon, text);
    b->setObjectName(QString::fromLatin1(name));
    b->setStyleSheet(sheet);
    // The button is the connection's context and the lambda owns the callback, so both go away
    // with the button. The test matters because calling an empty std::function throws.
    QObject::connect(b, &QPushButton::clicked, b, [onClick = std::move(onClick)] {
        if (onClick) onClick();
    });
    return b;
}

QString filledButtonSheet(const QColor& colour) {
    return QStringLiteral("QPushButton { background: %1; color: white; border-radius: 8px; padding: 8px 16px; }").arg(colour.name());
}

}  // namespace

// Draws one fixed state and has no setters: a changed name or balance needs a new card. The badge
// on the far side takes its colour, icon and word from statementBalanceStyle.
StatementEntityCard::StatementEntityCard(const QString& name, const QString& phone, const QString& address,
                                         const QString& typeLabel, double balance, bool ar, bool isCustomer, QWidget* parent)
    : QFrame(parent) {
    using namespace StatementLook;
    QHBoxLayout* row = partRow(this, "statementEntityCard", {16, 12, 16, 12}, -1, true);
    row->addWidget(partIcon(AppIcon::Person, navy, 36));
    auto* lines = new QVBoxLayout;
    auto* head = new QHBoxLayout;
    // An empty name becomes a dash so that the heading keeps its place, while an empty phone or
    // address below leaves its whole line out.
    head->addWidget(partLabel(name.isEmpty() ? QStringLiteral("—") : name, QStringLiteral("statementEntityName"),
                              QStringLiteral("font-size: 18pt; font-weight: bold; color: ") + KitPalette::css(KitPalette::darkNavy) + QStringLiteral(";")));
    head->addWidget(partLabel(typeLabel, QStringLiteral("statementTypeTag"),
                              QStringLiteral("background: %1; color: white; border-radius: 8px; padding: 2px 8px; font-size: 10pt;")
                                  .arg(KitPalette::gold.name())));
    head->addStretch();
    lines->addLayout(head);
    const QString muted = QStringLiteral("color: %1; font-size: 11pt;").arg(grey.name());
    // A phone number or an address read left to right on their own: pinned to the language's start.
    const Qt::Alignment start = (ar ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignAbsolute | Qt::AlignVCenter;
    if (!phone.isEmpty()) {
        QLabel* p = partLabel(QStringLiteral("☎ ") + phone, QStringLiteral("statementPhone"), muted);
        // AlignAbsolute in start stops Qt from swapping left and right in a right-to-left layout,
        // which would send the Arabic AlignRight to the left edge.
        p->setAlignment(start);
        lines->addWidget(p);
    }
    if (!address.isEmpty()) {
        auto* a = new ElidedLabel(QStringLiteral("⌖ ") + address);  // one line, cut with an ellipsis
        a->setObjectName(QStringLiteral("statementAddress"));
        a->setStyleSheet(muted);
        // Plain text shows characters such as < in an address as they are, instead of letting them
        // be read as markup.
        a->setTextFormat(Qt::PlainText);
        a->setAlignment(start);
        lines->addWidget(a);
    }
    row->addLayout(lines, 1);
    // The balance badge.
    const StatementBalanceStyle s = statementBalanceStyle(isCustomer, ar, balance);
    auto* badge = new QVBoxLayout;
    badge->addWidget(partLabel(pick(ar, "الرصيد الحالي", "Current Balance"), QStringLiteral("statementBalanceCaption"),
                               QStringLiteral("color: %1; font-size: 10pt;").arg(grey.name())));
    auto* value = new QHBoxLayout;
    value->addWidget(partIcon(s.icon, s.color, 20));
    // The amount is shown without its sign, which the colour and the word beside it express: a
    // customer at -250 reads 250, green, Credit.
    value->addWidget(partLabel(Money::text(std::abs(balance)), QStringLiteral("statementBalanceValue"),
                               QStringLiteral("color: %1; font-size: 17pt; font-weight: bold;").arg(s.color.name())));
    value->addWidget(partLabel(s.label, QStringLiteral("statementBalanceLabel"),
                               QStringLiteral("color: %1; border: 1px solid %1; border-radius: 8px; padding: 1px 8px;").arg(s.color.name())));
    badge->addLayout(value);
    row->addLayout(badge);
}

// The bar keeps no dates of its own. A picked day goes into the field and from there to the from
// or to controller, which the Show handler can then read.
StatementFilterBar::StatementFilterBar(TextEditingController* from, TextEditingController* to, bool ar,
                                       std::function<void()> onShow, std::function<void()> onClear,
                                       std::function<void()> onPrint, QWidget* parent)
    : QFrame(parent) {
    using namespace StatementLook;
    QHBoxLayout* row = partRow(this, "statementFilterBar", {12, 10, 12, 10}, 10, true);
    m_from = _dateField(from, pick(ar, "من تاريخ", "From"));
    m_from->setObjectName(QStringLiteral("statementFromDate"));
    m_to = _dateField(to, pick(ar, "إلى تاريخ", "To"));
    m_to->setObjectName(QStringLiteral("statementToDate"));
    m_show = partButton(AppIcons::icon(AppIcon::Search, Qt::white), pick(ar, "عرض", "Show"), "statementShow", filledButtonSheet(navy),
                        std::move(onShow));
    m_clear = new QToolButton;
    m_clear->setObjectName(QStringLiteral("statementClear"));
    m_clear->setIcon(AppIcons::icon(AppIcon::Close, navy));
    m_clear->setToolTip(pick(ar, "مسح الفلاتر", "Clear filters"));
    // The button has only an icon, so its tooltip text also serves as the name that screen readers
    // announce.
    m_clear->setAccessibleName(m_clear->toolTip());
    m_clear->setFixedSize(38, 38);
    m_print = partButton(AppIcons::icon(AppIcon::Print, Qt::white), pick(ar, "طباعة", "Print"), "statementPrint",
                         filledButtonSheet(green), std::move(onPrint));
    PrintKey::bind(m_print);
    connect(m_clear, &QToolButton::clicked, this, [onClear] {
        if (onClear) onClear();
    });
    row->addWidget(m_from, 1);
    row->addWidget(m_to, 1);
    row->addWidget(m_show);
    row->addWidget(m_clear);
    row->addWidget(m_print);
}

// Ties a field and a controller together in both directions. The field takes the controller's text
// first, so the hint shows only when that is empty. Read-only blocks typing but not setText, which
// is how the picker and a clear still change it.
QLineEdit* StatementFilterBar::_dateField(TextEditingController* controller, const QString& hint) {
    auto* field = new QLineEdit;
    field->setReadOnly(true);
    field->setPlaceholderText(hint);
    field->setAccessibleName(hint);
    field->setMinimumHeight(38);
    field->addAction(AppIcons::icon(AppIcon::Calendar, StatementLook::navy), QLineEdit::LeadingPosition);
    if (controller) {
        field->setText(controller->text());
        // Each side writes only when the texts differ, which ends the exchange after one step. The
        // receiver is the context object, so the link ends when either the field or the controller
        // is destroyed.
        connect(controller, &TextEditingController::textChanged, field, [field](const QString& t) {
            if (field->text() != t) field->setText(t);
        });
        connect(field, &QLineEdit::textChanged, controller, [controller](const QString& t) {
            if (controller->text() != t) controller->setText(t);
        });
    }
    // A QLineEdit has no clicked signal, so the bar watches the field's mouse events in
    // eventFilter.
    field->installEventFilter(this);
    return field;
}

// Opens the picker when the left button is released on one of the two date fields and consumes
// that event. Everything else, including other buttons and events that arrive before m_from and
// m_to are set, takes the normal path.
bool StatementFilterBar::eventFilter(QObject* o, QEvent* e) {
    auto* field = qobject_cast<QLineEdit*>(o);
    if (field && (field == m_from || field == m_to) && e->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
        _pick(field);
        return true;
    }
    return QFrame::eventFilter(o, e);
}

void StatementFilterBar::_pick(QLineEdit* field) {
    const DayPickerNames names{QStringLiteral("statementDatePicker"), QStringLiteral("statementCalendar"),
                               QStringLiteral("statementDateCancel"), QStringLiteral("statementDateOk")};
    // The field may be destroyed while the picker is open, as when the page closes, so the answer
    // goes through a guarded pointer.
    QPointer<QLineEdit> target(field);
    openDayPicker(field, names, QDate(2000, 1, 1), QDate(2100, 1, 1), AppClock::today(), field, [target](const QDate& day) {
        // The date is written year first with zeros, so 5 March 2024 becomes 2024-03-05. Setting
        // the text also updates the controller through the link made in _dateField.
        if (target) target->setText(day.toString(QStringLiteral("yyyy-MM-dd")));
    });
}

// Builds one button for each movement type and marks the one whose key equals selected; an unknown
// key marks none. The look is fixed here, so a new selection shows in full only once the screen
// has built the chips again.
StatementTypeChips::StatementTypeChips(const QString& selected, bool isCustomer, bool ar,
                                       std::function<void(const QString&)> onSelect, QWidget* parent)
    : QWidget(parent) {
    using namespace StatementLook;
    QHBoxLayout* row = partRow(this, "statementTypeChips", {}, 8);
    struct Chip {
        const char* key;
        const char* arabic;
        const char* english;
        QColor colour;
    };
    QList<Chip> chips{{"all", "الكل", "All", navy},
                      {"invoice", "فواتير", "Invoices", gold},
                      {"payment", "سدادات", "Payments", green},
                      {"opening", "افتتاحي", "Opening", gold}};
    // Suppliers get no write-off chip, so chip("writeoff") returns nullptr for them.
    if (isCustomer) chips.append({"writeoff", "شطب", "Write-off", red});
    for (const Chip& c : chips) {
        const QString key = QString::fromLatin1(c.key);
        auto* b = new QPushButton(pick(ar, c.arabic, c.english));
        // The key becomes part of the object name, as in statementChip_payment, which is what
        // chip() searches for; change the prefix in both places.
        b->setObjectName(QStringLiteral("statementChip_") + key);
        b->setCheckable(true);
        b->setChecked(key == selected);
        b->setCursor(Qt::PointingHandCursor);
        // The tint is spelled out as four numbers below because QColor::name() gives only red,
        // green and blue and would lose the transparency.
        const QColor tint = KitPalette::alpha(c.colour, 0.12);
        b->setStyleSheet(key == selected
                             ? QStringLiteral("QPushButton { background: %1; color: white; border-radius: 14px; padding: 5px 14px; font-weight: bold; }")
                                   .arg(c.colour.name())
                             : QStringLiteral("QPushButton { background: rgba(%1,%2,%3,%4); color: %5; border-radius: 14px; padding: 5px 14px; }")
                                   .arg(tint.red()).arg(tint.green()).arg(tint.blue()).arg(tint.alphaF()).arg(c.colour.name()));
        // key is copied into the lambda since the loop variable is gone by the time of a click.
        // The handler receives this untranslated key, whatever the language of the caption.
        connect(b, &QPushButton::clicked, this, [onSelect, key] {
            if (onSelect) onSelect(key);
        });
        row->addWidget(b);
    }
    row->addStretch();
}

QPushButton* StatementTypeChips::chip(const QString& key) const {
    return findChild<QPushButton*>(QStringLiteral("statementChip_") + key);
}

StatementActionsBar::StatementActionsBar(bool showWriteOff, bool ar, std::function<void()> onWriteOff,
                                         std::function<void()> onLink, QWidget* parent)
    : QWidget(parent) {
    using namespace StatementLook;
    QHBoxLayout* row = partRow(this, "statementActionsBar", {}, 10);
    // Without the write-off button m_writeOff stays null, so callers of writeOffButton() must test
    // it; the link button is always made.
    if (showWriteOff) {
        m_writeOff = partButton(AppIcons::icon(AppIcon::Money, Qt::white), pick(ar, "شطب دين معدوم", "Write off bad debt"),
                                "statementWriteOff", filledButtonSheet(red), std::move(onWriteOff));
        row->addWidget(m_writeOff);
    }
    m_link = partButton(AppIcons::icon(AppIcon::Swap, navy), pick(ar, "ربط دفعة بفاتورة", "Link payment to invoice"), "statementLink",
                        QStringLiteral("QPushButton { background: white; color: %1; border: 1px solid %1; border-radius: 8px; padding: 8px 16px; }")
                            .arg(navy.name()),
                        std::move(onLink));
    row->addWidget(m_link);
    row->addStretch();
}

namespace {

// Builds one tinted box. The name is given to the amount label, while the frame and the caption
// add Box and Label to it, so the three can be found separately.
QWidget* summaryBox(const QColor& colour, AppIcon icon, const QString& label, double amount, const QString& name,
                    bool emphasize = false, bool signedAmount = false) {
    auto* box = new QFrame;
    box->setObjectName(name + QStringLiteral("Box"));
    const QColor tint = KitPalette::alpha(colour, emphasize ? 0.16 : 0.07);
    // Each arg() call fills the lowest marker still left, so the calls must stay in the order
    // name, red, green, blue, alpha, border colour.
    box->setStyleSheet(QStringLiteral("QFrame#%1 { background: rgba(%2,%3,%4,%5); border: 1px solid %6; border-radius: 10px; }")
                           .arg(box->objectName())
                           .arg(tint.red()).arg(tint.green()).arg(tint.blue()).arg(tint.alphaF())
                           .arg(colour.name()));
    auto* col = new QVBoxLayout(box);
    col->setContentsMargins(12, 10, 12, 10);
    auto* head = new QHBoxLayout;
    head->addWidget(partIcon(icon, colour, 18));
    head->addWidget(partLabel(label, name + QStringLiteral("Label"), QStringLiteral("color: %1; font-size: 11pt;").arg(colour.name())));
    head->addStretch();
    col->addLayout(head);
    // Amounts lose their sign unless signedAmount is set: -250 reads as 250 in a totals box but
    // keeps its minus in the final balance box. Emphasis raises the size from 15 to 19 points.
    col->addWidget(partLabel(Money::text(signedAmount ? amount : std::abs(amount)), name,
                             QStringLiteral("color: %1; font-size: %2pt; font-weight: bold;").arg(colour.name()).arg(emphasize ? 19 : 15)));
    return box;
}

}  // namespace

// Shows the three figures as given and does not check that debit and credit add up to the final
// balance. Equal stretch keeps the boxes sharing the width evenly.
StatementSummaryCard::StatementSummaryCard(double totalDebit, double totalCredit, double finalBalance, bool ar,
                                           bool isCustomer, QWidget* parent)
    : QWidget(parent) {
    using namespace StatementLook;
    QHBoxLayout* row = partRow(this, "statementSummaryCard", {}, 10);
    row->addWidget(summaryBox(red, AppIcon::TrendingDown, pick(ar, "إجمالي المدين", "Total Debit"), totalDebit,
                              QStringLiteral("statementTotalDebit")), 1);
    row->addWidget(summaryBox(green, AppIcon::TrendingUp, pick(ar, "إجمالي الدائن", "Total Credit"), totalCredit,
                              QStringLiteral("statementTotalCredit")), 1);
    // Debit is always red and credit always green, but this colour follows the party and the sign:
    // a final balance of -250 is green for a customer, red for a supplier, and zero is gold. The
    // last two flags turn on emphasis and the sign.
    row->addWidget(summaryBox(statementBalanceStyle(isCustomer, ar, finalBalance).color, AppIcon::Wallet,
                              pick(ar, "الرصيد النهائي", "Final Balance"), finalBalance, QStringLiteral("statementFinalBalance"),
                              true, true), 1);
}
