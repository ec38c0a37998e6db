#pragma once

// How the dashboard's card grid fits the width it is given: more and
// slightly wider-than-tall cards as the content grows.
struct HomeGridMetrics {
    static constexpr int kSpacing = 10;

    int columns = 3;
    double aspect = 1.0;  // width / height of a card

    static HomeGridMetrics forWidth(double width) {
        if (width < 500) return {3, 1.0};
        if (width < 700) return {4, 1.0};
        if (width < 900) return {5, 1.05};
        if (width < 1200) return {6, 1.1};
        return {7, 1.15};
    }
};
