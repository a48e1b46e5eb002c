#pragma once

#include <QRect>

class QPainter;

namespace vesrin {

// The ground of the tournament windows: a dark green cloth of the card table.
void PaintTourGround(QPainter& painter, const QRect& rect);

} // namespace vesrin
