#pragma once

#include <memory>
#include <vector>

#include "bingo/view/popups/BingoPopup.h"

namespace bingo {

class Pattern;
class RoomModel;

// The room's regular patterns as small cards, five to a row, the last row centred; a room with
// a single regular pattern is explained as "Blackout".
class PopupPattern : public BingoPopup {
public:
    static constexpr int PER_ROW = 5;

    void init();
    void generatePatterns(const RoomModel& room);
    void generatePatterns(const std::vector<std::shared_ptr<Pattern>>& patterns, int rows);
    const std::vector<std::shared_ptr<platform::display::DisplayObjectContainer>>& slots() const { return _slots; }
    void cleanUp() override;

private:
    std::vector<std::shared_ptr<platform::display::DisplayObjectContainer>> _slots;
};

}  // namespace bingo
