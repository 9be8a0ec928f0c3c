/*
 * Follows a settings room's rm_voice_id to its asset record and keeps the absolute folder URL and
 * version, from which fileOf builds one mp3 URL for a sound name.
 */
#include "bingo/commands/room/VoiceSet.h"

#include "bingo/classes/gamesettings/BingoSettingsXML.h"

namespace bingo {

std::optional<VoiceSet> VoiceSet::ofRoom(const BingoSettingsXML& settings, const std::string& settingsRoomId) {
    const auto room = settings.getRoomById(settingsRoomId);
    const auto voiceId = room.get("rm_voice_id");
    if (!room.isObject() || voiceId.isNullish()) return std::nullopt;
    const auto asset = settings.getAssetById(voiceId.toString());
    const auto resUrl = asset.get("res_url");
    if (!asset.isObject() || resUrl.isNullish()) return std::nullopt;
    VoiceSet set;
    set.address = settings.getAbsUrl(resUrl.toString());
    // fileOf joins address and name with nothing between them, so the address must end in a slash:
    // "a/b" becomes "a/b/".
    if (set.address.empty() || set.address.back() != '/') set.address += '/';
    set.version = settings.getAssetVersionByUrl(resUrl.toString());
    return set;
}

std::string VoiceSet::fileOf(const std::string& name) const {
    return address + name + ".mp3?v=" + std::to_string(version);
}

}  // namespace bingo
