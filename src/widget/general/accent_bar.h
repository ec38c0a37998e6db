#pragma once

class QColor;
class QFrame;

// The short upright bar in colour, 4 pixels wide and height high, that
// stands before a card's or section's title.
QFrame* accentBar(const QColor& colour, int height);
