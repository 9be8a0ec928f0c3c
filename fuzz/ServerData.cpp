// Feeds random untyped values, shaped like what the servers send, to the code that reads server
// data: the player data, card records and the game room's data, the connector's reply routing
// under every message code, the batch caller's replies, and the local game server's handlers.
// Whatever arrives may be refused or logged, never crash.
// Fuzzes: bingo_game
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bingo/classes/gamesettings/BingoSettingsXML.h"
#include "bingo/core/models/reward/RewardData.h"
#include "bingo/models/player/BingoPlayer.h"
#include "bingo/models/room/card/CardModel.h"
#include "bingo/models/room/card/CardRecord.h"
#include "bingo/support/ModelDocuments.h"
#include "bingo/support/ModelKeys.h"
#include "core/TestEnvironment.h"
#include "core/classes/gamesettings/LocaleXML.h"
#include "core/commands/amf/AMFServerCallMakeCommand.h"
#include "core/commands/mvc/GetInjectorCommand.h"
#include "core/data/LocalSavedData.h"
#include "core/events/amf/AMFServerCallEvent.h"
#include "core/events/mvc/GetInjectorEvent.h"
#include "core/events/sfs/SFSOfflineEvent.h"
#include "core/models/AppParams.h"
#include "core/mvc/BaseContext.h"
#include "core/services/GameTimer.h"
#include "core/services/amf/AMFBatchCaller.h"
#include "core/services/sfs/BingoSFSProConnector.h"
#include "core/services/sfs/SFSClassesMap.h"
#include "core/services/sfs/SFSGameRoom.h"
#include "core/utils/Log.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/host/Host.h"
#include "platform/host/VirtualClock.h"
#include "platform/net/amf/AmfPacket.h"
#include "platform/net/remoting/NetConnection.h"
#include "platform/net/remoting/RemotingTransport.h"
#include "platform/storage/SharedObject.h"
#include "platform/value/Json.h"
#include "platform/xml/XmlDocument.h"
#include "rules/services/sfs/SFSProConstants.h"
#include "support/OfflineTestHost.h"

using platform::Value;

namespace {

// Keys the consumers look for, so that random objects often hit real fields.
const char* const kKeys[] = {"id",
                             "aevt",
                             "data",
                             "cid",
                             "pos",
                             "seq",
                             "type",
                             "error",
                             "message",
                             "meta",
                             "comm_sig",
                             "response",
                             "card_nums",
                             "bhid_set1",
                             "bhid_set2",
                             "mark_seques",
                             "mark_values",
                             "all_booster",
                             "bingo_cnt",
                             "badbingo_cnt",
                             "active",
                             "item_id",
                             "rank",
                             "active_crd_bst",
                             "lst_col_itm",
                             "frontEndData",
                             "cards",
                             "total_cols",
                             "total_rows",
                             "st_game_id",
                             "game_id",
                             "ga_state",
                             "count_down",
                             "tot_players",
                             "tot_cards",
                             "bingos_left",
                             "chips",
                             "coins",
                             "xp",
                             "keys",
                             "boosters",
                             "level",
                             "user_info",
                             "soloBingo",
                             "collections",
                             "gifts",
                             "usr_id",
                             "usr_name",
                             "room_id",
                             "xt_name",
                             "num",
                             "nums",
                             "ball",
                             "daub_cntr",
                             "bst_id",
                             "min_cards",
                             "bst_cldn_dly",
                             "coll_itms",
                             "chest",
                             "ranks",
                             "winners",
                             "markWild",
                             "dbdNums",
                             "jsdbdSeq",
                             "lgn_bonus",
                             "cll_bonus",
                             "base_bonus",
                             "1",
                             "2",
                             "3",
                             "4",
                             "0",
                             "-1"};

// Texts that sit on the edges of parsing: empty, numbers in string form, whole JSON, and JSON cut
// off after its first bracket. A field that holds text to be parsed again thus meets both good and
// broken content more often than random bytes would give.
const char* const kTexts[] = {"", "0", "1", "-1", "[1,2]", "{\"k\":1}", "{", "[", "null", "room_1_card4", "x"};

// The codes both feedConnector and feedOfflineServer draw from. The list is built on the first
// call and lives as long as the process, so callers may keep the reference.
const std::vector<std::string>& messageCodes() {
    using C = core::SFSProConstants;
    // An input picks a code by its index here, so adding, removing or reordering entries changes
    // which message a saved input stands for.
    static const std::vector<std::string> codes = {
        C::AEVT_ZLOGIN_SUCCESS, C::AEVT_ZLOGIN_FAIL, C::AEVT_ROOM_JOIN,   C::AEVT_NEW_USER,    C::AEVT_GM_STIDLE,
        C::AEVT_GM_WAUSER,      C::AEVT_GM_SCOUNT,   C::AEVT_GM_INPROG,   C::AEVT_GM_EXBALL,   C::AEVT_GM_FCOUNT,
        C::AEVT_GM_CREWRD,      C::AEVT_GM_GENDUP,   C::AEVT_BUY_CARDS,   C::AEVT_DAUB_CELL,   C::AEVT_CHCk_BNGO,
        C::AEVT_CHCk_IBNGO,     C::AENT_APLY_BSTR,   C::AENT_UPDT_DATA,   C::AENT_MESG_PUBL,   C::AENT_MESG_PRVT,
        C::AENT_ROOM_DATA,      C::AENT_JOIN_GAME,   C::AENT_GM_EXCPTN,   C::AEVT_USER_EXIT,   C::AEVT_DISC_UPDT,
        C::AEVT_GAME_WINR,      C::AEVT_USR_STATE,   C::AEVT_GAME_RWDS,   C::AEVT_DAUB_FCELL,  C::AEVT_DAUB_SPECL,
        C::AEVT_DUMMY_BCARD,    C::AEVT_DUMMY_UPDTE, C::AEVT_DUMMY_PINGS, C::AEVT_SAVE_FRDATA, C::AEVT_PING};
    return codes;
}

// Builds a value by recursive descent, each draw taking bytes from the input. Kinds 0 to 5 are
// scalars, 6 is an array, and 7 and 8 both fall to the default case, which makes objects twice as
// likely as arrays. Once the input is used up every draw yields its lowest result, so the value is
// null.
Value randomValue(FuzzedDataProvider& in, int depth) {
    // Past depth 5 only scalars can be drawn, which bounds the recursion: a call at depth 0 can
    // nest six containers, at depths 0 to 5, and what the innermost holds is a scalar at depth 6.
    const int kind = in.ConsumeIntegralInRange(0, depth > 5 ? 5 : 8);
    switch (kind) {
        case 0:
            return Value(nullptr);
        case 1:
            return Value(in.ConsumeBool());
        case 2:
            // Small numbers around zero land on plausible ids, counts and indexes, with a few
            // negatives; the next case covers the whole 32-bit range, where sums and casts reach
            // their limits.
            return Value(in.ConsumeIntegralInRange(-3, 80));
        case 3:
            return Value(in.ConsumeIntegral<std::int32_t>());
        case 4:
            return Value(in.ConsumeFloatingPoint<double>());
        case 5:
            return in.ConsumeBool() ? Value(kTexts[in.ConsumeIntegralInRange<std::size_t>(0, std::size(kTexts) - 1)])
                                    : Value(in.ConsumeRandomLengthString(24));
        case 6: {
            auto list = Value::array();
            const int n = in.ConsumeIntegralInRange(0, 30);
            // The check on remaining bytes ends the list early when the input runs dry. Without it
            // a count of 30 would be filled up with nulls that test nothing new, at every level of
            // nesting.
            for (int i = 0; i < n && in.remaining_bytes() > 0; ++i)
                list.push(randomValue(in, depth + 1));
            return list;
        }
        default: {
            auto object = Value::object();
            const int n = in.ConsumeIntegralInRange(0, 8);
            for (int i = 0; i < n && in.remaining_bytes() > 0; ++i) {
                // The key is drawn in its own statement, before the value. Drawn inside the call
                // to set, the two would compete for bytes in an order the language leaves open,
                // and one input could mean different objects under different compilers.
                const std::string key = in.ConsumeBool()
                                            ? kKeys[in.ConsumeIntegralInRange<std::size_t>(0, std::size(kKeys) - 1)]
                                            : in.ConsumeRandomLengthString(8);
                object.set(key, randomValue(in, depth + 1));
            }
            return object;
        }
    }
}

// Keeps each remoting POST until the input answers it.
class HeldTransport : public platform::net::RemotingTransport {
public:
    // Ignores the address and returns before any answer exists, so nothing reaches a network and
    // the handler runs only from answerAll. Ids count up from 1 and are not reused, so a late
    // cancel cannot hit a newer request.
    RequestId post(const std::string&, std::vector<std::uint8_t> body, Handler handler) override {
        const RequestId id = next_++;
        open_[id] = {std::move(body), std::move(handler)};
        return id;
    }
    // Drops the handler without calling it. An id that is no longer open is ignored.
    void cancel(RequestId id) override { open_.erase(id); }

    // Answers every open POST with a reply built by make from the request's envelope.
    template <typename Make>
    void answerAll(Make make) {
        // The open requests are moved out before any handler runs, because a handler may post or
        // cancel and so change open_ during the loop. A request posted by a handler waits for the
        // next answerAll. The clear puts the moved-from map into a known empty state.
        auto open = std::move(open_);
        open_.clear();
        for (auto& [id, request] : open) {
            auto packet = platform::net::AmfPacket::decode(request.first);
            // The first message's first argument is the envelope that make needs. A request
            // without one is dropped here, and its handler is not called.
            if (!packet || packet->messages.empty() || packet->messages[0].body.length() == 0) continue;
            platform::net::AmfPacket reply;
            // Remoting matches a reply to its call by target: a request whose response name is
            // "/1" is answered at "/1/onResult". Only the random body is arbitrary; the packet
            // around it is well formed, so the input gets past the packet reader to the code
            // behind it.
            reply.messages.push_back(
                {packet->messages[0].response + "/onResult", "null", make(packet->messages[0].body.at(0))});
            Reply answer;
            answer.status = 200;
            answer.body = reply.encode();
            request.second(answer);
        }
    }

private:
    RequestId next_ = 1;
    std::map<RequestId, std::pair<std::vector<std::uint8_t>, Handler>> open_;
};

// One started context with the documents, the player, the connector, the batch caller and the
// local game server, shared by all inputs as the app shares them across messages.
struct World : bingo::testing::ModelKeys {
    // The order matters: storage folder and default transport come first, then the commands and
    // settings, then the injector's mappings, and only then the instances fetched from it.
    World() {
        core::Log::setDebugOutput(nullptr);
        platform::storage::SharedObject::setStorageFolder(std::filesystem::temp_directory_path() / "bingo-fuzz-store");
        // Set before the batch caller is initialized, so that its calls end up in HeldTransport
        // rather than on a real connection.
        platform::net::NetConnection::setDefaultTransport(transport);
        stage->addChild(root);
        context->commandMap()->mapEvent(core::GetInjectorEvent::GET,
                                        platform::mvc::ClassRef::of<core::GetInjectorCommand>());
        context->commandMap()->mapEvent(core::AMFServerCallEvent::MAKE,
                                        platform::mvc::ClassRef::of<core::AMFServerCallMakeCommand>());
        env->set("base_timerDelay", 40);
        env->set("base_version", "17.0");
        env->set("user_type", "guest");
        auto& in = *context->injector();
        // Both documents are constants that must parse, since the result is dereferenced
        // unchecked.
        settings->initialize(*platform::xml::XmlDocument::parse(bingo::testing::kSettingsXml), "http://res.local/");
        locale->initialize(*platform::xml::XmlDocument::parse(bingo::testing::kLocaleXml));
        in.mapValue(settings);
        // The same object under its base type, so code asking for either type reads the same
        // settings.
        in.mapValue<core::GameSettingsXMLBase>(settings);
        in.mapValue(locale);
        in.mapSingleton<core::AppParams>();
        in.mapClass<bingo::Reward>();
        in.mapClass<bingo::RewardData>();
        in.mapSingleton<bingo::BingoPlayer>();
        in.mapSingleton<core::GameTimer>();
        in.mapValue(std::make_shared<core::LocalSavedData>());
        in.mapSingleton<core::AMFBatchCaller>();
        in.getInstance<core::LocalSavedData>()->initialize("radudarove");
        player = in.getInstance<bingo::BingoPlayer>();
        // Runs before the connector is fetched, as none of the mappings above names the connector.
        core::SFSClassesMap().map(in);
        connector = in.getInstance<core::BingoSFSProConnector>();
        connector->init();
        in.getInstance<core::GameTimer>()->startTimer();
        caller = in.getInstance<core::AMFBatchCaller>();
        caller->initialize("http://gw/amf");
        offline.patterns = bingo::test::classicPatterns();
    }

    // The members are built in the order they are declared, and later ones lean on earlier ones:
    // the context takes root, and offline takes disk. The virtual clock moves only when advanced,
    // so waiting for timers costs no real time and repeats exactly.
    platform::host::Host host{std::make_unique<platform::host::VirtualClock>()};
    std::shared_ptr<platform::display::Stage> stage = std::make_shared<platform::display::Stage>();
    std::shared_ptr<platform::display::Sprite> root = std::make_shared<platform::display::Sprite>();
    std::unique_ptr<core::BaseContext> context = std::make_unique<core::BaseContext>(root, false);
    std::shared_ptr<coretest::TestEnvironment> env = coretest::TestEnvironment::install();
    std::shared_ptr<HeldTransport> transport = std::make_shared<HeldTransport>();
    std::shared_ptr<bingo::BingoSettingsXML> settings = std::make_shared<bingo::BingoSettingsXML>();
    std::shared_ptr<core::LocaleXML> locale = std::make_shared<core::LocaleXML>();
    std::shared_ptr<bingo::BingoPlayer> player;
    std::shared_ptr<core::BingoSFSProConnector> connector;
    std::shared_ptr<core::AMFBatchCaller> caller;
    bingo::test::OfflineDisk disk;
    bingo::test::OfflineTestHost offline{disk};
};

// The world is built on the first input and keeps its state afterwards, so what an input does can
// depend on those before it; a failure may need the earlier inputs to show again.
World& world() {
    static World* instance = new World();  // lives until the process ends
    return *instance;
}

// Passes on whatever kind was drawn, including null, a number or an array, so initData also meets
// data that is no object at all.
void feedPlayer(World& w, FuzzedDataProvider& in) {
    w.player->initData(World::model(), randomValue(in, 0));
    w.player->initCollections(World::model());
}

// Columns and rows are drawn on their own, before the records, so the grid may be empty, oblong or
// at odds with the numbers a record carries.
void feedCards(World& w, FuzzedDataProvider& in) {
    const int cols = in.ConsumeIntegralInRange(0, 6);
    const int rows = in.ConsumeIntegralInRange(0, 6);
    for (const auto& record : bingo::CardRecord::joinedCards(randomValue(in, 0), cols, rows)) {
        auto card = w.context->injector()->getInstance<bingo::CardModel>();
        // Keeps the run going with a plain card when the injector supplies none.
        if (!card) card = std::make_shared<bingo::CardModel>();
        // The index reaches from -1 to 4, so it can be negative. The card is queried only if init
        // accepts the record, while cleanUp below runs either way and so also meets a card whose
        // init was refused.
        if (card->init(in.ConsumeIntegralInRange(-1, 4), record)) {
            (void)card->hasABingo();
            (void)card->getDataForBingoCall().getObject();
            (void)card->toString();
        }
        card->cleanUp();
    }
}

// Uses a fresh room for each input, so unlike the other targets it carries nothing over. The
// getters run after both updates, whatever those made of the data.
void feedRoom(FuzzedDataProvider& in) {
    core::SFSGameRoom room;
    room.updateRoomData(randomValue(in, 0));
    room.setGameDynamicData(randomValue(in, 0));
    (void)room.cost();
    (void)room.requiredCards();
    room.cleanCurrentGameData();
}

void feedConnector(World& w, FuzzedDataProvider& in) {
    const auto& codes = messageCodes();
    auto response = in.ConsumeBool() ? Value::object() : randomValue(in, 0);
    // Fields are set on the response next, so any other kind ends the input here. An exhausted
    // input also ends here, as it draws null.
    if (!response.isObject()) return;
    // Replaces any random code with a known one, so that the reply is routed to a handler instead
    // of stopping at an unknown message.
    response.set("aevt", Value(codes[in.ConsumeIntegralInRange<std::size_t>(0, codes.size() - 1)]));
    // The payload comes either as JSON text or as a value already built, so both forms are tried
    // under every code.
    response.set("data", in.ConsumeBool() ? Value(platform::Json::stringify(randomValue(in, 0))) : randomValue(in, 0));
    w.context->dispatchEvent(std::make_shared<core::SFSOfflineEvent>(core::SFSOfflineEvent::RESPONSE, response));
}

// One call goes in as an event, the clock moves on, and the posts held by then are answered with
// random replies, all within the same input.
void feedBatchCaller(World& w, FuzzedDataProvider& in) {
    w.context->dispatchEvent(std::make_shared<core::AMFServerCallEvent>(
        "User.get", Value::object(), platform::Callback([](const Value&) {}), platform::Callback([](const Value&) {})));
    // The clock stands still otherwise, so timers that lead to a post fire only here, before
    // answerAll looks for open requests.
    w.host.advance(2040);
    const bool matching = in.ConsumeBool();
    w.transport->answerAll([&](const Value& envelope) {
        auto reply = randomValue(in, 0);
        if (!reply.isObject()) return reply;
        // Copying the request's own signature lets the random reply count as the answer to that
        // request. Without it the reply keeps whatever meta was drawn, if any, which tries the
        // mismatch. The choice is made once for all open posts, while each gets its own reply.
        if (matching) {
            auto meta = Value::object();
            meta.set("comm_sig", envelope.get("meta").get("comm_sig"));
            reply.set("meta", meta);
        }
        return reply;
    });
}

void feedOfflineServer(World& w, FuzzedDataProvider& in) {
    const auto& codes = messageCodes();
    const int messages = in.ConsumeIntegralInRange(1, 4);
    for (int i = 0; i < messages && in.remaining_bytes() > 0; ++i) {
        // Drawn before the call so that params and code take their bytes in a fixed order.
        // Anything but an object is replaced by an empty one.
        auto params = randomValue(in, 0);
        w.offline.clientSends(codes[in.ConsumeIntegralInRange<std::size_t>(0, codes.size() - 1)],
                              params.isObject() ? params : Value::object());
        // Moves time by whole steps of 40, from none up to 16000; a draw of 25 gives 1000.
        // Messages therefore arrive both back to back and after long gaps.
        w.offline.advance(in.ConsumeIntegralInRange(0, 400) * 40.0);
    }
    // The offline host outlives the input, so what it collected is emptied here; otherwise it
    // would grow with every run.
    w.offline.client.clear();
    w.offline.server.clear();
    w.offline.logs.clear();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    World& w = world();
    // A single byte, taken from the end of the input, picks the target: 7 gives 7 % 6 = 1, the
    // cards. An empty input gives 0 and feeds the player a null. Changing the range or the case
    // numbers sends saved inputs to other targets.
    switch (in.ConsumeIntegralInRange(0, 5)) {
        case 0:
            feedPlayer(w, in);
            break;
        case 1:
            feedCards(w, in);
            break;
        case 2:
            feedRoom(in);
            break;
        case 3:
            feedConnector(w, in);
            break;
        case 4:
            feedBatchCaller(w, in);
            break;
        default:
            feedOfflineServer(w, in);
            break;
    }
    return 0;
}
