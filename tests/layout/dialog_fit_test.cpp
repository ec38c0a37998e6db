// The kit's dialog card grows with its content up to the window and scrolls
// only what does not fit; it never spills out of the window.
#include "layout_fixture.h"

#include "widget/general/fitting_scroll_area.h"
#include "widget/items/item_panel_dialog.h"

#include <QLabel>
#include <QPointer>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {

struct FitCase {
    const char* name;
    int rows;        // fields at first
    int addedLater;  // fields shown after the dialog opened
    bool scrolls;    // whether the card must scroll in a 768-high window
};

class DialogFitTest : public LayoutTest, public ::testing::WithParamInterface<FitCase> {};

QLabel* field(int i) {
    auto* l = new QLabel(QStringLiteral("Field %1").arg(i));
    l->setFixedHeight(30);
    return l;
}

}  // namespace

TEST_P(DialogFitTest, TheCardGrowsWithItsFieldsAndStaysInsideTheWindow) {
    const FitCase c = GetParam();
    QWidget window;
    window.resize(1366, 768);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    auto* dialog = new ItemPanelDialog(AppIcon::Plus, QStringLiteral("Add"), 600);
    QPointer<ItemPanelDialog> guard(dialog);
    auto* content = new QWidget;
    auto* rows = new QVBoxLayout(content);
    for (int i = 0; i < c.rows; ++i) rows->addWidget(field(i));
    QList<QWidget*> later;
    for (int i = 0; i < c.addedLater; ++i) {
        later.append(field(100 + i));
        later.last()->hide();
        rows->addWidget(later.last());
    }
    auto* scroll = new FittingScrollArea;
    scroll->setWidget(content);
    dialog->body()->addWidget(scroll, 1);
    dialog->openOver(&window);
    ASSERT_TRUE(waitFor([&] { return dialog->isVisible(); })) << c.name << ": the dialog never showed";
    for (QWidget* w : later) w->show();
    // The card's layout catches up on the next turns of the event loop.
    ASSERT_TRUE(waitFor([&] {
        return scroll->widget()->height() >= content->sizeHint().height() || scroll->verticalScrollBar()->maximum() > 0;
    }, 5000)) << c.name << ": the card never laid out its later fields";
    QApplication::processEvents();

    const QRect card(dialog->panel()->mapTo(&window, QPoint(0, 0)), dialog->panel()->size());
    EXPECT_TRUE(window.rect().contains(card)) << c.name;
    // Every field's row lies inside the white card (nothing drawn past it).
    const QRect view(scroll->viewport()->mapTo(&window, QPoint(0, 0)), scroll->viewport()->size());
    EXPECT_TRUE(card.contains(view)) << c.name;
    const bool scrolling = scroll->verticalScrollBar()->maximum() > 0;
    EXPECT_EQ(scrolling, c.scrolls) << c.name;
    if (!c.scrolls)
        EXPECT_GE(scroll->viewport()->height(), content->sizeHint().height()) << c.name;
    else
        EXPECT_GT(card.height(), 768 - 80) << c.name << ": a long form uses the window's height";
    dialog->reject();
    EXPECT_TRUE(waitFor([&] { return guard.isNull(); })) << c.name << ": the rejected dialog stayed";
}

INSTANTIATE_TEST_SUITE_P(Cards, DialogFitTest,
                         ::testing::Values(FitCase{"short", 3, 0, false},
                                           // Past Qt's own scroll-area hint (about 24 lines) but short of the window.
                                           FitCase{"taller than a plain scroll area asks", 16, 0, false},
                                           FitCase{"fields shown after opening", 4, 10, false},
                                           FitCase{"longer than the window", 40, 0, true}),
                         [](const auto& info) { return QString::fromLatin1(info.param.name).replace(' ', '_').toStdString(); });
