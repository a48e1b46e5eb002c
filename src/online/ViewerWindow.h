#pragma once

#include "online/WorldListBlock.h"
#include "online/WorldLists.h"
#include "online/WorldWindowContext.h"
#include "records/AuxWindow.h"

#include <QTimer>

#include <array>

class QLabel;
class QPushButton;
class QToolButton;

namespace vesrin {

// The viewer of the world lists (`TFormServerRead`, "World Top Ten"): seven tabs choose
// the list. The cycle-score lists show the top ten, the number the service counts for
// the list and the players around the player's own entry; the account list the ten best
// ratings; the tournament the ranking in the order its three buttons choose; the local
// lists fifteen lines of the records file. A block whose read failed says "No Connect".
// The refresh button appears 10 s after each load and reloads once.
class TFormServerRead : public AuxWindow {
    Q_OBJECT
public:
    TFormServerRead(WorldWindowContext& world, ListKind kind, QWidget* parent = nullptr);

    ListKind Kind() const { return kind_; }
    // A tab click: plays "WOpenFo" and loads the list.
    void SelectKind(ListKind kind);
    // The tournament order: 's' score, 'r' rating, 'k' games.
    void SelectTournamentOrder(char key);
    // Reloads the list shown (the refresh button, once per load).
    void Refresh();
    void PassportClick();

    QString Title() const;
    const WorldListBlock& TopBlock() const { return *top_; }
    const WorldListBlock& NearBlock() const { return *near_; }
    // "Number of games: n" of a cycle-score list; empty for the others.
    QString PlaceLine() const;
    bool NearShown() const;

    QPushButton* RefreshButton = nullptr;
    QPushButton* PassportButton = nullptr;
    QPushButton* CloseButton = nullptr;
    std::array<QToolButton*, kListKinds> Tabs{};
    std::array<QPushButton*, 3> OrderButtons{};
    // Shows the refresh button 10 s after a load.
    QTimer Timer1;

protected:
    void SetTexts() override;
    QString HeaderWord() const override;

private:
    void Load();
    void LoadCycleList();
    void LoadAccountRating();
    void LoadTournament();
    void LoadLocalFile();
    void Arrange();

    WorldWindowContext& world_;
    ListKind kind_;
    char order_ = 's';
    QLabel* title_ = nullptr;
    QLabel* placeLine_ = nullptr;
    WorldListBlock* top_ = nullptr;
    WorldListBlock* near_ = nullptr;
};

// `ShowTopTenViewer`: opens the viewer modally on a list kind; the kind shown last is
// remembered in the context for the next opening.
void ShowTopTenViewer(QWidget* parent, WorldWindowContext& world, ListKind kind);

// The flag of a row's country code; a code in no list shows the "Unknown" glyph, so that
// every row of a list has its flag.
QImage ViewerFlag(std::string_view countryCode);

// The menu entry of the viewer: "WOpenFo", then the viewer on the kind last shown when
// that was a cycle-score list (else the Windows list); while the service has the world
// top ten paused, the attention box says so instead.
void OpenTopTenFromMenu(QWidget* parent, WorldWindowContext& world);

} // namespace vesrin
