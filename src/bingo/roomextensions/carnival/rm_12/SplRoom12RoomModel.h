#pragma once

#include <vector>

#include "bingo/roomextensions/carnival/generic/CarnivalRoomModel.h"

namespace bingo {

// The merry-go-round room's model: the carnival game, in which the back end tells after each
// mark whether it won. Every daub is saved at once (a free cell is anyway), and the answer's
// outcomes turn the carousel.
class SplRoom12RoomModel : public CarnivalRoomModel {
public:
    SplRoom12RoomModel();

    // 1 for the winning mark, 0 for a miss, -1 while the back end has not answered for it.
    int outcomeOf(int mark) const;
    // A save that failed: the marks still waiting for their outcome are misses.
    bool answersMissing() const { return _failedSaves > 0; }

protected:
    void progressSaved(const platform::Value& reply) override;
    void markRecorded() override;
    void gameStarted() override;

private:
    std::vector<int> _outcomes;
    int _failedSaves = 0;
};

}  // namespace bingo
