#include "widget/company_info/company_logo_dialog.h"

#include "core/localization/my_translation.h"
#include "widget/general/app_icons.h"
#include "widget/general/dialog_host.h"
#include "widget/general/kit_palette.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QPointer<CompanyLogoDialog>& openLogoDialog() {
    static QPointer<CompanyLogoDialog> d;
    return d;
}

constexpr int kLogoHeaderHeight = 52;
constexpr int kLogoFailureHeight = 200;

}  // namespace

CompanyLogoDialog* CompanyLogoDialog::open(QWidget* from) {
    auto* d = new CompanyLogoDialog(dialogHost(from));
    openLogoDialog() = d;
    d->QDialog::open();
    return d;
}

CompanyLogoDialog* CompanyLogoDialog::current() { return openLogoDialog(); }

CompanyLogoDialog::CompanyLogoDialog(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
    makeWindowLayer(this, parent, QStringLiteral("companyLogoDialog"), true);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(24, 24, 24, 24);
    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("logoPanel"));
    panel->setMaximumSize(kMaxWidth, kMaxHeight);
    panel->setStyleSheet(QStringLiteral("QFrame#logoPanel { background: white; border-radius: 16px; }"));
    outer->addWidget(panel, 0, Qt::AlignCenter);

    auto* v = new QVBoxLayout(panel);
    v->setContentsMargins(0, 0, 0, 16);
    auto* header = new QFrame(panel);
    header->setObjectName(QStringLiteral("logoHeader"));
    header->setFixedHeight(kLogoHeaderHeight);
    header->setStyleSheet(QStringLiteral("QFrame#logoHeader { background: %1; border-top-left-radius: 16px;"
                                         " border-top-right-radius: 16px; }").arg(KitPalette::navy.name()));
    auto* h = new QHBoxLayout(header);
    h->setContentsMargins(16, 0, 8, 0);
    h->addWidget(AppIcons::label(AppIcon::Badge, Qt::white, 22, header));
    auto* title = new QLabel(txt("162"), header);
    title->setStyleSheet(QStringLiteral("color: white; font-weight: bold; font-size: 16px;"));
    h->addWidget(title, 1);
    auto* close = new QToolButton(header);
    close->setObjectName(QStringLiteral("logoClose"));
    close->setIcon(AppIcons::icon(AppIcon::Close, Qt::white, 20));
    close->setAutoRaise(true);
    connect(close, &QToolButton::clicked, this, &QDialog::close);
    h->addWidget(close);
    v->addWidget(header);

    m_body = new QStackedWidget(panel);
    m_picture = new QLabel(m_body);
    m_picture->setAlignment(Qt::AlignCenter);
    m_picture->setMinimumSize(kMaxWidth - 32, 120);
    auto* failureBox = new QFrame(m_body);
    failureBox->setFixedHeight(kLogoFailureHeight);
    failureBox->setStyleSheet(QStringLiteral("background: %1;").arg(KitPalette::cream.name()));
    auto* fv = new QVBoxLayout(failureBox);
    auto* broken = new QLabel(failureBox);
    broken->setPixmap(AppIcons::pixmap(AppIcon::Cancel, KitPalette::grey, 48));
    broken->setAlignment(Qt::AlignCenter);
    fv->addWidget(broken);
    m_failure = new QLabel(txt("357"), failureBox);
    m_failure->setObjectName(QStringLiteral("logoFailureText"));
    m_failure->setAlignment(Qt::AlignCenter);
    m_failure->setStyleSheet(KitPalette::textSheet(KitPalette::grey));
    fv->addWidget(m_failure);
    m_body->addWidget(m_picture);
    m_body->addWidget(failureBox);
    m_picture->setText(QStringLiteral("…"));
    v->addWidget(m_body);
}

void CompanyLogoDialog::setPicture(const QPixmap& picture) {
    if (picture.isNull()) {
        m_body->setCurrentIndex(1);
        return;
    }
    const QSize room(kMaxWidth - 32, kMaxHeight - kLogoHeaderHeight - 32);
    m_picture->setPixmap(picture.size().boundedTo(room) == picture.size()
                             ? picture
                             : picture.scaled(room, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    m_body->setCurrentIndex(0);
}

bool CompanyLogoDialog::showsPicture() const { return m_body->currentIndex() == 0 && !m_picture->pixmap().isNull(); }

