#include "table/ProgramCursors.h"

#include "table/ResourceLibrary.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QTextEdit>

#include <algorithm>

namespace vesrin {

namespace {

struct RolePicture {
    const char* Name;
    QPoint HotSpot;
    Qt::CursorShape Platform;
    int FrameMs;
};

// The pictures' hot spots: the arrow's tip, the hand's finger tip, the middle of the
// busy card and of the edit beam.
constexpr RolePicture kRoles[] = {
    {"CurArrow", QPoint(1, 1), Qt::ArrowCursor, 0},
    {"CurHand", QPoint(11, 2), Qt::PointingHandCursor, 150},
    {"CurWait", QPoint(16, 16), Qt::WaitCursor, 100},
    {"CurEdit", QPoint(16, 16), Qt::IBeamCursor, 500},
};

const RolePicture& PictureOf(CursorRole role) { return kRoles[std::size_t(role)]; }

} // namespace

ProgramCursors::ProgramCursors(QObject* parent) : QObject(parent) {
    clock_.setInterval(TickMs);
    connect(&clock_, &QTimer::timeout, this, &ProgramCursors::Advance);
    Load(false);
}

ProgramCursors::~ProgramCursors() {
    if (busyDepth_ > 0) QGuiApplication::restoreOverrideCursor();
}

void ProgramCursors::Load(bool own) {
    own_ = own;
    for (std::size_t i = 0; i < roles_.size(); ++i) {
        const RolePicture& picture = kRoles[i];
        Role& role = roles_[i];
        role.Frames.clear();
        role.Frame = 0;
        role.Elapsed = 0;
        QImage strip;
        if (own && LoadPngFromLibrary(QString::fromLatin1(picture.Name), QString(), strip, LibraryPlaces{}) &&
            !strip.isNull() && strip.height() > 0) {
            // Square frames side by side.
            const int side = strip.height();
            for (int x = 0; x + side <= strip.width(); x += side)
                role.Frames.emplace_back(QPixmap::fromImage(strip.copy(x, 0, side, side)), picture.HotSpot.x(),
                                         picture.HotSpot.y());
        }
        if (role.Frames.empty()) role.Frames.emplace_back(picture.Platform);
    }
    for (std::size_t i = 0; i < roles_.size(); ++i) Apply(CursorRole(i), true);
    UpdateClock();
}

const QCursor& ProgramCursors::Cursor(CursorRole role) const {
    const Role& r = roles_[std::size_t(role)];
    return r.Frames[std::size_t(r.Frame)];
}

int ProgramCursors::FrameCount(CursorRole role) const { return int(roles_[std::size_t(role)].Frames.size()); }

int ProgramCursors::Frame(CursorRole role) const { return roles_[std::size_t(role)].Frame; }

int ProgramCursors::FrameMs(CursorRole role) { return PictureOf(role).FrameMs; }

void ProgramCursors::Assign(QWidget* control, CursorRole role) {
    if (!control) return;
    std::erase_if(assigned_, [](const auto& entry) { return entry.first.isNull(); });
    const auto found =
        std::find_if(assigned_.begin(), assigned_.end(), [control](const auto& entry) { return entry.first == control; });
    if (found != assigned_.end()) {
        found->second = role;
    } else {
        assigned_.emplace_back(control, role);
        // The mouse entering and leaving it starts and stops its animation.
        control->installEventFilter(this);
    }
    control->setCursor(Cursor(role));
    UpdateClock();
}

void ProgramCursors::AssignWindow(QWidget& window) {
    Assign(&window, CursorRole::Arrow);
    for (QAbstractButton* button : window.findChildren<QAbstractButton*>()) Assign(button, CursorRole::Hand);
    for (QLabel* label : window.findChildren<QLabel*>())
        if (label->openExternalLinks()) Assign(label, CursorRole::Hand);
    for (QLineEdit* edit : window.findChildren<QLineEdit*>()) Assign(edit, CursorRole::Edit);
    for (QPlainTextEdit* edit : window.findChildren<QPlainTextEdit*>()) Assign(edit->viewport(), CursorRole::Edit);
    for (QTextEdit* edit : window.findChildren<QTextEdit*>()) Assign(edit->viewport(), CursorRole::Edit);
}

void ProgramCursors::Install() {
    if (QCoreApplication* application = QCoreApplication::instance()) application->installEventFilter(this);
}

bool ProgramCursors::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Enter || event->type() == QEvent::Leave) {
        const auto found = std::find_if(assigned_.begin(), assigned_.end(),
                                        [watched](const auto& entry) { return entry.first == watched; });
        if (found != assigned_.end() && Animated(found->second)) {
            // The frames went on while the mouse was elsewhere: the control shows the
            // current one.
            const QCursor& current = Cursor(found->second);
            if (event->type() == QEvent::Enter && !(found->first->cursor() == current)) found->first->setCursor(current);
            UpdateClock();
        }
    }
    // Dialogs are made when they open: each takes the cursors as it first shows.
    if (event->type() == QEvent::Show) {
        auto* dialog = qobject_cast<QDialog*>(watched);
        if (dialog && !dialog->property("vesrinCursors").toBool()) {
            dialog->setProperty("vesrinCursors", true);
            AssignWindow(*dialog);
        }
    }
    return QObject::eventFilter(watched, event);
}

void ProgramCursors::Advance() {
    for (std::size_t i = 0; i < roles_.size(); ++i) {
        Role& role = roles_[i];
        const int frameMs = kRoles[i].FrameMs;
        if (role.Frames.size() < 2 || frameMs <= 0) continue;
        role.Elapsed += TickMs;
        if (role.Elapsed < frameMs) continue;
        role.Elapsed = 0;
        role.Frame = (role.Frame + 1) % int(role.Frames.size());
        Apply(CursorRole(i), false);
    }
}

void ProgramCursors::Apply(CursorRole role, bool all) {
    // Every cursor change goes to the window system at once: the frames of the controls
    // the mouse is not over would be sent for nothing.
    for (const auto& [control, controlRole] : assigned_)
        if (control && controlRole == role && (all || control->underMouse())) control->setCursor(Cursor(role));
    if (role == CursorRole::Wait && busyDepth_ > 0) QGuiApplication::changeOverrideCursor(Cursor(role));
}

void ProgramCursors::UpdateClock() {
    bool needed = busyDepth_ > 0 && Animated(CursorRole::Wait);
    for (const auto& [control, role] : assigned_)
        if (control && Animated(role) && control->underMouse()) needed = true;
    if (needed && !clock_.isActive())
        clock_.start();
    else if (!needed)
        clock_.stop();
}

ProgramCursors::BusyScope::BusyScope(ProgramCursors& cursors) : cursors_(cursors) {
    if (cursors_.busyDepth_++ == 0) QGuiApplication::setOverrideCursor(cursors_.Cursor(CursorRole::Wait));
    cursors_.UpdateClock();
}

ProgramCursors::BusyScope::~BusyScope() {
    if (--cursors_.busyDepth_ == 0) QGuiApplication::restoreOverrideCursor();
    cursors_.UpdateClock();
}

} // namespace vesrin
