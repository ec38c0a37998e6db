#include "widget/general/widget_dialog_presenter.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

WidgetDialogPresenter::WidgetDialogPresenter(QWidget* host, QObject* parent) : DialogPresenter(parent), m_host(host) {}

void WidgetDialogPresenter::show(const Request& r, Answer answer) {
    auto* dlg = new QDialog(m_host);
    dlg->setAttribute(Qt::WA_DeleteOnClose);
    dlg->setObjectName(r.id.isEmpty() ? QStringLiteral("navoDialog") : r.id);
    dlg->setWindowTitle(r.title);
    dlg->setModal(true);
    auto* layout = new QVBoxLayout(dlg);
    auto* title = new QLabel(r.title, dlg);
    title->setObjectName(QStringLiteral("dialogTitle"));
    title->setAlignment(Qt::AlignCenter);
    QFont tf = title->font();
    tf.setBold(true);
    tf.setPointSizeF(tf.pointSizeF() * 1.2);
    title->setFont(tf);
    auto* message = new QLabel(r.message, dlg);
    message->setObjectName(QStringLiteral("dialogMessage"));
    message->setWordWrap(true);
    message->setAlignment(Qt::AlignCenter);
    layout->addWidget(title);
    layout->addWidget(message);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    auto* ok = new QPushButton(r.confirmText.isEmpty() ? QStringLiteral("OK") : r.confirmText, dlg);
    ok->setObjectName(QStringLiteral("dialogAccept"));
    ok->setDefault(true);
    buttons->addWidget(ok);
    QPushButton* cancel = nullptr;
    if (!r.cancelText.isEmpty()) {
        cancel = new QPushButton(r.cancelText, dlg);
        cancel->setObjectName(QStringLiteral("dialogReject"));
        buttons->addWidget(cancel);
        connect(cancel, &QPushButton::clicked, dlg, &QDialog::reject);
    }
    buttons->addStretch();
    layout->addLayout(buttons);
    connect(ok, &QPushButton::clicked, dlg, &QDialog::accept);
    connect(dlg, &QDialog::finished, this, [answer](int result) {
        if (answer) answer(result == QDialog::Accepted);
    });
    m_current = dlg;
    dlg->open();
}
