/*
 * Defines the application's colours as compile-time constants, together with small functions that
 * derive variants from them or convert them for other uses. The constants are inline, so each is
 * one object however many source files include the header. The nested namespaces reuse some names
 * for different values, so those tones are told apart by their namespace. The functions return a
 * new colour, text or number and leave the constants as they are. Transparency survives in the
 * variants and in style sheet text, but not in the plain hex text, the 24-bit number or a mixed
 * colour.
 */
#pragma once

#include <QColor>
#include <QString>

// The one palette every screen and document shares: a colour is named here
// once and used by its name, so one change recolours every place it is used.
namespace KitPalette {
// The three values are red, green and blue. Without a fourth one QColor takes alpha 255, so navy
// is the opaque colour (31, 58, 110).
inline constexpr QColor navy{0x1F, 0x3A, 0x6E};      // primary, headers, buttons
inline constexpr QColor darkNavy{0x16, 0x24, 0x47};  // text, the menu bar
inline constexpr QColor gold{0xC9, 0xA8, 0x4C};      // accent
inline constexpr QColor red{0xC0, 0x39, 0x2B};       // errors, refusals
inline constexpr QColor green{0x3D, 0x6B, 0x2A};     // success
inline constexpr QColor cream{0xF8, 0xF6, 0xF0};     // field fill, page background
inline constexpr QColor grey{0x8A, 0x9B, 0xB5};      // hints, read-only text
inline constexpr QColor line{0xE2, 0xE6, 0xEE};      // light borders and row lines
inline constexpr QColor readOnlyFill{0xEE, 0xF1, 0xF6};
inline constexpr QColor white{0xFF, 0xFF, 0xFF};
inline constexpr QColor blue{0x2D, 0x5A, 0xA0};      // second accent: prints, receipts, links
inline constexpr QColor border{0xE4, 0xE8, 0xEF};    // card and field borders
inline constexpr QColor paleBlue{0xE8, 0xEF, 0xF8};  // a navy wash: badges, chips, dividers
inline constexpr QColor paleGreen{0xE8, 0xF5, 0xE0}; // a green wash
inline constexpr QColor paleRed{0xFD, 0xED, 0xED};   // a red wash
// The fourth value is alpha: 0x66 is 102, and 102 / 255 = 0.4. No other constant here is
// translucent. css() writes it as "rgba(0,0,0,102)", while hex() and rgb24() drop the alpha and
// give plain black.
inline constexpr QColor shade{0x00, 0x00, 0x00, 0x66}; // 40 % black over the window behind a dialog

// The house's other tints, each where a screen or document asked for its own.
inline constexpr QColor aliceBlue{0xF0, 0xF8, 0xFF};
inline constexpr QColor alizarin{0xE7, 0x4C, 0x3C};
inline constexpr QColor amethyst{0x7D, 0x5B, 0xA6};
inline constexpr QColor ashGrey{0x5D, 0x6D, 0x7E};
inline constexpr QColor blueMist{0xE3, 0xEA, 0xF5};
inline constexpr QColor blueWash{0xE8, 0xEF, 0xFA};
inline constexpr QColor brick{0xB2, 0x3B, 0x3B};
inline constexpr QColor brightBlue{0x1E, 0x6F, 0xD9};
inline constexpr QColor bronze{0x8B, 0x69, 0x14};
inline constexpr QColor cardBorder{0xD9, 0xDE, 0xE8};
inline constexpr QColor cardLine{0xD5, 0xDB, 0xE5};
inline constexpr QColor carrot{0xE6, 0x7E, 0x22};
inline constexpr QColor charcoal{0x2B, 0x2F, 0x36};
inline constexpr QColor cloud{0xE3, 0xE9, 0xF4};
inline constexpr QColor cobalt{0x2E, 0x6D, 0xA4};
inline constexpr QColor coolLine{0xC9, 0xD1, 0xDE};
inline constexpr QColor copper{0xD4, 0x88, 0x3A};
inline constexpr QColor coral{0xFF, 0x6B, 0x5B};
inline constexpr QColor darkGold{0x8A, 0x6D, 0x1E};
inline constexpr QColor darkOchre{0x8A, 0x5A, 0x12};
inline constexpr QColor darkRed{0xA9, 0x32, 0x26};
inline constexpr QColor darkSlate{0x4A, 0x55, 0x68};
inline constexpr QColor deepTeal{0x0E, 0x7C, 0x7B};
inline constexpr QColor divider{0xD8, 0xE0, 0xEC};
inline constexpr QColor frameRed{0xF0, 0x45, 0x45};   // the warning frame drawn round a paper
inline constexpr QColor dustyBlue{0x87, 0x96, 0xB0};
// Close to paleRed but not the same: green is one step lower (0xEC against 0xED) and blue three
// (0xEA against 0xED).
inline constexpr QColor errorWash{0xFD, 0xEC, 0xEA};
inline constexpr QColor faintWash{0xF7, 0xF9, 0xFC};
inline constexpr QColor fern{0x4E, 0x8A, 0x3A};
inline constexpr QColor fog{0xE3, 0xE8, 0xEF};
inline constexpr QColor frame{0xD5, 0xDC, 0xE8};
inline constexpr QColor ghostBlue{0xE8, 0xED, 0xF5};
inline constexpr QColor goldWash{0xFB, 0xF3, 0xDD};
inline constexpr QColor grape{0x6A, 0x4C, 0x93};
inline constexpr QColor graphite{0x56, 0x65, 0x73};
inline constexpr QColor greenSea{0x16, 0xA0, 0x85};
inline constexpr QColor greyBlue{0xB8, 0xC4, 0xD6};
inline constexpr QColor haze{0xF2, 0xF3, 0xF6};
inline constexpr QColor honeydew{0xE6, 0xF2, 0xE0};
inline constexpr QColor hoverWash{0xEA, 0xF1, 0xFB};
inline constexpr QColor iceWash{0xF5, 0xF8, 0xFC};
inline constexpr QColor indigoNavy{0x2C, 0x3E, 0x8C};
inline constexpr QColor inkNavy{0x1B, 0x2A, 0x4A};
inline constexpr QColor ivory{0xFA, 0xF3, 0xE0};
inline constexpr QColor jade{0x1E, 0x7E, 0x4F};
inline constexpr QColor lavenderGrey{0xB8, 0xC2, 0xD6};
inline constexpr QColor lightGold{0xD4, 0xB4, 0x58};
inline constexpr QColor lightGreen{0x7E, 0xD3, 0x5A};
inline constexpr QColor marigold{0xE6, 0x9B, 0x00};
inline constexpr QColor midGrey{0x8E, 0x8E, 0x8E};
// One step of red below inkNavy (0x1A against 0x1B), with equal green and blue.
inline constexpr QColor midnight{0x1A, 0x2A, 0x4A};
inline constexpr QColor mintWash{0xEE, 0xF5, 0xEA};
inline constexpr QColor mistLine{0xD6, 0xDE, 0xEA};
inline constexpr QColor mustard{0xD4, 0xA0, 0x17};
inline constexpr QColor mutedGrey{0xB0, 0xB8, 0xC4};
inline constexpr QColor nightInk{0x0D, 0x11, 0x17};
inline constexpr QColor oceanBlue{0x2E, 0x86, 0xC1};
inline constexpr QColor ochre{0xB7, 0x79, 0x1F};
inline constexpr QColor offWhite{0xF7, 0xF8, 0xFA};
inline constexpr QColor oldGold{0xA8, 0x86, 0x2E};
inline constexpr QColor oliveGold{0x8E, 0x6E, 0x1E};
inline constexpr QColor pageWash{0xF4, 0xF6, 0xFA};
inline constexpr QColor paleNavy{0xC9, 0xD3, 0xE6};
inline constexpr QColor periwinkleLine{0xC9, 0xD5, 0xE8};
inline constexpr QColor pewter{0x6B, 0x77, 0x85};
inline constexpr QColor plum{0x6B, 0x4C, 0x9A};
inline constexpr QColor powderBlue{0xC8, 0xD6, 0xEA};
inline constexpr QColor redWash{0xFD, 0xF2, 0xF0};
inline constexpr QColor rowWash{0xEE, 0xF2, 0xF8};
inline constexpr QColor rust{0xB5, 0x65, 0x1D};
inline constexpr QColor saffron{0xD9, 0x8E, 0x04};
inline constexpr QColor seaGreen{0x2E, 0x8B, 0x57};
inline constexpr QColor selectionWash{0xE6, 0xEE, 0xFA};
inline constexpr QColor signalGreen{0x3F, 0xB9, 0x50};
inline constexpr QColor silver{0xC8, 0xCF, 0xDA};
inline constexpr QColor slate{0x5B, 0x6B, 0x82};
inline constexpr QColor slateGrey{0x55, 0x5F, 0x70};
inline constexpr QColor slateText{0x5A, 0x64, 0x75};
inline constexpr QColor snow{0xF5, 0xF7, 0xFB};
// Differs from fog only in blue, by one step (0xF0 against 0xEF). The two are separate values, not
// aliases, so changing one leaves the other as it was.
inline constexpr QColor softLine{0xE3, 0xE8, 0xF0};
inline constexpr QColor steelLine{0xB8, 0xC8, 0xE0};
inline constexpr QColor storm{0x5A, 0x6B, 0x85};
// One step of blue below readOnlyFill (0xF5 against 0xF6).
inline constexpr QColor stripe{0xEE, 0xF1, 0xF5};
// Shares red and green with greyBlue and is three steps higher in blue (0xD9 against 0xD6).
inline constexpr QColor tabText{0xB8, 0xC4, 0xD9};
inline constexpr QColor teal{0x1A, 0x7F, 0x8E};
// One step of blue above darkGold (0x1F against 0x1E). The eye hardly sees it, but the two compare
// unequal and give different hex() texts, so replacing one by the other can break a match with a
// colour kept as text.
inline constexpr QColor umberGold{0x8A, 0x6D, 0x1F};
inline constexpr QColor violet{0x7B, 0x4F, 0xC9};
inline constexpr QColor wetAsphalt{0x34, 0x49, 0x5E};
inline constexpr QColor wisteria{0x8E, 0x44, 0xAD};

// Greys without a tint, by lightness in percent.
inline constexpr QColor neutral18{0x2D, 0x2D, 0x2D};
// The number is the channel value divided by 255: 0x33 is 51, and 51 / 255 = 20 %. Others are
// rounded, as 0x55 is 85 and gives 33.3 %.
inline constexpr QColor neutral20{0x33, 0x33, 0x33};
inline constexpr QColor neutral25{0x40, 0x40, 0x40};
inline constexpr QColor neutral33{0x55, 0x55, 0x55};
inline constexpr QColor neutral40{0x66, 0x66, 0x66};
inline constexpr QColor neutral42{0x6B, 0x6B, 0x6B};
inline constexpr QColor neutral47{0x77, 0x77, 0x77};
inline constexpr QColor neutral80{0xCC, 0xCC, 0xCC};
inline constexpr QColor neutral82{0xD0, 0xD0, 0xD0};
// The b keeps the names apart where two greys round to the same percentage: 0xD0 is 208 / 255 =
// 81.6 % and 0xD1 is 209 / 255 = 82.0 %.
inline constexpr QColor neutral82b{0xD1, 0xD1, 0xD1};
inline constexpr QColor neutral87{0xDD, 0xDD, 0xDD};
inline constexpr QColor neutral90{0xE5, 0xE5, 0xE5};
// Same case as neutral82b: 0xE5 gives 89.8 % and 0xE6 gives 90.2 %, both rounded to 90.
inline constexpr QColor neutral90b{0xE6, 0xE6, 0xE6};
inline constexpr QColor neutral94{0xF0, 0xF0, 0xF0};
inline constexpr QColor neutral95{0xF2, 0xF2, 0xF2};

// The Material design tones some screens and documents were drawn with.
namespace Material {
// A name is a hue and a tone, and a higher tone is darker: red50 is nearly white, red900 a deep
// red. Tailwind uses some of the same names for other colours, such as red50, which is 0xFFEBEE
// here and 0xFEF2F2 there. A using-directive for both namespaces at once would make such a bare
// name ambiguous.
inline constexpr QColor red50{0xFF, 0xEB, 0xEE};
inline constexpr QColor red100{0xFF, 0xCD, 0xD2};
inline constexpr QColor red200{0xEF, 0x9A, 0x9A};
inline constexpr QColor red300{0xE5, 0x73, 0x73};
inline constexpr QColor red400{0xEF, 0x53, 0x50};
inline constexpr QColor red500{0xF4, 0x43, 0x36};
inline constexpr QColor red600{0xE5, 0x39, 0x35};
inline constexpr QColor red700{0xD3, 0x2F, 0x2F};
inline constexpr QColor red800{0xC6, 0x28, 0x28};
inline constexpr QColor red900{0xB7, 0x1C, 0x1C};
inline constexpr QColor pink500{0xE9, 0x1E, 0x63};
inline constexpr QColor purple500{0x9C, 0x27, 0xB0};
inline constexpr QColor purple700{0x7B, 0x1F, 0xA2};
inline constexpr QColor deepPurple500{0x67, 0x3A, 0xB7};
inline constexpr QColor deepPurpleA200{0x7C, 0x4D, 0xFF};
inline constexpr QColor indigo100{0xC5, 0xCA, 0xE9};
inline constexpr QColor indigo500{0x3F, 0x51, 0xB5};
inline constexpr QColor indigo800{0x28, 0x35, 0x93};
inline constexpr QColor blue50{0xE3, 0xF2, 0xFD};
inline constexpr QColor blue100{0xBB, 0xDE, 0xFB};
inline constexpr QColor blue200{0x90, 0xCA, 0xF9};
inline constexpr QColor blue500{0x21, 0x96, 0xF3};
inline constexpr QColor blue700{0x19, 0x76, 0xD2};
inline constexpr QColor blue800{0x15, 0x65, 0xC0};
inline constexpr QColor blue900{0x0D, 0x47, 0xA1};
inline constexpr QColor lightBlue500{0x03, 0xA9, 0xF4};
inline constexpr QColor cyan500{0x00, 0xBC, 0xD4};
inline constexpr QColor teal50{0xE0, 0xF2, 0xF1};
inline constexpr QColor teal100{0xB2, 0xDF, 0xDB};
inline constexpr QColor teal200{0x80, 0xCB, 0xC4};
inline constexpr QColor teal500{0x00, 0x96, 0x88};
inline constexpr QColor teal800{0x00, 0x69, 0x5C};
inline constexpr QColor green50{0xE8, 0xF5, 0xE9};
inline constexpr QColor green100{0xC8, 0xE6, 0xC9};
inline constexpr QColor green200{0xA5, 0xD6, 0xA7};
inline constexpr QColor green500{0x4C, 0xAF, 0x50};
inline constexpr QColor green600{0x43, 0xA0, 0x47};
inline constexpr QColor green700{0x38, 0x8E, 0x3C};
inline constexpr QColor lightGreen500{0x8B, 0xC3, 0x4A};
inline constexpr QColor lime500{0xCD, 0xDC, 0x39};
inline constexpr QColor yellow100{0xFF, 0xF9, 0xC4};
inline constexpr QColor yellow500{0xFF, 0xEB, 0x3B};
inline constexpr QColor amber500{0xFF, 0xC1, 0x07};
inline constexpr QColor orange50{0xFF, 0xF3, 0xE0};
inline constexpr QColor orange200{0xFF, 0xCC, 0x80};
inline constexpr QColor orange500{0xFF, 0x98, 0x00};
inline constexpr QColor orange600{0xFB, 0x8C, 0x00};
inline constexpr QColor orange700{0xF5, 0x7C, 0x00};
// The A marks Material's accent series, a scale beside the normal one: orangeA200 is 0xFFAB40,
// while orange200 is the paler 0xFFCC80.
inline constexpr QColor orangeA200{0xFF, 0xAB, 0x40};
inline constexpr QColor deepOrange500{0xFF, 0x57, 0x22};
// From here to deepOrange700 the tones stand apart from the rest of their hue: green800 continues
// the run that ends at green700 further up. Search the whole namespace before adding a tone, since
// defining a name twice doesn't compile.
inline constexpr QColor green800{0x2E, 0x7D, 0x32};
inline constexpr QColor purple800{0x6A, 0x1B, 0x9A};
inline constexpr QColor purple100{0xE1, 0xBE, 0xE7};
inline constexpr QColor orange800{0xEF, 0x6C, 0x00};
inline constexpr QColor orange100{0xFF, 0xE0, 0xB2};
inline constexpr QColor deepOrange700{0xE6, 0x4A, 0x19};
inline constexpr QColor brown100{0xD7, 0xCC, 0xC8};
inline constexpr QColor brown500{0x79, 0x55, 0x48};
inline constexpr QColor brown800{0x4E, 0x34, 0x2E};
// Red, green and blue are equal in each grey of this run, so they carry no tint, unlike the two
// blueGrey tones after them.
inline constexpr QColor grey50{0xFA, 0xFA, 0xFA};
inline constexpr QColor grey100{0xF5, 0xF5, 0xF5};
inline constexpr QColor grey200{0xEE, 0xEE, 0xEE};
inline constexpr QColor grey300{0xE0, 0xE0, 0xE0};
inline constexpr QColor grey400{0xBD, 0xBD, 0xBD};
inline constexpr QColor grey500{0x9E, 0x9E, 0x9E};
inline constexpr QColor grey600{0x75, 0x75, 0x75};
inline constexpr QColor grey700{0x61, 0x61, 0x61};
inline constexpr QColor grey800{0x42, 0x42, 0x42};
inline constexpr QColor grey900{0x21, 0x21, 0x21};
inline constexpr QColor blueGrey200{0xB0, 0xBE, 0xC5};
inline constexpr QColor blueGrey500{0x60, 0x7D, 0x8B};
}  // namespace Material

// The Tailwind tones of the report documents' boxes and headers.
namespace Tailwind {
inline constexpr QColor blue50{0xEF, 0xF6, 0xFF};
inline constexpr QColor blue600{0x25, 0x63, 0xEB};
inline constexpr QColor blue700{0x1D, 0x4E, 0xD8};
inline constexpr QColor red50{0xFE, 0xF2, 0xF2};
inline constexpr QColor red100{0xFE, 0xE2, 0xE2};
inline constexpr QColor red500{0xEF, 0x44, 0x44};
inline constexpr QColor red600{0xDC, 0x26, 0x26};
inline constexpr QColor red800{0x99, 0x1B, 0x1B};
inline constexpr QColor green50{0xF0, 0xFD, 0xF4};
inline constexpr QColor green600{0x16, 0xA3, 0x4A};
inline constexpr QColor emerald100{0xD1, 0xFA, 0xE5};
inline constexpr QColor emerald500{0x10, 0xB9, 0x81};
inline constexpr QColor emerald800{0x06, 0x5F, 0x46};
inline constexpr QColor amber100{0xFE, 0xF3, 0xC7};
inline constexpr QColor amber500{0xF5, 0x9E, 0x0B};
inline constexpr QColor amber600{0xD9, 0x77, 0x06};
inline constexpr QColor amber800{0x92, 0x40, 0x0E};
inline constexpr QColor yellow100{0xFE, 0xF9, 0xC3};
inline constexpr QColor orange50{0xFF, 0xF7, 0xED};
inline constexpr QColor orange200{0xFE, 0xD7, 0xAA};
inline constexpr QColor violet100{0xED, 0xE9, 0xFE};
inline constexpr QColor violet600{0x7C, 0x3A, 0xED};
// Spelt gray here but grey in Material, and the shades differ too: gray500 is the bluish 0x6B7280,
// Material::grey500 the untinted 0x9E9E9E. A slip in the spelling or the namespace can therefore
// change the colour.
inline constexpr QColor gray50{0xF9, 0xFA, 0xFB};
inline constexpr QColor gray100{0xF3, 0xF4, 0xF6};
inline constexpr QColor gray200{0xE5, 0xE7, 0xEB};
inline constexpr QColor gray300{0xD1, 0xD5, 0xDB};
inline constexpr QColor gray400{0x9C, 0xA3, 0xAF};
inline constexpr QColor gray500{0x6B, 0x72, 0x80};
inline constexpr QColor gray800{0x1F, 0x29, 0x37};
inline constexpr QColor slate50{0xF8, 0xFA, 0xFC};
inline constexpr QColor teal700{0x0F, 0x76, 0x6E};
}  // namespace Tailwind

// c at alpha a (0..1).
inline QColor alpha(QColor c, double a) {
    // c is a copy, so the caller's colour keeps its alpha. The new alpha replaces the old one and
    // doesn't scale it: alpha(shade, 1.0) is opaque black. QColor stores the fraction finer than 8
    // bits, so alpha(navy, 0.15) is not equal to withAlpha(navy, 38), although css() prints 38 for
    // both.
    c.setAlphaF(static_cast<float>(a));
    return c;
}
// c at alpha a (0..255), exactly as QColor(r, g, b, a).
inline QColor withAlpha(QColor c, int a) {
    // Takes the 8-bit number itself: withAlpha(navy, 102) is 40 % opaque, as 102 / 255 = 0.4. A
    // fraction belongs in alpha() instead; passed here, 0.4 would convert to the int 0 and make
    // the colour fully transparent.
    c.setAlpha(a);
    return c;
}
// a moved toward b by t (0 gives a, 1 gives b), channel by channel: a pale
// tint of a colour (mix(white, c, 0.15)) or a fill between two colours.
inline QColor mix(const QColor& a, const QColor& b, double t) {
    // Works on channels from 0 to 1. For mix(white, navy, 0.15) red is 1 + (0.122 - 1) * 0.15 =
    // 0.868, a light blue-grey once green and blue follow. The alpha of a and b is not read, and
    // the result is opaque. t is not clamped, so a value outside 0..1 would run past one of the
    // two colours.
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t), float(a.greenF() + (b.greenF() - a.greenF()) * t),
                            float(a.blueF() + (b.blueF() - a.blueF()) * t));
}
// "#rrggbb" or "rgba(r,g,b,a)" for style sheets.
inline QString css(const QColor& c) {
    // name() leaves the alpha out, so it can stand only for an opaque colour; a translucent one
    // would turn solid in the style sheet.
    if (c.alpha() == 255) return c.name();
    // Each arg() fills the lowest marker still open, so the calls must stay in the order red,
    // green, blue, alpha. The alpha is written as 0..255, not as the 0..1 fraction of web CSS.
    return QStringLiteral("rgba(%1,%2,%3,%4)").arg(c.red()).arg(c.green()).arg(c.blue()).arg(c.alpha());
}
// 0xRRGGBB for libraries that take a colour as a number (the xlsx writer).
inline unsigned rgb24(const QColor& c) { return c.rgb() & 0xFFFFFFu; }
// "#RRGGBB": a colour kept as text (stored, compared or named) in upper case.
inline QString hex(const QColor& c) { return c.name().toUpper(); }
// The style sheet of a text in colour c, bold when asked: "color: #rrggbb;".
inline QString textSheet(const QColor& c, bool bold = false) {
    // The colour goes through css(), so a translucent one keeps its alpha. Both forms end in a
    // semicolon, which lets a caller append more declarations: textSheet(navy, true) is
    // "font-weight: bold; color: #1f3a6e;".
    return (bold ? QStringLiteral("font-weight: bold; color: %1;") : QStringLiteral("color: %1;")).arg(css(c));
}
}  // namespace KitPalette
