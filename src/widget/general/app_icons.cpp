#include "widget/general/app_icons.h"

#include <QHash>
#include <QLabel>
#include <QPainter>
#include <QSvgRenderer>

namespace {

// Drawings on a 24 x 24 grid; "currentColor" becomes the requested colour.
const char* drawing(AppIcon icon) {
    switch (icon) {
    case AppIcon::None: return "";
    case AppIcon::Person: return R"(<circle cx="12" cy="8" r="4"/><path d="M4 21c0-4 3.6-6 8-6s8 2 8 6"/>)";
    case AppIcon::Account:
        return R"(<circle cx="12" cy="12" r="9"/><circle cx="12" cy="10" r="3"/><path d="M6.5 18.5c1.5-2 3.3-3 5.5-3s4 1 5.5 3"/>)";
    case AppIcon::Home: return R"(<path d="M3 11.5 12 4l9 7.5"/><path d="M5.5 10v10h5v-6h3v6h5V10"/>)";
    case AppIcon::Star:
        return R"(<path d="M12 3.5l2.6 5.4 5.9.8-4.3 4.1 1 5.8L12 16.8l-5.2 2.8 1-5.8-4.3-4.1 5.9-.8z"/>)";
    case AppIcon::ChevronDown: return R"(<path d="M6 9.5l6 6 6-6"/>)";
    case AppIcon::ArrowBack: return R"(<path d="M19 12H5M11 6l-6 6 6 6"/>)";
    case AppIcon::ZoomIn: return R"(<circle cx="11" cy="11" r="7"/><path d="M20.5 20.5l-4.5-4.5M8 11h6M11 8v6"/>)";
    case AppIcon::ZoomOut: return R"(<circle cx="11" cy="11" r="7"/><path d="M20.5 20.5l-4.5-4.5M8 11h6"/>)";
    case AppIcon::ZoomReset: return R"(<path d="M4.5 13a7.5 7.5 0 1 0 2.2-6.3"/><path d="M4 4v5h5"/>)";
    case AppIcon::Globe:
        return R"(<circle cx="12" cy="12" r="9"/><path d="M3 12h18M12 3c3.2 3.2 3.2 14.8 0 18M12 3c-3.2 3.2-3.2 14.8 0 18"/>)";
    case AppIcon::Settings:
        return R"(<circle cx="12" cy="12" r="3"/><path d="M12 2.5v3M12 18.5v3M2.5 12h3M18.5 12h3M5.3 5.3l2.1 2.1M16.6 16.6l2.1 2.1M5.3 18.7l2.1-2.1M16.6 7.4l2.1-2.1"/>)";
    case AppIcon::Backup:
        return R"(<path d="M7 18.5a4.5 4.5 0 0 1-.6-9A6 6 0 0 1 18 9.5a4.5 4.5 0 0 1-.5 9"/><path d="M12 12.5v8M9 15.5l3-3 3 3"/>)";
    case AppIcon::Info: return R"(<circle cx="12" cy="12" r="9"/><path d="M12 11v6M12 7.5v.1"/>)";
    case AppIcon::Logout: return R"(<path d="M10 4H5v16h5"/><path d="M15 8l4 4-4 4M19 12H9"/>)";
    case AppIcon::Search: return R"(<circle cx="11" cy="11" r="7"/><path d="M20.5 20.5l-4.5-4.5"/>)";
    case AppIcon::Plus: return R"(<path d="M12 5v14M5 12h14"/>)";
    case AppIcon::Minus: return R"(<path d="M5 12h14"/>)";
    case AppIcon::Save: return R"(<path d="M5 3.5h11l3 3V20.5H5z"/><path d="M8 3.5v5h7v-5M8 20.5v-7h8v7"/>)";
    case AppIcon::Calendar:
        return R"(<rect x="3.5" y="5" width="17" height="15.5" rx="2"/><path d="M3.5 10h17M8 3v4M16 3v4"/>)";
    case AppIcon::CalendarOutline:
        return R"(<rect x="3.5" y="5" width="17" height="15.5" rx="2"/><path d="M3.5 10h17M8 3v4M16 3v4M7.5 14h2M11 14h2M14.5 14h2M7.5 17h2M11 17h2"/>)";
    case AppIcon::Visibility:
        return R"(<path d="M2 12s3.6-6.5 10-6.5S22 12 22 12s-3.6 6.5-10 6.5S2 12 2 12z"/><circle cx="12" cy="12" r="3"/>)";
    case AppIcon::VisibilityOff:
        return R"(<path d="M3.5 3.5l17 17"/><path d="M10.5 5.6A9.6 9.6 0 0 1 12 5.5c6.4 0 10 6.5 10 6.5a17 17 0 0 1-2.7 3.4M6.6 7.2C3.7 9 2 12 2 12s3.6 6.5 10 6.5a9 9 0 0 0 4.3-1.1"/><path d="M9.9 9.9a3 3 0 0 0 4.2 4.2"/>)";
    case AppIcon::Refresh: return R"(<path d="M19.5 13a7.5 7.5 0 1 1-2.2-6.3"/><path d="M20 4v5h-5"/>)";
    case AppIcon::CheckCircle: return R"(<circle cx="12" cy="12" r="9"/><path d="M8 12.5l2.7 2.7L16.2 9.5"/>)";
    case AppIcon::Cancel: return R"(<circle cx="12" cy="12" r="9"/><path d="M9 9l6 6M15 9l-6 6"/>)";
    case AppIcon::Help:
        return R"(<circle cx="12" cy="12" r="9"/><path d="M9.5 9.5a2.5 2.5 0 1 1 3.6 2.2c-.7.4-1.1.9-1.1 1.7v.6M12 16.8v.2"/>)";
    case AppIcon::Question: return R"(<path d="M8 8.5a4 4 0 1 1 5.6 3.7c-1 .5-1.6 1.3-1.6 2.5v.8M12 19.3v.2"/>)";
    case AppIcon::Lock: return R"(<rect x="5" y="11" width="14" height="9.5" rx="2"/><path d="M8 11V7.5a4 4 0 0 1 8 0V11"/>)";
    case AppIcon::Edit: return R"(<path d="M4 20h4L19 9l-4-4L4 16z"/><path d="M13 7l4 4"/>)";
    case AppIcon::Delete: return R"(<path d="M4 7h16M9 7V4h6v3M6 7l1 13.5h10L18 7M10 11v6M14 11v6"/>)";
    case AppIcon::Print:
        return R"(<path d="M6.5 9V3.5h11V9"/><rect x="3" y="9" width="18" height="8" rx="2"/><path d="M6.5 14h11v6.5h-11z"/>)";
    case AppIcon::Close: return R"(<path d="M6 6l12 12M18 6 6 18"/>)";
    case AppIcon::Receipt: return R"(<path d="M6 3h12v18l-3-2-3 2-3-2-3 2z"/><path d="M9 8h6M9 12h6M9 16h3"/>)";
    case AppIcon::Undo: return R"(<path d="M9 14 4 9l5-5"/><path d="M4 9h10a6 6 0 0 1 0 12h-3"/>)";
    case AppIcon::Quote: return R"(<path d="M6 3h9l4 4v14H6z"/><path d="M14 3v5h5M9 13h7M9 17h5"/>)";
    case AppIcon::Qr:
        return R"(<rect x="3.5" y="3.5" width="6.5" height="6.5" rx="1"/><rect x="14" y="3.5" width="6.5" height="6.5" rx="1"/><rect x="3.5" y="14" width="6.5" height="6.5" rx="1"/><path d="M14 14h2.5v2.5H14zM20.5 14v.1M14 20.5h.1M17.5 17.5h3v3h-3z"/>)";
    case AppIcon::ShoppingCart:
        return R"(<circle cx="9" cy="20" r="1.3"/><circle cx="18" cy="20" r="1.3"/><path d="M2 3h3l2.5 12.5h12L22 7H6"/>)";
    case AppIcon::Clipboard:
        return R"(<rect x="5" y="4" width="14" height="17" rx="2"/><path d="M9 4V2.5h6V4M9 10h6M9 14h6M9 18h4"/>)";
    case AppIcon::People:
        return R"(<circle cx="9" cy="8" r="3.5"/><path d="M2.5 20c0-3.5 2.9-5.5 6.5-5.5s6.5 2 6.5 5.5"/><path d="M16 4.5a3.5 3.5 0 0 1 0 7M18 14.6c2.2.6 3.5 2.3 3.5 5.4"/>)";
    case AppIcon::Truck:
        return R"(<path d="M2 6h12v10H2zM14 9h4l3.5 4v3H14"/><circle cx="6" cy="18" r="2"/><circle cx="17.5" cy="18" r="2"/>)";
    case AppIcon::Category:
        return R"(<rect x="3.5" y="3.5" width="7" height="7" rx="1.5"/><rect x="13.5" y="3.5" width="7" height="7" rx="1.5"/><rect x="3.5" y="13.5" width="7" height="7" rx="1.5"/><rect x="13.5" y="13.5" width="7" height="7" rx="1.5"/>)";
    case AppIcon::Box: return R"(<path d="M3.5 7.5 12 3.5l8.5 4v9L12 20.5l-8.5-4z"/><path d="M3.5 7.5 12 11.5l8.5-4M12 11.5v9"/>)";
    case AppIcon::Layers: return R"(<path d="M12 3.5l9 5-9 5-9-5z"/><path d="M3 12.5l9 5 9-5M3 16.5l9 5 9-5"/>)";
    case AppIcon::Warehouse: return R"(<path d="M3 21V9l9-5 9 5v12"/><path d="M7 21v-8h10v8M7 17h10"/>)";
    case AppIcon::Safe:
        return R"(<rect x="3" y="4" width="18" height="15" rx="2"/><circle cx="12" cy="11.5" r="3.5"/><path d="M12 8v.1M6.5 19v2M17.5 19v2"/>)";
    case AppIcon::Bank: return R"(<path d="M3 9l9-5 9 5z"/><path d="M5.5 10.5v7M10 10.5v7M14 10.5v7M18.5 10.5v7M3 20.5h18"/>)";
    case AppIcon::ArrowDownCircle: return R"(<circle cx="12" cy="12" r="9"/><path d="M12 7.5v9M8.5 13l3.5 3.5 3.5-3.5"/>)";
    case AppIcon::ArrowUpCircle: return R"(<circle cx="12" cy="12" r="9"/><path d="M12 16.5v-9M8.5 11 12 7.5l3.5 3.5"/>)";
    case AppIcon::Money:
        return R"(<rect x="2" y="6" width="20" height="12" rx="2"/><circle cx="12" cy="12" r="3"/><path d="M5.5 9.5v.1M18.5 14.5v.1"/>)";
    case AppIcon::Swap: return R"(<path d="M4 8h15l-4-4M20 16H5l4 4"/>)";
    case AppIcon::AccountTree:
        return R"(<rect x="3" y="3" width="7" height="5" rx="1"/><rect x="14" y="10" width="7" height="5" rx="1"/><rect x="14" y="17" width="7" height="4" rx="1"/><path d="M6.5 8v11H14M6.5 12.5H14"/>)";
    case AppIcon::Book: return R"(<path d="M5 4h11a3 3 0 0 1 3 3v14H8a3 3 0 0 1-3-3z"/><path d="M5 18a3 3 0 0 1 3-3h11M9 8h6"/>)";
    case AppIcon::Balance: return R"(<path d="M12 3.5v17M7 20.5h10M4 7h16"/><path d="M4 7l-2.5 6h5zM20 7l-2.5 6h5z"/>)";
    case AppIcon::TrendingUp: return R"(<path d="M3 17l6-6 4 4 8-8"/><path d="M15 7h6v6"/>)";
    case AppIcon::TrendingDown: return R"(<path d="M3 7l6 6 4-4 8 8"/><path d="M15 17h6v-6"/>)";
    case AppIcon::PieChart: return R"(<path d="M20.5 13.5A8.5 8.5 0 1 1 10.5 3.5v10z"/><path d="M14 3a7.5 7.5 0 0 1 7 7h-7z"/>)";
    case AppIcon::MenuBook:
        return R"(<path d="M2 5.5c3.3-1.5 6.7-1.5 10 1 3.3-2.5 6.7-2.5 10-1v13.5c-3.3-1.5-6.7-1.5-10 1-3.3-2.5-6.7-2.5-10-1z"/><path d="M12 6.5v13.5"/>)";
    case AppIcon::Building:
        return R"(<rect x="4.5" y="3" width="15" height="18" rx="1"/><path d="M8.5 7h2M13.5 7h2M8.5 11h2M13.5 11h2M8.5 15h2M13.5 15h2M10.5 21v-3h3v3"/>)";
    case AppIcon::Target: return R"(<circle cx="12" cy="12" r="9"/><circle cx="12" cy="12" r="5"/><circle cx="12" cy="12" r="1"/>)";
    case AppIcon::Wallet:
        return R"(<path d="M4 7.5V6.5a2 2 0 0 1 2-2h11v3"/><rect x="3" y="7.5" width="18" height="12.5" rx="2"/><path d="M16 13.75h2"/>)";
    case AppIcon::CalendarCheck:
        return R"(<rect x="3.5" y="5" width="17" height="15.5" rx="2"/><path d="M3.5 10h17M8 3v4M16 3v4M9 15l2 2 4-4"/>)";
    case AppIcon::Waves:
        return R"(<path d="M2 8c2.5-2 4.5-2 7 0s4.5 2 7 0 4-2 6 0M2 13c2.5-2 4.5-2 7 0s4.5 2 7 0 4-2 6 0M2 18c2.5-2 4.5-2 7 0s4.5 2 7 0 4-2 6 0"/>)";
    case AppIcon::Clock: return R"(<circle cx="12" cy="12" r="9"/><path d="M12 7v5l3.5 2"/>)";
    case AppIcon::PointOfSale:
        return R"(<rect x="4" y="3" width="16" height="8" rx="1"/><path d="M7.5 7h9M3 14h18v7H3zM12 11v3M7 17.5h2M11 17.5h2"/>)";
    case AppIcon::History: return R"(<path d="M3.5 12a8.5 8.5 0 1 0 2.6-6.1"/><path d="M3.5 4v5h5M12 7.5V12l3 2"/>)";
    case AppIcon::ManageAccounts:
        return R"(<circle cx="10" cy="8" r="4"/><path d="M3 21c0-4 3-6 7-6 1.4 0 2.7.3 3.8.8"/><circle cx="18" cy="18" r="2.5"/><path d="M18 13.5v1.5M18 21v1.5M13.5 18H15M21 18h1.5"/>)";
    case AppIcon::Badge:
        return R"(<rect x="3" y="6" width="18" height="15" rx="2"/><path d="M9 6V3h6v3"/><circle cx="9" cy="12.5" r="2"/><path d="M6 18c.5-1.5 1.6-2.3 3-2.3s2.5.8 3 2.3M15 12h3M15 15.5h3"/>)";
    case AppIcon::Payments:
        return R"(<rect x="6" y="4" width="16" height="11" rx="2"/><circle cx="14" cy="9.5" r="2.5"/><path d="M2.5 8v11.5H18"/>)";
    case AppIcon::Business:
        return R"(<path d="M3 21V7.5l7-4V21M10 9h11v12M2 21h20"/><path d="M14 13h3M14 17h3M6 9.5h1M6 13h1M6 16.5h1"/>)";
    case AppIcon::Store:
        return R"(<path d="M3 9l2-5h14l2 5"/><path d="M3 9a3 3 0 0 0 6 0 3 3 0 0 0 6 0 3 3 0 0 0 6 0"/><path d="M5 12v9h14v-9M10 21v-5h4v5"/>)";
    case AppIcon::Devices:
        return R"(<rect x="2" y="4" width="14" height="10" rx="1"/><path d="M6 18h6M9 14v4"/><rect x="17.5" y="8" width="4.5" height="12" rx="1"/>)";
    case AppIcon::BarChart:
        return R"(<path d="M3 20.5h18"/><rect x="5" y="11" width="3" height="7" rx=".5"/><rect x="10.5" y="5.5" width="3" height="12.5" rx=".5"/><rect x="16" y="8.5" width="3" height="9.5" rx=".5"/>)";
    case AppIcon::Percent: return R"(<path d="M19 5 5 19"/><circle cx="7" cy="7" r="2.5"/><circle cx="17" cy="17" r="2.5"/>)";
    case AppIcon::Calculator:
        return R"(<rect x="5" y="2.5" width="14" height="19" rx="2"/><rect x="8" y="5.5" width="8" height="4" rx=".5"/><path d="M8.5 13h.01M12 13h.01M15.5 13h.01M8.5 16.5h.01M12 16.5h.01M15.5 16.5h.01"/>)";
    case AppIcon::Upload: return R"(<path d="M12 16V4M7 9l5-5 5 5"/><path d="M4 16v3a2 2 0 0 0 2 2h12a2 2 0 0 0 2-2v-3"/>)";
    }
    return "";
}

QByteArray svgOf(AppIcon icon, const QColor& color) {
    QByteArray body(drawing(icon));
    return QByteArrayLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 24 24\" fill=\"none\" stroke=\"")
        + color.name().toLatin1()
        + QByteArrayLiteral("\" stroke-width=\"2\" stroke-linecap=\"round\" stroke-linejoin=\"round\">") + body
        + QByteArrayLiteral("</svg>");
}

}  // namespace

namespace AppIcons {

bool isDirectional(AppIcon icon) {
    return icon == AppIcon::ArrowBack || icon == AppIcon::Logout || icon == AppIcon::Undo;
}

QPixmap pixmap(AppIcon icon, const QColor& color, int size, Qt::LayoutDirection dir, qreal dpr) {
    static QHash<QString, QPixmap> cache;
    const bool mirror = dir == Qt::RightToLeft && isDirectional(icon);
    const QString key = QStringLiteral("%1|%2|%3|%4|%5")
                            .arg(int(icon)).arg(color.name(QColor::HexArgb)).arg(size).arg(mirror).arg(dpr);
    if (auto it = cache.constFind(key); it != cache.constEnd()) return *it;
    QPixmap pm(QSize(size, size) * dpr);
    pm.fill(Qt::transparent);
    if (icon != AppIcon::None) {
        QSvgRenderer renderer(svgOf(icon, color));
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        if (mirror) {
            p.translate(pm.width(), 0);
            p.scale(-1, 1);
        }
        p.setOpacity(color.alphaF());
        renderer.render(&p, QRectF(0, 0, pm.width(), pm.height()));
    }
    pm.setDevicePixelRatio(dpr);
    cache.insert(key, pm);
    return pm;
}

QPixmap forwardPixmap(const QColor& color, int size, Qt::LayoutDirection reading) {
    return pixmap(AppIcon::ArrowBack, color, size, reading == Qt::RightToLeft ? Qt::LeftToRight : Qt::RightToLeft);
}

QLabel* label(AppIcon icon, const QColor& color, int size, QWidget* parent) {
    auto* out = new QLabel(parent);
    out->setPixmap(pixmap(icon, color, size));
    return out;
}

QIcon icon(AppIcon icon, const QColor& color, int size, Qt::LayoutDirection dir) {
    QIcon out;
    out.addPixmap(pixmap(icon, color, size, dir), QIcon::Normal);
    return out;
}

}  // namespace AppIcons
