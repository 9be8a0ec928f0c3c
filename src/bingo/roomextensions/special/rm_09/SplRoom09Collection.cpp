/*
 * Builds the miner's collection grid from the room config, finds a route through it and plays
 * newly won items as digs along that route. The route is cut into levels at its reward blocks, and
 * _blocksStates keeps the weight and digs of each route node under the same index as _path.
 * updateCurrentState places the miner at the count before the new items and schedules doADig,
 * whose callbacks return to updateCurrentState until the items are used up or the level is
 * complete. Delayed and animation callbacks check _alive and running() before they act.
 */
#include "bingo/roomextensions/special/rm_09/SplRoom09Collection.h"

#include <algorithm>
#include <cmath>

#include "bingo/core/layout/UILayout.h"
#include "bingo/core/layout/UILayoutKeys.h"
#include "platform/art/ArtClass.h"
#include "platform/display/MovieClip.h"
#include "platform/display/SimpleButton.h"
#include "platform/display/TextField.h"
#include "platform/mvc/ClassRegistration.h"
#include "platform/tween/TweenEngine.h"

BINGO_REGISTER_CLASS(bingo::SplRoom09Collection, "com.torvik.bingo.roomextensions.special.rm_09::SplRoom09Collection")

namespace bingo {

using namespace platform::display;
using platform::Value;

// One bad entry rejects the whole grid, so the caller gets either a full rectangle of weights or
// nullopt.
std::optional<std::vector<std::vector<int>>> SplRoom09Collection::readGrid(const Value& config) {
    const Value grid = config.get("collection");
    if (!grid.isArray() || grid.length() == 0 || grid.length() > MAX_SIDE) return std::nullopt;
    std::vector<std::vector<int>> out;
    for (const auto& column : grid.elements()) {
        if (!column.isArray() || column.length() == 0 || column.length() > MAX_SIDE) return std::nullopt;
        // Columns must match the first in length, since the row count is taken from that one
        // alone.
        if (!out.empty() && column.length() != out.front().size()) return std::nullopt;
        std::vector<int> weights;
        for (const auto& w : column.elements()) {
            // A value that is not a number becomes NAN and fails the finite test below. Weights
            // must be whole and from 0 to 100: 12.5, -1 and 101 are refused.
            const double d = w.isNumber() ? w.toNumber() : NAN;
            if (!std::isfinite(d) || d != std::floor(d) || d < 0 || d > CollectionItemBlock::ROCK) return std::nullopt;
            weights.push_back(static_cast<int>(d));
        }
        out.push_back(std::move(weights));
    }
    return out;
}

std::shared_ptr<CollectionItemBlock> SplRoom09Collection::block(int column, int row) const {
    // Negative indices are ruled out before the casts, which would turn them into huge unsigned
    // values.
    if (column < 0 || row < 0 || static_cast<std::size_t>(column) >= _blocks.size() ||
        static_cast<std::size_t>(row) >= _blocks[static_cast<std::size_t>(column)].size())
        return nullptr;
    return _blocks[static_cast<std::size_t>(column)][static_cast<std::size_t>(row)];
}

// Route indices count steps along _path, not grid cells; an index off either end gives null, which
// callers test for.
std::shared_ptr<CollectionItemBlock> SplRoom09Collection::routeBlock(int routeIndex) const {
    if (routeIndex < 0 || static_cast<std::size_t>(routeIndex) >= _path.size()) return nullptr;
    const auto& node = _path[static_cast<std::size_t>(routeIndex)];
    return block(node.x(), node.y());
}

void SplRoom09Collection::init(const std::shared_ptr<PopupVOCollection>& vo) {
    if (!vo || _status >= STATUS_CLOSING) return;
    _vo = vo;
    setCollectionAsset();
    if (!_display) {
        log("ERROR - the room has no collection art");
        return;
    }
    // The close button is registered before the grid is read, so a bad grid does not keep the
    // popup from having one.
    registerToClose(part<SimpleButton>(_display, "closeBtn"));
    auto share = part<MovieClip>(_display, "shareCheck");
    registerShareCheck(share);
    const auto grid = readGrid(vo->roomConfig);
    if (!grid) {
        log("ERROR - the collection grid is missing or not a rectangle of weights");
    } else {
        const auto cols = static_cast<unsigned>(grid->size());
        const auto rows = static_cast<unsigned>(grid->front().size());
        _astar = std::make_unique<SplRoomGenAStar>(cols, rows);
        // The scale is rounded to a whole number, so 1.4 lays the blocks out at 1 and 1.6 at 2.
        const double s = std::round(UILayout::getNum(UILayoutKeys::OVERALL_SCALE));
        for (auto& p : _pos)
            p *= s;
        const Value blockClass = vo->loadedClasses.get("collBlock");
        _blocks.assign(cols, {});
        // The outer index is the column: the third block down in the first column has the weight
        // (*grid)[0][2]. The same weight goes to the path search and to the block, which keeps the
        // picture and the route in step.
        for (unsigned c = 0; c < cols; ++c) {
            for (unsigned r = 0; r < rows; ++r) {
                const int weight = (*grid)[c][r];
                _astar->grid().setNodeWeight(static_cast<int>(c), static_cast<int>(r), weight);
                auto b = std::make_shared<CollectionItemBlock>();
                b->init(blockClass, weight);
                b->setX(_pos[0] + c * _pos[2]);
                b->setY(_pos[1] + r * _pos[3]);
                _display->addChild(b);
                _blocks[c].push_back(b);
            }
        }
        // The route joins opposite corners of the grid: with 7 columns and 5 rows it runs from {0,
        // 0} to {6, 4}.
        const auto path =
            _astar->getPath({0, 0}, {static_cast<int>(cols) - 1, static_cast<int>(rows) - 1}, WEIGHT_LIMIT);
        // Without a route _path stays empty, so initState finds no levels and updateCurrentState
        // returns early.
        if (path) _path = *path;
        if (_path.empty()) log("ERROR - no route through the collection grid");
        _character = std::make_shared<CardMiner>();
        _character->scaleCharacter(2);
        _character->setPosRect({_pos[0], _pos[1] + 10, _pos[2], _pos[3]});
        _character->init(_roomModel);
        initState();
    }
    auto reset = part<SimpleButton>(_display, "resetBtn");
    if (reset) reset->setVisible(false);
    registerResetBtn(reset);
}

// Needs _path and the blocks in place. It rebuilds the per-node states and level bounds, clears
// the levels already finished, and ends by showing the current one.
void SplRoom09Collection::initState() {
    auto vo = data();
    const auto& levels = vo->levelsMasterData();
    _blocksStates.clear();
    _levelBlocks.clear();
    int levelStart = 1;
    for (std::size_t i = 0; i < _path.size(); ++i) {
        const auto& node = _path[i];
        const int weight = node.nodeWeight();
        // Each state holds column, row, weight and digs so far; updateBlockState compares the last
        // two.
        _blocksStates.push_back({node.x(), node.y(), weight, 0});
        auto b = block(node.x(), node.y());
        // Route weights 0, 5, 5, 90, 10, 90 give the levels {1, 2} and {4, 4}, with rewards at 3
        // and 5. A level's reward is thus at its last index plus one. Node 0 is where the miner
        // starts and never closes a level.
        if (weight == CollectionItemBlock::REWARD && i > 0) {
            const std::size_t level = _levelBlocks.size();
            auto badgeClass = vo->loadedClasses.get("collReward").native<platform::art::ArtClass>();
            auto badge = badgeClass ? std::dynamic_pointer_cast<DisplayObjectContainer>(badgeClass->create()) : nullptr;
            if (badge && b) {
                const double s = std::round(UILayout::getNum(UILayoutKeys::OVERALL_SCALE));
                badge->setX(4.5 * s);
                badge->setY(7.5 * s);
                auto mc = part<DisplayObjectContainer>(part<DisplayObjectContainer>(badge, "mc"), "mc");
                if (auto txt = part<TextField>(mc, "txt"); txt && level < levels.size())
                    txt->setText(std::to_string(levels[level][INDEX_REWARD_COUNT]));
                b->addReward(badge);
            }
            _levelBlocks.push_back({levelStart, static_cast<int>(i) - 1});
            levelStart = static_cast<int>(i) + 1;
        } else if (weight != CollectionItemBlock::EMPTY && weight != CollectionItemBlock::ROCK && b) {
            b->setAsUnDug();
        }
    }
    // Levels count from 1 in the data and from 0 here: at level 3 the levels 0 and 1 are cleared,
    // and the + 1 below includes their reward blocks.
    const int current = std::max(0, vo->level() - 1);
    _currentHead = current < static_cast<int>(_levelBlocks.size()) ? _levelBlocks[current][0] : 0;
    for (int level = 0; level < current && level < static_cast<int>(_levelBlocks.size()); ++level)
        for (int i = _levelBlocks[level][0]; i <= _levelBlocks[level][1] + 1; ++i)
            if (auto b = routeBlock(i)) b->clearPath();
    // Added after the blocks, so the miner is drawn above them.
    if (_character) _display->addChild(_character);
    const Value added = vo->recentlyAddedItems.get("1");
    // A missing or negative amount counts as no new items, so no dig is played.
    _recentlyAddedItems = added.isNumber() || added.isString() ? std::max(0, added.toInt()) : 0;
    setText(part<TextField>(_display, "titleTxt"), msg("229"));
    setText(part<TextField>(_display, "infoTxt"), msg("228"));
    updateCurrentState();
}

bool SplRoom09Collection::running() const {
    return *_alive && _status < STATUS_CLOSING && !isCleaned();
}

// The weak flag is tested before anything is read through this, because the call may outlive the
// popup. The handle is kept so that cleanUp can kill the call.
void SplRoom09Collection::later(double seconds, std::function<void()> fn) {
    std::weak_ptr<bool> alive = _alive;
    _delays.push_back(platform::tween::TweenEngine::shared().delayedCall(seconds, [this, alive, fn] {
        auto flag = alive.lock();
        if (flag && *flag && running()) fn();
    }));
}

// Reads one column of the current level's master data, or 0 when the level is outside the table.
int SplRoom09Collection::levelRow(int column) const {
    auto vo = data();
    const int level = vo->level() - 1;
    const auto& levels = vo->levelsMasterData();
    return level >= 0 && level < static_cast<int>(levels.size()) ? levels[level][column] : 0;
}

// Run again after each dig. The user count u already includes the new items, so u - n is the count
// to show now: with u 12 and n 3 the miner starts at 9, then 10 after one dig.
void SplRoom09Collection::updateCurrentState() {
    auto vo = data();
    const int level = vo->level() - 1;
    if (!running() || !_character || level < 0 || level >= static_cast<int>(_levelBlocks.size())) return;
    const int u = levelRow(INDEX_USER_COUNT);
    const int n = _recentlyAddedItems;
    const int required = levelRow(INDEX_REQUIRED_COUNT);
    // A claimed level has no digs left to play; the miner stands on its reward block, and on the
    // last level the whole stretch is cleared too.
    if (vo->completed() && vo->claimed()) {
        const int reward = _levelBlocks[level][1] + 1;
        if (reward < static_cast<int>(_path.size())) {
            const auto& node = _path[static_cast<std::size_t>(reward)];
            _character->setPos(node.x(), node.y());
            _character->updateState(SplRoomPFCharacter::STATE_IDLE, static_cast<int>(node.direction()));
        }
        if (vo->level() >= vo->maxLevel()) {
            _character->updateState(SplRoomPFCharacter::STATE_DIGG, SplRoomPFCharacter::DIR_RIGHT);
            for (int i = _levelBlocks[level][0]; i <= reward; ++i)
                if (auto b = routeBlock(i)) b->clearPath();
        }
    } else if (vo->completed()) {
        // With 50 required, u 52 and n 5, digs play from 47 until u - n reaches 50; the completion
        // then shows although two new items remain.
        if (u - n < required) {
            placeCharacterAt(level, u - n);
            later(DIG_DELAY, [this] { doADig(); });
        } else {
            showCollectionComplete();
        }
    } else if (n > 0) {
        placeCharacterAt(level, u - n);
        later(DIG_DELAY, [this] { doADig(); });
    } else {
        placeCharacterAt(level, u);
    }
}

// Returns true once the block is dug through. A block of weight 0 is cleared at once without a
// dig.
bool SplRoom09Collection::updateBlockState(int routeIndex) {
    auto& state = _blocksStates[static_cast<std::size_t>(routeIndex)];
    auto b = routeBlock(routeIndex);
    if (state[3] >= state[2]) {
        if (b) b->clearPath();
        return true;
    }
    // The crack is turned by the previous node's direction, the way the miner enters this block;
    // node 0 has no previous node.
    const unsigned into = routeIndex > 0 ? _path[static_cast<std::size_t>(routeIndex - 1)].direction() : 0;
    if (b) b->setState(state[2], state[3], into);
    return false;
}

// Spreads count over the level's blocks in route order. With blocks 1 to 3 of weight 5, 5 and 10,
// a count of 7 clears block 1 and puts 2 digs in block 2; the miner stands on 1 and _currentHead
// is 2.
void SplRoom09Collection::placeCharacterAt(int levelIndex, int count) {
    const auto [first, last] = _levelBlocks[static_cast<std::size_t>(levelIndex)];
    // With no block cleared he stands just before the level, on the previous reward or the start.
    int standing = first - 1;
    int placed = 0;
    bool partDug = false;
    _currentHead = first;
    for (int i = first; i <= last && placed < count; ++i) {
        auto& state = _blocksStates[static_cast<std::size_t>(i)];
        state[3] = std::min(count - placed, state[2]);
        placed += state[3];
        if (updateBlockState(i)) {
            standing = i;
            _currentHead = i + 1;
        } else {
            _currentHead = i;
            partDug = true;
        }
    }
    // When the count ends exactly on a block's edge, the next block is still shown as being dug,
    // with its full weight on the counter. After the last block there is none to show.
    if (!partDug && standing + 1 <= last) {
        const int next = standing + 1;
        _blocksStates[static_cast<std::size_t>(next)][3] = 0;
        if (!updateBlockState(next)) _currentHead = next;
    }
    poseForNode(std::max(0, standing));
}

void SplRoom09Collection::poseForNode(int routeIndex) {
    if (!_character || routeIndex >= static_cast<int>(_path.size())) return;
    const auto& node = _path[static_cast<std::size_t>(routeIndex)];
    _character->setPos(node.x(), node.y());
    // The miner faces along the route from his node. Digging up and down have poses of their own,
    // both used with the left facing.
    switch (node.direction()) {
        case SplRoomGenAStar::DIR_LEFT:
            _character->updateState(SplRoomPFCharacter::STATE_DIGG, SplRoomPFCharacter::DIR_LEFT);
            break;
        case SplRoomGenAStar::DIR_RIGHT:
            _character->updateState(SplRoomPFCharacter::STATE_DIGG, SplRoomPFCharacter::DIR_RIGHT);
            break;
        case SplRoomGenAStar::DIR_UP:
            _character->updateState(SplRoomPFCharacter::STATE_DIGG_UP, SplRoomPFCharacter::DIR_LEFT);
            break;
        case SplRoomGenAStar::DIR_DOWN:
            _character->updateState(SplRoomPFCharacter::STATE_DIGG_DOWN, SplRoomPFCharacter::DIR_LEFT);
            break;
        default:
            _character->updateState(SplRoomPFCharacter::STATE_IDLE, SplRoomPFCharacter::DIR_LEFT);
            break;
    }
}

// Plays one dig on the block at _currentHead. The guard asks for a target of at least 1, since the
// miner digs from the node before it.
void SplRoom09Collection::doADig() {
    const int target = _currentHead;
    if (!running() || target < 1 || target >= static_cast<int>(_path.size()) || _recentlyAddedItems <= 0) return;
    // The item is spent before the animation starts, so the updateCurrentState that follows it
    // places the miner with this dig counted.
    --_recentlyAddedItems;
    ++_blocksStates[static_cast<std::size_t>(target)][3];
    // A copy, because both callbacks use the node later.
    const auto from = _path[static_cast<std::size_t>(target - 1)];
    std::weak_ptr<bool> alive = _alive;
    _character->digTile(from, {}, [this, alive, target, from] {
        auto flag = alive.lock();
        if (!flag || !*flag || !running()) return;
        // A block with digs left, such as 4 of 5, keeps the miner where he is and goes on to the
        // next dig. A cleared one is walked onto first, and the state is updated on arrival.
        if (!updateBlockState(target)) return updateCurrentState();
        _currentHead = target + 1;
        _character->walkTo({from, _path[static_cast<std::size_t>(target)]}, [this, alive] {
            auto f = alive.lock();
            if (f && *f && running()) updateCurrentState();
        });
    });
}

// The flag drops first, so callbacks reached during the teardown stop at their check. Delays and
// the miner go before the base class cleans up.
void SplRoom09Collection::cleanUp() {
    *_alive = false;
    for (auto& delay : _delays)
        if (delay) delay->kill();
    _delays.clear();
    if (_character) _character->cleanUp();
    _character.reset();
    PopupCollection::cleanUp();
}

}  // namespace bingo
