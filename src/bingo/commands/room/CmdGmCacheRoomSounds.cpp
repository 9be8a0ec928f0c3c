/*
 * Builds a list of voice names, turns them into file addresses through the voice set of room "1"
 * and asks for them to be loaded in small batches. A flag in the injector, set before anything
 * else, makes later runs end at once. Loading goes on after execute() returns: the last request of
 * a batch carries the callback that starts the next one, and the detain counter holds the command
 * until the list is empty or such a last request fails.
 */
#include "bingo/commands/room/CmdGmCacheRoomSounds.h"

#include "bingo/classes/gamesettings/BingoSettingsXML.h"
#include "core/GameEnvironment.h"
#include "core/events/assets/AssetLoadEventVO.h"
#include "core/events/assets/LoadAssetEvent.h"
#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::CmdGmCacheRoomSounds, "com.torvik.bingo.commands.room::CmdGmCacheRoomSounds")

namespace bingo {

std::vector<std::string> CmdGmCacheRoomSounds::soundNames() {
    std::vector<std::string> names = {"1",           "2",          "3",  "bingo",    "notagoodbingo", "powerupready",
                                      "itswilddaub", "ready",      "go", "goodluck", "roundover",     "pickaxe",
                                      "find_nugget", "find_shovel"};
    const std::string letters = "bingo";
    // Each letter owns fifteen numbers: c = 2 with k = 1 gives "n31", and c = 4 with k = 15 gives
    // "o75". With the 14 names above the list holds 89.
    for (int c = 0; c < 5; ++c)
        for (int k = 1; k <= 15; ++k)
            names.push_back(letters[static_cast<std::size_t>(c)] + std::to_string(c * 15 + k));
    return names;
}

void CmdGmCacheRoomSounds::execute() {
    auto in = injector();
    const auto cached = in ? in->getInstance<bool>(KEY_CACHED) : nullptr;
    if (!in || (cached && *cached)) {
        BingoCommand::execute();
        return;
    }
    // A mapping that holds false gets past the check above, so it is removed before the new one is
    // made.
    if (in->hasMapping<bool>(KEY_CACHED)) in->unmap<bool>(KEY_CACHED);
    in->mapValue<bool>(std::make_shared<bool>(true), KEY_CACHED);
    const auto settings = getInjectedInstance<BingoSettingsXML>();
    const auto voices = settings ? VoiceSet::ofRoom(*settings, "1") : std::nullopt;
    const auto environment = core::GameEnvironment::current();
    const bool device = environment && environment->getBool(core::GameEnvironment::KEY_IS_AIR_BUILD);
    if (voices && !device) {
        _voices = *voices;
        _names = soundNames();
    }
    if (_names.empty()) {
        BingoCommand::execute();
        return;
    }
    setDetainCounter(1);
    loadBatch();
}

void CmdGmCacheRoomSounds::loadBatch() {
    if (_names.empty()) {
        release();
        return;
    }
    auto self = std::static_pointer_cast<CmdGmCacheRoomSounds>(shared_from_this());
    for (std::size_t i = 0; i < BATCH && !_names.empty(); ++i) {
        // Names are taken from the back, so "o75" is asked for first.
        const std::string url = _voices.fileOf(_names.back());
        _names.pop_back();
        // The pop above must come first: 89 names make 17 full batches and one of four, whose last
        // file is known only by the emptied list.
        const bool last = i + 1 == BATCH || _names.empty();
        platform::Callback next;
        // Only the batch's last file starts the next batch; when it fails, the chain ends there.
        if (last) next = platform::Callback([self](const platform::Value&) { self->loadBatch(); });
        platform::Callback failed;
        if (last) failed = platform::Callback([self](const platform::Value&) { self->release(); });
        dispatch(std::make_shared<core::LoadAssetEvent>(core::LoadAssetEvent::LOAD_BY_URL,
                                                        std::make_shared<core::AssetLoadEventVO>(url, "", true), next,
                                                        platform::Value(nullptr), failed));
    }
}

}  // namespace bingo
