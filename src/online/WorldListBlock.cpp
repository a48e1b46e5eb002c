#include "online/WorldListBlock.h"

#include <QPainter>

namespace vesrin {

namespace {

const QColor kSheet(255, 255, 240);
const QColor kFrame(128, 0, 128);
const QColor kPodium(200, 0, 0);
const QColor kOthers(0, 0, 128);
const QColor kHeading(0, 0, 0);

} // namespace

WorldListBlock::WorldListBlock(QWidget* parent) : QWidget(parent) {}

void WorldListBlock::SetRows(std::vector<WorldRow> rows) {
    rows_ = std::move(rows);
    message_.clear();
    update();
}

void WorldListBlock::SetMessage(const QString& message) {
    rows_.clear();
    message_ = message;
    update();
}

void WorldListBlock::SetRowFont(const QFont& font) {
    font_ = font;
    update();
}

std::vector<const WorldRow*> WorldListBlock::PlayerRows() const {
    std::vector<const WorldRow*> players;
    for (const WorldRow& row : rows_)
        if (!row.Heading) players.push_back(&row);
    return players;
}

void WorldListBlock::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), kSheet);
    painter.setPen(kFrame);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    painter.setFont(font_);
    if (!message_.isEmpty()) {
        QFont bold = font_;
        bold.setBold(true);
        painter.setFont(bold);
        painter.setPen(QColor(200, 0, 0));
        painter.drawText(rect(), Qt::AlignCenter | Qt::TextWordWrap, message_);
        return;
    }
    // Columns: place, flag, face, nick, where, value (right-aligned).
    const int w = width();
    const int placeRight = 34, flagLeft = 40, faceLeft = 58, nickLeft = 78;
    const int whereLeft = nickLeft + (w - nickLeft) * 40 / 100;
    const int valueRight = w - 8;
    const int valueWidth = 90;
    int top = 2;
    for (const WorldRow& row : rows_) {
        const int centre = top + RowHeight / 2;
        const QRect line(0, top, w, RowHeight);
        if (row.Heading) {
            QFont bold = font_;
            bold.setBold(true);
            painter.setFont(bold);
            painter.setPen(kHeading);
            painter.drawText(line.adjusted(nickLeft, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, row.Nick);
            painter.drawText(QRect(whereLeft, top, valueRight - valueWidth - whereLeft, RowHeight),
                             Qt::AlignLeft | Qt::AlignVCenter, row.Where);
            painter.drawText(QRect(valueRight - valueWidth, top, valueWidth, RowHeight), Qt::AlignRight | Qt::AlignVCenter,
                             row.Value);
            painter.setFont(font_);
        } else {
            bool podium = false;
            bool ok = false;
            const int place = QString(row.Place).remove(QLatin1Char('.')).toInt(&ok);
            podium = ok && place >= 1 && place <= 3;
            painter.setPen(podium ? kPodium : kOthers);
            painter.drawText(QRect(0, top, placeRight, RowHeight), Qt::AlignRight | Qt::AlignVCenter, row.Place);
            if (!row.Flag.isNull()) painter.drawImage(flagLeft, centre - row.Flag.height() / 2, row.Flag);
            if (!row.Face.isNull()) painter.drawImage(faceLeft, centre - row.Face.height() / 2, row.Face);
            const QFontMetrics metrics(font_);
            painter.drawText(QRect(nickLeft, top, whereLeft - nickLeft - 4, RowHeight), Qt::AlignLeft | Qt::AlignVCenter,
                             metrics.elidedText(row.Nick, Qt::ElideRight, whereLeft - nickLeft - 4));
            const int whereWidth = valueRight - valueWidth - whereLeft - 4;
            painter.drawText(QRect(whereLeft, top, whereWidth, RowHeight), Qt::AlignLeft | Qt::AlignVCenter,
                             metrics.elidedText(row.Where, Qt::ElideRight, whereWidth));
            painter.drawText(QRect(valueRight - valueWidth, top, valueWidth, RowHeight), Qt::AlignRight | Qt::AlignVCenter,
                             row.Value);
        }
        top += RowHeight;
    }
}

} // namespace vesrin
