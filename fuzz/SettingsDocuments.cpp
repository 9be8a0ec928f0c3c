// Feeds arbitrary text to the settings and locale document readers (with their defaults and JSON
// passes and every lookup) and to the JSON reader. Malformed input may fail, never crash.
// Fuzzes: bingo_game
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "bingo/classes/gamesettings/BingoSettingsXML.h"
#include "core/classes/gamesettings/LocaleXML.h"
#include "core/utils/JsonHelpers.h"
#include "core/utils/Log.h"
#include "core/utils/ValueHelpers.h"
#include "platform/value/Json.h"

namespace {

// setLobbies wants a setter key, and nsModelSetterKey() is reached through the Open base, so this
// type exists only to fetch one.
struct Lobbies : core::nsModelSetter::Open {
    static core::nsModelSetter key() { return nsModelSetterKey(); }
};

// Runs both readers over one parsed document. The lookups use fixed keys that an arbitrary
// document may or may not hold, so found and missing entries are both tried; the results are
// dropped, since only getting through counts.
void exerciseSettings(const platform::xml::XmlDocument& doc) {
    bingo::BingoSettingsXML settings;
    // A fixed seed keeps random choices the same from run to run, so an input that fails can be
    // replayed.
    settings.seedRandom(1);
    settings.initialize(doc, "http://127.0.0.1/");
    platform::Value rooms = settings.getRooms();
    platform::Value lobbyIds = platform::Value::array();
    for (const auto& id : rooms.keys()) {
        platform::Value entries = rooms.get(id).get("sfs_infs").get("sfs_inf");
        for (const auto& key : entries.keys())
            lobbyIds.push(entries.get(key).get("sfs_id"));
        settings.getRoomById(id);
    }
    // The ids come from the document's own rooms, so the lobbies can match what was just read.
    settings.setLobbies(Lobbies::key(), lobbyIds);
    // Takes in a negative level and zero as well as ordinary ones.
    for (int level : {-1, 0, 1, 5, 100}) {
        settings.getUnlockingRooms(level);
        settings.getNextUnlockingRooms(level);
        settings.getLastUnlockedRoom(level);
        settings.getTip(level, "1");
    }
    settings.getRoomBySFSId("room_1_card4");
    settings.getAssetById("1");
    settings.getAssetVersionByUrl("art/lobby.json");
    settings.getSound("1");
    settings.getLevel(1);
    settings.getItemByType("1");
    settings.getViralById("1");
    settings.getMasterInfo("version");
    settings.getAppDataNumber("version");

    core::LocaleXML locale;
    locale.initialize(doc);
    locale.msg("1");
    locale.locale();
    locale.getLocaleInfo("font");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // A static initialiser runs once per process, so the debug output is off before the first
    // input is read and is not set again for later ones.
    static const bool quiet = [] {
        core::Log::setDebugOutput(nullptr);
        return true;
    }();
    (void)quiet;
    std::string_view text(reinterpret_cast<const char*>(data), size);

    if (auto doc = platform::xml::XmlDocument::parse(text)) exerciseSettings(*doc);

    if (auto value = platform::Json::parse(text)) {
        std::string again = platform::Json::stringify(*value);
        // Text that stringify wrote must parse again; the trap turns a broken round trip into a
        // crash that the fuzzer reports.
        if (!platform::Json::parse(again)) __builtin_trap();
        core::JsonHelpers::jsonDeepConvert(*value);
        core::ValueHelpers::stringify(*value);
    }
    return 0;
}
