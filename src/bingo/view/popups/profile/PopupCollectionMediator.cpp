/*
 * Turns the player's collection for one room into the value object that the collection popup draws
 * from. Registration dispatches a request for the collection assets with a callback; when that
 * runs, initView fills the popup's own data, hands over the room model and reset levels, and calls
 * the popup's init last. The fill goes from the room to the current level, then to that level's
 * rewards and items, and ends with a table of levels and the progress text. A shared flag ties the
 * callback to the mediator's life.
 */
#include "bingo/view/popups/profile/PopupCollectionMediator.h"

#include <algorithm>

#include "bingo/classes/gamesettings/BingoSettingsXML.h"
#include "bingo/core/models/reward/RewardData.h"
#include "bingo/events/AssetsCacheEvent.h"
#include "bingo/models/player/BingoPlayer.h"
#include "bingo/models/player/collection/CollectionModel.h"
#include "bingo/models/room/RoomModel.h"
#include "bingo/view/popups/profile/PopupCollection.h"
#include "core/classes/gamesettings/LocaleXML.h"
#include "core/utils/Formatting.h"
#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::PopupCollectionMediator, "com.torvik.bingo.view.popups.profile::PopupCollectionMediator")

namespace bingo {

using platform::Value;

namespace {

// RewardData::init takes a model-setter key, while the mediator's own declaration opens only
// nsVOSetter; this struct derives from the other opener just to hand that key out.
struct Keys : core::nsModelSetter::Open {
    static core::nsModelSetter model() { return nsModelSetterKey(); }
};

}  // namespace

void PopupCollectionMediator::onRegister() {
    BingoPopupMediator::onRegister();
    // The callback holds only a weak copy, so once cleanUp drops the flag it does nothing.
    // Capturing this alone would let a late asset answer call initView on a mediator that is
    // already cleaned up.
    std::weak_ptr<bool> alive = _alive;
    dispatch(std::make_shared<AssetsCacheEvent>(AssetsCacheEvent::TYPE_COLLECTION, platform::Callback([this, alive] {
                                                    if (alive.lock()) initView();
                                                })));
}

void PopupCollectionMediator::fill(PopupVOCollection& vo) {
    const auto key = nsVOSetterKey();
    const auto settings = getInjectedInstance<BingoSettingsXML>();
    const auto locale = getInjectedInstance<core::LocaleXML>();
    const auto player = getInjectedInstance<BingoPlayer>();
    auto msg = [&](const std::string& id) { return locale ? locale->msg(id) : std::string(); };
    const Value room = settings && vo.roomSfsId() ? settings->getRoomBySFSId(*vo.roomSfsId()) : Value(nullptr);
    const std::string roomId = room.get("id").toString();
    vo.setRoomId(key, roomId);
    auto collection = player && player->collections() ? player->collections()->getRoomCollection(roomId) : nullptr;
    // Done before the collection is checked, so a popup for a room without a collection still gets
    // its classes and config.
    if (auto roomModel = getInjectedInstance<RoomModel>()) {
        Value classes = Value::object();
        for (const auto& [key, cls] : roomModel->loadedClasses())
            classes.set(key, cls);
        vo.loadedClasses = classes;
        vo.roomConfig = roomModel->config();
    }
    // From here on a missing collection or current level leaves the level, reward and item data
    // untouched; initView still goes on to build the popup.
    if (!collection) return;
    const auto current = collection->currentLevel();
    if (!current) return;
    vo.setLevel(key, current->level());
    vo.setMaxLevel(key, collection->maxLevel());
    vo.setClaimed(key, current->claimed());
    vo.setMandatoryReached(key, current->mandatoryCountReached());
    vo.setCompleted(key, current->completed());

    // Falls back to a RewardData of its own when none is injected, and to an empty object when the
    // level is null or its rewards are not an object, so init is handed an object in every case.
    auto rewardsOf = [&](const std::shared_ptr<CollectionLevel>& level) {
        auto rewards = getInjectedInstance<RewardData>();
        if (!rewards) rewards = std::make_shared<RewardData>();
        rewards->init(Keys::model(), level && level->rewards().isObject() ? level->rewards() : Value::object());
        return rewards;
    };
    const auto rewards = rewardsOf(current);
    // The first reward alone supplies the popup's amount, type and description; without one they
    // become 0 and empty text.
    const auto first = rewards->rewards().empty() ? nullptr : rewards->rewards().front();
    const std::string description = first ? first->desc() : std::string();
    // The reward texts of this locale already carry their sign.
    vo.setRewardQty(key, description.rfind('+', 0) == 0 ? description : "+" + description);
    vo.setRewardInt(key, first ? first->qty() : 0);
    vo.setRewardType(key, first ? first->type() : std::string());
    vo.setName(key, core::Formatting::replacedOnce(msg("179"), "%rmname%", msg(room.get("name_id").toString())));
    vo.setDesc(key, core::Formatting::replacedOnce(msg("86"), "%n%", description));

    std::vector<std::shared_ptr<PopupVOProfileCollectionItem>> items;
    int done = 0;
    int userSum = 0;
    for (const auto& item : current->items()) {
        auto cell = std::make_shared<PopupVOProfileCollectionItem>();
        cell->targetCount = item->requiredCount();
        cell->displayCount = item->displayCount();
        cell->count = std::max(0, item->userCount());
        // Completion is tested before the count, so a completed item is DONE whatever its user
        // count. The value is also the frame that ProfileCollectionItem::init jumps to.
        cell->state = item->completed()
                          ? PopupCollection::STATE_DONE
                          : (item->userCount() > 0 ? PopupCollection::STATE_STARTED : PopupCollection::STATE_NONE);
        cell->pattern = collection->getPattern(item->id());
        if (item->completed()) ++done;
        userSum += std::max(0, item->userCount());
        items.push_back(std::move(cell));
    }
    vo.setItems(key, std::move(items));

    std::vector<PopupVOCollection::LevelRow> table;
    // Levels count from 1 and rows from 0, so level k sits in row k - 1. A level that is not found
    // still pushes a row of zeros, which keeps the later rows in place.
    for (int k = 1; k <= collection->maxLevel(); ++k) {
        const auto level = collection->getLevel(k);
        PopupVOCollection::LevelRow row{0, 0, 0, 0};
        if (level) {
            row[PopupCollection::INDEX_MANDATORY_COUNT] = level->mandatoryCount();
            // Earlier levels show their full mandatory count, the current one the sum of its item
            // counts, later ones 0. With level 2 current, mandatory counts 5, 6 and 7 and item
            // counts 1, 0 and 3, the column reads 5, 4, 0.
            row[PopupCollection::INDEX_USER_COUNT] =
                k == current->level() ? userSum : (k < current->level() ? level->mandatoryCount() : 0);
            const auto levelRewards = rewardsOf(level);
            row[PopupCollection::INDEX_REWARD_COUNT] =
                levelRewards->rewards().empty() ? 0 : levelRewards->rewards().front()->qty();
            row[PopupCollection::INDEX_REQUIRED_COUNT] =
                level->items().empty() ? 0 : level->items().front()->requiredCount();
        }
        table.push_back(row);
    }
    vo.setLevelsMasterData(key, std::move(table));
    // Extra completed items are cut off at the goal: 7 done with a goal of 6 gives 6, so the text
    // below sees nothing left. With 4 done it puts 2 in place of %x%.
    vo.setCount(key, std::min(done, current->mandatoryCount()));
    vo.setTargetCount(key, current->mandatoryCount());
    vo.setTopDesc(key,
                  vo.targetCount() > vo.count()
                      ? core::Formatting::replacedOnce(core::Formatting::replacedOnce(msg("85"), "%n%", description),
                                                       "%x%", std::to_string(vo.targetCount() - vo.count()))
                      : msg("198"));
}

void PopupCollectionMediator::cleanUp() {
    // Dropped before the base clean-up, so an asset callback arriving from then on finds the flag
    // gone.
    _alive.reset();
    BingoPopupMediator::cleanUp();
}

void PopupCollectionMediator::initView() {
    auto popup = std::dynamic_pointer_cast<PopupCollection>(_popup);
    auto vo = popup ? popup->data() : nullptr;
    if (!vo) return;
    // Must come before the collection lookup below, which uses the room id that fill stores in the
    // vo.
    fill(*vo);
    const auto player = getInjectedInstance<BingoPlayer>();
    auto collection =
        player && player->collections() ? player->collections()->getRoomCollection(vo->roomId()) : nullptr;
    popup->setRoomModel(getInjectedInstance<RoomModel>());
    // Passed on before init, so the popup already has its reset state when it builds itself.
    if (collection) popup->resetData(collection->mastLevel(), collection->resetLevel(), collection->isReset());
    popup->init(vo);
}

}  // namespace bingo
