#pragma once

#include "online/WorldWindowContext.h"
#include "records/AuxWindow.h"

#include <QString>

#include <cstdint>

class QLabel;
class QPushButton;

namespace vesrin {

// The send dialog (`TFormServerWrite`, "World Top Ten") offered after a cycle of local
// games: the player's nick with the face, the flag and the city, the cycle's score and,
// once sent, the place reached. A nick with Cyrillic letters may be sent when the
// dialog opens, but after My Passport only a Latin nick is, and a dialog sends once.
class TFormServerWrite : public AuxWindow {
    Q_OBJECT
public:
    TFormServerWrite(WorldWindowContext& world, std::int32_t score, QWidget* parent = nullptr);

    QPushButton* Button1 = nullptr; // "Send"
    QPushButton* Button2 = nullptr; // "Passport"
    QPushButton* Button3 = nullptr; // "Close"

    QString NickText() const;
    QString CityText() const;
    QString ScoreText() const;
    // "Your place: n" after a successful send; empty before.
    QString PlaceText() const;
    bool Sent() const { return sent_; }

    void Button1Click(); // send
    void Button2Click(); // My Passport, then the stricter rule for the send button

protected:
    void SetTexts() override;
    QString HeaderWord() const override;

private:
    void ShowIdentity();
    // The hint under the rows: after My Passport a Cyrillic nick cannot be sent.
    bool LatinHintShown() const;

    WorldWindowContext& world_;
    std::int32_t score_;
    bool sent_ = false;
    bool passportSeen_ = false;
    QLabel* nickLabel_ = nullptr;
    QLabel* nick_ = nullptr;
    QLabel* cityLabel_ = nullptr;
    QLabel* city_ = nullptr;
    QLabel* scoreLabel_ = nullptr;
    QLabel* score_Text = nullptr;
    QLabel* placeLabel_ = nullptr;
    QLabel* place_ = nullptr;
    QLabel* latinOnly_ = nullptr;
    QLabel* face_ = nullptr;
    QLabel* flag_ = nullptr;
};

// `ShowSendDialog`: opens the send dialog modally with the cycle's score; while the nick
// is still the default one, My Passport opens at once over it.
void ShowSendDialog(QWidget* parent, WorldWindowContext& world, std::int32_t score);

} // namespace vesrin
