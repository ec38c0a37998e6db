#pragma once

#include "core/functions/app_clock.h"
#include "data/model/company_info_model.h"
#include "documents/print/print_document.h"

#include <QColor>
#include <QDateTime>
#include <QImage>
#include <QString>

#include <functional>
#include <optional>
#include <utility>
#include "core/constant/kit_palette.h"

// What the employees, salaries and expenses reports are built from alike:
// the amount beside its currency symbol, a captioned figure, the company
// lines and the framed heading, and the way a built report is output.
namespace StaffReportParts {

// The page margin of every staff report, in points.
inline constexpr double kReportMargin = 15;
// The staff reports' colours: the frames and totals, the tinted bands, and
// the good and bad figures.
inline const QColor kReportBlue = KitPalette::Material::blue800;
inline const QColor kReportLightBlue = KitPalette::Material::blue50;
inline const QColor kReportGreen = KitPalette::Material::green800;
inline const QColor kReportRed = KitPalette::Material::red800;

// The print time on a report's heading, "5-3-2025 21:05" (Print::stamp).
QString printDateText(const QDateTime& at);
// The amount centred with the currency symbol after it, spacing apart.
Print::BlockPtr amount(const QString& amount, const QImage& currency, double size, double symbol, bool bold,
                       QColor color = Qt::black, double spacing = 2);
// A bold caption over its value.
Print::BlockPtr figure(const QString& caption, double captionSize, Print::BlockPtr value);
// A column's title in the table's header band: centred, on up to two lines
// when its column is narrow, never cut ("Name in English", "Allowances").
Print::BlockPtr columnTitle(const QString& title, const Print::TextStyle& style);

// What every staff report's heading and amounts are drawn from; the report
// inputs add their rows and filters.
struct HeadingInput {
    QString companyName, address, phone, email;
    QImage logo;
    QImage currency;
    QDateTime printedAt = AppClock::now();
};

struct Company {
    QString name, address, phone, email;
};
// The local company's record (the name in the interface language) and its
// logo; empty when there is none, a logo that cannot be read left null.
struct LocalCompany {
    Company company;
    QImage logo;
};
LocalCompany readLocalCompany();
// Puts the local company's record and logo on a report's input.
void putLocalCompany(HeadingInput& in);
// Puts the company server's record (the name in the interface language),
// when there is one, and the logo read from logoBytes on a report's input.
void putServerCompany(HeadingInput& in, const std::optional<CompanyInfoModel>& company, const QByteArray& logoBytes);
// The company's name (bold), address, phone and email, placed by options.
Print::Blocks companyLines(const Company& company, const Print::TextOptions& options, double nameGap);
// The company lines beside the logo, over the tinted band of the report's
// title and filters, in a grey frame.
Print::BlockPtr heading(const Print::Blocks& company, Print::BlockPtr logo, const Print::Blocks& band,
                        const QColor& bandBackground);

// The A4 report in the print face under title, with the heading block
// repeated at the top of every page, headerGap above the body.
Print::PrintDocument document(const QString& title, double headerGap, Print::BlockPtr heading);

struct Output {
    QString fileName;
    // The share step runs on a worker (the layout of thousands of rows would
    // freeze the window's progress layer); otherwise where the preference says.
    bool shareOffThread = true;
    // What done hears when the print dialog was closed without printing.
    bool cancelledCounts = false;
};
// Builds the report (a throw is a failure) and outputs it ("auto_print": the
// print dialog, else the share step), then "24"/"1011", or "105"/"1012" when
// it failed; a dialog closed without printing says nothing. done gets whether
// it was output.
void print(const std::function<Print::PrintDocument()>& build, const Output& output, std::function<void(bool ok)> done);

}  // namespace StaffReportParts
