#pragma once

#include <QCursor>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <array>
#include <vector>

namespace vesrin {

// The four roles a mouse cursor plays in the program's windows.
enum class CursorRole { Arrow = 0, Hand = 1, Wait = 2, Edit = 3 };

// The program's own cursors, or the platform's shapes when the cursor setting is off:
// the arrow over a window's area, the hand over everything that reacts to a click, the
// busy cursor while the program works, and the edit cursor over text fields. The hand,
// busy and edit cursors are animated: their frames lie side by side in one picture. Only
// the cursor the player sees moves on: the one of the control under the mouse (a
// control takes the current frame as the mouse enters it) or the busy cursor; while
// neither is animated, the animation clock rests.
class ProgramCursors : public QObject {
    Q_OBJECT
public:
    explicit ProgramCursors(QObject* parent = nullptr);
    ~ProgramCursors() override;

    // The program's own pictures (own) or the platform's shapes; the controls that have
    // a role take the new cursors at once.
    void Load(bool own);
    bool Own() const { return own_; }

    // The cursor of a role as it shows now (its current frame).
    const QCursor& Cursor(CursorRole role) const;
    int FrameCount(CursorRole role) const;
    int Frame(CursorRole role) const;
    // How long each frame of a role stays, in milliseconds (0: a still cursor).
    static int FrameMs(CursorRole role);

    // Gives a control the cursor of a role; it steps with the animation while the mouse
    // is over it.
    void Assign(QWidget* control, CursorRole role);
    // A whole window: the arrow on its area, the hand on its buttons and links, the edit
    // cursor on its text fields.
    void AssignWindow(QWidget& window);
    // From now on every dialog of the application takes the cursors as it is shown.
    void Install();

    // One tick of the animation clock; every role whose frame time has passed moves on.
    void Advance();
    // The clock runs only while an animated cursor shows: over the control under the
    // mouse, or the busy cursor.
    bool Animating() const { return clock_.isActive(); }
    static constexpr int TickMs = 50;

    // The busy cursor over every window of the program while a long step runs; scopes
    // nest and the last one to end takes it away.
    class BusyScope {
    public:
        explicit BusyScope(ProgramCursors& cursors);
        ~BusyScope();
        BusyScope(const BusyScope&) = delete;
        BusyScope& operator=(const BusyScope&) = delete;

    private:
        ProgramCursors& cursors_;
    };
    bool Busy() const { return busyDepth_ > 0; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Role {
        std::vector<QCursor> Frames;
        int Frame = 0;
        int Elapsed = 0; // ms since the frame came up
    };
    // Every control of a role takes its current frame (everywhere: all), or only the one
    // the mouse is over (a frame step).
    void Apply(CursorRole role, bool all);
    bool Animated(CursorRole role) const { return FrameCount(role) > 1; }
    void UpdateClock();

    bool own_ = false;
    std::array<Role, 4> roles_;
    std::vector<std::pair<QPointer<QWidget>, CursorRole>> assigned_;
    QTimer clock_;
    int busyDepth_ = 0;
};

} // namespace vesrin
