// The zip module (navo_zip): reading zip packages with QuaZip, loaded the
// first time a workbook is read, so that QuaZip and the libraries it brings
// stay out of the program's start.

#include "core/excel/zip_archive.h"

#include <QBuffer>
#include <QFile>

#include <quazip.h>
#include <quazipfile.h>

#include <type_traits>

namespace {

constexpr qint64 kMaxEntryBytes = qint64(512) << 20;

class QuaZipArchive final : public ZipArchive {
public:
    explicit QuaZipArchive(const QString& path) : m_path(path) {}

    // The package is read from memory: the unzip code seeks and reads a few
    // bytes at a time through a damaged directory (a name or extra field
    // said to be 64 KiB long), and every seek on the file would read its 16
    // KiB buffer again; a few kilobytes then took seconds.
    bool open() {
        QFile file(m_path);
        if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxEntryBytes) return false;
        m_buffer.setData(file.readAll());
        if (!m_buffer.open(QIODevice::ReadOnly)) return false;
        m_zip.setIoDevice(&m_buffer);
        return m_zip.open(QuaZip::mdUnzip);
    }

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
    QString m_path;
    QBuffer m_buffer;  // before m_zip: the package closes first
    QuaZip m_zip;
};

}  // namespace

extern "C" Q_DECL_EXPORT ZipArchive* navo_zip_open(const QString& path) {
    auto archive = std::make_unique<QuaZipArchive>(path);
    if (!archive->open()) return nullptr;
    return archive.release();
}

static_assert(std::is_same_v<decltype(&navo_zip_open), ZipModuleOpen>, "the entry ZipArchive::open looks up");
