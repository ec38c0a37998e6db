// The zip module (navo_zip): reading zip packages with QuaZip, loaded the
// first time a workbook is read, so that QuaZip and the libraries it brings
// stay out of the program's start.

#include "core/excel/zip_archive.h"

#include <quazip.h>
#include <quazipfile.h>

#include <type_traits>

namespace {

class QuaZipArchive final : public ZipArchive {
public:
    explicit QuaZipArchive(const QString& path) : m_zip(path) {}
    bool open() { return m_zip.open(QuaZip::mdUnzip); }

    std::optional<QByteArray> entry(const QString& name) override {
        if (!m_zip.setCurrentFile(name, QuaZip::csInsensitive)) return std::nullopt;
        QuaZipFile file(&m_zip);
        if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
        QByteArray bytes = file.readAll();
        file.close();
        if (file.getZipError() != UNZ_OK) return std::nullopt;
        return bytes;
    }

private:
    QuaZip m_zip;
};

}  // namespace

extern "C" Q_DECL_EXPORT ZipArchive* navo_zip_open(const QString& path) {
    auto archive = std::make_unique<QuaZipArchive>(path);
    if (!archive->open()) return nullptr;
    return archive.release();
}

static_assert(std::is_same_v<decltype(&navo_zip_open), ZipModuleOpen>, "the entry ZipArchive::open looks up");
