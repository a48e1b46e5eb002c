#include "table/ProgramCursors.h"

#include "table/ResourceLibrary.h"

#include <QGuiApplication>
#include <QPixmap>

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
    for (std::size_t i = 0; i < roles_.size(); ++i) Apply(CursorRole(i));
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
    if (found != assigned_.end())
        found->second = role;
    else
        assigned_.emplace_back(control, role);
    control->setCursor(Cursor(role));
    UpdateClock();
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
        Apply(CursorRole(i));
    }
}

void ProgramCursors::Apply(CursorRole role) {
    for (const auto& [control, controlRole] : assigned_)
        if (control && controlRole == role) control->setCursor(Cursor(role));
    if (role == CursorRole::Wait && busyDepth_ > 0) QGuiApplication::changeOverrideCursor(Cursor(role));
}

void ProgramCursors::UpdateClock() {
    const auto animated = [this](CursorRole role) { return FrameCount(role) > 1; };
    bool needed = busyDepth_ > 0 && animated(CursorRole::Wait);
    for (const auto& [control, role] : assigned_)
        if (control && animated(role)) needed = true;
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
