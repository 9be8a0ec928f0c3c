/*
 * Runs the gift-walker card: init reads the start, chest and gift cells from the hidden set, and
 * each daub then starts a search for the nearest gift the walker can reach. A fetched gift moves
 * from the waiting list to the collected list, its picture flies to the chest, and the search runs
 * again from the new cell. Once nothing waits, the card calls its bingo, and the route is rebuilt
 * from the collected list, whose order is the order of fetching.
 */
#include "bingo/roomextensions/special/rm_11/SplRoom11CardView.h"

#include <cmath>

#include "bingo/roomextensions/special/generic/SplRoomCardData.h"
#include "bingo/roomextensions/special/rm_11/Santa.h"
#include "bingo/utils/BingoUtils.h"
#include "core/utils/Guard.h"
#include "core/utils/UIUtils.h"
#include "platform/display/GlowFilter.h"
#include "platform/display/TextField.h"
#include "platform/mvc/ClassRegistration.h"
#include "rules/special/PathRoomRules.h"

BINGO_REGISTER_CLASS(bingo::SplRoom11CardView, "com.torvik.bingo.roomextensions.special.rm_11::SplRoom11CardView")

namespace bingo {

using namespace platform::display;
using platform::Value;

namespace {

// Cells are numbered 0 to 24, and cell p stands at point {p / 5, p % 5}: cell 13 is {2, 3}.
constexpr int CELLS = 25;
constexpr int ROWS = 5;

Value to(double scale, double alpha) {
    Value vars = Value::object();
    vars.set("scaleX", scale);
    vars.set("scaleY", scale);
    vars.set("alpha", alpha);
    return vars;
}

}  // namespace

SplRoom11CardView::SplRoom11CardView() {
    _dynamicTitlePresent = false;
    const auto list = BingoUtils::getPosList(6, 54, 53.2, 51.6);
    _cellPositions.assign(list.begin(), list.end());
}

std::shared_ptr<SplRoomPFCharacter> SplRoom11CardView::characterClass() const {
    return std::make_shared<Santa>();
}

void SplRoom11CardView::init(const std::shared_ptr<RoomModel>& roomModel,
                             const std::shared_ptr<core::AssetsClassPool>& pool,
                             const std::shared_ptr<CardModel>& cardModel) {
    SplRoomPFCardView::init(roomModel, pool, cardModel);
    core::Guard::reported([&] {
        _giftToBeCollected.clear();
        _giftsCollected.clear();
        const auto codes = SplRoomCardData::hiddenSet(*cardModel, "bhid_set1", CELLS, 0, MAX_CODE, "SplRoom11CardView");
        int start = -1, end = -1;
        // Without a usable set both ends stay -1, so the check below also keeps the later loop
        // from reading an empty optional.
        if (codes) {
            for (int p = 0; p < CELLS; ++p) {
                const int code = (*codes)[static_cast<std::size_t>(p)];
                if (code == PathRoomRules::CODE_START) start = p;
                if (code == PathRoomRules::CODE_END) end = p;
            }
        }
        if (start < 0 || end < 0 || !_character) {
            refuseWalkerGame(*cardModel, "has no start or no end: no walker");
            return;
        }
        const Value giftClass =
            roomModel->loadedClasses().count("dec_item") ? roomModel->loadedClasses().at("dec_item") : Value(nullptr);
        for (int p = 0; p < CELLS; ++p) {
            const int code = (*codes)[static_cast<std::size_t>(p)];
            if (code < PathRoomRules::CODE_FIRST_GIFT) continue;
            _giftToBeCollected.push_back(p);
            // A gift's cell is open from the outset, so a route can end on it or pass through it.
            setWeight({p / ROWS, p % ROWS}, OPEN);
            // The picture's frame is the code less 2: code 3 shows frame 1, and the highest code,
            // 12, shows frame 10.
            if (auto cell = std::dynamic_pointer_cast<SplRoom11CellView>(getCellByPos(p)))
                cell->addCollItem(giftClass, code - 2);
        }
        _startPoint = {start / ROWS, start % ROWS};
        _endPoint = {end / ROWS, end % ROWS};
        initStartEnd();
        placeChest(0, 0);
        openBoosterCells(*cardModel);
        // Gifts within reach at the start are taken without a walk, because _initialized is still
        // false. Were it set earlier, the walker would set off during init, and a card with
        // nothing left to fetch would call its bingo at once.
        checkToCollectGift();
        updateCollItemsCount();
        _initialized = true;
    });
}

void SplRoom11CardView::initStartEnd() {
    SplRoomPFCardView::initStartEnd();
    // Written after the shared setup, so this weight is the one that stands and the search treats
    // the chest's cell as a wall.
    setWeight(_endPoint, CLOSED);
}

void SplRoom11CardView::postDaub() {
    const bool ran = core::Guard::reported([&] { checkToCollectGift(); });
    // A search that failed part-way may not have reached its own release of the flag, so it is
    // released here.
    if (!ran) releaseCharacterFlag();
}

void SplRoom11CardView::checkToCollectGift() {
    if (isCleaned() || !_character || !_aStar) return;
    std::optional<Path> best;
    std::size_t bestIndex = 0;
    for (std::size_t i = 0; i < _giftToBeCollected.size(); ++i) {
        const int gift = _giftToBeCollected[i];
        const auto path = _aStar->getPath(_character->pos(), {gift / ROWS, gift % ROWS});
        // Distance is the number of cells on the path. Only a strictly shorter path replaces the
        // best, so of two equally near gifts the one with the lower cell number wins.
        if (path && !path->empty() && (!best || path->size() < best->size())) {
            best = path;
            bestIndex = i;
        }
    }
    if (!best) {
        // During init an empty result just ends the search. Later it means bingo if no gift is
        // waiting; otherwise the remaining gifts are cut off, and the flag is released until
        // another daub searches again.
        if (!_initialized) return;
        if (_giftToBeCollected.empty())
            callAutoBingo();
        else
            releaseCharacterFlag();
        return;
    }
    log("gift search: fetching the gift on cell", _giftToBeCollected[bestIndex]);
    if (_initialized) {
        // The callback is postDaub, so each arrival starts the next search from the cell the
        // walker has reached.
        claimGift(bestIndex, *best, guarded([this] { postDaub(); }));
        return;
    }
    const int gift = _giftToBeCollected[bestIndex];
    setCharacterPos(gift / ROWS, gift % ROWS);
    if (auto cell = std::dynamic_pointer_cast<SplRoom11CellView>(getCellByPos(gift)))
        core::UIUtils::removeChild(cell->removeCollItem());
    fetched(bestIndex);
    // Each round takes one gift off the waiting list, so the recursion ends after at most as many
    // rounds as there are gifts.
    checkToCollectGift();
}

// Moves one gift between the lists, which keeps their combined size, the chest's total, constant.
// The index must lie within the waiting list.
void SplRoom11CardView::fetched(std::size_t index) {
    const int gift = _giftToBeCollected[index];
    _giftToBeCollected.erase(_giftToBeCollected.begin() + static_cast<std::ptrdiff_t>(index));
    _giftsCollected.push_back(gift);
}

void SplRoom11CardView::claimGift(std::size_t index, const Path& path, std::function<void()> callback) {
    // The index is looked up on arrival, not at departure, so it relies on the waiting list
    // staying unchanged during the walk. The gift is read before fetched() erases its entry.
    _character->walkTo(path, step([this, index, callback] {
                           const int gift = _giftToBeCollected[index];
                           moveGiftToChest(gift);
                           fetched(index);
                           playVoice("gifts");
                           if (callback) callback();
                       }));
}

// Lifts the picture out of the gift clip and flies it to the chest as a child of the card. Without
// a picture or a chest there is no flight, and the count is refreshed directly.
void SplRoom11CardView::moveGiftToChest(int position) {
    core::Guard::logged([&] {
        auto cell = std::dynamic_pointer_cast<SplRoom11CellView>(getCellByPos(position));
        auto clip = cell ? std::dynamic_pointer_cast<DisplayObjectContainer>(cell->removeCollItem()) : nullptr;
        auto picture = clip ? clip->getChildByName("mc") : nullptr;
        if (!picture || !_chestMc) {
            if (clip) core::UIUtils::removeChild(clip);
            updateCollItemsCount();
            return;
        }
        // The position is taken while the picture still hangs in its clip; once detached, it would
        // no longer include the offsets of the clip and the cell.
        const auto global = picture->localToGlobal({0, 0});
        const auto local = globalToLocal(global);
        core::UIUtils::removeChild(clip);
        core::UIUtils::removeChild(picture, false);
        picture->setX(local.x);
        picture->setY(local.y);
        const double s = std::round(layoutScale());
        picture->setFilters({std::make_shared<GlowFilter>(0xFFFFFF, 1, 20 * s, 20 * s, 2.5)});
        addChild(picture);
        const auto chestAt = globalToLocal(_chestMc->localToGlobal({0, 0}));
        auto flight = std::make_shared<core::Tweener>(picture, platform::Callback(guarded([this, picture] {
                                                          core::UIUtils::removeChild(picture);
                                                          updateCollItemsCount();
                                                      })));
        // The steps last 0.2, 0.7 and 0.5, so the chest's count changes 1.4 after the start, when
        // the picture is gone.
        flight->push(0.2, to(2, 1));
        Value toChest = to(1, 1);
        toChest.set("x", chestAt.x + 30 * s);
        toChest.set("y", chestAt.y + 30 * s);
        flight->push(0.7, toChest);
        flight->push(0.5, to(0.3, 0.2));
        flight->start();
        // Kept so that cleanUp can stop a flight that is still under way.
        _flights.push_back(flight);
    });
}

// With 2 gifts fetched and 5 waiting this gives "2/7".
std::string SplRoom11CardView::chestCount() const {
    const auto fetchedCount = _giftsCollected.size();
    return std::to_string(fetchedCount) + "/" + std::to_string(fetchedCount + _giftToBeCollected.size());
}

void SplRoom11CardView::updateCollItemsCount() {
    auto chest = std::dynamic_pointer_cast<DisplayObjectContainer>(_chestMc);
    if (auto txt = chest ? std::dynamic_pointer_cast<TextField>(chest->getChildByName("txt")) : nullptr)
        txt->setText(chestCount());
}

// Joins the legs from the start through the gifts in the order they were fetched. A leg without a
// path is skipped, and the next one sets out from the last cell joined.
std::vector<int> SplRoom11CardView::routeForBingo() {
    std::vector<int> joined;
    if (!_aStar) return joined;
    for (int gift : _giftsCollected) {
        const Point from = joined.empty() ? _startPoint : Point{joined.back() / ROWS, joined.back() % ROWS};
        const auto path = _aStar->getPath(from, {gift / ROWS, gift % ROWS});
        if (!path || path->empty()) continue;
        const auto ids = SplRoomGenAStar::cellIds(*path, ROWS);
        // Each later leg opens on the cell where the one before ended, so its first cell is
        // dropped: 0, 1, 2 and 2, 7 join to 0, 1, 2, 7.
        joined.insert(joined.end(), joined.empty() ? ids.begin() : ids.begin() + 1, ids.end());
    }
    return joined;
}

// Flights are stopped before the shared clean-up, since their callbacks still use the card and its
// chest.
void SplRoom11CardView::cleanUp() {
    for (auto& flight : _flights)
        if (flight) flight->cleanUp();
    _flights.clear();
    SplRoomPFCardView::cleanUp();
}

}  // namespace bingo
