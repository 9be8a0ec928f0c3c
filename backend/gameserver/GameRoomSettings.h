#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace backend {

// One game-server room type of the settings document (a rooms/room entry's sfs_inf) with the master
// data the room extension sends in "rae18".
struct GameRoomSettings {
    std::string sfsId;
    std::string settingsRoomId;
    int cols = 5;
    int rows = 5;
    int chips = 10;
    int minCards = 1;
    int chestMultiplier = 1;
    int xpMultiplier = 1;
    int boosterCoolDownMs = 5000;
    int maxCardsPerPlayer = 4;
    // The level from which the lobby opens the room ("unk_lvl").
    int unlockLevel = 0;
    // Blast cells dealt on each card (the "blastCells" of the room's "extra"); a daubed blast cell
    // marks the rest of its row. Only rooms that have them take special daubs.
    int blastCells = 0;
    // The special room whose hidden sets the server deals and judges ("rm_07"), from the settings
    // room's "config"; empty for the others.
    std::string specialRoom;
    // The themed room's target from its "extra": the romance room's steps per figure
    // ("daubsPerCharacter"; none refuses its claims), the plane room's cities ("req_city"; none
    // leaves only the full card); -1 for none.
    int figureSteps = -1;
    // The target a themed room reads from its "extra" (the diver room's "req_coins", the
    // ice-cream room's "req_cone"), -1
    // for none: its claims are then refused.
    int roomTarget = -1;
    // A tournament room: its rounds need a round of the entered tournament and pay points.
    bool tournament = false;
    // The cell positions of each of the room's winning patterns.
    std::vector<std::vector<int>> patterns;
    // The collection item each pattern's bingo wins (empty: none), one per pattern.
    std::vector<std::string> patternItems;

    // Every room type of the settings document, in document order; sfs_ids met twice count once.
    static std::vector<GameRoomSettings> fromSettingsXml(std::string_view xml, std::string* error = nullptr);
};

}  // namespace backend
