/*
 * Prepares a room for play and holds the state of its rounds: cards, called numbers, loaded art
 * and the classes used to build them. The constructor fills in default classes, init lays the
 * room's configuration over them and requests the asset files, and the last answer announces that
 * the model is complete. A failed load enters the room again a limited number of times before the
 * player is told. Cards are added in index order during a round; cleanCurrentGameData ends a
 * round, while cleanUp ends the model's use.
 */
#include "bingo/models/room/RoomModel.h"

#include <algorithm>

#include "bingo/core/view/popups/PopupGeneric.h"
#include "bingo/events/BingoEvent.h"
#include "bingo/events/BingoGameEvent.h"
#include "bingo/events/BingoRoomEvent.h"
#include "bingo/events/BingoUIEvent.h"
#include "bingo/models/AppMemory.h"
#include "bingo/vo/purcahse/PurchaseCallbackEventVO.h"
#include "bingo/vo/room/EnterRoomEventVO.h"
#include "core/classes/gamesettings/LocaleXML.h"
#include "core/events/assets/AssetClassesLoaderVO.h"
#include "core/events/assets/LoadAssetEvent.h"
#include "core/events/popup/PopupCreateEvent.h"
#include "core/events/sfs/BingoSFSEvent.h"
#include "core/events/sfs/SFSSendCommandEvent.h"
#include "core/utils/Log.h"
#include "core/utils/LogUpload.h"
#include "platform/art/ArtClass.h"
#include "platform/mvc/ClassRegistry.h"
#include "platform/mvc/Injector.h"
#include "platform/value/Json.h"
#include "rules/services/sfs/SFSProConstants.h"

namespace bingo {

using platform::Value;
using platform::mvc::ClassRef;
using platform::mvc::ClassRegistry;

namespace {

// The room's own model classes, findable by the names room configurations use.
const bool kRegistered = [] {
    // Runs once during static initialization, before any room model looks up a class. applyConfig
    // refuses names the registry does not know, so a new model class that configurations should be
    // able to name has to be added here or registered elsewhere.
    auto& registry = ClassRegistry::instance();
    registry.add<RoomModel>("com.torvik.bingo.models.room::RoomModel");
    registry.add<CardModel>("com.torvik.bingo.models.room.card::CardModel");
    registry.add<CellModel>("com.torvik.bingo.models.room.card::CellModel");
    registry.add<PatternsModel>("com.torvik.bingo.models.room.patterns::PatternsModel");
    registry.add<Pattern>("com.torvik.bingo.models.room.patterns::Pattern");
    registry.add<PowerupMeterModel>("com.torvik.bingo.models.room.powerup::PowerupMeterModel");
    return true;
}();

// Records arrive as a list, as records keyed by id, or as one record.
std::vector<Value> recordsOf(const Value& v) {
    if (v.isArray()) return v.elements();
    if (!v.isObject()) return {};
    // This test has to come before the walk over the keys, or a single record would be split into
    // its fields. An object holding "sfs_id" gives one record; an object with keys "a" and "b" and
    // no "sfs_id" gives the two values.
    if (v.has("sfs_id")) return {v};
    std::vector<Value> out;
    for (const auto& key : v.keys())
        out.push_back(v.get(key));
    return out;
}

std::vector<std::string> textsOf(const Value& list) {
    std::vector<std::string> out;
    for (const auto& v : list.elements())
        out.push_back(v.toString());
    return out;
}

}  // namespace

// Names used for a class key unless the room's configuration gives its own. The table is built
// once and shared, and each model copies it into classMap_, so an override stays within that
// model.
const std::map<std::string, std::string>& RoomModel::defaultClassNames() {
    static const std::map<std::string, std::string> names = {
        {CLASS_ROOM_VIEW, "com.torvik.bingo.view.room::RoomView"},
        {CLASS_GAME_SCREEN_VIEW, "com.torvik.bingo.view.room.gamescreen::GameScreenView"},
        {CLASS_CARD_MODEL, "com.torvik.bingo.models.room.card::CardModel"},
        {CLASS_CARD_VIEW, "com.torvik.bingo.view.room.card::CardView"},
        {CLASS_CELL_MODEL, "com.torvik.bingo.models.room.card::CellModel"},
        {CLASS_CELL_VIEW, "com.torvik.bingo.view.room.card::CellView"},
        {CLASS_BINGO_ANIM_GOOD, "com.torvik.bingo.view.room.card.bingowinanims::GoodBingoAnim"},
        {CLASS_BINGO_ANIM_BAD, "com.torvik.bingo.view.room.card.bingowinanims::BadBingoFreezeAnim"},
        {CLASS_BUY_CARD, "com.torvik.bingo.view.room.buycard::BuyCardView"},
        {CLASS_POPUP_GAME_SUMMARY, "com.torvik.bingo.view.popups::PopupGameSummary"},
        {CLASS_POPUP_COLLECTION, "com.torvik.bingo.view.popups.profile::PopupCollection"},
        {CLASS_QSBINGO, "com.torvik.bingo.view.room.buycard::QSBingoView"},
    };
    return names;
}

RoomModel::RoomModel() {
    (void)kRegistered;
    for (const auto& [key, name] : defaultClassNames())
        classMap_.emplace(key, name);
    addModelClassToMap(ClassRef::of<CardModel>());
    addModelClassToMap(ClassRef::of<CellModel>());
}

void RoomModel::addModelClassToMap(ClassRef cls, ClassRef using_) {
    // Without a second class the class stands for itself. The first of the pair is what is asked
    // for, the second what is made.
    modelClasses_.emplace_back(cls, using_ ? using_ : cls);
}

void RoomModel::mapModels(platform::mvc::Injector& injector) const {
    // Mappings are made from the same list that unMapModels walks, so a class added between the
    // two calls would be unmapped without having been mapped.
    for (const auto& [cls, impl] : modelClasses_)
        injector.mapClass(cls, impl);
}

void RoomModel::unMapModels(platform::mvc::Injector& injector) const {
    for (const auto& entry : modelClasses_)
        injector.unmap(entry.first);
}

ClassRef RoomModel::boosterModelClass() const {
    return ClassRef::of<PowerupMeterModel>();
}

ClassRef RoomModel::getClass(const std::string& key) const {
    // Two lookups: the key gives a name and the name gives the class. An unknown key gives an
    // empty reference, which callers have to test.
    const auto it = classMap_.find(key);
    return it == classMap_.end() ? ClassRef() : ClassRegistry::instance().find(it->second);
}

platform::display::DisplayObjectPtr RoomModel::getLoadedAsset(const std::string& key) const {
    const auto it = loadedClasses_.find(key);
    // Null when nothing was loaded under the key or the stored value is not an art class, so
    // callers need to check the result.
    const auto cls = it == loadedClasses_.end() ? nullptr : it->second.native<platform::art::ArtClass>();
    return cls ? cls->create() : nullptr;
}

bool RoomModel::applyConfig(const Value& config) {
    config_ = config;
    // newAssets maps a key to a linkage; this turns it round so that a linkage finds its key. If
    // two keys name the same linkage, the later one wins.
    auto reverse = Value::object();
    const auto newAssets = config.get("newAssets");
    for (const auto& key : newAssets.keys())
        reverse.set(newAssets.get(key).toString(), key);

    const auto classes = config.get("classes");
    const auto package = textOf(config.get("package"));
    for (const auto& key : classes.keys()) {
        // Joins package and class name in the registry's form: "a.b" and "MyCard" give
        // "a.b::MyCard".
        const auto name = package + "::" + classes.get(key).toString();
        if (!ClassRegistry::instance().find(name)) {
            log("ERROR - the room configuration names an unknown class", key, name);
            // The caller stops on false, so no asset is requested for a room whose classes cannot
            // be made.
            return false;
        }
        classMap_[key] = name;
    }
    const auto assets = config.get("assets");
    if (assets.isArray()) {
        for (const auto& asset : assets.elements()) {
            assetIds_.push_back(asset.get("id").toString());
            const auto linkages = textsOf(asset.get("linkages"));
            std::vector<std::string> keys;
            // A linkage is stored under its configured key, or under its own name if it has none.
            // With newAssets {"bg": "RoomBg"}, the linkages RoomBg and Star get the keys bg and
            // Star.
            for (const auto& linkage : linkages)
                keys.push_back(reverse.has(linkage) ? reverse.get(linkage).toString() : linkage);
            // assetIds_, assetLinkages_ and assetKeys_ get one entry per file in the same step,
            // because loadAssets reads the three by one shared index.
            assetLinkages_.push_back(linkages);
            assetKeys_.push_back(std::move(keys));
        }
    }
    hasHowToPlayPopup_ = !config.get("howToPlayPopupAsset").isNullish();
    return true;
}

void RoomModel::init(const std::string& roomId, const Value& settingsRoom, const Value& config) {
    // Set before the loads start, since load failures are counted under this id.
    id_ = roomId;
    xmlData_ = settingsRoom;
    if (!applyConfig(config)) return;
    startLoads();
    localeXml_ = getInjectedInstance<core::LocaleXML>();
    // Stays null when no server record matches; otherwise the first match is kept.
    xmlSFSData_ = Value(nullptr);
    for (const auto& entry : recordsOf(settingsRoom.get("sfs_infs").get("sfs_inf")))
        if (entry.get("sfs_id").looseEquals(Value(id_))) {
            xmlSFSData_ = entry;
            break;
        }
    cards_.clear();
    calledNumbers_.clear();
    // The handlers use this model through its pointer, so their ids are kept in listeners_ for
    // cleanUp to remove.
    listeners_.push_back(addEventListener(core::BingoSFSEvent::ACK_BUY_CARD, [this](platform::events::Event& e) {
        if (auto* event = dynamic_cast<core::GameEvent*>(&e))
            cardsBought_ = event->eventData()->data().get("cards").toInt();
    }));
    listeners_.push_back(addEventListener(BingoGameEvent::PURCHASE_CALLBACK, [this](platform::events::Event& e) {
        auto* event = dynamic_cast<core::GameEvent*>(&e);
        const auto result = event ? event->eventDataAs<PurchaseCallbackEventVO>() : nullptr;
        // Only a successful purchase asks the server to refresh the user data; a failed one, or an
        // event carrying other data, is passed over.
        if (!result || !result->success()) return;
        auto params = Value::object();
        params.set("value", "updateUserData");
        dispatch(std::make_shared<core::SFSSendCommandEvent>(core::SFSProConstants::AENT_UPDT_DATA, params));
    }));
    powerup_ = getInjectedInstance<PowerupMeterModel>();
    if (powerup_) powerup_->init(nsModelSetterKey());
    patterns_ = getInjectedInstance<PatternsModel>();
    if (patterns_) patterns_->init(nsModelSetterKey(), id_);
    addAssetsListToBeLoaded();
}

void RoomModel::startLoads() {
    // With no files to wait for, no answer would ever complete the model, so completion is
    // announced at once.
    if (assetIds_.empty()) {
        dispatch(std::make_shared<BingoRoomEvent>(BingoRoomEvent::MODEL_INIT_COMPLETE));
        return;
    }
    loadAssets();
}

void RoomModel::loadAssets() {
    dispatch(std::make_shared<BingoEvent>(BingoEvent::LOADING_ANIMATION_ADD));
    log("Loading Assets - " + std::to_string(assetIds_.size()) + " - " + std::to_string(assetLinkages_.size()) + " - " +
        std::to_string(assetKeys_.size()));
    // Counts files, not linkages, and is set before the first request because an answer may come
    // while the requests are still going out.
    pendingLoads_ = static_cast<int>(assetIds_.size());
    loadFailed_ = false;
    // Each answer stores its classes under the keys travelling with the request; the last one
    // completes the model.
    const platform::Callback delivered([this](const Value&, const Value& classes, const Value& keys) {
        // An answer that comes after cleanup or after a failure must not store classes or announce
        // completion.
        if (isCleaned() || loadFailed_) return;
        // Classes and keys match by position. A class that did not arrive is skipped, so
        // getLoadedAsset gives null for its key.
        for (std::size_t i = 0; i < keys.length(); ++i)
            if (!classes.at(i).isNullish()) loadedClasses_[keys.at(i).toString()] = classes.at(i);
        // With 3 files the count goes 2, 1, 0, and only the third answer completes the model, in
        // whatever order the files arrive.
        if (--pendingLoads_ < 1) {
            // A full load clears the room's failures, so a later problem gets the whole number of
            // retries again.
            assetFailures().erase(id_);
            dispatch(std::make_shared<BingoRoomEvent>(BingoRoomEvent::MODEL_INIT_COMPLETE));
            dispatch(std::make_shared<BingoEvent>(BingoEvent::LOADING_ANIMATION_REMOVE));
        }
    });
    const platform::Callback failed([this](const Value& reason) {
        if (isCleaned()) return;
        assetsFailed(reason.isNullish()  ? std::string()
                     : reason.isString() ? reason.stringValue()
                                         : platform::Json::stringify(reason));
    });
    // An exception thrown while sending is handled as a failed load, so the loading animation is
    // still removed and the retry rule applies.
    try {
        // A request can fail before dispatch returns; testing the flag here stops the remaining
        // files from being requested.
        for (std::size_t i = 0; i < assetIds_.size() && !loadFailed_; ++i) {
            // The keys go along with their own request, so each answer can be stored without
            // knowing which file it belongs to.
            auto keys = Value::array();
            for (const auto& key : assetKeys_[i])
                keys.push(key);
            dispatch(std::make_shared<core::LoadAssetEvent>(
                core::LoadAssetEvent::LOAD_CLASSES,
                std::make_shared<core::AssetClassesLoaderVO>(assetIds_[i], assetLinkages_[i]), delivered, keys,
                failed));
        }
    } catch (const std::exception& error) {
        assetsFailed(error.what());
    }
}

std::map<std::string, int>& RoomModel::assetFailures() {
    // The counts are kept in AppMemory, not in this model, so they can outlast it when the room is
    // entered again. Each room has its own count.
    if (!memory_) memory_ = AppMemory::of(injector());
    return memory_->roomEntry.assetFailures;
}

void RoomModel::assetsFailed(const std::string& reason) {
    // One failure per entry: the other files' answers no longer matter.
    if (loadFailed_) return;
    // Set before the events below go out, so answers that arrive while those are handled are
    // already ignored.
    loadFailed_ = true;
    log(platform::Json::stringify(config_));
    core::Log::logError(std::string(ERROR_LOADING_ASSETS) + (reason.empty() ? "" : " " + reason));
    core::LogUpload::flushLogTraces();
    // Takes away the animation that loadAssets added; the success path does the same, so each load
    // ends with one removal.
    dispatch(std::make_shared<BingoEvent>(BingoEvent::LOADING_ANIMATION_REMOVE));
    int& failures = assetFailures()[id_];
    // The count rises before the comparison: with a limit of 2, the first and second failures
    // enter the room again and the third shows the message.
    if (++failures <= MAX_ASSET_REENTRIES) {
        dispatch(std::make_shared<BingoUIEvent>(BingoUIEvent::ENTER_ROOM, std::make_shared<EnterRoomEventVO>(id_)));
        return;
    }
    // The room does not load however often it is entered: the player is told, and a later try
    // starts afresh.
    assetFailures().erase(id_);
    auto message = std::make_shared<PopupVOGeneric>();
    message->body = ERROR_LOADING_ASSETS;
    dispatch(std::make_shared<core::PopupCreateEvent>(
        std::make_shared<core::PopupCreateEventVO>(core::PopupCreateEventVO::classOf<PopupGeneric>(), message, true)));
}

void RoomModel::showBuyCard() {
    dispatch(std::make_shared<BingoRoomEvent>(BingoRoomEvent::ADD_BUY_CARD));
}

void RoomModel::cleanCurrentGameData(core::nsModelSetter key) {
    // Others may still share a card, so each is cleaned before the list lets go of it. Loaded art,
    // class names and listeners stay, as the next round in the room needs them.
    for (auto& card : cards_)
        card->cleanUp();
    cards_.clear();
    cardsBought_ = 0;
    calledNumbers_.clear();
    if (powerup_) powerup_->cleanCurrentGameData(key);
}

void RoomModel::setCalledNumbers(core::nsModelSetter, const Value& numbers) {
    // Replaces the whole list, unlike setNewNumberCall, which adds to it.
    calledNumbers_.clear();
    for (const auto& n : numbers.elements())
        calledNumbers_.push_back(n.toInt());
}

void RoomModel::setNewNumberCall(core::nsModelSetter, int number) {
    // A number announced twice is kept once, and the list stays in the order of the calls.
    if (!hasNumberCalled(number)) calledNumbers_.push_back(number);
}

bool RoomModel::hasNumberCalled(int number) const {
    return std::find(calledNumbers_.begin(), calledNumbers_.end(), number) != calledNumbers_.end();
}

std::vector<std::vector<int>> RoomModel::getNumberChartData(const Value&) const {
    std::vector<std::vector<int>> chart(5);
    for (int c = 0; c < 5; ++c)
        for (int n = 1; n <= 15; ++n)
            chart[c].push_back(c * 15 + n);
    return chart;
}

bool RoomModel::addCard(core::nsModelSetter, unsigned index, const Value& cardData) {
    // Only the next free position is accepted: with two cards held, index 2 is taken while 1 and 3
    // are refused. A card's index therefore equals its place in cards_.
    if (index != cards_.size()) return false;
    const auto in = injector();
    // The class comes from the class map, so a room's configuration can supply its own card. It
    // has to derive from CardModel, or the cast gives null and the card is refused.
    const auto cls = getClass(CLASS_CARD_MODEL);
    auto card = in && cls ? std::dynamic_pointer_cast<CardModel>(in->instantiate(cls)) : nullptr;
    if (!card) {
        log("ERROR - the card class cannot be made", classMap_[CLASS_CARD_MODEL]);
        return false;
    }
    if (!card->init(static_cast<int>(index), cardData)) {
        log("ERROR - card", index, card->lastError());
        // A card that could not be set up is cleaned and never stored, so cards_ holds only cards
        // whose init succeeded and the same index can be tried again.
        card->cleanUp();
        return false;
    }
    cards_.push_back(std::move(card));
    return true;
}

void RoomModel::cleanUp() {
    loadedClasses_.clear();
    // Removes the handlers added in init; one left behind would keep calling into this model.
    for (const auto id : listeners_)
        removeEventListener(id);
    listeners_.clear();
    // Cards and meter of a round left mid-way must not act on the next room's messages.
    for (auto& card : cards_)
        card->cleanUp();
    cards_.clear();
    if (powerup_) powerup_->cleanUp();
    // The base class comes last, after the model has let go of its own listeners, cards and meter.
    BingoModel::cleanUp();
}

}  // namespace bingo
