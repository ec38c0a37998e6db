#pragma once

#include "documents/print/print_blocks.h"

// Ends the page it stands on: what follows starts on a new page. It fills
// whatever is left of the page, so it is never painted whole. On a roll it
// ends the roll page there: each roll page is as tall as its own content.
class PageBreakBlock : public Print::Block {
public:
    double naturalWidth(Print::LayoutContext&) override { return 0; }
    double heightFor(Print::LayoutContext&, double) override { return 1e9; }
    void paint(Print::LayoutContext&, QPainter&, const QRectF&) override {}
    std::pair<Print::BlockPtr, Print::BlockPtr> splitAt(Print::LayoutContext&, double, double height) override {
        return {Print::gap(std::max(0.0, height)), Print::gap(0)};
    }
    static Print::BlockPtr make() { return std::make_shared<PageBreakBlock>(); }
};
