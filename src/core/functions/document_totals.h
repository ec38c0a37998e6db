#pragma once

#include <QList>

// The money a document fixes from its lines: subtotal, tax, discount and
// final amount, each rounded once to whole halalas (Money::round), shared by
// the sales, purchase and quotation carts and the purchase order form so
// that every document adds up the same way and what is stored equals what
// is shown, posted and printed.
struct DocumentTerms {
    double ratePercent = 0;
    // Entered prices include the tax: it is taken out of the lines' sum.
    bool pricesIncludeTax = false;
    // Off: no tax at all (the prices are still divided when they include it).
    bool taxed = true;
    double discountPercent = 0;
    // The discount is a share of the subtotal alone, not of subtotal and tax.
    bool discountOnSubtotal = false;
    // The final amount is cut down to a whole number.
    bool wholeFinal = false;
};

struct DocumentTotals {
    double total = 0;  // before tax
    double tax = 0;
    double discount = 0;
    double finalAmount = 0;

    // A line's entered amount (price x quantity + add-ons) as the document keeps it.
    static double lineAmount(double entered);
    // A line's amount before tax, as its row is stored and printed.
    static double lineNet(double entered, const DocumentTerms& terms);
    // linesSum: the sum of the lines' lineAmount. With prices including tax
    // the tax is what the lines' sum holds above the subtotal, so a paid
    // amount is never split into parts that miss it by a halala.
    static DocumentTotals of(double linesSum, const DocumentTerms& terms);
    // A line's tax as a paper that shows it line by line fixes it: the
    // line's net (lineNet) at the rate, rounded once.
    static double lineTax(double net, const DocumentTerms& terms);
    // For a document whose paper shows each line's net and tax: each entered
    // line amount is brought to its net (lineNet) and taxed on its own; the
    // subtotal is the sum of the nets and the tax the sum of the lines'
    // taxes, so the printed lines add up to the printed totals.
    static DocumentTotals ofLines(const QList<double>& enteredLines, const DocumentTerms& terms);
    // For a document that is paid or ordered at its entered prices (a sale,
    // a purchase order) whose paper shows each line's net and tax: ofLines
    // while the prices leave the tax out, so the printed lines add up to the
    // printed totals; with prices that include it, of(their sum), so the
    // final amount stays the sum of the prices (a paid amount is never
    // changed by a halala).
    static DocumentTotals ofPricedLines(const QList<double>& enteredLines, const DocumentTerms& terms);
};
