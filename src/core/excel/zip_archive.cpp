/*
 * Fetches the zip module's open function when first needed and takes ownership of the archive it
 * returns, keeping a missing module and an unreadable package apart in the error text.
 */
#include "core/excel/zip_archive.h"

#include "core/services/on_demand_module.h"

std::unique_ptr<ZipArchive> ZipArchive::open(const QString& path, QString* error) {
    QString missing;
    const auto openArchive = OnDemandModule::resolve<ZipModuleOpen>("zip", kZipModuleOpen, &missing);
    if (!openArchive) {
        if (error) *error = missing;
        return nullptr;
    }
    std::unique_ptr<ZipArchive> archive(openArchive(path));
    if (!archive && error) *error = QStringLiteral("not a zip package");
    return archive;
}
