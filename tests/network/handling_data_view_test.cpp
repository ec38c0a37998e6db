/*
 * Puts one view through a table of request states and checks that each picks its layer, dimming
 * and empty column while the same content button stays in place and visible. The view is shown
 * once and reused, so anything left over from one state would surface in the next. Afterwards the
 * empty state is checked for text, position and click-through, and the loading state for a running
 * animation.
 */
#include "core/localization/my_translation.h"
#include "support/navo_test.h"
#include "widget/general/handling_data_view.h"
#include "widget/general/status_animation.h"

#include <QPushButton>
#include <QScrollArea>
#include <QTest>

TEST_F(NavoTest, HandlingDataViewShowsOneLayerPerStateOverTheSameContent) {
    auto* content = new QPushButton(QStringLiteral("add"));
    HandlingDataView view(content);
    view.resize(800, 600);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));

    // The success and serverException rows expect Layer::None, just as none does, so these states
    // leave the content uncovered. Only the empty state shows the column, and it does so without
    // dimming.
    const struct {
        StatusRequest status;
        HandlingDataView::Layer layer;
        bool dimmed;
        bool emptyColumn;
    } cases[] = {
        {StatusRequest::none, HandlingDataView::Layer::None, false, false},
        {StatusRequest::loading, HandlingDataView::Layer::Loading, true, false},
        {StatusRequest::offlineFailure, HandlingDataView::Layer::Offline, true, false},
        {StatusRequest::serverFailure, HandlingDataView::Layer::Server, true, false},
        {StatusRequest::failure, HandlingDataView::Layer::Failure, true, false},
        {StatusRequest::empty, HandlingDataView::Layer::Empty, false, true},
        {StatusRequest::success, HandlingDataView::Layer::None, false, false},
        {StatusRequest::serverException, HandlingDataView::Layer::None, false, false},
    };
    auto* emptyColumn = view.findChild<QScrollArea*>(QStringLiteral("statusEmpty"));
    ASSERT_NE(emptyColumn, nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(statusRequestText(c.status).toStdString());
        view.setStatusRequest(c.status);
        EXPECT_EQ(view.layer(), c.layer);
        EXPECT_EQ(view.isDimmed(), c.dimmed);
        EXPECT_EQ(emptyColumn->isVisible(), c.emptyColumn);
        EXPECT_EQ(view.content(), content);
        // isVisible() stays true for a widget that is merely covered, so this proves the content
        // is not hidden, not that it can be seen.
        EXPECT_TRUE(content->isVisible());
    }

    view.setStatusRequest(StatusRequest::empty);
    EXPECT_EQ(view.emptyMessage(), txt("46"));
    EXPECT_EQ(emptyColumn->y(), 150);
    // The content stays usable under the empty layer, away from its column.
    bool clicked = false;
    QObject::connect(content, &QPushButton::clicked, [&] { clicked = true; });
    QTest::mouseClick(content, Qt::LeftButton, {}, QPoint(10, content->height() - 5));
    EXPECT_TRUE(clicked);

    view.setStatusRequest(StatusRequest::loading);
    // The first visible loading animation decides the result: it must be running and 200 pixels
    // wide.
    const auto spinning = [&view] {
        for (StatusAnimation* a : view.findChildren<StatusAnimation*>())
            if (a->isVisible() && a->kind() == StatusAnimation::Kind::Loading) return a->isRunning() && a->width() == 200;
        return false;
    };
    EXPECT_TRUE(waitFor(spinning));
    EXPECT_FALSE(view.grab().isNull());
}
