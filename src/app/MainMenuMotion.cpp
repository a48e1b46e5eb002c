// The menu's moving parts: the side decorations with their flames, the two animations,
// the clock, and the timer that wakes only when one of them shows something new.

#include "app/MainMenu.h"

#include "app/TForm1.h"

#include <QPainter>
#include <QTime>

#include <algorithm>
#include <cstring>

namespace vesrin {

namespace {

constexpr int kFlameWidth = 20;
constexpr int kFlameHeight = 30;
constexpr int kFlameCount = 6;
// The menu's timer ticks every 20 ms; its moving parts go to the screen on every second
// tick.
constexpr int kTickMs = 20;
constexpr int kTicksPerPicture = 2;
// Where the three flames of each side decoration burn.
constexpr std::array<QPoint, 3> kFlameSpots = {QPoint(16, 15), QPoint(41, 1), QPoint(66, 15)};

} // namespace

void MainMenu::PaintSideDecoration(MenuPicture& picture, const QString& name) {
    const std::size_t side = &picture == ImageSvRight ? 1 : 0;
    // The decoration is laid on what the window shows under it, so that the flames'
    // repaints need nothing painted beneath them.
    const QImage& decoration = Resource(name);
    sideBase_[side] = QImage();
    if (!decoration.isNull()) {
        QImage ground(decoration.size(), QImage::Format_RGB32);
        const QPoint at = picture.mapTo(window(), QPoint(0, 0));
        QPainter p(&ground);
        p.translate(-at);
        PaintWindowGround(p, QRect(at, decoration.size()), context_.Options,
                          context_.Stores.TableBackground);
        p.resetTransform();
        p.drawImage(0, 0, decoration);
        p.end();
        sideBase_[side] = std::move(ground);
    }
    picture.SetOpaque(!sideBase_[side].isNull() && sideBase_[side].size() == picture.size());
    shownFlames_[side].fill(-1);
    const QImage& base = sideBase_[side];
    const QImage& strip = Resource(QStringLiteral("GSvFlames"));
    for (std::size_t spot = 0; spot < kFlameSpots.size(); ++spot) {
        const QRect place = QRect(kFlameSpots[spot], QSize(kFlameWidth, kFlameHeight)).intersected(base.rect());
        auto& tiles = flameTiles_[side][spot];
        for (int frame = 0; frame < kFlameCount; ++frame) {
            QImage& tile = tiles[std::size_t(frame)];
            tile = QImage();
            if (base.isNull() || strip.isNull() || place.isEmpty()) continue;
            tile = base.copy(place);
            QPainter p(&tile);
            p.drawImage(kFlameSpots[spot] - place.topLeft(), strip,
                        QRect(frame * kFlameWidth, 0, kFlameWidth, kFlameHeight));
        }
        // Two frames of a flame differ only in a part of the spot: a change of frame
        // copies and repaints that part alone.
        for (int from = 0; from < kFlameCount; ++from)
            for (int to = 0; to < kFlameCount; ++to)
                flameChanges_[side][spot][std::size_t(from * kFlameCount + to)] =
                    ChangedPart(tiles[std::size_t(from)], tiles[std::size_t(to)]);
    }
    picture.SetPicture(base.copy());
    DrawFlames(picture);
}

QRect MainMenu::DrawFlames(MenuPicture& picture) {
    const std::size_t side = &picture == ImageSvRight ? 1 : 0;
    QImage& canvas = picture.Canvas();
    if (canvas.size() != sideBase_[side].size() || canvas.depth() != 32) return {};
    // The spots lie close together: one box around those that changed repaints them in
    // one copy.
    QRect changed;
    const qsizetype canvasLine = canvas.bytesPerLine();
    for (std::size_t spot = 0; spot < kFlameSpots.size(); ++spot) {
        // Each of the six flames of the menu is at another phase of the cycle.
        const int offset = side == 1 ? 3 : 0;
        const int frame = (flamePhase_ + int(spot) + offset) % kFlameCount;
        const QImage& tile = flameTiles_[side][spot][std::size_t(frame)];
        const int before = shownFlames_[side][spot];
        if (before == frame || tile.isNull()) continue;
        shownFlames_[side][spot] = frame;
        // The canvas shows the frame before at this spot: only where the two differ is
        // anything copied.
        const QRect part =
            before < 0 ? tile.rect() : flameChanges_[side][spot][std::size_t(before * kFlameCount + frame)];
        if (part.isEmpty()) continue;
        const QRect place = part.translated(kFlameSpots[spot]);
        const qsizetype tileLine = tile.bytesPerLine();
        const std::size_t rowBytes = std::size_t(part.width()) * 4;
        const uchar* source = tile.constBits() + part.top() * tileLine + part.left() * 4;
        uchar* target = canvas.bits() + place.top() * canvasLine + place.left() * 4;
        for (int y = 0; y < part.height(); ++y, source += tileLine, target += canvasLine)
            std::memcpy(target, source, rowBytes);
        changed = changed.united(place);
    }
    return changed;
}

void MainMenu::MoveFlames(MenuPicture& picture) { picture.ShowChange(DrawFlames(picture)); }

void MainMenu::PaintAnimation(MenuPicture& picture, QMovie& movie, const QString& underlay) {
    const std::size_t side = &picture == RxGIFAn2 ? 1 : 0;
    AnimationShown& shown = shownAnimation_[side];
    QImage& ground = shown.Ground;
    const QSize size = picture.size().isEmpty() ? QSize(160, 200) : picture.size();
    const int number = movie.currentFrameNumber();
    const bool whole = shown.Number < 0 || picture.Picture().size() != size || ground.size() != size;
    if (!whole && number == shown.Number) return;
    if (whole) {
        // What the window shows under the animation, and where a background picture is
        // drawn the side picture standing under it, is composed once: the frames are
        // then laid on it.
        ground = QImage(size, QImage::Format_RGB32);
        QPainter g(&ground);
        const QPoint at = picture.mapTo(window(), QPoint(0, 0));
        g.translate(-at);
        PaintWindowGround(g, QRect(at, size), context_.Options, context_.Stores.TableBackground);
        g.resetTransform();
        const Settings& o = context_.Options;
        if (o.BackgroundNo != 0 || o.MenuDesign == 2) g.drawImage(0, 0, Resource(underlay));
        g.end();
        shown.Composed.clear();
        shown.Changes.clear();
        // The animation paints opaque.
        picture.SetOpaque(picture.size() == size);
        if (number < 0) {
            // No frame yet: the ground alone, until the first one comes.
            shown.Number = -1;
            picture.SetPicture(ground);
            return;
        }
    }
    // The frames of an animation come round again and again: each is laid on the ground
    // the first time it shows and kept, so a later round only hands the kept picture
    // on, and repaints only where it differs from the one before.
    if (shown.Composed.size() <= std::size_t(number)) shown.Composed.resize(std::size_t(number) + 1);
    QImage& composed = shown.Composed[std::size_t(number)];
    if (composed.isNull()) {
        composed = ground.copy();
        QImage frame = movie.currentImage();
        if (!frame.isNull()) {
            // Premultiplied pixels are laid on the ground in one quick pass; other
            // formats take a slow general path.
            if (frame.format() != QImage::Format_ARGB32_Premultiplied && frame.hasAlphaChannel())
                frame.convertTo(QImage::Format_ARGB32_Premultiplied);
            QPainter p(&composed);
            p.drawImage(0, 0, frame);
        }
    }
    QRect changed(QPoint(0, 0), size);
    if (!whole) {
        const int key = shown.Number * 4096 + number;
        auto known = shown.Changes.find(key);
        if (known == shown.Changes.end())
            known = shown.Changes.insert(key, ChangedPart(shown.Composed[std::size_t(shown.Number)], composed));
        changed = known.value();
    }
    shown.Number = number;
    picture.SetPicture(composed, QRegion(changed));
}

bool MainMenu::InSight() const { return isVisible() && !window()->isMinimized(); }

void MainMenu::WindowStateChanged() {
    ApplyGifAnimation();
    Calendar->MenuVisible(InSight());
}

void MainMenu::ApplyGifAnimation() {
    // Nothing moves while the window is minimised.
    const bool run = context_.Options.GifAnimation && InSight();
    if (run && animating_) return;
    animating_ = run;
    if (run) animationClock_.start();
    for (auto [movie, still, due] : {std::tuple<QMovie*, int, qint64*>{&gifLeft_, 0, &animationDue_[0]},
                                     std::tuple<QMovie*, int, qint64*>{&gifRight_, 6, &animationDue_[1]}}) {
        if (!movie->isValid()) continue;
        // The animations move on with the menu's ticks (AdvanceAnimations), so that a
        // new frame is painted together with the flames, not in a repaint of its own.
        movie->stop();
        if (run)
            *due = movie->nextFrameDelay();
        else
            movie->jumpToFrame(still);
    }
}

void MainMenu::AdvanceAnimations() {
    if (!animating_) return;
    const qint64 now = animationClock_.elapsed();
    for (auto [movie, due] : {std::pair<QMovie*, qint64*>{&gifLeft_, &animationDue_[0]},
                              std::pair<QMovie*, qint64*>{&gifRight_, &animationDue_[1]}}) {
        if (!movie->isValid() || now < *due) continue;
        // Each frame keeps its own delay, counted from when it was due: frames fall due
        // on time whenever they are shown, and one that is wholly overdue is passed over.
        // A tick late by more than a round does not make the animation hurry to catch up.
        if (now - *due > 1000) *due = now;
        while (*due <= now) {
            if (!movie->jumpToNextFrame()) movie->jumpToFrame(0);
            *due += std::max(movie->nextFrameDelay(), 20);
        }
    }
}

void MainMenu::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    WindowStateChanged();
}

void MainMenu::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    WindowStateChanged();
    balloons_.CloseAll();
}

bool MainMenu::ShowsPicture(int tick) { return tick % kTicksPerPicture == 0; }

void MainMenu::TickMainMenu(int ticks) {
    const int before = ticks_;
    ticks = std::max(ticks, 1);
    ticks_ += ticks;
    flamePhase_ = (flamePhase_ + ticks) % kFlameCount;
    // The flames and the animations move on with every tick, and what a shown picture
    // holds is their state at that tick; but the pictures of two ticks go to the screen
    // as one. A repaint costs the window system far more than the tick's own work,
    // while 25 pictures a second look as smooth as 50.
    if (ticks_ / kTicksPerPicture != before / kTicksPerPicture) {
        MoveFlames(*ImageSvLeft);
        MoveFlames(*ImageSvRight);
        AdvanceAnimations();
    }
    if (!ShowsMenuPanels(context_.Scale)) return;
    DrawClock();
    const QTime now = QTime::currentTime();
    if (now.second() == 1 && now.minute() != statsMinute_) DrawStatsPanel(now.minute() % 7 + 1);
}

bool MainMenu::FlamesBurn() const {
    for (const auto& side : flameTiles_)
        for (const auto& spot : side)
            if (!spot[0].isNull()) return true;
    return false;
}

int MainMenu::TicksToNextChange() const {
    // Nothing that moves: a beat a second is plenty.
    constexpr int kLongest = 1000 / kTickMs;
    const auto ticksFor = [](qint64 ms) { return int(std::clamp<qint64>((ms + kTickMs - 1) / kTickMs, 1, kLongest)); };
    int ticks = kLongest;
    // The flames and the animations only ever change at a tick that shows a picture.
    const int toPicture = kTicksPerPicture - ticks_ % kTicksPerPicture;
    if (FlamesBurn()) ticks = std::min(ticks, toPicture);
    if (animating_) {
        const qint64 now = animationClock_.elapsed();
        for (std::size_t i = 0; i < animationDue_.size(); ++i) {
            const QMovie& movie = i == 0 ? gifLeft_ : gifRight_;
            if (!movie.isValid()) continue;
            const int due = std::max(ticksFor(animationDue_[i] - now), toPicture);
            // Up to the first picture tick at or after the frame's time.
            ticks = std::min(ticks, toPicture + (due - toPicture + kTicksPerPicture - 1) / kTicksPerPicture * kTicksPerPicture);
        }
    }
    if (ShowsMenuPanels(context_.Scale) && isVisible()) {
        const QTime now = QTime::currentTime();
        const int msec = now.msec();
        // The clock's separator shows while the milliseconds exceed 500.
        if (ShowsMenuClock(context_.Scale)) ticks = std::min(ticks, ticksFor(msec <= 500 ? 501 - msec : 1000 - msec));
        // The statistics panel changes in the second 1 of a minute.
        if (now.second() == 1 && now.minute() != statsMinute_) return 1;
        const int secondsToSecondOne = (61 - now.second()) % 60;
        const int toSecondOne = (secondsToSecondOne == 0 ? 60 : secondsToSecondOne) * 1000 - msec;
        ticks = std::min(ticks, ticksFor(toSecondOne));
    }
    return std::max(ticks, 1);
}

void MainMenu::DrawClock() {
    if (context_.Scale.Scale < 1.6) {
        ImClock1->hide();
        return;
    }
    const QTime now = QTime::currentTime();
    const bool separator = now.msec() > 500;
    // The picture changes only with the minute and the blinking separator: the two
    // faces of a minute are drawn when it begins, and a blink only shows the other one
    // where the separator stands.
    const int minute = now.hour() * 60 + now.minute();
    const int key = minute * 2 + (separator ? 1 : 0);
    if (key == clockKey_) return;
    const bool sameMinute = clockKey_ >= 0 && clockKey_ / 2 == minute;
    clockKey_ = key;
    if (!sameMinute) {
        QImage face = Resource(QStringLiteral("GClockBG")).convertToFormat(QImage::Format_ARGB32_Premultiplied);
        if (face.isNull()) return;
        QPainter p(&face);
        const std::array<int, 4> digits = {now.hour() / 10, now.hour() % 10, now.minute() / 10, now.minute() % 10};
        for (std::size_t i = 0; i < digits.size(); ++i) {
            if (i == 0 && digits[0] == 0) continue;
            p.drawImage(ClockDigitX[i], ClockDigitY, Resource(QStringLiteral("GBClock%1").arg(digits[i])));
        }
        p.end();
        clockFaces_[0] = face;
        QPainter withSeparator(&face);
        withSeparator.drawImage(ClockSeparator, Resource(QStringLiteral("GBClockP")));
        withSeparator.end();
        clockFaces_[1] = face;
        ImClock1->SetPicture(clockFaces_[separator ? 1 : 0]);
        return;
    }
    const QRect blink(ClockSeparator, Resource(QStringLiteral("GBClockP")).size());
    ImClock1->SetPicture(clockFaces_[separator ? 1 : 0], QRegion(blink));
}

} // namespace vesrin
