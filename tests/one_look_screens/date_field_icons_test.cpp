#include "one_look_screens/one_look_screens_fixture.h"

#include <QLabel>

namespace {

// A date box shows one calendar mark, before its date, on every form that
// takes a date: a second one at its end read as a second control.
TEST_F(OneLookEveryPaper, DateBoxesShowOneCalendarIcon) {
    const QStringList routes{QStringLiteral("/local-payment-voucher-add"), QStringLiteral("/localExpensesAdd"),
                             QStringLiteral("/local-fixed-assets-add")};
    for (const QString& lang : languages()) {
        for (const QSize size : kOneLookSizes) {
            for (const QString& route : routes) {
                SCOPED_TRACE((lang + QLatin1Char(' ') + route + QLatin1Char(' ') + QString::number(size.width())).toStdString());
                openAt(lang, route, size);
                shot(QStringLiteral("date_%1_%2_%3").arg(QString(route).remove(QLatin1Char('/')), lang).arg(size.width()));
                int boxes = 0;
                for (QWidget* box : window->page()->findChildren<QWidget*>(QStringLiteral("dateBox"))) {
                    if (!box->isVisible()) continue;
                    ++boxes;
                    int icons = 0;
                    for (QLabel* l : box->findChildren<QLabel*>())
                        if (l->isVisible() && !l->pixmap().isNull()) ++icons;
                    EXPECT_EQ(icons, 1);
                }
                EXPECT_GE(boxes, 1);
            }
        }
    }
}

}  // namespace
