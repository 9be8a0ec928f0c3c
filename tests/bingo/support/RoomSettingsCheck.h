#pragma once

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "bingo/classes/gamesettings/BingoSettingsXML.h"
#include "platform/crypto/Md5.h"
#include "platform/value/Json.h"
#include "platform/xml/XmlDocument.h"

namespace bingo::testing {

// A test's settings document against the shipped one (assets/settings/game_setup.xml): each of
// its rooms that the shipped settings also have, by sfs id, takes the same card size and the same
// keys of its extra data when it gives some; and when it takes its configuration from assets/, the
// same file, with every asset that configuration lists and the how-to-play page it defines naming
// the same file and class. Rooms of the test's own, and configurations outside assets/, are the
// test's to choose.
class RoomSettingsCheck {
public:
    // A test's settings text with "{src}" made the source tree and "{tmp}" the folder given.
    static std::string withPaths(std::string xml, const std::string& tmp) {
        for (const auto& [mark, path] :
             {std::pair<std::string, std::string>{"{src}", BINGO_SOURCE_DIR}, {"{tmp}", tmp}})
            for (auto at = xml.find(mark); at != std::string::npos; at = xml.find(mark, at))
                xml.replace(at, mark.size(), path);
        return xml;
    }

    // What disagrees, one line each; the test document's "{src}" already replaced by the source tree.
    static std::vector<std::string> differences(const std::string& testXml) {
        BingoSettingsXML shipped, test;
        std::vector<std::string> out;
        if (!read(shipped, textOf(std::string(BINGO_SOURCE_DIR) + "/assets/settings/game_setup.xml")) ||
            !read(test, testXml)) {
            out.emplace_back("a settings document does not read");
            return out;
        }
        const platform::Value rooms = test.getRooms();
        for (const auto& id : rooms.keys()) {
            const platform::Value room = rooms.get(id);
            const platform::Value entries = room.get("sfs_infs").get("sfs_inf");
            for (const auto& key : entries.keys()) {
                const platform::Value entry = entries.get(key);
                const std::string sfsId = text(entry.get("sfs_id"));
                const platform::Value real = shipped.getRoomBySFSId(sfsId);
                if (real.isNullish()) continue;
                compareEntry(sfsId, entry, entryOf(real, sfsId), out);
                compareRoom(sfsId, test, room, shipped, real, out);
            }
        }
        return out;
    }

private:
    static std::string text(const platform::Value& value) {
        return value.isNullish() ? std::string() : value.toString();
    }
    static std::string textOf(const std::string& file) {
        std::ifstream in(file);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    static bool read(BingoSettingsXML& settings, const std::string& xml) {
        auto document = platform::xml::XmlDocument::parse(xml);
        if (!document) return false;
        settings.initialize(*document, "");
        return true;
    }
    static platform::Value entryOf(const platform::Value& room, const std::string& sfsId) {
        const platform::Value entries = room.get("sfs_infs").get("sfs_inf");
        for (const auto& key : entries.keys())
            if (text(entries.get(key).get("sfs_id")) == sfsId) return entries.get(key);
        return platform::Value(nullptr);
    }
    // A file of assets/ as the shipped settings name it, from a test's path; empty outside assets/.
    static std::string shippedPath(const std::string& url) {
        const std::string root = std::string(BINGO_SOURCE_DIR) + "/assets/";
        return url.rfind(root, 0) == 0 ? url.substr(root.size()) : std::string();
    }
    // The card's size (5 by 5 unless named) and the keys of the extra data.
    static void compareEntry(const std::string& sfsId, const platform::Value& test, const platform::Value& real,
                             std::vector<std::string>& out) {
        for (const char* field : {"no_cols", "no_rows"}) {
            const auto size = [field](const platform::Value& entry) {
                return entry.has(field) ? text(entry.get(field)) : std::string("5");
            };
            if (size(test) != size(real))
                out.push_back(sfsId + ": " + field + " " + size(test) + ", shipped " + size(real));
        }
        const auto keys = [](const platform::Value& entry) {
            const platform::Value extra = entry.get("extra");
            auto list =
                (extra.isString() ? platform::Json::parseOr(extra.toString(), platform::Value()) : extra).keys();
            std::sort(list.begin(), list.end());
            return list;
        };
        if (test.has("extra") && keys(test) != keys(real))
            out.push_back(sfsId + ": the extra data's keys differ from the shipped ones");
    }
    static void compareRoom(const std::string& sfsId, const BingoSettingsXML& test, const platform::Value& room,
                            const BingoSettingsXML& shipped, const platform::Value& real,
                            std::vector<std::string>& out) {
        const auto fileOf = [](const BingoSettingsXML& settings, const std::string& asset) {
            return text(settings.getAssetById(asset).get("res_url"));
        };
        const std::string config = shippedPath(fileOf(test, text(room.get("config"))));
        if (!config.empty()) {
            // The shipped settings name a configuration's packed copy, by the MD5 of its path.
            const std::string realConfig = fileOf(shipped, text(real.get("config")));
            if (config != realConfig && "fnal/" + platform::crypto::Md5::hex(config) + ".json" != realConfig)
                out.push_back(sfsId + ": configuration " + config + ", shipped " + realConfig);
            const platform::Value listed =
                platform::Json::parseOr(textOf(std::string(BINGO_SOURCE_DIR) + "/assets/" + config), platform::Value());
            for (const auto& asset : listed.get("assets").elements())
                compareAsset(sfsId, text(asset.get("id")), test, text(asset.get("id")), shipped, out);
        }
        const std::string page = text(room.get("how_to_play"));
        if (!page.empty() && page != "0" && !test.getAssetById(page).isNullish())
            compareAsset(sfsId, page, test, text(real.get("how_to_play")), shipped, out);
    }
    static void compareAsset(const std::string& sfsId, const std::string& testId, const BingoSettingsXML& test,
                             const std::string& realId, const BingoSettingsXML& shipped,
                             std::vector<std::string>& out) {
        const platform::Value mine = test.getAssetById(testId), theirs = shipped.getAssetById(realId);
        const std::string file = shippedPath(text(mine.get("res_url"))), realFile = text(theirs.get("res_url"));
        const std::string name = text(mine.get("className")), realName = text(theirs.get("className"));
        if (file != realFile || name != realName)
            out.push_back(sfsId + ": asset " + testId + " is " + (file.empty() ? "(none)" : file) + " " + name +
                          ", shipped " + realId + " is " + realFile + " " + realName);
    }
};

}  // namespace bingo::testing
