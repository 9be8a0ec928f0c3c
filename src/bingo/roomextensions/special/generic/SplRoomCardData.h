#pragma once

#include <optional>
#include <string>
#include <vector>

namespace bingo {

class CardModel;

// What a special room reads of its card record, checked before use: a hidden set that is not
// one whole number per cell within the room's range gives no special content, and says so.
class SplRoomCardData {
public:
    // The card's "bhid_set1" or "bhid_set2" in column-major order when it has exactly cells
    // entries, each a whole number from minValue to maxValue; none otherwise (logged with room).
    static std::optional<std::vector<int>> hiddenSet(const CardModel& card, const std::string& key, int cells,
                                                     int minValue, int maxValue, const std::string& room);
    // The card's marks of the round being joined again ("mark_seques"), in daub order: valid cell
    // ids, each once.
    static std::vector<int> rejoinedMarks(const CardModel& card, int cells);
};

}  // namespace bingo
