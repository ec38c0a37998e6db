/*
 * Turns a list of fixed assets into a printable register and words its title. request() packs
 * title, file name and a body callback into a ReportPrintRequest; the callback runs
 * buildFixedAssetsPdf once a font is supplied. That builder sums the assets first, then feeds the
 * same sums to the boxes on top and to the closing row, so the two agree. Category codes are
 * looked up in one word table that serves both the title and the table cells.
 */
#include "documents/report_docs/fixed_assets_document.h"

#include "core/functions/app_clock.h"

#include "documents/print/print_format.h"
#include "documents/print/print_helper.h"
#include "documents/report_docs/report_doc_parts.h"

#include <QDate>
#include "core/constant/kit_palette.h"

namespace {

// English needs two forms because the title names one category while the table labels its assets;
// only building and computer differ between the two. Arabic uses the same word in both places.
struct AssetCategoryWords {
    const char* code;
    const char* ar;
    const char* enTitle;
    const char* enTable;
};

constexpr AssetCategoryWords kAssetCategoryWords[] = {
    {"land", "أراضي", "Land", "Land"},
    {"building", "مباني", "Building", "Buildings"},
    {"vehicle", "سيارات", "Vehicles", "Vehicles"},
    {"furniture", "أثاث", "Furniture", "Furniture"},
    {"equipment", "معدات", "Equipment", "Equipment"},
    {"computer", "حاسوب", "Computer", "Computers"},
    {"other", "أخرى", "Other", "Other"},
};

// The match is exact and case-sensitive, so "land" is found and "Land" is not. The result points
// into the constant table, so it stays valid and is not the caller's to free; an unknown code
// gives nullptr, which callers must test before use.
const AssetCategoryWords* assetCategoryWords(const QString& code) {
    for (const AssetCategoryWords& w : kAssetCategoryWords)
        if (code == QLatin1String(w.code)) return &w;
    return nullptr;
}

const QColor kAssetBlue = KitPalette::Tailwind::blue700;
const QColor kAssetOrange = KitPalette::Material::orange500;
const QColor kAssetGreen = KitPalette::Material::green500;
const QColor kAssetRed = KitPalette::Material::red500;

}  // namespace

QString FixedAssetsDocument::_assetCategoryName(const std::optional<QString>& code) {
    if (!code) return {};
    const AssetCategoryWords* w = assetCategoryWords(*code);
    return w ? Print::arEn(QString::fromUtf8(w->ar), QString::fromUtf8(w->enTable)) : *code;
}

QString FixedAssetsDocument::categoryTitleName(const QString& code, bool arabic) {
    const AssetCategoryWords* w = assetCategoryWords(code);
    if (!w) return code;
    return QString::fromUtf8(arabic ? w->ar : w->enTitle);
}

QString FixedAssetsDocument::title(const QString& categoryFilter, const QString& statusFilter, bool online,
                                   const std::optional<QString>& branchName) {
    // Decided once and used for each part of the title, so that an online title never mixes
    // languages. With "building" and "active" a local English title reads "Fixed Assets - Building
    // - Active".
    const bool arabic = online || Print::isArabic();
    auto pick = [arabic](const char* ar, const char* en) { return QString::fromUtf8(arabic ? ar : en); };
    const QString category = categoryFilter == QLatin1String("all") ? pick("جميع الفئات", "All Categories")
                                                                    : categoryTitleName(categoryFilter, arabic);
    // The last branch takes whatever is neither "all" nor "active", so a new status filter would
    // be titled as disposed until it gets a branch of its own.
    const QString status = statusFilter == QLatin1String("all")      ? pick("جميع الحالات", "All Statuses")
                           : statusFilter == QLatin1String("active") ? pick("نشطة", "Active")
                                                                     : pick("مستبعدة", "Disposed");
    const QString separator = QStringLiteral(" - ");
    QString t = pick("الأصول الثابتة", "Fixed Assets") + separator + category + separator + status;
    if (online && branchName) t += QStringLiteral(" - فرع ") + *branchName;
    return t;
}

Print::Blocks FixedAssetsDocument::buildFixedAssetsPdf(const QList<FixedAssetModel>& assets, const Print::PrintFont& font) {
    using namespace Print;
    double cost = 0;
    double accumulated = 0;
    double book = 0;
    // A missing amount counts as 0, but its asset still counts in the Asset Count box: costs of
    // 1000, none and 500 give a total of 1500 over 3 assets. An empty list gives zeros everywhere.
    for (const FixedAssetModel& a : assets) {
        cost += a.purchaseCost.value_or(0);
        accumulated += a.accumulatedDepreciation.value_or(0);
        book += a.netBookValue.value_or(0);
    }
    auto boxItem = [&font](const QString& ar, const QString& en, const QString& value, const QString& bg) {
        return RowItem{PrintHelper::buildTotalBox(arEn(ar, en), value, font, bg), 1};
    };
    Blocks body;
    body.append(row(QList<RowItem>{
        boxItem(QStringLiteral("إجمالي التكلفة"), QStringLiteral("Total Cost"), money(cost), KitPalette::hex(KitPalette::Tailwind::blue50)),
        {hgap(6), 0},
        boxItem(QStringLiteral("مجمع الإهلاك"), QStringLiteral("Accumulated Depreciation"), money(accumulated), KitPalette::hex(KitPalette::Tailwind::yellow100)),
        {hgap(6), 0},
        boxItem(QStringLiteral("القيمة الدفترية"), QStringLiteral("Book Value"), money(book), KitPalette::hex(KitPalette::Tailwind::green50)),
        {hgap(6), 0},
        boxItem(QStringLiteral("عدد الأصول"), QStringLiteral("Asset Count"), QString::number(assets.size()), KitPalette::hex(KitPalette::Tailwind::gray100))}));
    body.append(gap(12));

    TableSpec spec;
    spec.readsFromTheLeft = true;
    // One share per column, in the order of the headings below and of the cells in each row;
    // adding or moving a column means changing all of them and the closing row together.
    spec.columnShares = {1.2, 2.5, 1.5, 1.5, 1.5, 1.5, 1};
    spec.borderWidth = 0.5;
    spec.borderColor = ReportDocParts::lineGrey();
    TableRow heading = ReportDocParts::headerRow(
        {arEn(QStringLiteral("رقم الأصل"), QStringLiteral("Asset No.")), arEn(QStringLiteral("اسم الأصل"), QStringLiteral("Asset Name")),
         arEn(QStringLiteral("الفئة"), QStringLiteral("Category")), arEn(QStringLiteral("التكلفة"), QStringLiteral("Cost")),
         arEn(QStringLiteral("مجمع الإهلاك"), QStringLiteral("Acc. Depreciation")),
         arEn(QStringLiteral("القيمة الدفترية"), QStringLiteral("Book Value")), arEn(QStringLiteral("الحالة"), QStringLiteral("Status"))},
        font);
    // Set before the heading is copied into the spec on the next line; a later change to this
    // variable would not reach the table.
    heading.background = KitPalette::Tailwind::violet600;
    spec.headerRows = {heading};
    const QString active = arEn(QStringLiteral("نشط"), QStringLiteral("Active"));
    const QString disposed = arEn(QStringLiteral("مستبعد"), QStringLiteral("Disposed"));
    // Font and cell options are fixed here and a call passes only the text, so each colour needs a
    // cache of its own. Green serves both the book value and the active status.
    ReportDocParts::CellCache plainCell(font, {.fontSize = 8});
    ReportDocParts::CellCache blueCell(font, {.color = kAssetBlue, .fontSize = 8});
    ReportDocParts::CellCache orangeCell(font, {.color = kAssetOrange, .fontSize = 8});
    ReportDocParts::CellCache greenCell(font, {.color = kAssetGreen, .fontSize = 8});
    ReportDocParts::CellCache redCell(font, {.color = kAssetRed, .fontSize = 8});
    spec.rows.reserve(assets.size() + 1);
    for (qsizetype i = 0; i < assets.size(); ++i) {
        const FixedAssetModel& a = assets.at(i);
        // The row test is as strict as it is simple: anything other than "active" prints as
        // disposed, in red.
        const bool isActive = a.status == QStringLiteral("active");
        TableRow r;
        r.cells = {plainCell(a.assetNumber.value_or(QString())),
                   plainCell(a.nameAr.value_or(QString())),
                   plainCell(_assetCategoryName(a.assetCategory)),
                   blueCell(money(a.purchaseCost.value_or(0))),
                   orangeCell(money(a.accumulatedDepreciation.value_or(0))),
                   greenCell(money(a.netBookValue.value_or(0))),
                   isActive ? greenCell(active) : redCell(disposed)};
        // The index starts at 0, so the second, fourth and later even rows are tinted.
        if (i % 2 == 1) r.background = KitPalette::Tailwind::gray50;
        spec.rows.append(std::move(r));
    }
    const BlockPtr empty = PrintHelper::buildTableCell(QString(), font);
    // Seven cells again, with the one empty cell shared by the columns that have no total. The
    // colours repeat those of the columns above, and the amounts are the sums already shown in the
    // boxes.
    spec.rows.append({{empty, PrintHelper::buildTableCell(arEn(QStringLiteral("الإجمالي"), QStringLiteral("Total")), font, {.bold = true}),
                       empty, PrintHelper::buildTableCell(money(cost), font, {.bold = true, .color = kAssetBlue}),
                       PrintHelper::buildTableCell(money(accumulated), font, {.bold = true, .color = kAssetOrange}),
                       PrintHelper::buildTableCell(money(book), font, {.bold = true, .color = kAssetGreen}), empty},
                      KitPalette::Tailwind::violet100});
    body.append(table(std::move(spec)));
    return body;
}

ReportPrintRequest FixedAssetsDocument::request(QList<FixedAssetModel> assets, const QString& title) {
    ReportPrintRequest r;
    r.title = title;
    // The date is the day the request is made, so two requests on one day carry the same file
    // name.
    r.fileName = QStringLiteral("assets_") + AppClock::today().toString(QStringLiteral("yyyy-MM-dd"));
    // The callback owns its list, so it can run after the caller's list is gone. The two image
    // arguments are not used, as the body draws no picture of its own.
    r.body = [assets = std::move(assets)](const Print::PrintFont& font, const QImage&, const std::optional<QImage>&) {
        return buildFixedAssetsPdf(assets, font);
    };
    return r;
}
