// Every number field of every page of both systems, found from the pages'
// widget trees, typed into through the window at 1366x768 as a cashier's
// Arabic keyboard types: "١٢٣" and "۱۲۳" are 123, "١٬٢٣٤٫٥" is 1234.5 (a
// count says at once that it is no whole number), and "abc" is said at once
// to be no number, in the page's language; none of them reads as 0. A line
// that takes a number (a number's hint, a number written in it, a hint that
// asks for an amount, a price, a percent, a quantity) without being the
// kit's number field is named. Each page's Save (found by its words) is
// pressed with "abc" in its number fields, refused in the page's language
// with nothing written, and with "١٢٣", never refused as no number and
// written as 123 where it writes; every dialog a page's button opens (found
// by pressing the page's buttons, but the few listed not to be) is swept the
// same way, its own Save pressed.
#include "one_look/one_look_fixture.h"
#include "one_look/route_walk_kit.h"

#include "core/functions/latin_digits.h"
#include "core/localization/my_translation.h"
#include "core/services/sqlite/local_clock.h"
#include "core/services/sqlite_service.h"
#include "widget/general/custom_data_table.h"
#include "support/sqlite_rows_written.h"
#include "support/window_input.h"
#include "widget/general/number_field.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDoubleValidator>
#include <QIntValidator>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSet>
#include <QSqlQuery>
#include <QSqlRecord>

#include <algorithm>
#include <cmath>
#include <functional>
#include <iostream>
#include <optional>

namespace {


// What each text typed into a number field must read as: a number, or
// absent (said at once, never 0). A count reads no fraction.
struct Typed {
    const char* text;
    std::optional<double> decimal;
    std::optional<double> whole;
};
const Typed kTyped[] = {
    {"١٢٣", 123, 123},
    {"١٬٢٣٤٫٥", 1234.5, std::nullopt},
    {"۱۲۳", 123, 123},
    {"abc", std::nullopt, std::nullopt},
};

// Lines that look like numbers and are not, by object name, with the reason.
const QHash<QString, const char*> kNotNumbersByDesign{
    {QStringLiteral("printerIp"), "a printer's address: four numbers and their points"},
    {QStringLiteral("zatcaField_vatNumber"), "the tax registration number: a code of fifteen digits"},
    {QStringLiteral("zatcaField_postalCode"), "a postal code"},
    {QStringLiteral("deliveryField"), "the delivery's number or a note beside the cart: a code, no figure"},
    {QStringLiteral("zatcaField_otp"), "the one-time password of the tax authority's portal"},
};

// Words of a hint that asks for a number to read (a count, money, a share);
// "number" alone names a code (an invoice's, a phone's, a tax number).
const QRegularExpression kNumberWords(QStringLiteral("quantity|\\bqty\\b|price|amount|percent|%|\\brate\\b|"
                                                     "discount|\\bcost\\b|salary|\\bcount\\b|"
                                                     "الكمية|كمية|السعر|سعر|المبلغ|مبلغ|نسبة|الخصم|خصم|التكلفة|"
                                                     "تكلفة|الراتب|راتب"),
                                      QRegularExpression::CaseInsensitiveOption);
const QRegularExpression kCodeWords(QStringLiteral("number|code|phone|mobile|barcode|iban|رقم|كود|رمز|هاتف|جوال|باركود"),
                                    QRegularExpression::CaseInsensitiveOption);

bool partOfAnotherControl(const QLineEdit* e) {
    for (const QWidget* p = e->parentWidget(); p; p = p->parentWidget())
        if (qobject_cast<const QComboBox*>(p) || qobject_cast<const QAbstractSpinBox*>(p)) return true;
    return false;
}

// A line a person types into on this page now.
bool typedInto(const QLineEdit* e) {
    return e->isVisible() && e->isEnabled() && !e->isReadOnly() && !partOfAnotherControl(e);
}

// Why an unmarked line looks like a number field ("" when it does not).
QString looksLikeANumber(const QLineEdit* e) {
    if (kNotNumbersByDesign.contains(e->objectName())) return {};
    const QString hint = e->placeholderText() + QLatin1Char(' ') + e->accessibleName();
    if (hint.contains(kCodeWords)) return {};
    const Qt::InputMethodHints hints = e->inputMethodHints();
    if (hints & (Qt::ImhFormattedNumbersOnly | Qt::ImhDigitsOnly | Qt::ImhPreferNumbers))
        return QStringLiteral("a number's input hint");
    if (qobject_cast<const QIntValidator*>(e->validator()) || qobject_cast<const QDoubleValidator*>(e->validator()))
        return QStringLiteral("a number validator");
    if (hint.contains(kNumberWords)) return QStringLiteral("the hint \"%1\"").arg(hint.trimmed());
    if (!e->text().isEmpty() && typedNumber(e->text())) return QStringLiteral("the number \"%1\" in it").arg(e->text());
    return {};
}

// Buttons the walk does not press, by words of their text, name or tip,
// each with why.
inline constexpr int kPrintRule = 3;  // the rule of papers, in notPressed()

struct NotPressed {
    QRegularExpression words;
    const char* why;
};
const QList<NotPressed>& notPressed() {
    static const QList<NotPressed> list{
        {QRegularExpression(QStringLiteral("حذف|delete|remove|إزالة|مسح|clear"), QRegularExpression::CaseInsensitiveOption),
         "takes away the walk's rows or what was typed"},
        {QRegularExpression(QStringLiteral("خروج|logout|log out|sign out|signout"), QRegularExpression::CaseInsensitiveOption),
         "signs the user out: every later page needs the session"},
        {QRegularExpression(QStringLiteral("إقفال|إغلاق الوردية|close.?shift|closing|closure|lock"),
                            QRegularExpression::CaseInsensitiveOption),
         "closes the cashier's shift or a period: later pages would be locked"},
        {QRegularExpression(QStringLiteral("طباعة|طبع|print|pdf|preview|معاينة"), QRegularExpression::CaseInsensitiveOption),
         "prints a paper: no number is typed there"},
        {QRegularExpression(QStringLiteral("نسخ احتياطي|نسخة|استعادة|backup|restore"), QRegularExpression::CaseInsensitiveOption),
         "replaces or copies the walk's database"},
        {QRegularExpression(QStringLiteral("تصدير|استيراد|export|import|excel|اختيار ملف|browse|file|صورة|image|logo|شعار"),
                            QRegularExpression::CaseInsensitiveOption),
         "opens the system's file dialog, a window of its own"},
        {QRegularExpression(QStringLiteral("إرسال|send|mail|بريد|zatca|onboard|فاتورة إلكترونية|certificate|شهادة|test connection|اختبار"),
                            QRegularExpression::CaseInsensitiveOption),
         "talks to a server other than the stand-in"},
        {QRegularExpression(QStringLiteral("english|العربية|language|اللغة|zoom|تكبير|تصغير"), QRegularExpression::CaseInsensitiveOption),
         "changes the window's language or scale under the walk"},
        {QRegularExpression(QStringLiteral("^(إلغاء|cancel|رجوع|back|close|إغلاق|×|✕|x)$"), QRegularExpression::CaseInsensitiveOption),
         "leaves or closes: nothing opens behind it"},
        {QRegularExpression(QStringLiteral("تفعيل|إيقاف|activate|deactivate|reset|إعادة تعيين|switch|تبديل"),
                            QRegularExpression::CaseInsensitiveOption),
         "changes a setting or a row's state for the pages after it"},
    };
    return list;
}

QString pressLabel(const QAbstractButton* b) {
    return (b->text() + QLatin1Char(' ') + b->objectName() + QLatin1Char(' ') + b->toolTip()).trimmed();
}
// A barcode's label button asks how many copies first: its dialog is one
// of a count, pressed though it prints.
const QRegularExpression kAsksFirst(QStringLiteral("باركود|barcode"), QRegularExpression::CaseInsensitiveOption);

bool deniedLabel(const QString& label) {
    for (const NotPressed& n : notPressed())
        if (label.contains(n.words) && !(n.why == notPressed().at(kPrintRule).why && label.contains(kAsksFirst))) return true;
    return false;
}
// The frame's bar (home, favorites, the menu's groups) leads to the other
// pages, each walked on its own; its groups open a menu, not a dialog.
bool inTheFramesBar(const QAbstractButton* b) { return qstrcmp(b->metaObject()->className(), "BarButton") == 0; }
bool mustNotPress(const QAbstractButton* b) { return inTheFramesBar(b) || deniedLabel(pressLabel(b)); }

// The words of a button that stores what its page or dialog holds.
const QRegularExpression kSaveWords(QStringLiteral("حفظ|\\bsave\\b|تأكيد|\\bconfirm\\b|^\\s*(إضافة|add|تحويل|transfer)\\s*$"),
                                    QRegularExpression::CaseInsensitiveOption);

bool pressable(const QAbstractButton* b) { return b->isVisible() && b->isEnabled() && !b->text().trimmed().isEmpty(); }

// The save of a page or dialog: its first shown button of the save's words.
QAbstractButton* saveOf(const QWidget* in) {
    for (QAbstractButton* b : in->findChildren<QAbstractButton*>())
        if (pressable(b) && b->text().contains(kSaveWords) && !mustNotPress(b)) return b;
    return nullptr;
}

QList<QPointer<QLineEdit>> linesOf(const QWidget* in) {
    QList<QPointer<QLineEdit>> lines;
    for (QLineEdit* e : in->findChildren<QLineEdit*>())
        if (typedInto(e)) lines << e;
    return lines;
}

// The next thing of the page to press that was not pressed yet: a shown
// button (but its Save and those not to be pressed), else an action of a
// table's first row; none when all were.
// The most a page is pressed: a list page offers a few buttons and its
// first row's actions; more are rows of the same kind.
inline constexpr int kMostPresses = 24;

struct Pressing {
    QString key;
    QString label;
    std::function<void()> press;
};
Pressing nextToPress(QWidget* page, const QSet<QString>& pressed) {
    const QAbstractButton* save = saveOf(page);
    for (QAbstractButton* b : page->findChildren<QAbstractButton*>()) {
        if (!pressable(b) || b == save || mustNotPress(b)) continue;
        // A named button once, whatever its text says now (a count, a page).
        const QString key = QStringLiteral("b:%1:%2").arg(QString::fromLatin1(b->metaObject()->className()),
                                                          b->objectName().isEmpty() ? b->text() : b->objectName());
        if (pressed.contains(key)) continue;
        QPointer<QAbstractButton> alive(b);
        return {key, pressLabel(b), [alive] {
                    if (alive) WindowInput::click(alive);
                }};
    }
    for (CustomDataTable* t : page->findChildren<CustomDataTable*>()) {
        if (!t->isVisible() || t->rowCount() == 0) continue;
        const TableRow* row = t->rowAt(0);
        if (!row) continue;
        for (int c = 0; c < row->cells.size(); ++c)
            for (int a = 0; a < row->cells.at(c).actions.size(); ++a) {
                const TableAction& act = row->cells.at(c).actions.at(a);
                const QString label = (act.text + QLatin1Char(' ') + act.id + QLatin1Char(' ') + act.toolTip).trimmed();
                const QString key = QStringLiteral("t:%1:%2:%3:%4").arg(t->objectName()).arg(c).arg(a).arg(label);
                if (!act.enabled || deniedLabel(label) || pressed.contains(key)) continue;
                QPointer<CustomDataTable> alive(t);
                return {key, label, [alive, c, a] {
                            if (alive && alive->rowCount() > 0) WindowInput::clickAction(alive, 0, c, a);
                        }};
            }
    }
    return {};
}

bool easternDigitsIn(const QString& s) {
    for (const QChar c : s)
        if ((c.unicode() >= 0x0660 && c.unicode() <= 0x0669) || (c.unicode() >= 0x06F0 && c.unicode() <= 0x06F9)) return true;
    return false;
}

// A sale and a purchase of one line each, made now, so that the registers
// show an invoice with the dialogs behind its buttons (a line added, a
// line's quantity).
void seedDocuments() {
    const QString now = LocalClock::nowText();
    walkSql("INSERT INTO sales_invoices (customer_id, delivery_number, total_amount, tax_percent, discount_percent, "
            "tax_amount, discount_amount, final_amount, selected_payment_method, selected_network_or_cash_payment, "
            "notes, exchange_amount, user_id, tax_inclusive, created_at) "
            "VALUES (NULL, '', 20, 0, 0, 0, 0, 20, 'cash', 'cash_payment', '', 0, 1, 0, ?)",
            {now});
    walkSql("INSERT INTO sales_invoice_details (invoice_id, product_id, product_name, quantity, unit_price, addons_price, "
            "total_price, unit) VALUES ((SELECT MAX(id) FROM sales_invoices), 1, 'شاي', 2, 10, 0, 20, 'علبة')");
    walkSql("INSERT INTO purchases_invoices (supplier_id, total_amount, tax_amount, discount_amount, final_amount, "
            "selected_payment_method, created_at) VALUES (1, 30, 0, 0, 30, 'cash', ?)",
            {now});
    walkSql("INSERT INTO purchases_invoice_details (invoice_id, product_id, product_name, quantity, unit_price, "
            "total_price, unit) VALUES ((SELECT MAX(id) FROM purchases_invoices), 2, 'كوب', 10, 3, 30, 'حبة')");
}

class CashierHands : public OneLookTwoLanguages {
protected:
    // Types every text of kTyped into every marked line of `lines` and
    // names what is not read by the one reader; an unmarked line that looks
    // like a number is named too. The number fields swept.
    int sweepLines(const QList<QPointer<QLineEdit>>& lines, const QString& where, const QString& refusal,
                   QStringList& faults) {
        int fields = 0;
        for (const QPointer<QLineEdit>& e : lines) {
            if (!e || !typedInto(e)) continue;
            const QString name = where + QLatin1Char(' ') + nameOf(e);
            if (!NumberField::isMarked(e)) {
                if (const QString why = looksLikeANumber(e); !why.isEmpty())
                    faults << QStringLiteral("not the kit's number field (%1): %2 \"%3\"").arg(why, name, e->placeholderText());
                continue;
            }
            ++fields;
            const QString before = e->text();
            const bool whole = NumberField::kindOf(e) == NumberField::Kind::Whole;
            for (const Typed& t : kTyped) {
                const QString typed = QString::fromUtf8(t.text);
                if (!typeInto(e, typed, name, faults)) break;
                const std::optional<double> want = whole ? t.whole : t.decimal;
                // The field has read the keys: as the number, or refused.
                waitFor([&] {
                    if (!e) return true;
                    const std::optional<double> r = NumberField::read(e);
                    return want ? r && std::abs(*r - *want) <= 1e-9 : !r && NumberField::lastRefusal(e) == refusal;
                });
                if (!e) break;
                const std::optional<double> read = NumberField::read(e);
                if (want) {
                    if (!read || std::abs(*read - *want) > 1e-9)
                        faults << QStringLiteral("\"%1\" reads as \"%2\": %3").arg(typed, e->text(), name);
                    else if (hasEasternDigits(e->text()))
                        faults << QStringLiteral("\"%1\" shows as typed, not in 0-9: %2").arg(typed, name);
                } else if (read) {
                    faults << QStringLiteral("\"%1\" reads as %2: %3").arg(typed).arg(*read).arg(name);
                } else if (!e->text().isEmpty() && NumberField::lastRefusal(e) != refusal) {
                    // Refused at once: its keys not taken, or the field says so.
                    faults << QStringLiteral("\"%1\" (\"%2\") is not said to be no number: %3")
                                  .arg(typed, e->text(), name);
                }
            }
            if (e) e->setText(before);
        }
        return fields;
    }

    // Clicks the line and types text over what it holds, as a person does;
    // false (named) when the click does not give it the focus.
    bool typeInto(const QPointer<QLineEdit>& e, const QString& text, const QString& name, QStringList& faults) {
        WindowInput::click(e);
        if (!e) return false;
        if (!e->hasFocus()) {
            // A message card, a field's tooltip or a dialog of a page before
            // took the window's activation: given back.
            (void)WindowInput::ready(window->app());
            WindowInput::click(e);
            if (!e) return false;
        }
        if (!e->hasFocus()) {
            QWidget* f = QApplication::focusWidget();
            faults << QStringLiteral("a click does not give it the focus: %1 (reaches %2, visible %3, focus on %4, popup %5)")
                          .arg(name)
                          .arg(window->reaches(e, e->rect().center()))
                          .arg(WindowInput::visibleInWindow(e))
                          .arg(f ? nameOf(f) : QStringLiteral("none"))
                          .arg(QApplication::activePopupWidget() ? nameOf(QApplication::activePopupWidget()) : QString());
            return false;
        }
        e->selectAll();
        WindowInput::type(e, text);
        return true;
    }

    // The number fields of `in` typed with text, its Save pressed, its
    // replies taken in. False when it has no Save or no number field.
    bool pressSaveWith(QWidget* in, const QString& text, const QString& where, QStringList& faults) {
        QAbstractButton* save = saveOf(in);
        if (!save) return false;
        QList<QPointer<QLineEdit>> marked;
        for (const QPointer<QLineEdit>& e : linesOf(in))
            if (NumberField::isMarked(e)) marked << e;
        if (marked.isEmpty()) return false;
        for (const QPointer<QLineEdit>& e : marked)
            if (e && typedInto(e)) (void)typeInto(e, text, where + QLatin1Char(' ') + nameOf(e), faults);
        QPointer<QAbstractButton> button(save);
        if (!button || !pressable(button)) return false;
        WindowInput::click(button);
        RealWindow::settle();
        (void)QTest::qWaitFor([] { return ClientReplies::noneInFlight(); }, testTimeLimit(4000));
        RealWindow::settle();
        return true;
    }

    // What was sent to the stand-in server since request `from` (its fields).
    QStringList sentSince(int from) const {
        QStringList values;
        if (!server) return values;
        const QList<FakeCompanyServer::Request> all = server->requests();
        for (int i = from; i < all.size(); ++i)
            for (auto it = all.at(i).form.cbegin(); it != all.at(i).form.cend(); ++it) values << it.value();
        return values;
    }
    int requestsSoFar() const { return server ? int(server->requests().size()) : 0; }

    // The words said since the dialogs were cleared: the recorded messages
    // and what the fields say beside them.
    QStringList saidNow(const QWidget* in) const {
        QStringList said;
        for (const RecordingDialogs::Shown& shown : dialogs->shown())
            said << (shown.request.title + QLatin1Char(' ') + shown.request.message).trimmed();
        for (const QLineEdit* e : in->findChildren<QLineEdit*>())
            if (NumberField::isMarked(e) && !NumberField::lastRefusal(e).isEmpty()) said << NumberField::lastRefusal(e);
        return said;
    }

    // Whether what was said since the dialogs were cleared refuses: an
    // error, a warning, a field saying its text is no number.
    bool refusedNow(const QWidget* in) const {
        for (const RecordingDialogs::Shown& shown : dialogs->shown())
            if (shown.request.kind == DialogPresenter::Kind::Error || shown.request.kind == DialogPresenter::Kind::Warning ||
                shown.request.kind == DialogPresenter::Kind::PermissionDenied)
                return true;
        if (!in) return false;
        for (const QLineEdit* e : in->findChildren<QLineEdit*>())
            if (NumberField::isMarked(e) && !NumberField::lastRefusal(e).isEmpty()) return true;
        return false;
    }

    // The rows written that still hold a 123 (a number or its text).
    static bool holds123(const QList<SqliteRowsWritten::Row>& rows) {
        for (const SqliteRowsWritten::Row& r : rows) {
            if (r.deleted) continue;
            QSqlQuery q(SqliteService::db());
            if (!q.prepare(QStringLiteral("SELECT * FROM \"%1\" WHERE rowid = ?").arg(r.table))) continue;
            q.addBindValue(r.rowId);
            if (!q.exec() || !q.next()) continue;
            for (int i = 0; i < q.record().count(); ++i) {
                bool ok = false;
                const double d = q.value(i).toString().toDouble(&ok);
                if (ok && d == 123) return true;
            }
        }
        return false;
    }
    static QString tablesOf(const QList<SqliteRowsWritten::Row>& rows) {
        QStringList names;
        for (const SqliteRowsWritten::Row& r : rows)
            if (!names.contains(r.table)) names << r.table;
        return names.join(QStringLiteral(", "));
    }

    // The Save of a page or dialog with "abc" in its number fields: refused
    // in the page's language, nothing written, "abc" never sent; with "١٢٣":
    // not refused as no number, never sent in other digits, and where it
    // writes (locally), a row written holds 123.
    void saveChecks(QWidget* in, const QString& where, const QString& lang, const QString& refusal, QStringList& faults,
                    int* saves) {
        QPointer<QWidget> alive(in);
        dialogs->clear();
        int requests = requestsSoFar();
        std::optional<SqliteRowsWritten> written;
        if (!server) written.emplace();
        if (!pressSaveWith(in, QStringLiteral("abc"), where, faults)) return;
        ++*saves;
        const QStringList said = alive ? saidNow(alive) : QStringList{};
        const bool refused = refusedNow(alive);
        const QStringList sent = sentSince(requests);
        if (written && !written->rows.isEmpty() && !refused)
            faults << QStringLiteral("\"abc\" saved: %1 written: %2").arg(tablesOf(written->rows), where);
        if (std::any_of(sent.begin(), sent.end(), [](const QString& v) { return v.contains(QLatin1String("abc")); }))
            faults << QStringLiteral("\"abc\" sent to the server: %1").arg(where);
        if (said.isEmpty() || !refused)
            faults << QStringLiteral("\"abc\" not refused (%1): %2").arg(said.join(QStringLiteral(" | ")), where);
        else if (std::none_of(said.begin(), said.end(),
                              [&](const QString& w) { return hasArabicLetter(w) == (lang == QLatin1String("ar")); }))
            faults << QStringLiteral("\"abc\" refused in another language (%1): %2").arg(said.join(QStringLiteral(" | ")), where);
        if (!alive) return;

        dialogs->clear();
        dialogs->setAutoAnswer(true);
        requests = requestsSoFar();
        written.reset();
        if (!server) written.emplace();
        (void)pressSaveWith(alive, QStringLiteral("١٢٣"), where, faults);
        dialogs->setAutoAnswer(std::nullopt);
        for (const RecordingDialogs::Shown& shown : dialogs->shown())
            if (shown.request.message.contains(refusal) || shown.request.message.contains(QLatin1String("Invalid number")))
                faults << QStringLiteral("\"١٢٣\" refused as no number (%1): %2").arg(shown.request.message, where);
        for (const QString& v : sentSince(requests))
            if (easternDigitsIn(v)) faults << QStringLiteral("\"١٢٣\" sent as \"%1\": %2").arg(v, where);
        if (written && !refusedNow(alive) && !written->rows.isEmpty() && !holds123(written->rows))
            faults << QStringLiteral("\"١٢٣\" saved, but no row written holds 123 (%1): %2").arg(tablesOf(written->rows), where);
    }

    // The shown dialogs of the window (its layers and windows of their own).
    QList<QDialog*> shownDialogs() const {
        QList<QDialog*> out;
        for (QDialog* d : window->app()->findChildren<QDialog*>())
            if (d->isVisible()) out << d;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<QDialog*>(w); d && d->isVisible() && !out.contains(d)) out << d;
        return out;
    }
    void closeShownDialogs() {
        for (int round = 0; round < 4; ++round) {
            const QList<QDialog*> shown = shownDialogs();
            if (shown.isEmpty()) return;
            for (QDialog* d : shown) d->reject();
            RealWindow::settle();
        }
    }
};

}  // namespace

TEST_P(CashierHands, EveryNumberFieldOfEveryPageReadsTheArabicKeyboardsNumbers) {
    const RouteSlice slice = GetParam();
    const bool online = qstrcmp(slice.system, "online") == 0;
    const QStringList table = walkedRoutes(online);
    const QString home = walkHome(online);
    startWalkedSystem(online, server);
    if (HasFatalFailure()) return;
    if (!online) seedDocuments();
    if (HasFatalFailure()) return;
    int fields = 0;
    int saves = 0;
    int dialogsOpened = 0;
    int dialogFields = 0;
    QStringList reached;
    QSet<QString> leaves;
    QStringList faults;
    for (const QString& lang : kLanguages) {
        openWindow(lang, home, QString::fromLatin1(slice.system));
        const QString refusal = NumberField::refusal();
        ASSERT_EQ(hasArabicLetter(refusal), lang == QLatin1String("ar")) << refusal.toStdString();
        for (int i = slice.first; i < qMin(slice.last, int(table.size())); ++i) {
            const QString route = table.at(i);
            if (kNotWalked.contains(route)) continue;
            SCOPED_TRACE((lang + QLatin1Char(' ') + route).toStdString());
            openOverHome(*window, home, route);
            ASSERT_EQ(window->route(), route);
            QWidget* page = window->page();
            ASSERT_NE(page, nullptr);
            const QString where = lang + QLatin1Char(' ') + route;
            fields += sweepLines(linesOf(page), where, refusal, faults);
            saveChecks(page, where, lang, refusal, faults, &saves);
            closeShownDialogs();
            dialogs->clear();

            // The dialogs behind the page's buttons and its tables' first-row
            // actions, each pressed once on the page as it then shows (a part
            // shown once the page's rows are in is found on a later look).
            openOverHome(*window, home, route);
            QSet<QString> pressed;
            for (int presses = 0; presses < kMostPresses; ++presses) {
                if (window->route() != route && window->nav()->stack().contains(route)) {
                    // A button that opened another page over this one: back
                    // to it as it was.
                    window->nav()->back();
                    RealWindow::settle();
                }
                if (window->route() != route || !window->page()) {
                    openOverHome(*window, home, route);
                    if (window->route() != route || !window->page()) break;
                }
                const Pressing next = nextToPress(window->page(), pressed + leaves);
                if (!next.press) break;
                pressed << next.key;
                const QList<QDialog*> before = shownDialogs();
                next.press();
                RealWindow::settle();
                // A menu it opened is closed: what is behind it is a page.
                for (int round = 0; round < 3 && QApplication::activePopupWidget(); ++round) {
                    QApplication::activePopupWidget()->close();
                    RealWindow::settle();
                }
                // What it asked of the server taken in; a press that opened
                // nothing has nothing to be waited for.
                (void)QTest::qWaitFor([] { return ClientReplies::noneInFlight(); }, testTimeLimit(4000));
                RealWindow::settle();
                // A button that went to another page (the frame's menu, a
                // list's "add") opens no dialog there: not pressed again on
                // the pages after.
                if (window->route() != route) leaves << next.key;
                for (QDialog* d : shownDialogs()) {
                    if (before.contains(d)) continue;
                    QPointer<QDialog> opened(d);
                    const QString behind = where + QStringLiteral(" [") + next.label + QStringLiteral("] ") + nameOf(d);
                    const int swept = sweepLines(linesOf(d), behind, refusal, faults);
                    fields += swept;
                    dialogFields += swept;
                    ++dialogsOpened;
                    if (!reached.contains(QString::fromLatin1(d->metaObject()->className())))
                        reached << QString::fromLatin1(d->metaObject()->className());
                    if (opened) saveChecks(opened, behind, lang, refusal, faults, &saves);
                }
                closeShownDialogs();
                dialogs->clear();
            }
            // What the page opened on the way (a message, a list) is closed
            // before the next page.
            dialogs->clear();
        }
    }
    EXPECT_GT(fields, 0);
    // The local pages hold rows their saves can take; the online ones
    // answer empty lists, so few of their saves are reached.
    if (!online) {
        EXPECT_GT(saves, 0);
    }
    std::cout << slice.system << " " << slice.first << ": " << fields << " number fields, " << saves << " saves pressed, "
              << dialogsOpened << " dialogs behind buttons with " << dialogFields << " number fields ("
              << reached.join(QStringLiteral(", ")).toStdString() << ")\n";
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(EveryPage, CashierHands,
                         ::testing::Values(RouteSlice{"local", 0, 45}, RouteSlice{"local", 45, 200}, RouteSlice{"online", 0, 45},
                                           RouteSlice{"online", 45, 75}, RouteSlice{"online", 75, 200}),
                         [](const ::testing::TestParamInfo<RouteSlice>& info) {
                             return std::string(info.param.system) + "_" + std::to_string(info.param.first);
                         });
