#pragma once

#include <functional>
#include <string>
#include <vector>

#include "rules/offlinegameplay/sfs/OfflineSFSCardData.h"

namespace bingo {

class OfflineGameMetaVO;
class OfflineSFSRandom;

// Fixes the whole calling order of a local round once its cards exist. By the mode's difficulty
// it puts the numbers of one of the player's patterns (or of whole cards) first, spreads them
// between other numbers, or calls at random.
class OfflineSFSNumbersGenerator {
public:
    struct Setup {
        const OfflineGameMetaVO* meta = nullptr;
        const std::vector<OfflineSFSCardData>* cards = nullptr;
        // Cell positions of the room's patterns, in the room's order.
        std::vector<std::vector<int>> patterns;
        bool newPlayer = false;
        bool specialRoomTutorial = false;
        std::function<void(const std::string&)> log;
    };

    struct Result {
        std::vector<int> order;
        // Cell positions of the last pattern aimed at; empty when no pattern was used.
        std::vector<int> selectedPattern;
    };

    // The numbers of room "11"'s rendezvous card when the round kept none.
    static const std::vector<int>& fixedRendezvousNumbers();
    // Room "11"'s 29-number order: eight of the rendezvous card's numbers, four from each
    // character group, one in each run of 2 or 3 calls among the first 24.
    static std::vector<int> rendezvousOrder(const std::vector<int>& rendezvousNumbers, OfflineSFSRandom& random);

    Result generate(const Setup& setup, OfflineSFSRandom& random) const;

private:
    static void targetsFromPatterns(const Setup& setup, std::size_t card, int draws, std::vector<int>& targets,
                                    std::vector<int>& selected, OfflineSFSRandom& random);
    static void targetsFromCards(const Setup& setup, int draws, std::vector<int>& targets, OfflineSFSRandom& random);
};

}  // namespace bingo
