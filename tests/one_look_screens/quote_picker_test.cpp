/*
 * Opens the quotation page in local and online mode, clicks the customer field and checks that the
 * picker appears inside the window with the page darkened behind it. The darkening is measured:
 * the window is grabbed before the click and again with the picker open, and the same points are
 * compared in both pictures. A fake company server answers throughout with an empty list.
 */
#include "one_look_screens/one_look_screens_fixture.h"

#include "core/class/dialog_presenter.h"
#include "core/localization/my_translation.h"
#include "core/services/service_registry.h"
#include "support/company_server_session.h"
#include "widget/general/widget_dialog_presenter.h"

#include <QDialog>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QPointer>

namespace {

// The quotation's customer picker is a layer of the window over the dimmed
// page, as the till's is.
TEST_F(OneLookEveryPaper, TheQuotationsCustomerPickerOpensOverTheDimmedPage) {
    ASSERT_TRUE(startCompanyServer(server, prefs(), 3000));
    FakeCompanyServer::Reply empty;
    empty.body = QJsonDocument(QJsonObject{{"status", "success"}, {"data", QJsonArray{}}}).toJson(QJsonDocument::Compact);
    server->setDefaultReply(empty);
    for (const QString& mode : {QStringLiteral("local"), QStringLiteral("online")})
    for (const QString& lang : languages()) {
        for (const QSize size : kOneLookSizes) {
            SCOPED_TRACE((mode + QLatin1Char(' ') + lang + QLatin1Char(' ') + QString::number(size.width())).toStdString());
            openAt(lang, QLatin1Char('/') + mode + QStringLiteral("_quote-invoice-add"), size, mode);
            // The presenter is built on the window that openAt has just opened, so it is replaced
            // again in every round, and before the click that asks for a dialog.
            Services::replaceNamed(Services::nameOf<DialogPresenter>(), new WidgetDialogPresenter(window->app()), true);
            auto* customer = window->page()->findChild<QLineEdit*>(QStringLiteral("customerField"));
            ASSERT_TRUE(customer);
            // Must be taken before the click, as it is the undimmed picture the later one is
            // measured against.
            const QImage before = window->app()->grab().toImage();
            shot(QStringLiteral("quote_page_%1_%2_%3").arg(mode, lang).arg(size.width()));
            ASSERT_TRUE(window->click(customer));
            RealWindow::settle();
            QPointer<QDialog> picker = shownDialog(QStringLiteral("quoteCustomerDialog"));
            ASSERT_TRUE(picker);
            shot(QStringLiteral("quote_picker_%1_%2_%3").arg(mode, lang).arg(size.width()));
            // A dialog that is not a window of its own is drawn as a child, so the grab below can
            // include it.
            EXPECT_FALSE(picker->isWindow());
            const QImage after = window->app()->grab().toImage();
            const QRect r = window->app()->rect();
            // Points near the edges, away from the middle: in a 1366 by 768 area they are (4, 384)
            // and (1361, 763).
            for (const QPoint corner : {QPoint(4, r.height() / 2), QPoint(r.width() - 5, r.height() - 5)}) {
                const int was = qGray(before.pixel(corner));
                const int now = qGray(after.pixel(corner));
                // At least a fifth of the brightness must go: a grey of 250 has to fall below 200.
                // A point that was black could not pass, so the points must lie on a light part of
                // the page.
                EXPECT_LT(now, was * 0.8) << corner.x() << "," << corner.y() << " was " << was << " now " << now;
            }
            // Closed before the next round opens its own page and picker.
            picker->reject();
            RealWindow::settle();
        }
    }
}

}  // namespace
