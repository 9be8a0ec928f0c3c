#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "bingo/roomextensions/special/rm_09/CardMiner.h"
#include "bingo/roomextensions/special/rm_09/CollectionItemBlock.h"
#include "bingo/view/popups/profile/PopupCollection.h"
#include "platform/tween/Tween.h"
#include "rules/special/SplRoomGenAStar.h"

namespace bingo {

// The miner room's collection: a grid of rock and earth with one route from the top-left block
// to the bottom-right one; each item of the level is one dig along it, the levels lie between
// reward blocks, and the miner (twice as large) stands at the digging front. New items are dug
// one by one when the popup opens; a level's last dig hands over to the completion claim.
class SplRoom09Collection : public PopupCollection {
public:
    static constexpr unsigned WEIGHT_LIMIT = 91;
    static constexpr double DIG_DELAY = 0.5;
    // Larger grids are refused: the configuration is downloaded.
    static constexpr std::size_t MAX_SIDE = 40;

    // [column, row, weight, digs done] per route index.
    using BlockState = std::array<int, 4>;

    void init(const std::shared_ptr<PopupVOCollection>& vo) override;
    void cleanUp() override;

    // The grid of the configuration's "collection" when it is a rectangle of weights 0..100.
    static std::optional<std::vector<std::vector<int>>> readGrid(const platform::Value& config);

    const std::shared_ptr<CardMiner>& character() const { return _character; }
    const SplRoomGenAStar::Path& path() const { return _path; }
    const std::vector<BlockState>& blocksStates() const { return _blocksStates; }
    const std::vector<std::array<int, 2>>& levelBlocks() const { return _levelBlocks; }
    int currentHead() const { return _currentHead; }
    int recentlyAddedItems() const { return _recentlyAddedItems; }
    std::shared_ptr<CollectionItemBlock> block(int column, int row) const;
    std::shared_ptr<CollectionItemBlock> routeBlock(int routeIndex) const;

protected:
    void initState();
    void updateCurrentState();
    void doADig();
    void placeCharacterAt(int levelIndex, int count);
    bool updateBlockState(int routeIndex);

private:
    bool running() const;
    void later(double seconds, std::function<void()> fn);
    void poseForNode(int routeIndex);
    int levelRow(int column) const;

    std::unique_ptr<SplRoomGenAStar> _astar;
    std::vector<std::vector<std::shared_ptr<CollectionItemBlock>>> _blocks;
    SplRoomGenAStar::Path _path;
    std::vector<BlockState> _blocksStates;
    std::vector<std::array<int, 2>> _levelBlocks;
    int _currentHead = 0;
    int _recentlyAddedItems = 0;
    std::array<double, 4> _pos = {82.3, 172.6, 107.5, 109.75};
    std::shared_ptr<CardMiner> _character;
    std::vector<platform::tween::TweenPtr> _delays;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace bingo
