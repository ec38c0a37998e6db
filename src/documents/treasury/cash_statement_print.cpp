/*
 * Turns the movements of a cash box or bank into a printable statement and hands it on for output.
 * CashStatementPrint::collect gathers everything into one CashStatementData, and the builders read
 * that value, so both layouts work from the same snapshot. output loads the font, picks the roll
 * or the A4 layout by the thermal flag, passes the finished document to PrintHelper and reports
 * the result through a callback. In the unnamed namespace, the a4 helpers make the page's header,
 * table and footer box, while the money and amount helpers serve both layouts.
 */
#include "documents/treasury/cash_statement_print.h"

#include "core/functions/app_clock.h"

#include "documents/print/paper_choice.h"

#include "data/domain/treasury/cash_texts.h"
#include "core/localization/my_translation.h"
#include "core/services/my_services.h"
#include "dynamic_currency_image/load_dynamic_currency_image.h"
#include "data/data_source/local/company_info/local_company_info_data.h"
#include "documents/report_docs/local_advanced_print_helper.h"
#include "documents/print/print_helper.h"
#include "core/functions/money.h"

#include <exception>
#include "core/constant/kit_palette.h"

namespace {

const QColor kStatementGreyLine = KitPalette::neutral82b;
const QColor kStatementDark = KitPalette::neutral25;

// A movement's value arrives as a QVariant, so it goes through text and then a number before
// formatting. It ends in the same Money::text form as the totals, which are formatted directly.
QString statementMoney(const QVariant& value) {
    return Money::text(CashTexts::number(CashMovementRow::text(value)));
}

// Shortens a stamp to the minute by position, without parsing it: "2024-05-01T13:45:10" gives its
// first 10 characters, drops the separator at index 10 and takes 5 from index 11, which makes
// "2024-05-01 13:45".
QString statementTime(const QString& createdAt) {
    if (createdAt.isEmpty()) return QStringLiteral("-");
    // Sixteen characters are the least that hold a date, a separator and hh:mm (10 + 1 + 5). A
    // shorter value, such as a bare date, is printed as it came.
    if (createdAt.size() >= 16) return createdAt.left(10) + QLatin1Char(' ') + createdAt.mid(11, 5);
    return createdAt;
}

// "amount  ¤" centred: the value, 2 points, the symbol in size × size.
Print::BlockPtr statementAmount(const QString& value, double textSize, bool bold, const QColor& colour,
                                const QImage& currency, double symbol) {
    Print::Blocks parts{Print::text(value, {.size = textSize, .bold = bold, .color = colour})};
    // A null image drops the gap along with the symbol, so the number alone is what gets centred.
    if (!currency.isNull()) parts << Print::hgap(2) << Print::image(currency, symbol, symbol);
    return Print::row(parts, Print::Spread::Center);
}

// The padding of 6 matches statementPadded, so text cells and amount cells in one table row keep
// the same inset. Change the two together.
Print::BlockPtr statementCell(const QString& text) {
    return Print::cell(text, {.size = 8}, Print::Edges::all(6), {Qt::AlignHCenter, 0, false});
}

Print::BlockPtr statementPadded(Print::BlockPtr child) {
    return Print::box(std::move(child), {.padding = Print::Edges::all(6)});
}

// Runs when a page header is needed, through the callback set in buildA4. The record's details and
// the company box share the width 3 to 2, and the thick rule closes the header off from the table.
Print::BlockPtr a4Header(const CashStatementData& d) {
    const bool treasury = d.kind == CashKind::Treasury;
    Print::Blocks lines;
    // A dash stands in for an empty name or account number, so a label is not left without a
    // value.
    const QString name = d.nameAr.isEmpty() ? QStringLiteral("-") : d.nameAr;
    if (treasury) {
        lines << Print::text(txt("2131") + QStringLiteral(" : ") + name, {.size = 8, .bold = true});
    } else {
        lines << Print::text(txt("1994") + QLatin1Char(' ') + name, {.size = 8, .bold = true});
        lines << Print::gap(2)
              << Print::text(txt("1995") + QLatin1Char(' ') + (d.accountNumber.isEmpty() ? QStringLiteral("-") : d.accountNumber),
                             {.size = 8});
    }
    lines << Print::gap(2)
          << Print::text(txt("231") + QLatin1Char(' ') + d.printedAt.toString(QStringLiteral("yyyy-MM-dd HH:mm")), {.size = 8});
    // One bound is enough for the period line, and the open side prints as dots: a start of
    // 2024-01-01 without an end gives "2024-01-01 - ...". With neither bound the line is left out.
    if (d.from || d.to) {
        const QString from = d.from ? d.from->toString(QStringLiteral("yyyy-MM-dd")) : QStringLiteral("...");
        const QString to = d.to ? d.to->toString(QStringLiteral("yyyy-MM-dd")) : QStringLiteral("...");
        lines << Print::gap(2)
              << Print::text(txt(treasury ? "2065" : "1996") + QLatin1Char(' ') + from + QStringLiteral(" - ") + to,
                             {.size = 8});
    }
    const Print::BlockPtr title =
        Print::box(Print::text(txt(treasury ? "2144" : "1993"), {.size = 14, .bold = true, .color = Qt::white}),
                   {.padding = Print::Edges::symmetric(8, 4), .background = KitPalette::neutral18, .radius = 4});
    const Print::BlockPtr info = Print::box(Print::column(lines), {.padding = Print::Edges::all(6),
                                                                   .background = KitPalette::Material::grey100,
                                                                   .border = kStatementGreyLine,
                                                                   .borderWidth = 0.5,
                                                                   .radius = 3});
    // Logo and name are each optional, but the box itself is always placed in the row, so the 3 to
    // 2 split does not change when both are missing.
    Print::Blocks company;
    if (!d.logo.isNull()) company << Print::image(d.logo, 50, 50) << Print::gap(6);
    if (!d.companyName.isEmpty())
        company << Print::text(d.companyName, {.size = 12, .bold = true}, {Qt::AlignHCenter});
    const Print::BlockPtr companyBox =
        Print::box(Print::column(company), {.padding = Print::Edges::all(8), .border = kStatementGreyLine,
                                            .borderWidth = 1, .radius = 6});
    return Print::column({Print::row({{Print::column({title, Print::gap(8), info}), 3},
                                      {Print::hgap(20), 0},
                                      {companyBox, 2}}),
                          Print::gap(8), Print::rule(2, kStatementDark)});
}

// Heading, movement rows and both forms of the totals row have eight cells, matched to
// columnShares by position. A column added or moved in one of them has to be added or moved in all
// of them.
Print::BlockPtr a4Table(const CashStatementData& d) {
    const bool treasury = d.kind == CashKind::Treasury;
    // The online captions belong to the cash box alone; an online bank statement keeps the
    // ordinary ones.
    const bool onlineTreasury = d.online && treasury;
    const Print::TextStyle head{.size = 9, .bold = true, .color = Qt::white};
    const auto headCell = [&head](const QString& t) { return Print::cell(t, head, Print::Edges::all(6)); };
    Print::TableSpec spec;
    spec.readsFromTheLeft = true;
    // The shares add up to 12.5, so the number column gets 1 / 12.5 = 8% of the width, and the
    // time and description columns 16% each.
    spec.columnShares = {1, 2, 1.5, 1.5, 1.5, 1.5, 1.5, 2};
    spec.borderWidth = 0.3;
    spec.borderColor = kStatementGreyLine;
    spec.headerRows = {{.cells = {headCell(QStringLiteral("#")), headCell(txt("231")), headCell(txt(treasury ? "2066" : "687")),
                                  headCell(txt(onlineTreasury ? "2067" : "1997")), headCell(txt("280")),
                                  headCell(txt(onlineTreasury ? "2068" : "1998")), headCell(txt(onlineTreasury ? "2069" : "1999")),
                                  headCell(txt(onlineTreasury ? "2070" : "2000"))},
                        .background = kStatementDark}};
    // The column captions print once, at the top of the table. What returns on further pages is
    // the document header from buildA4.
    spec.repeatHeader = false;
    // The extra place is for the totals row appended after the loop.
    spec.rows.reserve(d.rows.size() + 1);
    for (int i = 0; i < d.rows.size(); ++i) {
        const CashMovementRow& m = d.rows.at(i);
        const auto amount = [&d](const QVariant& v) {
            return statementPadded(statementAmount(statementMoney(v), 8, true, Qt::black, d.currency, 10));
        };
        // The fourth cell depends on referenceNumbers, not on online: it shows the reference
        // number, or a dash when that is empty, and otherwise the text for the reference's type.
        // Row colours alternate from white, so the second, fourth and later even rows are grey.
        spec.rows.append({.cells = {statementCell(CashMovementRow::text(m.id)), statementCell(statementTime(m.createdAt)),
                                    statementCell(CashTexts::transactionTypeText(m.transactionType)),
                                    statementCell(d.referenceNumbers ? (CashMovementRow::text(m.referenceId).isEmpty()
                                                                            ? QStringLiteral("-")
                                                                            : CashMovementRow::text(m.referenceId))
                                                                     : CashTexts::referenceTypeText(m.referenceType)),
                                    amount(m.amount),
                                    amount(m.balanceBefore), amount(m.balanceAfter),
                                    statementCell(m.description.isEmpty() ? QStringLiteral("-") : m.description)},
                          .background = i % 2 == 1 ? KitPalette::Material::grey50 : QColor(Qt::white)});
    }
    const QColor in = KitPalette::Tailwind::emerald500, out(0xEF, 0x44, 0x44);
    const auto sum = [&d](double value, const QColor& colour) {
        return statementPadded(statementAmount(Money::text(value), 8, true, colour, d.currency, 10));
    };
    // Puts a small caption above the sum. The offline totals need it because they stand under the
    // reference and balance-after columns, whose headings do not describe them.
    const auto total = [&d, &sum](const QString& label, double value, const QColor& colour) {
        return statementPadded(Print::column({Print::text(label, {.size = 7}, {Qt::AlignHCenter}), sum(value, colour)}));
    };
    // The label stays whole in its narrow column: a size smaller rather than cut.
    const Print::BlockPtr label = Print::cell(txt(d.online && treasury ? "1102" : "198"), {.size = 9, .bold = true},
                                              Print::Edges::all(6), {Qt::AlignHCenter, 0, false});
    // The online statement puts the totals under the amount (in) and the
    // description (out), without captions.
    const Print::Blocks totals =
        d.online ? Print::Blocks{label, Print::gap(0), Print::gap(0), Print::gap(0), sum(d.statistics.totalIn, in),
                                 Print::gap(0), Print::gap(0), sum(d.statistics.totalOut, out)}
                 : Print::Blocks{label, Print::gap(0), Print::gap(0), total(txt("2074"), d.statistics.totalIn, in),
                                 Print::gap(0), Print::gap(0), total(txt("2075"), d.statistics.totalOut, out),
                                 Print::gap(0)};
    // Either list holds eight cells. Offline the sums are the fourth and seventh, online the fifth
    // and eighth. As the last ordinary row, the totals print once, after the final movement.
    spec.rows.append({.cells = totals, .background = kStatementGreyLine});
    return Print::box(Print::table(std::move(spec)),
                      {.border = kStatementGreyLine, .borderWidth = 0.5, .radius = 4});
}

// Despite its name this is part of the document's body, so it prints once below the table and not
// at the foot of each page. Without a phone number the box is still drawn, around an empty block.
Print::BlockPtr a4Footer(const CashStatementData& d) {
    Print::BlockPtr inside = d.companyPhone.isEmpty()
                                 ? Print::gap(0)
                                 : Print::text(txt("196") + QLatin1Char(' ') + d.companyPhone, {.size = 8}, {Qt::AlignHCenter});
    return Print::box(inside, {.padding = Print::Edges::all(8), .border = kStatementGreyLine, .borderWidth = 0.5, .radius = 4});
}

// The empty middle item has share 1 and its neighbours 0, so it takes up the free width and pushes
// label and amount to opposite edges of the roll.
Print::BlockPtr thermalLine(const QString& label, double labelSize, bool labelBold, const QString& amount,
                            double amountSize, const QImage& currency, double symbol) {
    return Print::row({{Print::text(label, {.size = labelSize, .bold = labelBold}), 0},
                       {Print::gap(0), 1},
                       {statementAmount(amount, amountSize, true, Qt::black, currency, symbol), 0}});
}

}  // namespace

// referenceNumbers and online are not parameters, so they keep their false defaults here. A caller
// that wants the online form sets them on the returned value before building or calling output.
CashStatementData CashStatementPrint::collect(CashKind kind, const CashStatementHolder& holder,
                                              const QVector<CashMovementRow>& rows,
                                              const CashMovementStatistics& statistics,
                                              const std::optional<QDate>& from, const std::optional<QDate>& to,
                                              bool localCompany) {
    CashStatementData d;
    d.kind = kind;
    d.rows = rows;
    d.statistics = statistics;
    d.from = from;
    d.to = to;
    d.recordId = holder.id;
    d.nameAr = holder.nameAr;
    d.nameEn = holder.nameEn;
    d.accountNumber = holder.accountNumber;
    // Without the local company, name, phone and logo stay empty, and the A4 layout leaves them
    // out. With it, the logo loader is called even when no company record could be read, and gets
    // the empty optional.
    if (localCompany) {
        const std::optional<CompanyInfoModel> company = LocalCompanyInfoData::readableCompanyRecord();
        if (company) {
            d.companyName = company->paperName();
            d.companyPhone = company->phone.value_or(QString());
        }
        d.logo = LocalAdvancedPrintHelper::_loadLogo(company);
    }
    // Image data that cannot be decoded gives a null QImage, which statementAmount takes as "no
    // symbol".
    d.currency = QImage::fromData(loadDynamicCurrencyImage());
    // The time is read once, so the header shows the same minute on every page however long the
    // layout takes.
    d.printedAt = AppClock::now();
    // The paper choice is fixed at this point; output follows this flag and does not ask again.
    d.thermal = Print::thermalChosen();
    return d;
}

Print::PrintDocument CashStatementPrint::buildA4(const CashStatementData& d, const Print::PrintFont& font) {
    Print::PrintDocument doc;
    doc.format = Print::PageFormat::a4(15);
    doc.font = font;
    doc.title = txt(d.kind == CashKind::Treasury ? "2144" : "1993");
    doc.direction = Qt::LeftToRight;
    // The callback keeps its own copy of the data, because it runs at layout time, when the object
    // behind the reference parameter may be gone.
    doc.header = [d](const Print::PageContext&) { return a4Header(d); };
    doc.headerGap = 12;
    doc.body = {a4Table(d), Print::gap(20), a4Footer(d)};
    return doc;
}

Print::PrintDocument CashStatementPrint::buildThermal(const CashStatementData& d, const Print::PrintFont& font) {
    const bool treasury = d.kind == CashKind::Treasury;
    Print::PrintDocument doc;
    doc.format = Print::PageFormat::rollOf(58, 0);
    doc.font = font;
    doc.title = txt(treasury ? "2139" : "2001");
    doc.direction = Qt::RightToLeft;
    Print::Blocks head;
    if (!d.logo.isNull()) head << Print::image(d.logo, 45, 45) << Print::gap(4);
    const QString recordLine = treasury ? txt("2076") + QLatin1Char(' ') + (d.recordId.isEmpty() ? QStringLiteral("-") : d.recordId)
                                        : txt("1995") + QLatin1Char(' ') +
                                              (d.accountNumber.isEmpty() ? QStringLiteral("-") : d.accountNumber);
    // Only the online cash box has a heading of its own. The document title set above does not
    // follow the online flag, so there the two texts differ.
    const QString title = txt(treasury ? (d.online ? "2071" : "2139") : "2001");
    head << Print::text(d.companyName, {.size = 12, .bold = true}, {Qt::AlignHCenter}) << Print::gap(8)
         << Print::text(title, {.size = 11, .bold = true}, {Qt::AlignHCenter}) << Print::gap(4);
    // Online the Arabic name is printed as it is, with a dash when empty. Offline the name is
    // chosen from the Arabic and English ones by translateDatabase, and the record line follows.
    if (d.online) {
        head << Print::text(d.nameAr.isEmpty() ? QStringLiteral("-") : d.nameAr, {.size = 9}, {Qt::AlignHCenter});
    } else {
        head << Print::text(translateDatabase(d.nameAr, d.nameEn), {.size = 9}, {Qt::AlignHCenter})
             << Print::text(recordLine, {.size = 8}, {Qt::AlignHCenter});
    }
    head << Print::text(d.printedAt.toString(QStringLiteral("yyyy-MM-dd HH:mm")), {.size = 8}, {Qt::AlignHCenter});
    Print::Blocks body{Print::box(Print::column(head),
                                  {.padding = Print::Edges::all(8), .border = Qt::black, .borderWidth = 1.5, .radius = 8}),
                       Print::gap(8)};
    // Each movement becomes a separate bordered box, in the order of d.rows. An empty description
    // prints as a dash online, where it is the only line under the amount; offline the reference
    // type is already there, so an empty description adds nothing.
    for (const CashMovementRow& m : d.rows) {
        Print::Blocks lines{thermalLine(CashTexts::transactionTypeText(m.transactionType), 9, true, statementMoney(m.amount), 9,
                                        d.currency, 10),
                            Print::gap(2)};
        if (d.online) {
            lines << Print::text(m.description.isEmpty() ? QStringLiteral("-") : m.description, {.size = 7});
        } else {
            lines << Print::text(CashTexts::referenceTypeText(m.referenceType), {.size = 7});
            if (!m.description.isEmpty()) lines << Print::gap(2) << Print::text(m.description, {.size = 7});
        }
        body << Print::box(Print::column(lines),
                           {.padding = Print::Edges::all(6), .border = Qt::black, .borderWidth = 0.5, .radius = 4})
             << Print::gap(4);
    }
    const CashMovementStatistics& s = d.statistics;
    // The online roll ends inside this branch with its own return. A change to the outer padding
    // or to what follows the totals has to be made here and at the end of the function.
    if (d.online) {
        const auto line = [](const QString& label, double value) {
            return Print::row({{Print::text(label, {.size = 8}), 0},
                               {Print::gap(0), 1},
                               {Print::text(Money::text(value), {.size = 8, .bold = true}), 0}});
        };
        body << Print::box(Print::column({line(txt(treasury ? "2072" : "2002"), s.totalIn), Print::gap(4),
                                          line(txt(treasury ? "2073" : "2003"), s.totalOut)}),
                           {.padding = Print::Edges::all(8), .border = Qt::black, .borderWidth = 1, .radius = 4});
        doc.body = {Print::box(Print::column(body), {.padding = Print::Edges{8, 5, 8, 5}})};
        return doc;
    }
    // The last line is the net, incoming minus outgoing: 500 in and 120 out print 380, and a
    // period with more going out prints a negative figure. The net's larger text and symbol set it
    // apart from the two sums above the rule.
    body << Print::box(Print::column({thermalLine(txt(treasury ? "2072" : "2002"), 8, false, Money::text(s.totalIn), 8,
                                                  d.currency, 10),
                                      Print::gap(4),
                                      thermalLine(txt(treasury ? "2073" : "2003"), 8, false, Money::text(s.totalOut), 8,
                                                  d.currency, 10),
                                      Print::gap(4), Print::rule(0.5, Qt::black), Print::gap(4),
                                      thermalLine(txt("200"), 9, true, Money::text(s.totalIn - s.totalOut), 9,
                                                  d.currency, 12)}),
                       {.padding = Print::Edges::all(8), .border = Qt::black, .borderWidth = 1, .radius = 4});
    doc.body = {Print::box(Print::column(body), {.padding = Print::Edges{8, 5, 8, 5}})};
    return doc;
}

// Uses the Arabic name whatever the interface language; an empty name leaves just the prefix.
QString CashStatementPrint::fileName(const CashStatementData& d) {
    return txt(d.kind == CashKind::Treasury ? "2061" : "1991") + d.nameAr;
}

void CashStatementPrint::output(const CashStatementData& data, std::function<void(bool, const QString&)> done) {
    // done is copied into finish, and finish into the outcome callback, so the result can still be
    // reported after output has returned. An empty done is skipped, since calling an empty
    // std::function would throw.
    const auto finish = [done](bool ok, const QString& why) {
        if (done) done(ok, why);
    };
    // A standard exception from loading the font, building the document or starting the output
    // reaches the caller as done(false, message) and does not leave this function.
    try {
        const Print::PrintFont font = PrintHelper::loadArabicFont();
        const Print::PrintDocument doc = data.thermal ? buildThermal(data, font) : buildA4(data, font);
        Preferences& p = prefs();
        // Both preferences default to false, so the printer check runs only when automatic
        // printing is on and a printer has been configured.
        if (p.getBool(QStringLiteral("auto_print"), false) && p.getBool(QStringLiteral("printer_configured"), false)) {
            PrintOutput* out = PrintOutput::get();
            // An empty printer list ends the job with an error before anything is sent. When there
            // is no PrintOutput the check is skipped and PrintHelper::output decides the outcome.
            if (out && out->printers().isEmpty()) {
                finish(false, txt("1990"));
                return;
            }
        }
        PrintHelper::output(doc, fileName(data), [finish](const PrintOutcome& o) { finish(o.ok, o.error); });
    } catch (const std::exception& e) {
        finish(false, QString::fromUtf8(e.what()));
    }
}
