#pragma once

#include <string>
#include <vector>

#include "platform/value/Value.h"

namespace bingo {

// The plane room's rules on its 4 x 4 card (cell = column x 4 + row): every cell hides a die;
// a mark rolls it and the plane flies that many stops along a route of a start (stop 0) and
// seven cities, bouncing at either end. The city where a roll ends is visited; the card claims
// once it has visited the room's "req_city" cities or every cell is marked. Shared by the card,
// the game server that deals the dice and judges the claim, and the tests.
class PlaneRoomRules {
public:
    static constexpr const char* ROOM = "rm_15";
    static constexpr const char* CONFIG_ASSET = "cfg_rm_15";
    static constexpr const char* TARGET_KEY = "req_city";
    static constexpr int COLUMNS = 4;
    static constexpr int ROWS = 4;
    static constexpr int CELLS = COLUMNS * ROWS;
    static constexpr int LAST_STOP = 7;
    static constexpr int DIE_MIN = 1;
    static constexpr int DIE_MAX = 6;
    // Souvenirs per continent; a collection level of n continents has 7 n of them.
    static constexpr int SOUVENIRS_PER_CONTINENT = 7;
    static constexpr int LEVELS = 3;

    // The plane's place on the route: stop 0 to 7 and direction (+1, -1, or 0 before any step).
    struct Place {
        int stop = 0;
        int direction = 0;
        bool operator==(const Place&) const = default;
    };

    // One step: forward from the start, back from the last city, on in the direction otherwise.
    static Place step(Place place);
    // A roll of n steps; every stop reached is appended to reached when given.
    static Place roll(Place place, int n, std::vector<int>* reached = nullptr);
    // The cities visited (each once, in order of visit) after rolling the dice of the marked
    // cells in marking order from the start.
    static std::vector<int> visitedCities(const std::vector<int>& marks, const std::vector<int>& dice);
    // The room's target from its settings' "extra"; -1 when it gives none (a configuration
    // error: the card then never claims by cities).
    static int target(const platform::Value& extra);
    // Whether the card has won: target cities visited (a target below 1 never counts) or all
    // cells marked.
    static bool won(int citiesVisited, int target, int cellsMarked, int cells);
    // The souvenirs a card can carry at a collection level (1 to 3): 7, 14, 21.
    static int souvenirsAt(int level);
    // The win's souvenir frame for item at collection level: item + 7 (level - 1) at levels 1 and
    // 2, item + 7 level at 3; 0 for no item.
    static int souvenirFrame(int item, int level);
    // The continent word of the card's markers ("North", "Asia", ...) for the collection level and item.
    static std::string continent(int level, int item);
};

}  // namespace bingo
