#pragma once

#include <QByteArray>
#include <QString>

#include <memory>
#include <optional>

// An open zip package for reading, made by the zip module (modules/zip,
// navo_zip, with QuaZip) so that QuaZip and its libraries are loaded the
// first time a workbook is read instead of at every start.
class ZipArchive {
public:
    virtual ~ZipArchive() = default;
    // The entry's bytes, its name compared case-blind; nothing when the
    // package has no such entry or it cannot be read whole.
    virtual std::optional<QByteArray> entry(const QString& name) = 0;

    // Opens `path`; null with the reason in *error when the module is
    // missing or the file is no zip package.
    static std::unique_ptr<ZipArchive> open(const QString& path, QString* error);
};

// navo_zip_open(path): the package at `path`, or null when it is no zip.
using ZipModuleOpen = ZipArchive* (*)(const QString& path);
inline constexpr char kZipModuleOpen[] = "navo_zip_open";
