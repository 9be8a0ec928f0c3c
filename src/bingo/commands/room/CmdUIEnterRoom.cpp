/*
 * Runs a room entry as a chain of waits, each step started by an event, a timer or a load callback
 * of the step before. The path is execute(), cleanRoomComplete(), librariesLoaded(),
 * configLoaded(), modelInitComplete() and roomJoined(). It ends in one of three ways: joined,
 * stopped by a newer entry, or failed; the last two share finish(), which sets _cleaned so that
 * late callbacks do nothing. Entries know of each other through the shared RoomEntry record, which
 * holds the current entry's id and the count of repeated model set-ups.
 */
#include "bingo/commands/room/CmdUIEnterRoom.h"

#include "bingo/classes/gamesettings/BingoSettingsXML.h"
#include "bingo/commands/room/CmdGMPowerupCollect.h"
#include "bingo/commands/room/CmdGmGameSummary.h"
#include "bingo/commands/room/CmdGmJoinGame.h"
#include "bingo/commands/room/CmdGmNumberDraw.h"
#include "bingo/commands/room/CmdGmPlaySounds.h"
#include "bingo/commands/room/RoundMarks.h"
#include "bingo/core/layout/UILayout.h"
#include "bingo/core/layout/UILayoutKeys.h"
#include "bingo/core/view/BingoViewPort.h"
#include "bingo/core/view/popups/PopupGeneric.h"
#include "bingo/events/AssetsCacheEvent.h"
#include "bingo/events/BingoGameEvent.h"
#include "bingo/events/BingoRoomEvent.h"
#include "bingo/events/BingoUIEvent.h"
#include "bingo/events/BingoViralEvent.h"
#include "bingo/events/LoggerEvent.h"
#include "bingo/events/PowerupEvent.h"
#include "bingo/events/UserAnalyticsEvent.h"
#include "bingo/models/player/BingoPlayer.h"
#include "bingo/models/room/RoomModel.h"
#include "bingo/view/room/MediatorsListRoomView.h"
#include "bingo/view/room/RoomView.h"
#include "bingo/vo/logger/LoggerTypeEnterRoomVO.h"
#include "bingo/vo/logger/LoggerTypeLoaderProgressVO.h"
#include "bingo/vo/popups/PopupVOGeneric.h"
#include "bingo/vo/popups/VOHUDCreate.h"
#include "core/events/assets/LoadAssetByIdEventVO.h"
#include "core/events/assets/LoadAssetEvent.h"
#include "core/events/mvc/DynamicMediatorsMapEvent.h"
#include "core/events/popup/PopupCreateEvent.h"
#include "core/events/sfs/BingoSFSEvent.h"
#include "core/events/sfs/SmartFoxConnectorEvent.h"
#include "core/events/sound/SoundPlayEvent.h"
#include "core/services/assetsloader/AssetsClassPool.h"
#include "core/services/sfs/SmartFoxConnector.h"
#include "core/utils/Log.h"
#include "core/utils/Runtime.h"
#include "core/view/FlashSprite.h"
#include "platform/art/DisplayHandle.h"
#include "platform/mvc/ClassRegistration.h"
#include "platform/mvc/CommandMap.h"
#include "platform/mvc/MediatorMap.h"
#include "platform/tween/TweenEngine.h"
#include "platform/value/Json.h"

BINGO_REGISTER_CLASS(bingo::CmdUIEnterRoom, "com.torvik.bingo.commands.room::CmdUIEnterRoom")

namespace bingo {

using platform::Value;
using platform::mvc::ClassRef;
using platform::mvc::ClassRegistry;

namespace {

std::string textOf(const Value& v) {
    return v.isNullish() ? std::string() : v.toString();
}

// A "models" or "viewMediators" name: one that begins with "::" lies in the room's package.
std::string qualified(const std::string& package, const std::string& name) {
    // With package "p", "::Meter" becomes "p::Meter", while "q::Meter" stays as it is.
    return name.rfind("::", 0) == 0 ? package + name : name;
}

// The lobby screen, when it is still there, is cleaned up and unmapped.
void dropLobby(platform::mvc::Injector* in) {
    const auto lobbyClass = ClassRegistry::instance().find(CmdUIEnterRoom::LOBBY_VIEW_CLASS);
    if (!lobbyClass || !in || !in->hasMapping(lobbyClass)) return;
    if (const auto viewPort = in->getInstance<BingoViewPort>()) {
        const auto& layer = viewPort->gameContainer();
        // Counts down so that a child which leaves the layer during its cleanUp() does not shift
        // the indexes still to be visited.
        for (int i = layer->numChildren() - 1; i >= 0; --i) {
            const auto child = layer->getChildAt(i);
            if (!child) continue;
            const auto& shown = *child;
            // The lookup uses the child's run-time type, so the child's own class must be the
            // lobby class; a class derived from it does not match.
            if (ClassRegistry::instance().ofType(typeid(shown)) == lobbyClass) {
                if (auto cleanable = std::dynamic_pointer_cast<core::ICleanable>(child)) cleanable->cleanUp();
            }
        }
    }
    in->unmap(lobbyClass);
}

}  // namespace

CmdUIEnterRoom::CmdUIEnterRoom() : _id(core::Runtime::getUniqueId()) {}

// Timers and load callbacks hold this weak pointer: they neither keep the command alive nor run on
// one that is gone.
std::weak_ptr<CmdUIEnterRoom> CmdUIEnterRoom::weakSelf() {
    return std::static_pointer_cast<CmdUIEnterRoom>(shared_from_this());
}

AppMemory::RoomEntry& CmdUIEnterRoom::entries() {
    if (!_memory) _memory = AppMemory::of(injector());
    return _memory->roomEntry;
}

// Registers this entry as the current one, stops an older one, raises the overlay and starts the
// two timers. The real work begins in cleanRoomComplete(), after the old room has been cleaned.
void CmdUIEnterRoom::execute() {
    auto* request = dynamic_cast<core::GameEvent*>(event.get());
    _request = request ? request->eventDataAs<EnterRoomEventVO>() : nullptr;
    if (!_request) {
        log("ERROR - a room entry without a room");
        BingoCommand::execute();
        return;
    }
    entries().currentEntryId = _id;
    // _memory is used directly here because the entries() call just above has filled it.
    _memory->lobby.asked = false;
    // This one detain is matched by one release(), made in roomJoined(), stop() or fail(),
    // whichever ends the entry.
    setDetainCounter(1);
    const std::string roomType = _request->roomType();
    // A room model that asks for its own room again while it is being set up.
    if (entries().modelSetUpRoom == roomType)
        ++entries().modelRetries;
    else
        entries().modelRetries = 0;

    dispatch(std::make_shared<BingoUIEvent>(BingoUIEvent::REMOVE_HUD));
    dispatch(std::make_shared<UserAnalyticsEvent>(UserAnalyticsEvent::EVENT_ROOM_ENTER, roomType));
    // The listener goes in before the event is sent, so this entry hears its own kill event too.
    // The id check spares it: currentEntryId was set to _id above, so an older entry sees a
    // foreign id and stops, and this one does not.
    _killListener = _listeners.add(eventDispatcher(), KILL_ROOM_ENTER_CMD, [this](platform::events::Event&) {
        if (entries().currentEntryId != _id) stop();
    });
    dispatch(std::make_shared<BingoEvent>(KILL_ROOM_ENTER_CMD));
    // With a limit of 2, the first entry counts 0 and the model's next two requests count 1 and 2
    // and still run; the one after counts 3 and fails. The record is cleared first, so a later try
    // by the player starts from 0 again.
    if (entries().modelRetries > MAX_MODEL_RETRIES) {
        entries().modelRetries = 0;
        entries().modelSetUpRoom.clear();
        fail("the room model of " + roomType + " keeps failing");
        return;
    }

    const auto current = getInjectedInstance<RoomModel>();
    // The connector goes back to the lobby only when a different room is open: with room "A" open,
    // a request for "A" leaves the connection alone and one for "B" does not.
    if (_request->returnToLobby() && current && current->id() != roomType) {
        if (auto connector = getInjectedInstance<core::SmartFoxConnector>()) connector->enterLobby();
    }

    // Set before the overlay is asked for, so that whatever ends the entry from here on makes
    // finish() lower it.
    _overlayRaised = true;
    dispatch(std::make_shared<BingoEvent>(BingoEvent::LOADING_ANIMATION_ADD));
    _cleanListener = _listeners.add(eventDispatcher(), BingoUIEvent::CLEAN_ROOM_COMPLETE,
                                    [this](platform::events::Event&) { cleanRoomComplete(); });
    auto self = weakSelf();
    auto& tweens = platform::tween::TweenEngine::shared();
    // One timer covers all the steps up to the join reply. A load or server answer that never
    // comes is therefore caught here, and the steps need no timeouts of their own.
    _timeout = tweens.delayedCall(ENTRY_TIMEOUT_SECONDS, [self] {
        if (auto entry = self.lock()) entry->fail("no answer in time");
    });
    // The clean-up request is delayed, and the listener for its answer is already in place. An
    // entry stopped within the delay must not send it, since the newer entry asks for its own
    // clean-up.
    _cleanCall = tweens.delayedCall(CLEAN_DELAY_SECONDS, [self] {
        if (auto entry = self.lock(); entry && !entry->_cleaned)
            entry->dispatch(std::make_shared<BingoUIEvent>(BingoUIEvent::CLEAN_ROOM));
    });
}

// Takes the answer once, then checks that the settings know the room before the lobby is dropped.
// For an unknown room the lobby is still up at that point, and fail() replaces it.
void CmdUIEnterRoom::cleanRoomComplete() {
    _listeners.remove(_cleanListener);
    _cleanListener = 0;
    if (_cleaned) return;
    const auto settings = getInjectedInstance<BingoSettingsXML>();
    _settingsRoom = settings ? settings->getRoomBySFSId(_request->roomType()) : Value(nullptr);
    if (!_settingsRoom.isObject()) {
        fail("no settings room for " + _request->roomType());
        return;
    }
    dropLobby(injector().get());
    dispatch(std::make_shared<LoggerEvent>(LoggerEvent::TYPE_ENTER_ROOM,
                                           std::make_shared<LoggerTypeEnterRoomVO>(_request->roomType())));
    auto self = weakSelf();
    // The two caches load one after the other: the buy-card request is made in the callback of the
    // room request. Both callbacks check again that the entry is alive and not ended, because a
    // newer entry or the timeout may have come in between.
    dispatch(std::make_shared<AssetsCacheEvent>(AssetsCacheEvent::TYPE_ROOM, platform::Callback([self] {
                                                    auto entry = self.lock();
                                                    if (!entry || entry->_cleaned) return;
                                                    entry->dispatch(std::make_shared<AssetsCacheEvent>(
                                                        AssetsCacheEvent::TYPE_BUY_CARD, platform::Callback([self] {
                                                            if (auto later = self.lock(); later && !later->_cleaned)
                                                                later->librariesLoaded();
                                                        })));
                                                })));
}

// Loads the configuration document the settings room points to. A room without a config id goes on
// with an empty configuration; it then names no classes, and mapConfigClasses() falls back to
// RoomModel itself as the room model.
void CmdUIEnterRoom::librariesLoaded() {
    const auto configId = _settingsRoom.get("config");
    if (configId.isNullish() || textOf(configId).empty()) {
        configLoaded(Value::object());
        return;
    }
    auto self = weakSelf();
    platform::Callback loaded([self](const Value& content) {
        auto entry = self.lock();
        if (!entry || entry->_cleaned) return;
        // A document that does not parse is the empty configuration.
        Value config = content.isString() ? platform::Json::parseOr(content.toString(), Value::object()) : content;
        // Valid JSON that is not an object, such as a list, also counts as the empty
        // configuration; only a failed load ends the entry.
        entry->configLoaded(config.isObject() ? config : Value::object());
    });
    platform::Callback failed([self](const Value&) {
        if (auto entry = self.lock(); entry && !entry->_cleaned) entry->fail("the room configuration did not load");
    });
    dispatch(std::make_shared<core::LoadAssetEvent>(core::LoadAssetEvent::LOAD_BY_ASSET_ID,
                                                    std::make_shared<core::LoadAssetByIdEventVO>(textOf(configId)),
                                                    loaded, Value(nullptr), failed));
}

bool CmdUIEnterRoom::mapRoundCommands() {
    auto commands = commandMap();
    if (!commands) return false;
    const struct {
        const char* type;
        ClassRef command;
        ClassRef eventClass;
    } rounds[] = {
        {core::BingoSFSEvent::JOIN_GAME, ClassRef::of<CmdGmJoinGame>(), ClassRef::of<core::BingoSFSEvent>()},
        {core::BingoSFSEvent::NUMBER_DRAW, ClassRef::of<CmdGmNumberDraw>(), ClassRef::of<core::BingoSFSEvent>()},
        {BingoGameEvent::PLAY_SOUND, ClassRef::of<CmdGmPlaySounds>(), ClassRef::of<BingoGameEvent>()},
        {core::BingoSFSEvent::GAME_SUMMARY, ClassRef::of<CmdGmGameSummary>(), ClassRef::of<core::BingoSFSEvent>()},
        {PowerupEvent::COLLECT_CLICK, ClassRef::of<CmdGMPowerupCollect>(), ClassRef::of<PowerupEvent>()},
    };
    for (const auto& round : rounds) {
        // A command left mapped by an earlier room entry is kept, so entering room after room does
        // not map it again.
        if (!commands->hasEventCommand(round.type, round.command, round.eventClass))
            commands->mapEvent(round.type, round.command, round.eventClass);
    }
    return true;
}

// Works in two passes: first all names are resolved and the unknown ones collected, then the
// classes are mapped. A false result tells configLoaded() to stop; when names were unknown, fail()
// has already run and lists all of them in one message.
bool CmdUIEnterRoom::mapConfigClasses(const Value& config) {
    auto in = injector();
    auto mediators = mediatorMap();
    if (!in || !mediators) return false;
    auto& registry = ClassRegistry::instance();
    const std::string package = textOf(config.get("package"));
    // Every name the configuration gives must be a class of the program, before anything is mapped.
    std::vector<std::string> unknown;
    const auto classes = config.get("classes");
    for (const auto& key : classes.isObject() ? classes.keys() : std::vector<std::string>{}) {
        // The names under "classes" are bare and get the package put in front, unlike those in the
        // two lists below: "Board" in package "p" is looked up as "p::Board".
        const std::string name = package + "::" + textOf(classes.get(key));
        if (!registry.find(name)) unknown.push_back(name);
    }
    std::vector<std::pair<ClassRef, ClassRef>> models;
    const auto modelList = config.get("models");
    for (const auto& entry : modelList.isArray() ? modelList.elements() : std::vector<Value>{}) {
        if (!entry.isArray() || entry.length() < 1) continue;
        const std::string modelName = qualified(package, textOf(entry.at(0)));
        // An entry with one name maps the class to itself; with two, the first is the class asked
        // for and the second the one that is made.
        const std::string implName = entry.length() > 1 ? qualified(package, textOf(entry.at(1))) : modelName;
        const auto model = registry.find(modelName);
        const auto impl = registry.find(implName);
        if (!model) unknown.push_back(modelName);
        if (!impl) unknown.push_back(implName);
        if (model && impl) models.emplace_back(model, impl);
    }
    std::vector<std::pair<ClassRef, ClassRef>> pairs;
    const auto pairList = config.get("viewMediators");
    for (const auto& entry : pairList.isArray() ? pairList.elements() : std::vector<Value>{}) {
        if (!entry.isArray() || entry.length() < 2) continue;
        const std::string viewName = qualified(package, textOf(entry.at(0)));
        const std::string mediatorName = qualified(package, textOf(entry.at(1)));
        const auto view = registry.find(viewName);
        const auto mediator = registry.find(mediatorName);
        if (!view) unknown.push_back(viewName);
        if (!mediator) unknown.push_back(mediatorName);
        if (view && mediator) pairs.emplace_back(view, mediator);
    }
    if (!unknown.empty()) {
        std::string names;
        for (const auto& name : unknown)
            names += (names.empty() ? "" : ", ") + name;
        fail("the room configuration names unknown classes: " + names);
        return false;
    }

    // The mappings below are added only where none exists, so one that is already there wins over
    // the configuration. The room model's name was resolved in the first pass, so the lookup here
    // finds it.
    if (!in->hasMapping<RoomModel>()) {
        const auto roomModelClass =
            classes.has(RoomModel::CLASS_ROOM_MODEL)
                ? registry.find(package + "::" + textOf(classes.get(RoomModel::CLASS_ROOM_MODEL)))
                : ClassRef::of<RoomModel>();
        in->mapClass(ClassRef::of<RoomModel>(), roomModelClass);
    }
    for (const auto& [model, impl] : models) {
        if (!in->hasMapping(model)) in->mapClass(model, impl);
    }
    if (!in->hasMapping<PatternsModel>()) in->mapClass<PatternsModel>();
    if (!in->hasMapping<Pattern>()) in->mapClass<Pattern>();
    for (const auto& [view, mediator] : pairs) {
        if (!mediators->hasMapping(view)) mediators->mapView(view, mediator);
    }
    return true;
}

// Maps what the room needs, makes the model and starts its init(). The chain goes on in
// modelInitComplete(), when the model reports that it is done.
void CmdUIEnterRoom::configLoaded(const Value& config) {
    mapRoundCommands();
    if (!mapConfigClasses(config)) return;
    auto in = injector();
    _model = in->getInstance<RoomModel>();
    if (!_model) {
        // A room model class that is not a room model: nothing may stay mapped as one.
        in->unmap<RoomModel>();
        fail("the room model class cannot be made");
        return;
    }
    if (auto connector = getInjectedInstance<core::SmartFoxConnector>()) connector->cleanCurrentGameData();
    const auto player = getInjectedInstance<BingoPlayer>();
    auto hud = std::make_shared<VOHUDCreate>();
    hud->justHomeButtonMode = true;
    // The home button is hidden only for a player with exactly 1 xp; without a player it is shown.
    hud->hideHomeButton = player && player->xp() == 1;
    dispatch(std::make_shared<BingoUIEvent>(BingoUIEvent::ADD_HUD, hud));

    _model->mapModels(*in);
    // The class mapping is replaced by the instance, so that later lookups give this very model.
    // finish() depends on it when it compares the mapped model with _model.
    in->unmap<RoomModel>();
    in->mapValue<RoomModel>(_model);
    _modelMapped = true;
    _modelListener = _listeners.add(eventDispatcher(), BingoRoomEvent::MODEL_INIT_COMPLETE,
                                    [this](platform::events::Event&) { modelInitComplete(); });
    // The meter model's class depends on the room, so a mapping from an earlier room is replaced,
    // not kept.
    if (in->hasMapping<PowerupMeterModel>()) in->unmap<PowerupMeterModel>();
    in->mapClass(ClassRef::of<PowerupMeterModel>(), _model->boosterModelClass());
    // Must be set before init(): if the model asks for its room again from there, the new entry's
    // execute() reads this record to count the retry.
    entries().modelSetUpRoom = _request->roomType();
    // init() can lead to a new entry that ends this one, so the local pointer keeps the model
    // alive until the call returns.
    auto model = _model;
    model->init(_request->roomType(), _settingsRoom, config);
}

// Builds the room view around the finished model and sends the join request.
void CmdUIEnterRoom::modelInitComplete() {
    _listeners.remove(_modelListener);
    _modelListener = 0;
    if (_cleaned) return;
    // The set-up is over, so entering the same room again from now on no longer counts as a model
    // retry.
    entries().modelSetUpRoom.clear();
    const auto bgSound = _settingsRoom.get("bg_snd_id");
    if (!bgSound.isNullish()) dispatch(std::make_shared<core::SoundPlayEvent>(textOf(bgSound)));
    // CmdUICleanRoom unmaps the pairs of this same list when the room closes.
    dispatch(std::make_shared<core::DynamicMediatorsMapEvent>(core::DynamicMediatorsMapEvent::MAP,
                                                              MediatorsListRoomView().getList()));
    const auto viewClass = _model->getClass(RoomModel::CLASS_ROOM_VIEW);
    // A class that makes something other than a RoomView gives null here. The entry then fails
    // with _viewBuilt still false, so finish() removes the model.
    auto view = viewClass ? std::dynamic_pointer_cast<RoomView>(viewClass.create()) : nullptr;
    auto in = injector();
    if (!view || !in) {
        fail("the room view class cannot be made");
        return;
    }
    view->setId(nsViewSetterKey(), _request->roomType());
    in->mapValue<RoomView>(view);
    // From here on the room has both view and model, which is what CmdUICleanRoom needs; finish()
    // leaves the model to it.
    _viewBuilt = true;
    const auto viewPort = getInjectedInstance<BingoViewPort>();
    if (viewPort)
        viewPort->gameContainer()->addChild(view);
    else if (contextView())
        contextView()->addChild(view);
    if (auto mediators = mediatorMap()) view->mapViewMediators(*mediators);
    view->init(getInjectedInstance<core::AssetsClassPool>());

    // Listens before the request goes out, so that a quick reply is not missed.
    _joinListener =
        _listeners.add(eventDispatcher(), core::BingoSFSEvent::ACK_ROOM_JOIN, [this](platform::events::Event& e) {
            if (auto* reply = dynamic_cast<core::GameEvent*>(&e)) roomJoined(reply->eventData()->data());
        });
    auto join = Value::object();
    join.set("room_type", _request->roomType());
    join.set("room_id", _request->dynamicSfsRoomId());
    dispatch(std::make_shared<core::SmartFoxConnectorEvent>(core::SmartFoxConnectorEvent::ENTER_ROOM, join));
    // Sending the request may already have ended this entry, and an ended entry must load no
    // background and set no mark.
    if (_cleaned) return;
    loadRoomBackground();
    // The mark is kept per room: for xmlId "7" it is "roomEnter_7", and the viral event goes out
    // only on the first entry that finds it unset.
    const std::string mark = "roomEnter_" + _model->xmlId();
    if (in && !RoundMarks::hasMark(*in, mark)) {
        RoundMarks::setMark(*in, mark);
        dispatch(std::make_shared<BingoViralEvent>("8", Value(nullptr), mark, 1));
    }
}

// The background is optional. The join does not wait for it, and a missing id, a missing "bg"
// child or a view port that is gone by then just leaves the room without it.
void CmdUIEnterRoom::loadRoomBackground() {
    const auto bgId = _settingsRoom.get("rm_bg_id");
    if (bgId.isNullish()) return;
    const auto viewPort = getInjectedInstance<BingoViewPort>();
    std::weak_ptr<BingoViewPort> weakViewPort = viewPort;
    platform::Callback loaded([weakViewPort](const Value& content) {
        auto art = std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(
            platform::art::DisplayHandle::unwrap(content));
        auto bg = art ? art->getChildByName("bg") : nullptr;
        auto target = weakViewPort.lock();
        if (!bg || !target) return;
        // At an overall scale of exactly 1 the art is shown at half size; at other values it keeps
        // the scale it came with.
        if (UILayout::getNum(UILayoutKeys::OVERALL_SCALE) == 1) {
            bg->setScaleX(0.5);
            bg->setScaleY(0.5);
        }
        bg->setX(0);
        bg->setY(0);
        auto holder = std::make_shared<core::FlashSprite>();
        holder->addChild(bg);
        target->addRoomBg(holder);
    });
    dispatch(std::make_shared<core::LoadAssetEvent>(
        core::LoadAssetEvent::LOAD_BY_ASSET_ID, std::make_shared<core::LoadAssetByIdEventVO>(textOf(bgId)), loaded));
}

// The successful end of the chain. It cleans up by itself instead of calling finish(), because the
// model and view must stay.
void CmdUIEnterRoom::roomJoined(const Value& reply) {
    if (_cleaned) return;
    const auto player = getInjectedInstance<BingoPlayer>();
    const int xp = player ? player->xp() : 0;
    if (xp == 1) {
        auto data = Value::object();
        data.set("msg", "roomJoin");
        dispatch(std::make_shared<LoggerEvent>(LoggerEvent::TYPE_LOADING_PROGRESS,
                                               std::make_shared<LoggerTypeLoaderProgressVO>("postBuyCard", data)));
    }
    // This also drops the kill listener, so a newer entry can no longer stop this one. The timeout
    // goes as well, or it would report a failure in a room already joined.
    _listeners.removeAll();
    if (_timeout) _timeout->kill();
    entries().modelRetries = 0;
    if (player && player->level() == 1) _model->roomEntered = true;
    const int state = reply.get("state").toInt();
    if (state == 0 || state == 1) _model->showBuyCard();
    dispatch(std::make_shared<BingoEvent>(BingoEvent::LOADING_ANIMATION_REMOVE));
    _overlayRaised = false;
    const std::string mark = "howToPlayAutoPlay_" + _model->xmlId();
    auto in = injector();
    // A player with 1 xp does not use up the mark: the how-to-play flag is set on the first entry
    // with 2 xp or more, and not again for that room while the mark stands.
    if (xp > 1 && in && !RoundMarks::hasMark(*in, mark)) {
        _model->showHowToPlay = true;
        RoundMarks::setMark(*in, mark);
    }
    dispatch(std::make_shared<BingoUIEvent>(BingoUIEvent::ACTION_COMPLETE_ROOM_ENTER));
    release();
}

void CmdUIEnterRoom::finish() {
    // Set first, so that a stop() or fail() set off by the events below returns at once.
    _cleaned = true;
    _listeners.removeAll();
    if (_cleanCall) _cleanCall->kill();
    if (_timeout) _timeout->kill();
    // An entry stopped by a newer one is no longer current and leaves the record alone; the newer
    // entry has just used it to count retries.
    if (entries().modelSetUpRoom == (_request ? _request->roomType() : std::string()) &&
        entries().currentEntryId == _id)
        entries().modelSetUpRoom.clear();
    if (_overlayRaised) {
        _overlayRaised = false;
        dispatch(std::make_shared<BingoEvent>(BingoEvent::LOADING_ANIMATION_REMOVE));
    }
    auto in = injector();
    // CmdUICleanRoom does nothing without a room view, so a model mapped before its view was built
    // has to be removed here. The comparison keeps this entry from removing a model that another
    // entry has mapped.
    if (_modelMapped && !_viewBuilt && in && in->getInstance<RoomModel>() == _model) {
        _model->unMapModels(*in);
        _model->cleanUp();
        in->unmap<RoomModel>();
    }
    _modelMapped = false;
}

// The quiet end, for an entry replaced by a newer one: no popup and no lobby, since the newer
// entry takes over the screen.
void CmdUIEnterRoom::stop() {
    if (_cleaned) return;
    finish();
    release();
}

// Ends the entry with a popup and a new lobby. Only the first call counts, because finish() sets
// _cleaned; release() comes last, after all events are out.
void CmdUIEnterRoom::fail(const std::string& reason) {
    if (_cleaned) return;
    finish();
    core::Log::logError("Room entry of " + (_request ? _request->roomType() : std::string()) + " failed: " + reason);
    auto popup = std::make_shared<PopupVOGeneric>();
    popup->title = ERROR_POPUP_TITLE;
    popup->body = ERROR_POPUP_BODY;
    popup->totalButtons = 1;
    popup->buttonTexts = {std::string("OK")};
    popup->bgScale = 0.7;
    popup->textShiftPercent = 0.47;
    dispatch(std::make_shared<core::PopupCreateEvent>(
        std::make_shared<core::PopupCreateEventVO>(core::PopupCreateEventVO::classOf<PopupGeneric>(), popup)));
    // The HUD, and by now maybe the room, are gone: the player goes on from a new lobby. An entry
    // that failed before its clean-up still has the old lobby up, which would stay under the new one.
    dropLobby(injector().get());
    dispatch(std::make_shared<BingoUIEvent>(BingoUIEvent::SHOW_LOBBY));
    release();
}

// The bus listeners capture a bare this, so they must be removed before the command goes away.
void CmdUIEnterRoom::cleanUp() {
    _listeners.removeAll();
    if (_cleanCall) _cleanCall->kill();
    if (_timeout) _timeout->kill();
    _cleanCall.reset();
    _timeout.reset();
    BingoCommand::cleanUp();
}

}  // namespace bingo
