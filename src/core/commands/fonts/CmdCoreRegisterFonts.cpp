/*
 * Walks the locale's font entry, a JSON object of key to font name, and publishes each resolved
 * name in the environment before requesting its library. _expected holds the number of keys still
 * open: skipped and repeated fonts are counted off inside the loop, loaded ones when their
 * callback runs. The command holds itself with one detain count and releases it when the counter
 * reaches zero.
 */
#include "core/commands/fonts/CmdCoreRegisterFonts.h"

#include <algorithm>
#include <cctype>

#include "core/GameEnvironment.h"
#include "core/classes/gamesettings/GameSettingsXMLBase.h"
#include "core/classes/gamesettings/LocaleXML.h"
#include "core/events/assets/AssetLoadEventVO.h"
#include "core/events/assets/LoadAssetEvent.h"
#include "core/utils/JsonHelpers.h"
#include "platform/art/ClassSpace.h"

namespace core {

using platform::Value;

void CmdCoreRegisterFonts::execute() {
    // One hold covers the whole batch, however many fonts there are; it is given back by the
    // single release at the end.
    setDetainCounter(1);
    auto event = eventAs<GameEvent>();
    Value path = event ? event->eventData()->data() : Value();
    _localLibraryPath = path.isNullish() ? std::string() : path.toString();
    auto locale = getInjectedInstance<LocaleXML>();
    auto settings = getInjectedInstance<GameSettingsXMLBase>();
    Value entry = locale ? locale->getLocaleInfo("font") : Value();
    Value fonts = JsonHelpers::jsonObject(entry.isNullish() ? std::string() : entry.toString());
    const auto keys = fonts.isObject() ? fonts.keys() : std::vector<std::string>{};
    // Set in full before the loop, because fontDone may run during it. With three keys, one of
    // them skipped, the counter goes 3 to 2 in the loop and the two loads bring it to 0.
    _expected = static_cast<int>(keys.size());
    if (_expected < 1) {
        release();
        return;
    }
    auto env = GameEnvironment::current();
    // Without an environment this is false, so the local library path is used.
    const bool webBuild = env && !env->getBool(GameEnvironment::KEY_IS_AIR_BUILD);
    std::weak_ptr<platform::mvc::Command> self = shared_from_this();
    for (const auto& key : keys) {
        Value record = settings ? settings->getSettings("fonts", "font", fonts.get(key).toString()) : Value();
        Value asset = settings ? settings->getAssetById(record.get("ast_id").toString()) : Value();
        // Missing settings leave both values nullish, so this check also guards the use of
        // settings further down.
        if (record.isNullish() || asset.isNullish()) {
            log("no settings record for the font of " + key);
            fontDone();
            continue;
        }
        std::string upper = key;
        std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return std::toupper(c); });
        const std::string name = record.get("name").toString();
        if (env) env->setValue(nsGameEnvSetterKey(), "FONT_" + upper, Value(name));
        // Two keys may name the same font: both get their FONT_ entry, but the second is counted
        // off at once instead of loading the library again.
        if (!_requested.insert(name).second) {
            fontDone();
            continue;
        }
        const std::string url = webBuild ? settings->getAbsUrl(asset.get("res_url").toString()) : _localLibraryPath;
        // The asset record travels as the request's data and comes back as the callback's second
        // argument. The weak pointer keeps a late answer from touching a destroyed command.
        dispatch(
            std::make_shared<LoadAssetEvent>(LoadAssetEvent::LOAD_BY_URL, std::make_shared<AssetLoadEventVO>(url),
                                             platform::Callback([this, self](const Value& library, const Value& data) {
                                                 if (!self.expired()) fontLoaded(library, data);
                                             }),
                                             asset));
    }
}

void CmdCoreRegisterFonts::fontLoaded(const Value&, const Value& asset) {
    const std::string className = asset.get("className").toString();
    // Art libraries carry no font classes: a named class is taken as known when the library defines it.
    if (!platform::art::ClassSpace::application().getDefinition(className)) log("no font class " + className);
    fontDone();
}

// Call it once per key: an extra call would release the command while other fonts are still
// loading.
void CmdCoreRegisterFonts::fontDone() {
    if (--_expected < 1) release();
}

}  // namespace core
