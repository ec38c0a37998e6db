#pragma once

#include <QList>

#include <optional>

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
    // A line's amount before tax on its own, for a screen that shows one line
    // with no document around it; a document's lines share its net instead
    // (shareOut).
    static double lineNet(double entered, const DocumentTerms& terms);
    // linesSum: the sum of the lines' lineAmount. The tax is the tax of the
    // taxable sum, rounded once, for every document from the cart to its
    // return; with prices including tax it is what the lines' sum holds
    // above the subtotal, so a paid amount is never split into parts that
    // miss it by a halala.
    static DocumentTotals of(double linesSum, const DocumentTerms& terms);

    // amount (whole halalas) shared over parts in proportion to weights:
    // each part's exact share cut to whole halalas, and the halalas left
    // over handed one by one to the parts with the largest remainders (the
    // earlier part first on a tie). The parts add up to amount exactly and
    // each is within a halala of its exact share, so a paper that prints a
    // document's tax or net line by line shares out the document's one
    // rounding and its column adds up to the printed total. Weights of no
    // sum share the amount equally.
    static QList<double> shareOut(double amount, const QList<double>& weights);
    // The lines' amounts before tax as a document of lines entered at
    // lineAmounts shows them: the amounts themselves while the prices leave
    // the tax out, else the document's subtotal shared out over them.
    static QList<double> lineNets(const QList<double>& lineAmounts, const DocumentTerms& terms);
    // The same for a document kept with its subtotal: its subtotal shared
    // out over the lines. While its prices leave the tax out the lines keep
    // their amounts when these add up to the subtotal, or are more than half
    // a halala a line away from it (a document kept with other figures);
    // lines a rounding off it (stored shared out of a subtotal, as a
    // document converted from one whose prices held the tax, and printed
    // from their price x quantity) take its shares. Every paper and report
    // that names a kept line's net reads it here.
    static QList<double> keptLineNets(double subtotal, const QList<double>& lineAmounts, bool pricesIncludeTax);
    // The part of a kept line's stored amount that quantity of it takes: the
    // whole amount for the whole quantity (a line stored shared out of its
    // document's subtotal is given back as stored, never as its price x
    // quantity), else its share in halalas. A line kept with no amount is
    // its price x quantity.
    static double keptLinePart(double storedAmount, double storedQuantity, double quantity, double unitPrice);
    // A kept line after an edit to quantity at unitPrice (the price as the
    // edit's form shows and gives it back, to the halala). While neither the
    // quantity nor the price as shown changed the line keeps its stored
    // price and amount (a line stored shared out of its document's subtotal
    // keeps its share, so an edit of another line or none moves nothing);
    // a changed line is its quantity x price (the stored price while the
    // shown one did not change) and extras, in whole halalas, for the
    // document to be summed again as it was made (of).
    struct EditedLine {
        double unitPrice = 0;
        double amount = 0;
    };
    static EditedLine editedLine(double storedAmount, double storedQuantity, double storedUnitPrice, double quantity,
                                 double unitPrice, double extras);
    // Whether a kept document's prices hold its tax (at a rate other than
    // 0): when its flag says so, else (the company server keeps no flag, and
    // a file from before the flag holds 0 on every sale) when its lines' sum
    // is above its subtotal by more than half its tax: a sale's lines at
    // prices without the tax add up to its subtotal.
    static bool keptPricesIncludeTax(std::optional<bool> flagged, double subtotal, double linesSum, double ratePercent);
    // The lines' taxes: the document's tax shared out over the lines' nets
    // (lineNets), which each line's net and tax add up to its amount with
    // prices including the tax.
    static QList<double> lineTaxes(const QList<double>& lineAmounts, const DocumentTerms& terms);
};
