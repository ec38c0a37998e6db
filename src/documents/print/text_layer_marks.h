#pragma once

// How a run's marks are drawn into a page and read back out of it.
namespace Print {

// The marks: a picture of one transparent pixel, drawn at a size no page
// uses, which says what it marks by its height over its width: that many
// steps of 2^-13 name the run and whether it starts (2 x run + 1) or ends
// (2 x run + 2) there. The writer gives the picture's size either as drawn
// or with the painter's scale folded in, as its state has it at that moment;
// the height over the width is the same either way, so the painter's scale
// need not be set aside for the mark (setting it aside and back wrote the
// painter's whole state again around every mark). Drawing a picture changes
// none of the painter's state: the text after it is written as it would be
// without it. A filled square, as the marks were first drawn, switched the
// fill and the pen away and back for every mark, which nearly doubled the
// bytes of a page of short runs.
constexpr double kMarkWidth = 1.0 / 16;
constexpr double kCodeStep = 1.0 / (1 << 17);
constexpr int kMaxRuns = (1 << 22) - 1;

}  // namespace Print
