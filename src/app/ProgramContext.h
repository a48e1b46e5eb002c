#pragma once

#include "app/BlockingSteps.h"
#include "app/ProgramFiles.h"
#include "app/SoundPlayer.h"
#include "app/TournamentResult.h"
#include "engine/EngineObserver.h"
#include "engine/GameState.h"
#include "online/OnlineSession.h"
#include "online/WorldLists.h"
#include "media/BackgroundTune.h"
#include "media/InternetRadio.h"
#include "media/MusicPlayer.h"
#include "settings/Settings.h"
#include "table/PictureStores.h"
#include "table/TableFonts.h"
#include "table/TableGeometry.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

namespace vesrin {

// The steps of leaving a game and the program that belong to the records and the
// settings. The start-up and records windows fill them in; a step left empty does
// nothing.
struct ProgramHooks {
    // The figures of the player who starts a game in a profile slot (1..8).
    std::function<ProfileFigures(int profileSlot)> LoadProfile;
    // "Exit to menu" after the game was summed up: the records take the result.
    std::function<void(const GameState&)> GameFinished;
    // A game is abandoned (from the table, or by closing the window during a game):
    // the player's roster line goes.
    std::function<void(const GameState&)> GameAbandoned;
    // The window closes: the settings are written.
    std::function<void(const Settings&)> SaveSettings;
    // The first paint of the main window: the one-time start-up sequence.
    std::function<void()> StartUp;
};

// The process-wide state of the program: created once by ProgramMain, passed by
// reference to the windows, released at exit.
struct ProgramContext {
    Settings Options;
    GameState State;
    PictureStores Stores;
    CardGeometry Cards;
    PictureChoice Choice;
    FontKinds Fonts;
    TableScale Scale;
    LibraryPlaces Places;
    BlockingSteps Blocking;
    std::unique_ptr<SoundPlayer> Sound;
    // The music player of the service's songs and the built-in background tune; the
    // program makes both, a window made without them has no music.
    std::unique_ptr<MusicPlayer> Music;
    std::unique_ptr<BackgroundTune> Tune;
    // The internet radio; the program makes it, a window made without it has no radio.
    std::unique_ptr<InternetRadio> Radio;
    ProgramHooks Hooks;
    // Tests: flights land at once (pauses are made instant in Blocking).
    bool InstantFlights = false;

    // --- start-up, main menu and records ---
    ProgramFiles Files;
    LoggedInPlayer Player;
    HistoryViewerMemory History;
    // The code the program ends with (a refused start ends it with 1).
    int ExitCode = 0;

    // --- the tournament ---
    // The standing's figures of the tournament game being closed, for the records.
    std::optional<TournamentGameResult> TournamentResult;
    // --- online ---
    // Where the service answers (Online.Addresses), the account and the start text.
    OnlineSession Online;
    // The world list the viewer showed last (it lasts for the run).
    ListKind LastWorldList = ListKind::WindowsCycle;
};

} // namespace vesrin
