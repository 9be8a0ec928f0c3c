/*
 * Repackages a game post request for the social connector and fills in its placeholders later,
 * when the connector calls the modifier. execute() wraps the requester's callback and modifier in
 * lambdas that do not refer to the command, then dispatches the new event. At call time
 * modifierFunction() first fills the room placeholders in the string fields, then those of
 * "victory", and the requester's own modifier gets the last word. Room, locale, settings and
 * player are looked up at that moment, not when the request was made.
 */
#include "bingo/commands/app/CmdViralPost.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "bingo/bootstrap/StartupClassNames.h"
#include "bingo/classes/gamesettings/BingoSettingsXML.h"
#include "bingo/events/BingoViralEvent.h"
#include "bingo/models/player/BingoPlayerCore.h"
#include "bingo/models/room/RoomModel.h"
#include "core/classes/gamesettings/LocaleXML.h"
#include "core/events/ViralPostEvent.h"
#include "core/utils/Guard.h"
#include "core/utils/Log.h"
#include "platform/mvc/ClassRegistration.h"
#include "platform/net/HttpClient.h"
#include "rules/models/room/powerup/PowerupTypes.h"

BINGO_REGISTER_CLASS(bingo::CmdViralPost, bingo::StartupClassNames::CmdViralPost)

namespace bingo {

using platform::Value;

namespace {

std::string text(const Value& v) {
    return v.isNullish() ? std::string() : v.toString();
}

// Replaces one occurrence only: a placeholder written twice in a text keeps its second copy.
// Returns false and leaves the text alone when there is no match.
bool replaceFirst(std::string& in, const std::string& what, const std::string& with) {
    auto at = in.find(what);
    if (at == std::string::npos) return false;
    in.replace(at, what.size(), with);
    return true;
}

// Drops white space everywhere, not just at the ends: "Two Words" becomes "TwoWords". The unsigned
// char parameter matters because isspace is undefined for negative char values, which UTF-8 bytes
// can be.
std::string withoutBlanks(std::string s) {
    s.erase(std::remove_if(s.begin(), s.end(), [](unsigned char c) { return std::isspace(c); }), s.end());
    return s;
}

// Fields that are addresses: what goes into them is percent-encoded.
bool isLinkField(const std::string& key, const std::string& value) {
    // The whole field is judged, so a display text that contains an address also gets its room
    // values encoded.
    return key == "link" || key == "picture" || value.find("://") != std::string::npos;
}

}  // namespace

Value CmdViralPost::modifierFunction(Value postData, const Value& requestData,
                                     const std::shared_ptr<platform::mvc::Injector>& injector) {
    if (!postData.isObject()) return postData;
    auto locale = injector ? injector->getInstance<core::LocaleXML>() : nullptr;
    auto msg = [&locale](const std::string& id) { return locale ? locale->msg(id) : std::string(); };
    core::Guard::reported([&] {
        std::string roomId;
        // A room id in the request data wins over the current room's. With neither, the room
        // placeholders stay in the texts.
        if (requestData.isObject() && requestData.has("roomId") && !requestData.get("roomId").isNullish()) {
            roomId = text(requestData.get("roomId"));
        } else if (injector && injector->hasMapping<RoomModel>()) {
            if (auto room = injector->getInstance<RoomModel>()) roomId = room->xmlId();
        }
        if (!roomId.empty()) {
            auto settings = injector ? injector->getInstance<BingoSettingsXML>() : nullptr;
            // Without settings or locale the name is empty, and %rmname% is then replaced by
            // nothing.
            const std::string roomName = settings ? msg(text(settings->getRoomById(roomId).get("name_id"))) : "";
            for (const auto& key : postData.keys()) {
                if (!postData.get(key).isString()) continue;
                std::string field = postData.get(key).stringValue();
                // Decided before any replacement, so an inserted room name cannot change how its
                // own field is treated.
                const bool link = isLinkField(key, field);
                auto value = [link](const std::string& v) {
                    return link ? platform::net::HttpClient::urlEncode(v) : v;
                };
                replaceFirst(field, "%rmid%", value(roomId));
                replaceFirst(field, "%rmname%", value(roomName));
                postData.set(key, field);
            }
        }
        std::string victory = text(postData.get("victory"));
        if (!victory.empty()) {
            // Request data that is a plain value is itself the text for %bpos%, %lvlno%, %bstid%
            // and %gid%: with data 2, "place %bpos%" becomes "place 2". Object data makes these
            // empty, as its values are read by key.
            const std::string dataText = requestData.isObject() ? std::string() : text(requestData);
            if (victory.find("%bpos%") != std::string::npos) replaceFirst(victory, "%bpos%", dataText);
            if (victory.find("%lvlno%") != std::string::npos) replaceFirst(victory, "%lvlno%", dataText);
            // %nm% is filled only in a text that also has %count%; on its own it stays as written.
            if (victory.find("%count%") != std::string::npos) {
                replaceFirst(victory, "%nm%", text(requestData.get("name")));
                replaceFirst(victory, "%count%", text(requestData.get("count")));
            }
            // Stored now and again after %bstid%, because the range check below can throw;
            // postData then already holds everything filled so far.
            postData.set("victory", victory);
            if (victory.find("%bstid%") != std::string::npos) {
                replaceFirst(victory, "%bstid%", dataText);
                postData.set("victory", victory);
                const int booster = requestData.toInt();
                // The id indexes NAMES, so valid ids run from 0 to size - 1. Any other id leaves
                // by exception, and %bstname%, %fname% and %gid% stay unfilled.
                if (booster < 0 || static_cast<std::size_t>(booster) >= PowerupTypes::NAMES.size())
                    throw std::out_of_range("no booster " + dataText);
                replaceFirst(victory, "%bstname%",
                             withoutBlanks(msg(PowerupTypes::NAMES[static_cast<std::size_t>(booster)])));
                postData.set("victory", victory);
            }
            if (victory.find("%fname%") != std::string::npos) {
                auto player = injector ? injector->getInstance<BingoPlayerCore>() : nullptr;
                replaceFirst(victory, "%fname%", withoutBlanks(player ? player->getUserInfoString("fname") : ""));
            }
            if (victory.find("%gid%") != std::string::npos) replaceFirst(victory, "%gid%", dataText);
            postData.set("victory", victory);
        }
    });
    return postData;
}

void CmdViralPost::execute() {
    auto request = eventAs<BingoViralEvent>();
    auto post = request ? request->post() : nullptr;
    if (post) {
        const platform::Callback own = post->callback();
        const platform::Callback ownModifier = post->modifier();
        const Value data = post->data();
        // Held weakly so that a pending post does not keep the injector alive. If it is gone by
        // then, lock() gives null, and only values from the request data can still be filled in.
        std::weak_ptr<platform::mvc::Injector> weak = injector();
        // The command is gone when the connector answers: the callback and the modifier keep
        // only what they need.
        platform::Callback done([own] {
            if (own) own.call();
        });
        platform::Callback modifier([weak, data, ownModifier](const Value& postData) {
            Value filled = modifierFunction(postData, data, weak.lock());
            if (ownModifier) {
                Value changed = ownModifier.call({filled});
                // A requester's modifier that returns something other than an object is taken as
                // having changed nothing, and the filled data is kept.
                if (changed.isObject()) filled = changed;
            }
            return filled;
        });
        dispatch(
            std::make_shared<core::ViralPostEvent>(post->id(), post->key(), post->maxCount(), done, modifier, data));
    }
    BingoCommand::execute();
}

}  // namespace bingo
