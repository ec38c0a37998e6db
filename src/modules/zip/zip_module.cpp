// The zip module (navo_zip): reading zip packages with QuaZip, loaded the
// first time a workbook is read, so that QuaZip and the libraries it brings
// stay out of the program's start.

#include "core/excel/zip_archive.h"

#include <quazip.h>
#include <quazipfile.h>

#include <type_traits>

namespace {

constexpr qint64 kMaxEntryBytes = qint64(512) << 20;

class QuaZipArchive final : public ZipArchive {
public:
    explicit QuaZipArchive(const QString& path) : m_zip(path) {}
    bool open() { return m_zip.open(QuaZip::mdUnzip); }

    std::optional<QByteArray> entry(const QString& name) override {
        if (!m_zip.setCurrentFile(name, QuaZip::csInsensitive)) return std::nullopt;
        QuaZipFile file(&m_zip);
        if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
        // Read in pieces up to a bound far above a real part (a shop's sheet
        // is some forty megabytes of XML), so a few kilobytes that inflate
        // to gigabytes (a zip bomb) are refused instead of filling memory.
        QByteArray bytes;
        char piece[64 * 1024];
        qint64 n = 0;
        while ((n = file.read(piece, sizeof piece)) > 0) {
            if (bytes.size() + n > kMaxEntryBytes) return std::nullopt;
            bytes.append(piece, n);
        }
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
