#include "table/HintBalloon.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QScreen>
#include <QToolTip>
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QPropertyAnimation>
#include <QStyle>

#include <algorithm>
#include <utility>

namespace vesrin {

namespace {

constexpr int Pointer = 12; // size of the balloon's pointer
constexpr int Pad = 8;
constexpr int IconSize = 16;

QStringList LinesOf(const QString& text) {
    // Stored line breaks are a line feed followed by a carriage return.
    QString plain = text;
    plain.replace(QStringLiteral("\n\r"), QStringLiteral("\n"));
    plain.remove(QLatin1Char('\r'));
    return plain.split(QLatin1Char('\n'));
}

QFont BalloonFont(const BalloonStyle& style, bool bold) {
    QFont font(style.FontName);
    font.setPointSize(std::max(1, style.FontSize));
    font.setBold(bold);
    return font;
}

} // namespace

HintBalloon::HintBalloon(QWidget* control, const QString& title, const QString& text, const BalloonStyle& style)
    : QWidget(control ? control->window() : nullptr, Qt::ToolTip | Qt::FramelessWindowHint),
      title_(title), text_(text), style_(style) {
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_ShowWithoutActivating);

    const QFontMetrics titleMetrics(BalloonFont(style_, true));
    const QFontMetrics textMetrics(BalloonFont(style_, false));
    int width = IconSize + 6 + titleMetrics.horizontalAdvance(title_);
    const QStringList lines = LinesOf(text_);
    for (const QString& line : lines) width = std::max(width, textMetrics.horizontalAdvance(line));
    const int height = std::max(IconSize, titleMetrics.height()) + 4 + int(lines.size()) * textMetrics.height();
    const bool side = style_.Arrow == BalloonArrow::Left || style_.Arrow == BalloonArrow::Right;
    resize(width + 2 * Pad + (side ? Pointer : 0), height + 2 * Pad + (side ? 0 : Pointer));

    // Place the pointer's tip at the control's middle edge facing the balloon.
    QPoint tip;
    QPoint at;
    if (control) {
        const QRect r(control->mapToGlobal(QPoint(0, 0)), control->size());
        switch (style_.Arrow) {
        case BalloonArrow::TopLeft:
            tip = QPoint(r.center().x(), r.bottom());
            at = QPoint(tip.x() - 2 * Pointer, tip.y());
            break;
        case BalloonArrow::BottomLeft:
            tip = QPoint(r.center().x(), r.top());
            at = QPoint(tip.x() - 2 * Pointer, tip.y() - this->height());
            break;
        case BalloonArrow::Left:
            tip = QPoint(r.right(), r.center().y());
            at = QPoint(tip.x(), tip.y() - 2 * Pointer);
            break;
        case BalloonArrow::Right:
            tip = QPoint(r.left(), r.center().y());
            at = QPoint(tip.x() - this->width(), tip.y() - 2 * Pointer);
            break;
        }
    }
    move(at);

    closer_.setSingleShot(true);
    connect(&closer_, &QTimer::timeout, this, &QWidget::close);
    closer_.start(std::max(1, style_.DurationMs));

    // The balloon opens from its centre.
    const QRect full = geometry();
    auto* opening = new QPropertyAnimation(this, "geometry", this);
    opening->setDuration(200);
    opening->setStartValue(QRect(full.center(), QSize(1, 1)));
    opening->setEndValue(full);
    opening->start(QAbstractAnimation::DeleteWhenStopped);
}

void HintBalloon::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QRectF body = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPolygonF pointer;
    switch (style_.Arrow) {
    case BalloonArrow::TopLeft:
        body.setTop(body.top() + Pointer);
        pointer << QPointF(2 * Pointer, 0) << QPointF(Pointer, body.top() + 1) << QPointF(3 * Pointer, body.top() + 1);
        break;
    case BalloonArrow::BottomLeft:
        body.setBottom(body.bottom() - Pointer);
        pointer << QPointF(2 * Pointer, height()) << QPointF(Pointer, body.bottom() - 1)
                << QPointF(3 * Pointer, body.bottom() - 1);
        break;
    case BalloonArrow::Left:
        body.setLeft(body.left() + Pointer);
        pointer << QPointF(0, 2 * Pointer) << QPointF(body.left() + 1, Pointer) << QPointF(body.left() + 1, 3 * Pointer);
        break;
    case BalloonArrow::Right:
        body.setRight(body.right() - Pointer);
        pointer << QPointF(width(), 2 * Pointer) << QPointF(body.right() - 1, Pointer)
                << QPointF(body.right() - 1, 3 * Pointer);
        break;
    }
    QPainterPath shape;
    shape.addRoundedRect(body, 8, 8);
    QPainterPath tip;
    tip.addPolygon(pointer);
    shape = shape.united(tip);
    p.setPen(QPen(style_.Border, 1));
    p.setBrush(style_.Background);
    p.drawPath(shape);

    const QStyle::StandardPixmap icons[] = {QStyle::SP_MessageBoxInformation, QStyle::SP_MessageBoxWarning,
                                            QStyle::SP_MessageBoxCritical};
    const QIcon icon = QApplication::style()->standardIcon(icons[std::clamp(style_.Kind, 1, 3) - 1]);
    const QPoint origin = body.topLeft().toPoint() + QPoint(Pad, Pad);
    icon.paint(&p, QRect(origin, QSize(IconSize, IconSize)));

    const QFont titleFont = BalloonFont(style_, true);
    const QFont textFont = BalloonFont(style_, false);
    const QFontMetrics titleMetrics(titleFont);
    const QFontMetrics textMetrics(textFont);
    p.setFont(titleFont);
    p.setPen(style_.Title);
    p.drawText(origin.x() + IconSize + 6, origin.y() + titleMetrics.ascent(), title_);
    p.setFont(textFont);
    p.setPen(style_.Text);
    int y = origin.y() + std::max(IconSize, titleMetrics.height()) + 4;
    for (const QString& line : LinesOf(text_)) {
        p.drawText(origin.x(), y + textMetrics.ascent(), line);
        y += textMetrics.height();
    }
}

HintBalloon* HintBalloons::Show(QWidget* control, const QString& title, const QString& text,
                                const BalloonStyle& style) {
    if (control) control->setToolTip(QString());
    auto* balloon = new HintBalloon(control, title, text, style);
    balloon->show();
    balloons_.emplace_back(balloon);
    return balloon;
}

void HintBalloons::CloseAll() {
    for (const QPointer<HintBalloon>& balloon : balloons_)
        if (balloon) balloon->close();
    balloons_.clear();
}

std::vector<HintBalloon*> HintBalloons::Open() const {
    std::vector<HintBalloon*> open;
    for (const QPointer<HintBalloon>& balloon : balloons_)
        if (balloon && balloon->isVisible()) open.push_back(balloon);
    return open;
}

PlainHints::PlainHints(QObject* parent) : QObject(parent) {
    hider_.setSingleShot(true);
    // A coarse timer may run out a little early; the hint keeps its full time.
    hider_.setTimerType(Qt::PreciseTimer);
    connect(&hider_, &QTimer::timeout, this, &PlainHints::Hide);
}

PlainHints::~PlainHints() { delete label_.data(); }

void PlainHints::Install() {
    if (QCoreApplication* application = QCoreApplication::instance()) application->installEventFilter(this);
}

QLabel* PlainHints::Shown() const { return label_ && label_->isVisible() ? label_.data() : nullptr; }

int PlainHints::RemainingMs() const { return Shown() ? hider_.remainingTime() : -1; }

void PlainHints::Hide() {
    hider_.stop();
    if (label_) label_->hide();
    control_ = nullptr;
    itemArea_ = QRect();
}

void PlainHints::Show(QWidget* control, const QString& text, QPoint globalPosition, QRect itemArea) {
    if (!label_) {
        label_ = new QLabel(nullptr, Qt::ToolTip | Qt::FramelessWindowHint);
        label_->setAttribute(Qt::WA_ShowWithoutActivating);
        label_->setAttribute(Qt::WA_TransparentForMouseEvents);
        label_->setObjectName(QStringLiteral("PlainHint"));
        label_->setAutoFillBackground(true);
        label_->setFrameStyle(QFrame::Box | QFrame::Plain);
        label_->setMargin(2);
    }
    label_->setPalette(QToolTip::palette());
    label_->setFont(QToolTip::font());
    label_->setText(text);
    label_->adjustSize();
    // Below and right of the mouse, as the platform's tips stand, kept on the screen.
    QPoint at = globalPosition + QPoint(2, 16);
    if (const QScreen* screen = control->screen()) {
        const QRect area = screen->availableGeometry();
        at.setX(std::clamp(at.x(), area.left(), std::max(area.left(), area.right() - label_->width())));
        if (at.y() + label_->height() > area.bottom()) at.setY(globalPosition.y() - label_->height() - 4);
    }
    label_->move(at);
    control_ = control;
    itemArea_ = itemArea;
    label_->show();
    hider_.start(std::max(1, DurationMs));
}

namespace {

// The tip of the item under the mouse when the control is the viewport of an item view
// (a list, a table, the drop-down list of a combo box): the item's own tip and where the
// item lies. An item without a tip gives nothing, and the view's own tip may answer.
std::pair<QString, QRect> ItemTip(QWidget* control, QPoint at) {
    const auto* view = qobject_cast<const QAbstractItemView*>(control->parentWidget());
    if (!view || view->viewport() != control) return {};
    const QModelIndex index = view->indexAt(at);
    if (!index.isValid()) return {};
    return {index.data(Qt::ToolTipRole).toString(), view->visualRect(index)};
}

} // namespace

bool PlainHints::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::ToolTip: {
        auto* control = qobject_cast<QWidget*>(watched);
        if (!control) break;
        auto* help = static_cast<QHelpEvent*>(event);
        // An item view's items have tips of their own, which the view would hand to the
        // platform's tip; they come up here like every other hint.
        auto [text, itemArea] = ItemTip(control, help->pos());
        if (text.isEmpty()) {
            text = control->toolTip();
            itemArea = QRect();
        }
        // A control without a hint of its own hands the question on to its parent.
        if (text.isEmpty()) break;
        if (Shown() && control_ == control && label_->text() == text && itemArea_ == itemArea) {
            help->accept();
            return true; // the mouse rests on the same control: the hint keeps its time
        }
        Show(control, text, help->globalPos(), itemArea);
        help->accept();
        return true;
    }
    case QEvent::MouseMove:
        // An item's hint belongs to its item: the mouse moving on to another takes it away.
        if (watched == control_.data() && itemArea_.isValid() &&
            !itemArea_.contains(static_cast<QMouseEvent*>(event)->position().toPoint()))
            Hide();
        break;
    case QEvent::Leave:
    case QEvent::Hide:
        if (watched == control_.data()) Hide();
        break;
    case QEvent::ToolTipChange:
        if (watched == control_ && Shown() && !itemArea_.isValid()) {
            if (control_->toolTip().isEmpty()) {
                Hide();
            } else {
                label_->setText(control_->toolTip());
                label_->adjustSize();
            }
        }
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::Wheel:
        if (Shown()) Hide();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace vesrin
