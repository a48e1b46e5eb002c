#include "tournament/TourGround.h"

#include <QLinearGradient>
#include <QPainter>

namespace vesrin {

void PaintTourGround(QPainter& painter, const QRect& rect) {
    QLinearGradient ground(0, rect.top(), 0, rect.bottom());
    ground.setColorAt(0, QColor(20, 70, 40));
    ground.setColorAt(1, QColor(8, 36, 20));
    painter.fillRect(rect, ground);
}

} // namespace vesrin
