/*
 * Turns the settings document into a flat list of room types, one for each distinct sfs_id. For
 * each entry the size is read first, then the limits that depend on it, then the special room,
 * whose judge says which target to read, and last the patterns. Numbers are clamped or replaced by
 * defaults, so a bad field does not stop the load; only a document that fails to parse reports an
 * error.
 */
#include "backend/gameserver/GameRoomSettings.h"

#include "backend/gameserver/RoomJudges.h"
#include "rules/models/room/patterns/PatternCells.h"

#include "platform/value/Json.h"

#include <pugixml.hpp>

#include <algorithm>
#include <iostream>

namespace backend {

namespace {

// A settings field may be an attribute or a child element.
std::string field(const pugi::xml_node& node, const char* name) {
    // An attribute that is present wins even when it is empty; the child element is read only when
    // there is no such attribute.
    if (const auto attribute = node.attribute(name)) return attribute.as_string();
    return node.child(name).text().as_string();
}

// The room's pattern entries, each resolved through the settings' patterns section.
// Each entry's "col_id" is the collection item its bingo wins.
void readPatterns(const pugi::xml_node& root, const pugi::xml_node& room, GameRoomSettings& settings) {
    for (const auto& entry : room.child("patterns").children("pattern")) {
        const std::string patternId = field(entry, "pat_id");
        const auto definition = root.child("patterns").find_child_by_attribute("pattern", "id", patternId.c_str());
        // An entry whose pattern is not defined is skipped before either list grows, which keeps
        // patterns and patternItems the same length and matched by index.
        if (!definition) continue;
        settings.patterns.push_back(bingo::PatternCells::cellsOf(field(definition, "patterns")));
        settings.patternItems.push_back(field(entry, "col_id"));
    }
}

int intField(const pugi::xml_node& node, const char* name, int fallback) {
    const std::string text = field(node, name);
    if (text.empty()) return fallback;
    try {
        // Reads the leading number and ignores what follows, so "12x" gives 12; text without a
        // number, or one too large for an int, throws and gives the fallback.
        return std::stoi(text);
    } catch (...) {
        return fallback;
    }
}

// The target the room's judge reads from the room's "extra"; a room without one is logged with
// what its cards then do.
void readTarget(const platform::Value& extra, GameRoomSettings& settings) {
    // The judge is looked up by specialRoom, so that field must be set before this runs.
    const auto target = RoomJudges::of(settings.specialRoom).settingsTarget();
    if (!target.read) return;
    const int value = target.read(extra);
    if (target.into == RoomJudge::SettingsTarget::Into::FigureSteps)
        settings.figureSteps = value;
    else
        settings.roomTarget = value;
    if (value < 1)
        std::clog << "[GameRoomSettings] room " << settings.settingsRoomId << " gives no " << target.key << ": "
                  << target.without << '\n';
}

}  // namespace

std::vector<GameRoomSettings> GameRoomSettings::fromSettingsXml(std::string_view xml, std::string* error) {
    std::vector<GameRoomSettings> rooms;
    pugi::xml_document doc;
    const auto result = doc.load_buffer(xml.data(), xml.size());
    if (!result) {
        if (error) *error = std::string("settings document is not XML: ") + result.description();
        return rooms;
    }
    const auto root = doc.document_element();
    for (const auto& room : root.child("rooms").children("room")) {
        for (const auto& info : room.child("sfs_infs").children("sfs_inf")) {
            GameRoomSettings settings;
            settings.sfsId = field(info, "sfs_id");
            if (settings.sfsId.empty()) continue;
            // The first entry with an sfs_id wins, and later ones are dropped whichever room they
            // stand in.
            if (std::any_of(rooms.begin(), rooms.end(), [&](const auto& r) { return r.sfsId == settings.sfsId; }))
                continue;
            settings.settingsRoomId = field(room, "id");
            // A missing size gives 5, while a number out of range is pulled to the nearest limit:
            // "0" gives 1 and "20" gives 15.
            settings.cols = std::clamp(intField(info, "no_cols", 5), 1, 15);
            settings.rows = std::clamp(intField(info, "no_rows", 5), 1, 15);
            // The entry's own chips come first, then the room's, then 10; a negative number
            // becomes 0.
            settings.chips = std::max(0, intField(info, "chips", intField(room, "chips", 10)));
            settings.minCards = std::max(1, intField(info, "min_cards", 1));
            settings.unlockLevel = std::max(0, intField(room, "unk_lvl", 0));
            const auto extra = platform::Json::parseOr(field(info, "extra"), platform::Value::object());
            // The limit is the number of cells, so cols and rows must already be read: a 5 by 5
            // card takes at most 25. Without a number the default of none stays.
            if (extra.get("blastCells").isNumber())
                settings.blastCells = std::clamp(extra.get("blastCells").toInt(), 0, settings.cols * settings.rows);
            settings.specialRoom = RoomJudges::roomOf(field(room, "config"));
            settings.tournament = field(room, "config") == "cfg_tournament";
            readTarget(extra, settings);
            readPatterns(root, room, settings);
            if (settings.patterns.empty())
                std::clog << "[GameRoomSettings] room " << settings.settingsRoomId << " has no winning patterns\n";
            rooms.push_back(settings);
        }
    }
    return rooms;
}

}  // namespace backend
