// Every number field of every page of both systems, found from the pages'
// widget trees, typed into through the window at 1366x768 as a cashier's
// Arabic keyboard types: "١٢٣" and "۱۲۳" are 123, "١٬٢٣٤٫٥" is 1234.5 (a
// count says at once that it is no whole number), and "abc" is said at once
// to be no number, in the page's language; none of them reads as 0. A line
// that takes a number (a number's hint, a number written in it, a hint that
// asks for an amount, a price, a percent, a quantity) without being the
// kit's number field is named.
#include "one_look/one_look_fixture.h"
#include "one_look/route_walk_kit.h"

#include "core/functions/latin_digits.h"
#include "core/localization/my_translation.h"
#include "support/window_input.h"
#include "widget/general/number_field.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDoubleValidator>
#include <QIntValidator>
#include <QLineEdit>
#include <QRegularExpression>

#include <cmath>
#include <optional>

namespace {

class CashierHands : public OneLookTwoLanguages {};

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

}  // namespace

TEST_P(CashierHands, EveryNumberFieldOfEveryPageReadsTheArabicKeyboardsNumbers) {
    const RouteSlice slice = GetParam();
    const bool online = qstrcmp(slice.system, "online") == 0;
    const QStringList table = walkedRoutes(online);
    const QString home = walkHome(online);
    startWalkedSystem(online, server);
    if (HasFatalFailure()) return;
    int fields = 0;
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
            QList<QPointer<QLineEdit>> lines;
            for (QLineEdit* e : page->findChildren<QLineEdit*>())
                if (typedInto(e)) lines << e;
            for (const QPointer<QLineEdit>& e : lines) {
                if (!e || !typedInto(e)) continue;
                const QString name = lang + QLatin1Char(' ') + route + QLatin1Char(' ') + nameOf(e);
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
                    WindowInput::click(e);
                    if (!e) break;
                    if (!e->hasFocus() && !QApplication::activeWindow()) {
                        // A message card or a field's tooltip of a page
                        // before took the window's activation: given back.
                        (void)WindowInput::ready(window->app());
                        WindowInput::click(e);
                        if (!e) break;
                    }
                    if (!e->hasFocus()) {
                        QWidget* f = QApplication::focusWidget();
                    faults << QStringLiteral("a click does not give it the focus: %1 (reaches %2, visible %3, focus on %4, popup %5)")
                                  .arg(name)
                                  .arg(window->reaches(e, e->rect().center()))
                                  .arg(WindowInput::visibleInWindow(e))
                                  .arg(f ? nameOf(f) : QStringLiteral("none"))
                                  .arg(QApplication::activePopupWidget() ? nameOf(QApplication::activePopupWidget()) : QString());
                        break;
                    }
                    e->selectAll();
                    WindowInput::type(e, typed);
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
            // What the page opened on the way (a message, a list) is closed
            // before the next page.
            dialogs->clear();
        }
    }
    EXPECT_GT(fields, 0);
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(EveryPage, CashierHands,
                         ::testing::Values(RouteSlice{"local", 0, 200}, RouteSlice{"online", 0, 45},
                                           RouteSlice{"online", 45, 200}),
                         [](const ::testing::TestParamInfo<RouteSlice>& info) {
                             return std::string(info.param.system) + "_" + std::to_string(info.param.first);
                         });
