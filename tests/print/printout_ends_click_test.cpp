// A printout that ends gives the window back at once: the click that comes
// with the printout's answer reaches the page, not the printing layer.

#include "documents/print/print_helper.h"
#include "support/navo_test.h"
#include "widget/print/qt_print_output.h"

#include <QApplication>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <optional>

namespace {

class ControlsThroughTheWindow : public NavoTest {};

}  // namespace

TEST_F(ControlsThroughTheWindow, TheClickRightAfterAPrintedPdfReachesThePage) {
    QWidget window;
    window.resize(600, 400);
    auto* column = new QVBoxLayout(&window);
    auto* button = new QPushButton(QStringLiteral("Next"));
    column->addWidget(button);
    int clicks = 0;
    QObject::connect(button, &QPushButton::clicked, [&clicks] { ++clicks; });
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    QtPrintOutput out(&window);
    Print::PrintDocument doc;
    doc.font = PrintHelper::loadArabicFont();
    doc.format = Print::PageFormat::a4(15);
    for (int i = 1; i <= 300; ++i) doc.body.append(Print::text(QStringLiteral("سطر رقم %1").arg(i), {.size = 10}));
    doc.paintsOnWorker = true;

    // The screen's answer to the printout runs its own loop (a message, the
    // next step's dialog); the user clicks the page meanwhile.
    std::optional<PrintOutcome> outcome;
    int clicksInAnswer = -1;
    const QPoint at = button->mapTo(&window, button->rect().center());
    out.printWithDialog(doc, [&](const PrintOutcome& o) {
        outcome = o;
        QTest::mouseClick(window.windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
        (void)waitFor([&clicks] { return clicks > 0; }, 2000);
        clicksInAnswer = clicks;
    });
    QPrintDialog* dialog = nullptr;
    ASSERT_TRUE(waitFor([&dialog] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<QPrintDialog*>(w); d && d->isVisible()) dialog = d;
        return dialog != nullptr;
    }));
    auto* file = dialog->findChild<QLineEdit*>(QStringLiteral("filename"));
    ASSERT_TRUE(file);
    file->setText(tempPath() + QStringLiteral("/after.pdf"));
    dialog->accept();
    ASSERT_TRUE(waitFor([&outcome] { return outcome.has_value(); }, 60000));
    ASSERT_TRUE(outcome->ok) << qPrintable(outcome->error);
    EXPECT_EQ(clicksInAnswer, 1);
}
