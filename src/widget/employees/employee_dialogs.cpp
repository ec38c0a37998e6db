#include "widget/employees/employee_dialogs.h"

#include "controller/employees/employees_view_controller.h"
#include "core/functions/money.h"
#include "core/localization/my_translation.h"
#include "data/model/employee_salary_model.h"
#include "widget/general/app_icons.h"
#include "widget/general/fitting_scroll_area.h"
#include "widget/employees/staff_page_parts.h"
#include "widget/general/kit_palette.h"
#include "widget/general/reading_alignment.h"
#include "widget/items/item_panel_dialog.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QImageReader>
#include <QPointer>
#include <QProgressBar>
#include "data/data_source/remote/company_info/company_info_remote.h"
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QWheelEvent>

namespace {

QString employeeTable(const std::optional<QString>& value, const QList<QPair<const char*, const char*>>& table) {
    for (const auto& [v, key] : table)
        if (value == QString::fromLatin1(v)) return txt(QString::fromLatin1(key));
    return QString();
}

QWidget* employeeDetailRow(const QString& label, const QString& value) {
    auto* w = new QWidget;
    w->setObjectName(QStringLiteral("_detailRow"));
    auto* h = new QHBoxLayout(w);
    h->setContentsMargins(0, 2, 0, 2);
    auto* l = new QLabel(label + QStringLiteral(":"));
    l->setObjectName(QStringLiteral("detailLabel"));
    // A long label ("Educational Qualification") wraps in its column rather
    // than being cut.
    l->setFixedWidth(170);
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignLeading | Qt::AlignTop);
    l->setStyleSheet(QStringLiteral("color: %1; font-weight: 600;").arg(KitPalette::css(KitPalette::grey)));
    h->addWidget(l);
    const bool empty = value.isEmpty();
    auto* v = new QLabel(empty ? txt("457") : value);
    v->setObjectName(QStringLiteral("detailValue"));
    v->setProperty("label", label);
    v->setWordWrap(true);
    // A department or name in the other language stays in the value column's
    // reading start, as every other value.
    v->setAlignment(readingStart(v, Qt::AlignTop));
    v->setStyleSheet(QStringLiteral("color: %1;").arg(KitPalette::css(empty ? KitPalette::grey : KitPalette::darkNavy)));
    h->addWidget(v, 1);
    return w;
}

QWidget* employeeDetailSection(const QString& titleKey, const QList<QWidget*>& rows) {
    auto* w = new QWidget;
    w->setObjectName(QStringLiteral("_detailSection"));
    w->setProperty("titleKey", titleKey);
    auto* v = new QVBoxLayout(w);
    v->setContentsMargins(0, 0, 0, 0);
    auto* head = new QHBoxLayout;
    auto* bar = new QFrame;
    bar->setFixedSize(4, 18);
    bar->setStyleSheet(QStringLiteral("background: %1;").arg(KitPalette::css(KitPalette::gold)));
    head->addWidget(bar);
    auto* title = new QLabel(txt(titleKey));
    title->setStyleSheet(QStringLiteral("font-weight: bold;"));
    head->addWidget(title);
    head->addStretch(1);
    v->addLayout(head);
    v->addWidget(StaffPageParts::detailBox(rows));
    return w;
}

QWidget* employeeAllowancesSection(const QList<EmployeeAllowanceModel>& allowances) {
    auto* table = new QWidget;
    table->setObjectName(QStringLiteral("allowancesTable"));
    auto* grid = new QGridLayout(table);
    const QStringList heads{txt("1332"), txt("280"), txt("868")};
    for (int c = 0; c < heads.size(); ++c) {
        auto* h = new QLabel(heads[c]);
        h->setStyleSheet(QStringLiteral("background: %1; color: white; font-weight: bold; padding: 6px;")
                             .arg(KitPalette::css(KitPalette::navy)));
        grid->addWidget(h, 0, c);
    }
    for (int i = 0; i < allowances.size(); ++i) {
        const EmployeeAllowanceModel& a = allowances[i];
        const bool fixed = a.isFixed();
        grid->addWidget(new QLabel(txt(fixed ? QStringLiteral("1333") : QStringLiteral("1237"))), i + 1, 0);
        // A fixed allowance is money; a percentage shows as it is kept.
        auto* amount = new QLabel(fixed ? Money::text(SalaryValues::number(a.allowanceAmount))
                                        : a.allowanceAmount.value_or(QStringLiteral("0")) + QStringLiteral(" %"));
        amount->setObjectName(QStringLiteral("allowanceAmountText"));
        grid->addWidget(amount, i + 1, 1);
        const bool active = a.isActive == 1;
        auto* pill = new QLabel(txt(active ? QStringLiteral("723") : QStringLiteral("724")));
        pill->setStyleSheet(QStringLiteral("color: %1; font-weight: bold;")
                                .arg(KitPalette::css(active ? KitPalette::green : KitPalette::red)));
        grid->addWidget(pill, i + 1, 2);
    }
    return employeeDetailSection(QStringLiteral("1331"), {table});
}

QPixmap employeePicture(const std::optional<QString>& path) {
    if (!path || path->isEmpty()) return {};
    QImageReader reader(*path);
    const QImage image = reader.read();
    return image.isNull() ? QPixmap() : QPixmap::fromImage(image);
}

// The photo, fitted whole, zoomed by the wheel between 0.5 and 3 times and
// panned by the scroll bars.
class EmployeeZoomView : public QScrollArea {
public:
    EmployeeZoomView(const QPixmap& pic, QSize fit) : m_pic(pic) {
        m_label = new QLabel;
        m_label->setObjectName(QStringLiteral("employeePhoto"));
        setWidget(m_label);
        setAlignment(Qt::AlignCenter);
        m_base = pic.size().scaled(fit, Qt::KeepAspectRatio);
        setMinimumSize(m_base.boundedTo(fit) + QSize(4, 4));
        apply();
    }
    double zoom() const { return m_zoom; }

protected:
    void wheelEvent(QWheelEvent* e) override {
        m_zoom = qBound(0.5, m_zoom * (e->angleDelta().y() > 0 ? 1.25 : 0.8), 3.0);
        apply();
        e->accept();
    }

private:
    void apply() {
        const QSize s = m_base * m_zoom;
        m_label->setPixmap(m_pic.scaled(s, Qt::KeepAspectRatio, Qt::SmoothTransformation));
        m_label->resize(s);
    }
    QPixmap m_pic;
    QLabel* m_label;
    QSize m_base;
    double m_zoom = 1.0;
};

}  // namespace

namespace EmployeeDialogs {

QString employeeStatusText(const std::optional<QString>& v) {
    return employeeTable(v, {{"active", "723"}, {"inactive", "724"}, {"terminated", "725"}});
}
QString contractTypeText(const std::optional<QString>& v) {
    return employeeTable(v, {{"permanent", "810"}, {"temporary", "811"}, {"contract", "812"}});
}
QString maritalStatusText(const std::optional<QString>& v) {
    return employeeTable(v, {{"single", "797"}, {"married", "798"}, {"divorced", "799"}, {"widowed", "800"}});
}
QString genderText(const std::optional<QString>& v) { return txt(v == QStringLiteral("male") ? "794" : "795"); }

QString photoTitle(const EmployeeModel& e) {
    const QString name = e.nameAr ? *e.nameAr : e.nameEn ? *e.nameEn : txt("457");
    return txt("849") + name;
}

namespace {

QWidget* employeeImageError() {
    auto* box = new QFrame;
    box->setObjectName(QStringLiteral("_imageError"));
    box->setMinimumHeight(200);
    box->setStyleSheet(QStringLiteral("#_imageError { background: ") + KitPalette::css(KitPalette::errorWash) + QStringLiteral("; border-radius: 10px; }"));
    auto* b = new QVBoxLayout(box);
    b->addWidget(AppIcons::label(AppIcon::Cancel, KitPalette::red, 48), 0, Qt::AlignHCenter);
    auto* failed = new QLabel(txt("851"));
    failed->setObjectName(QStringLiteral("imageErrorText"));
    failed->setStyleSheet(KitPalette::textSheet(KitPalette::red));
    b->addWidget(failed, 0, Qt::AlignHCenter);
    auto* hint = new QLabel(txt("852"));
    hint->setObjectName(QStringLiteral("imageErrorHint"));
    hint->setStyleSheet(KitPalette::textSheet(KitPalette::grey));
    b->addWidget(hint, 0, Qt::AlignHCenter);
    return box;
}

void setDetailsPhoto(QLabel* photo, const QPixmap& pic) {
    photo->setPixmap(pic.isNull() ? AppIcons::pixmap(AppIcon::Person, Qt::white, 40)
                                  : pic.scaled(56, 56, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation)
                                        .copy(0, 0, 56, 56));
    photo->setProperty("hasPicture", !pic.isNull());
}

// The photo from the company server: the bytes of a 200 answer, else nothing.
void fetchEmployeePhoto(const QString& url, QObject* receiver, std::function<void(const QPixmap&)> done) {
    CompanyInfoRemote::get(url, receiver, [done](const CompanyGetResult& r) {
        QPixmap pic;
        if (r.ok()) pic.loadFromData(r.body);
        done(pic);
    });
}

ItemPanelDialog* detailsDialog(const EmployeeModel& e, QWidget* from, const std::optional<QString>& url) {
    auto* d = new ItemPanelDialog(AppIcon::Person, e.nameAr.value_or(QString()), 900);
    d->setObjectName(QStringLiteral("employeeDetailsDialog"));
    d->setAttribute(Qt::WA_DeleteOnClose);
    auto* header = new QFrame;
    header->setObjectName(QStringLiteral("detailsHeader"));
    header->setStyleSheet(QStringLiteral("#detailsHeader { background: %1; border-radius: 10px; } QLabel { color: white; }")
                              .arg(KitPalette::css(KitPalette::navy)));
    auto* hh = new QHBoxLayout(header);
    auto* photo = new QLabel;
    photo->setObjectName(QStringLiteral("detailsPhoto"));
    photo->setFixedSize(56, 56);
    if (url) {
        setDetailsPhoto(photo, {});
        if (e.image && !e.image->isEmpty()) {
            QPointer<QLabel> target(photo);
            fetchEmployeePhoto(*url, photo, [target](const QPixmap& pic) {
                if (target) setDetailsPhoto(target, pic);
            });
        }
    } else {
        setDetailsPhoto(photo, employeePicture(e.image));
    }
    hh->addWidget(photo);
    auto* names = new QVBoxLayout;
    // The two names and the code start where the interface reads from,
    // whichever language each is in.
    const auto line = [names](const QString& text) {
        auto* l = new QLabel(text);
        l->setAlignment(readingStart(l));
        names->addWidget(l);
        return l;
    };
    line(e.nameAr.value_or(QString()))->setStyleSheet(QStringLiteral("font-size: 18px; font-weight: bold;"));
    line(e.nameEn.value_or(QString()));
    line(txt("1326") + QStringLiteral(": ") + e.employeeCode.value_or(QString()));
    hh->addLayout(names, 1);

    auto* content = new QWidget;
    auto* v = new QVBoxLayout(content);
    v->setSpacing(14);
    v->addWidget(header);
    const auto row = [](const char* key, const std::optional<QString>& value) {
        return employeeDetailRow(txt(QString::fromLatin1(key)), value.value_or(QString()));
    };
    v->addWidget(employeeDetailSection(
        QStringLiteral("783"),
        {row("72", e.email), row("1097", e.phone), row("784", e.address), row("785", e.nationalId), row("801", e.birthDate),
         employeeDetailRow(txt("793"), genderText(e.gender)), employeeDetailRow(txt("796"), maritalStatusText(e.maritalStatus)),
         row("786", e.nationality)}));
    v->addWidget(employeeDetailSection(
        QStringLiteral("1327"),
        {row("805", e.departmentName), row("806", e.positionName), row("808", e.hireDate),
         employeeDetailRow(txt("809"), contractTypeText(e.contractType)),
         employeeDetailRow(txt("813"), employeeStatusText(e.employeeStatus)), row("787", e.qualification),
         row("814", e.experience)}));
    const double total = EmployeesViewControllerImp::activeFixedAllowances(e);
    v->addWidget(employeeDetailSection(
        QStringLiteral("1328"),
        {employeeDetailRow(txt("807"), Money::text(SalaryValues::number(e.basicSalary))),
         employeeDetailRow(txt("1329"), Money::text(total)), row("817", e.bankAccount), row("818", e.iban)}));
    if (!e.allowances.isEmpty()) v->addWidget(employeeAllowancesSection(e.allowances));
    v->addWidget(employeeDetailSection(QStringLiteral("1330"),
                                       {row("820", e.emergencyContact), row("821", e.emergencyPhone)}));
    if (e.notes && !e.notes->isEmpty()) {
        auto* notes = new QLabel(*e.notes);
        notes->setObjectName(QStringLiteral("detailNotes"));
        notes->setWordWrap(true);
        v->addWidget(employeeDetailSection(QStringLiteral("513"), {notes}));
    }
    auto* scroll = new FittingScrollArea;
    scroll->setWidget(content);
    scroll->setWidgetResizable(true);
    d->body()->addWidget(scroll);
    d->openOver(from);
    return d;
}

// The line under a shown photo.
QLabel* zoomHint() {
    auto* hint = new QLabel(txt("853"));
    hint->setObjectName(QStringLiteral("zoomHint"));
    return hint;
}

ItemPanelDialog* imageDialog(const EmployeeModel& e, QWidget* from, const std::optional<QString>& url) {
    auto* d = new ItemPanelDialog(AppIcon::Person, photoTitle(e), 900);
    d->setObjectName(QStringLiteral("employeePhotoDialog"));
    d->setAttribute(Qt::WA_DeleteOnClose);
    auto* body = new QWidget;
    auto* v = new QVBoxLayout(body);
    const QSize window = from && from->window() ? from->window()->size() : QSize(1366, 768);
    if (!e.image || e.image->isEmpty()) {
        auto* icon = new QLabel;
        icon->setObjectName(QStringLiteral("_noImageState"));
        icon->setPixmap(AppIcons::pixmap(AppIcon::Person, KitPalette::grey, 96));
        v->addWidget(icon, 0, Qt::AlignHCenter);
        auto* text = new QLabel(txt("854"));
        text->setObjectName(QStringLiteral("noImageText"));
        v->addWidget(text, 0, Qt::AlignHCenter);
    } else if (url) {
        // The download: a busy ring in the photo's place until the answer.
        auto* slot = new QWidget;
        auto* sl = new QVBoxLayout(slot);
        sl->setContentsMargins(0, 0, 0, 0);
        auto* busy = new QProgressBar;
        busy->setObjectName(QStringLiteral("photoLoading"));
        busy->setRange(0, 0);
        busy->setMinimumHeight(200);
        busy->setTextVisible(false);
        sl->addWidget(busy);
        v->addWidget(slot);
        const QSize fit(window.width() * 8 / 10, window.height() * 6 / 10);
        QPointer<QWidget> target(slot);
        fetchEmployeePhoto(*url, slot, [target, busy, fit](const QPixmap& pic) {
            if (!target) return;
            delete busy;
            if (pic.isNull()) {
                target->layout()->addWidget(employeeImageError());
                return;
            }
            auto* column = static_cast<QVBoxLayout*>(target->layout());
            column->addWidget(new EmployeeZoomView(pic, fit));
            column->addWidget(zoomHint(), 0, Qt::AlignHCenter);
        });
    } else {
        const QPixmap pic = employeePicture(e.image);
        if (pic.isNull()) v->addWidget(employeeImageError());
        else v->addWidget(new EmployeeZoomView(pic, QSize(window.width() * 8 / 10, window.height() * 6 / 10)));
        v->addWidget(zoomHint(), 0, Qt::AlignHCenter);
    }
    d->body()->addWidget(body);
    d->addFooterButton(txt("152"), [d] { d->close(); }, false)->setObjectName(QStringLiteral("photoCloseButton"));
    d->openOver(from);
    return d;
}

}  // namespace

ItemPanelDialog* showDetails(const EmployeeModel& e, QWidget* from) { return detailsDialog(e, from, std::nullopt); }
ItemPanelDialog* showDetails(const EmployeeModel& e, QWidget* from, const QString& url) {
    return detailsDialog(e, from, url);
}
ItemPanelDialog* showImage(const EmployeeModel& e, QWidget* from) { return imageDialog(e, from, std::nullopt); }
ItemPanelDialog* showImage(const EmployeeModel& e, QWidget* from, const QString& url) {
    return imageDialog(e, from, url);
}
void fetchPhoto(const QString& url, QObject* receiver, std::function<void(const QPixmap&)> done) {
    fetchEmployeePhoto(url, receiver, std::move(done));
}

}  // namespace EmployeeDialogs
