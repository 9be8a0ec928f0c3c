/*
 * Moves the plane along its route and turns marks into visited cities. visitedCities feeds each
 * marked cell's die to roll, which repeats step, and the count of cities goes to won together with
 * the target. The place, including its direction, carries over from roll to roll, so the same
 * marks in another order can visit other cities.
 */
#include "rules/special/PlaneRoomRules.h"

#include <algorithm>
#include <cmath>

namespace bingo {

PlaneRoomRules::Place PlaneRoomRules::step(Place place) {
    // The direction is set before moving, so a plane at stop 7 goes to 6 and one at the start gets
    // its first direction here.
    if (place.stop <= 0) place.direction = 1;
    if (place.stop >= LAST_STOP) place.direction = -1;
    place.stop += place.direction;
    return place;
}

PlaneRoomRules::Place PlaneRoomRules::roll(Place place, int n, std::vector<int>* reached) {
    // Rolling 4 from stop 5 while flying forward passes 6, 7, 6 and ends on 5, now flying back.
    for (int i = 0; i < n; ++i) {
        place = step(place);
        if (reached) reached->push_back(place.stop);
    }
    return place;
}

std::vector<int> PlaneRoomRules::visitedCities(const std::vector<int>& marks, const std::vector<int>& dice) {
    std::vector<int> cities;
    Place place;
    for (int pos : marks) {
        if (pos < 0 || static_cast<std::size_t>(pos) >= dice.size()) continue;
        place = roll(place, dice[static_cast<std::size_t>(pos)]);
        // Only the stop where the roll ends counts, not those flown over, and stop 0 is no city.
        if (place.stop != 0 && std::find(cities.begin(), cities.end(), place.stop) == cities.end())
            cities.push_back(place.stop);
    }
    return cities;
}

int PlaneRoomRules::target(const platform::Value& extra) {
    const auto value = extra.get(TARGET_KEY);
    if (!value.isNumber() || !std::isfinite(value.toNumber()) || value.toNumber() != std::floor(value.toNumber()))
        return -1;
    return value.toInt();
}

bool PlaneRoomRules::won(int citiesVisited, int target, int cellsMarked, int cells) {
    // The cells > 0 test keeps a card without cells from winning with zero marks.
    return (target >= 1 && citiesVisited >= target) || (cells > 0 && cellsMarked >= cells);
}

int PlaneRoomRules::souvenirsAt(int level) {
    return SOUVENIRS_PER_CONTINENT * std::clamp(level, 1, LEVELS);
}

int PlaneRoomRules::souvenirFrame(int item, int level) {
    if (item <= 0) return 0;
    const int l = std::clamp(level, 1, LEVELS);
    // Level 2 has up to 14 items and so uses frames 8 to 21. Level 3 therefore skips one more
    // block: its item 1 gets frame 1 + 21 = 22.
    return l < LEVELS ? item + SOUVENIRS_PER_CONTINENT * (l - 1) : item + SOUVENIRS_PER_CONTINENT * l;
}

std::string PlaneRoomRules::continent(int level, int item) {
    if (level <= 1) return "North";
    if (level == 2) return item <= SOUVENIRS_PER_CONTINENT ? "Asia" : "Africa";
    if (item <= SOUVENIRS_PER_CONTINENT) return "Europe";
    return item <= 2 * SOUVENIRS_PER_CONTINENT ? "South" : "Australia";
}

}  // namespace bingo
