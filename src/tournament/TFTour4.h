#pragma once

#include "settings/Settings.h"
#include "table/HintBalloon.h"
#include "words/WordTable.h"
#include "tournament/TourLobby.h"

#include <QDialog>
#include <QImage>
#include <QString>
#include <QTimer>

#include <array>
#include <functional>
#include <string_view>

class QLabel;
class QPushButton;

namespace vesrin {

class TQorCardsButton;

// What the lobby window needs from the program around it. Every hook may be left
// empty; tests replace the boxes.
struct TourWindowHooks {
    // A sound effect by resource name ("WWrongs").
    std::function<void(std::string_view)> PlaySound;
    // A plain message box with an OK button.
    std::function<void(const QString&)> ShowMessage;
    // The attention box with its lines.
    std::function<void(const QString&, const QString&)> ShowAttention;
    // "Top 10": the tournament top ten.
    std::function<void()> ShowTopTen;
};

// The tournament lobby: the ten tables of four seats, the player's card, the server's
// welcome text and state, and the buttons to refresh, to show the top ten and to close.
// A refresh runs every ten seconds; a one-second timer handles a broken link to the
// table. While the player holds a seat at a running server the window stays open and
// only his "Log off" is offered besides the free seats of others.
class TFTour4 : public QDialog {
    Q_OBJECT
public:
    static constexpr int ClientWidth = 940;
    static constexpr int ClientHeight = 550;

    TFTour4(const Settings& options, TourLobby& lobby, TourWindowHooks hooks, QWidget* parent = nullptr);

    // Opening: the player's record and card, then the tables (steps of the lobby's
    // opening). account: the signed-in account; publicAddress: as the service sees it.
    void OpenLobby(const QorUser& account, const std::string& publicAddress);

    // The components, named as in the window's design.
    std::array<TQorCardsButton*, kTourTables> ButtonT{};                          // ButtonT01..ButtonT10
    std::array<std::array<TQorCardsButton*, kTourSeats>, kTourTables> ButtonSeat{}; // ButtonT01a..ButtonT10d
    QLabel* LabelWe = nullptr;
    QLabel* LabelPl = nullptr;
    QLabel* Image1 = nullptr;
    QLabel* Image3 = nullptr;
    TQorCardsButton* ButtonUp = nullptr;
    TQorCardsButton* ButtonOk = nullptr;
    TQorCardsButton* ButtonTop = nullptr;
    QTimer RefreshTimer; // 10 s
    QTimer ConnTimer;    // 1 s

    // Handlers.
    void ButtonUpClick();
    void ButtonTopClick();
    void SeatClick(int table, int seat);
    void RefreshTimerTimer();
    void ConnTimerTimer();
    // An error of the table link: handled by the next tick of ConnTimer.
    void SetConnFailed() { connFailed_ = true; }
    bool ConnFailed() const { return connFailed_; }

    // The rules balloon of a table's seats, and the server balloon.
    QString RulesText(int table) const;
    QString ServerBalloonText() const;
    // The lines of the player's card as shown.
    QStringList CardLines() const;
    HintBalloons& Balloons() { return balloons_; }

    // Refreshes the window from the registry.
    void RefreshTables();

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString Text(Word row) const;
    void ShowCard();
    void ShowSeats();
    bool MayClose() const;
    void Sound(std::string_view name) const;

    const Settings& options_;
    TourLobby& lobby_;
    TourWindowHooks hooks_;
    HintBalloons balloons_;
    bool connFailed_ = false;
};

} // namespace vesrin
