#pragma once

#include "core/constant/kit_palette.h"

#include <array>

// The items workbook as both the export writes it and the import reads it:
// one workbook per category, sheet "items" (one row per item) and sheet
// "items_units" (one row per unit, joined to its item by the Arabic name).
// Row 3 holds the column keys, rows 4 and 5 the Arabic and English labels,
// data starts at row 6. Rows and columns here are zero-based.
namespace ItemsExcelFormat {

inline constexpr const char* kItemsSheet = "items";
inline constexpr const char* kUnitsSheet = "items_units";
inline constexpr int kTitleRow = 0;
inline constexpr int kNoteRow = 1;
inline constexpr int kKeyRow = 2;
inline constexpr int kArabicLabelRow = 3;
inline constexpr int kEnglishLabelRow = 4;
inline constexpr int kFirstDataRow = 5;

struct Column {
    const char* key;
    const char* labelAr;
    const char* labelEn;
};

inline constexpr std::array<Column, 6> kItemColumns{{
    {"name_ar", "اسم الصنف (عربي)", "Item Name (Arabic)"},
    {"name_en", "اسم الصنف (إنجليزي)", "Item Name (English)"},
    {"description_ar", "الوصف (عربي)", "Description (Arabic)"},
    {"description_en", "الوصف (إنجليزي)", "Description (English)"},
    {"image", "رابط الصورة", "Image URL"},
    {"barcode", "الباركود", "Barcode"},
}};

inline constexpr std::array<Column, 5> kUnitColumns{{
    {"item_name_ar", "اسم الصنف (عربي)", "Item Name (Arabic)"},
    {"unit_name_ar", "اسم الوحدة (عربي)", "Unit Name (Arabic)"},
    {"unit_name_en", "اسم الوحدة (إنجليزي)", "Unit Name (English)"},
    {"unit_price", "السعر", "Unit Price"},
    {"quantity", "الكمية", "Quantity"},
}};

inline constexpr const char* kItemsTitle = "📦 شيت الأصناف | Items Sheet";
inline constexpr const char* kItemsNote =
    "⚠️ items: الصف 3 = أسماء الأعمدة (لا تغيّرها) | البيانات تبدأ من الصف 6";
inline constexpr const char* kUnitsTitle = "⚖️ شيت الوحدات والأسعار | Units & Prices";
inline constexpr const char* kUnitsNote =
    "⚠️ items_units: الصف 3 = أسماء الأعمدة (لا تغيّرها) | البيانات تبدأ من الصف 6";

inline const unsigned kKeyFontColour = KitPalette::rgb24(KitPalette::white);
inline const unsigned kItemsKeyFill = KitPalette::rgb24(KitPalette::Tailwind::emerald500);
inline const unsigned kUnitsKeyFill = KitPalette::rgb24(KitPalette::Tailwind::amber500);

// The keys a sheet cannot do without: a key row lacking it is refused.
inline constexpr const char* kItemsRequiredKey = "name_ar";
inline constexpr const char* kUnitsRequiredKey = "item_name_ar";

}  // namespace ItemsExcelFormat
