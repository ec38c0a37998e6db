#include "widget/company_info/company_logo_source.h"

#include "data/data_source/remote/company_info/company_info_remote.h"

#include <QImageReader>

namespace CompanyLogoSource {

QPixmap fromFile(const QString& path) {
    if (path.isEmpty()) return {};
    // By content, not by name: a JPEG is kept under a ".png" name.
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    return QPixmap::fromImage(reader.read());
}

void fromServer(const QString& logoName, QObject* receiver, std::function<void(const QPixmap&)> done) {
    CompanyInfoRemote::loadLogo(logoName, receiver, [done](const QByteArray& bytes, const QString&) {
        QPixmap p;
        if (!bytes.isEmpty()) p.loadFromData(bytes);
        if (done) done(p);
    });
}

void load(const QString& logo, bool online, QObject* receiver, std::function<void(const QPixmap&)> done) {
    if (online) {
        fromServer(logo, receiver, std::move(done));
        return;
    }
    if (done) done(fromFile(logo));
}

}  // namespace CompanyLogoSource
