#pragma once

#include <QColor>
#include <QLabel>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <vector>

namespace vesrin {

// Where the balloon's pointer sits, and so on which side of the control the balloon
// opens: 1 the pointer at the balloon's top left (the balloon below the control), 2 at
// its right (the balloon to the left), 3 at its left (to the right), 4 at its bottom
// left (above).
enum class BalloonArrow { TopLeft = 1, Right = 2, Left = 3, BottomLeft = 4 };

struct BalloonStyle {
    QString FontName = QStringLiteral("Comic Sans MS");
    int FontSize = 9; // points
    int Kind = 1;     // 1 information, 2 warning, 3 error icon
    int DurationMs = 5000;
    QColor Border = QColor(255, 0, 0);
    QColor Background = QColor(255, 255, 225);
    QColor Text = QColor(255, 0, 0);
    QColor Title = QColor(128, 0, 0);
    BalloonArrow Arrow = BalloonArrow::TopLeft;
};

// A text balloon that points at a control: a title, lines of text and an icon, opening
// from its centre and closing by itself after its duration.
class HintBalloon : public QWidget {
    Q_OBJECT
public:
    HintBalloon(QWidget* control, const QString& title, const QString& text, const BalloonStyle& style);

    const QString& Title() const { return title_; }
    const QString& Text() const { return text_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString title_;
    QString text_;
    BalloonStyle style_;
    QTimer closer_;
};

// The open balloons of a window. Every caller closes them all when the mouse leaves
// its control.
class HintBalloons {
public:
    // ShowHintBalloon: switches the control's plain hint off and opens a balloon.
    HintBalloon* Show(QWidget* control, const QString& title, const QString& text, const BalloonStyle& style);
    void CloseAll();
    // The balloons still open.
    std::vector<HintBalloon*> Open() const;

private:
    std::vector<QPointer<HintBalloon>> balloons_;
};

// The plain hints of every window of the program (a control's tool tip, and the tip of
// an item of a list, table or drop-down list): the hint comes up when the style's
// wake-up delay has passed with the mouse at rest on the control, in the program's hint
// colours, and goes away after DurationMs, when the mouse leaves the control (or the
// item), or at a click, a key or the wheel. The platform's own tip would stay for ten
// seconds and longer for long texts; this one keeps the program's five.
class PlainHints : public QObject {
    Q_OBJECT
public:
    explicit PlainHints(QObject* parent = nullptr);
    ~PlainHints() override;

    // Takes over the hints of every widget of the application.
    void Install();

    int DurationMs = 5000;

    // The hint on screen, or null.
    QLabel* Shown() const;
    // The control the shown hint belongs to.
    QWidget* Control() const { return control_; }
    // Milliseconds until the shown hint goes away by itself; -1 when none is shown.
    int RemainingMs() const;
    void Hide();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Show(QWidget* control, const QString& text, QPoint globalPosition, QRect itemArea);

    QPointer<QLabel> label_;
    QPointer<QWidget> control_;
    // Where the item of an item's hint lies in the control (the view's viewport); null
    // for a control's own hint.
    QRect itemArea_;
    QTimer hider_;
};

} // namespace vesrin
