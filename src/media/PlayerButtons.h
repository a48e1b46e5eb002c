#pragma once

#include <QImage>
#include <QString>
#include <QWidget>

#include <functional>

namespace vesrin {

class MusicPlayer;

// One round picture button of the music player. The picture keeps its transparent
// corners over the table; it moves a little while the mouse is on it or presses it.
class PlayerButton : public QWidget {
    Q_OBJECT
public:
    explicit PlayerButton(QWidget* parent);

    void SetPicture(const QImage& picture, const QString& number = {});
    const QImage& Picture() const { return picture_; }
    const QString& Number() const { return number_; }
    // A left click at x in the button.
    std::function<void(int x)> Clicked;

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QImage picture_;
    QString number_;
    bool hovered_ = false;
    bool pressed_ = false;
};

// The three buttons of the music player in the lower left corner of the table: play or
// pause, next song, volume (its left half lowers, its right half raises the volume, and
// it shows the number in yellow).
class PlayerButtons {
public:
    static constexpr int kSide = 61;

    PlayerButtons(QWidget& table, MusicPlayer& player);
    ~PlayerButtons();
    PlayerButtons(const PlayerButtons&) = delete;
    PlayerButtons& operator=(const PlayerButtons&) = delete;

    // DrawPlayerButtons: shown only with a loaded player, a table scale of 1.5 or more
    // and the start picture gone; otherwise hidden.
    void Draw(double tableScale, int tableHeight, bool startPictureShown);

    PlayerButton* ImagePlay = nullptr;
    PlayerButton* ImageNext = nullptr;
    PlayerButton* ImageVol = nullptr;

private:
    MusicPlayer& player_;
    double scale_ = 1;
    int tableHeight_ = 500;
    bool startPicture_ = true;
};

} // namespace vesrin
