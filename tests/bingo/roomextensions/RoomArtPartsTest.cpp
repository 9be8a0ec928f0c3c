// Every room of the shipped settings that has a configuration: each part its views look up by
// name in the art (a part<Kind>(..., "name"), or a getChildByName("name") cast to its kind or not)
// is drawn in one of the room's art libraries under that name and as that kind. The views are the
// sources of the packages the configuration names, the libraries those of its asset ids and its
// how-to-play page with the shared room and buy-card libraries. A renamed part, or a text drawn as
// a box, fails here instead of becoming a log line when the room opens.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "bingo/classes/gamesettings/BingoSettingsXML.h"
#include "platform/art/ArtLibrary.h"
#include "platform/art/ArtLibraryReader.h"
#include "platform/value/Json.h"
#include "platform/xml/XmlDocument.h"

namespace bingo {
namespace {

namespace fs = std::filesystem;
using platform::Value;
using platform::art::ArtNode;
using platform::art::SymbolDef;
using platform::art::SymbolKind;

std::string textOf(const fs::path& file) {
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// What a named part of the art is once made.
enum class Made { Container, Shape, Text, Image, Sprite, MovieClip, SimpleButton, Bitmap };

// The kinds of part a lookup of the view's kind accepts.
std::set<Made> accepted(const std::string& kind) {
    if (kind == "TextField") return {Made::Text};
    if (kind == "MovieClip") return {Made::MovieClip};
    if (kind == "SimpleButton") return {Made::SimpleButton};
    if (kind == "DisplayObjectContainer" || kind == "Sprite") return {Made::Container, Made::Sprite, Made::MovieClip};
    if (kind == "DisplayObject")
        return {Made::Container, Made::Shape,     Made::Text,         Made::Image,
                Made::Sprite,    Made::MovieClip, Made::SimpleButton, Made::Bitmap};
    return {};
}

// The named parts of a room's libraries, each with every kind it is drawn as.
class NamedParts {
public:
    void add(const platform::art::ArtLibrary& library) {
        for (const auto& symbol : library.symbols())
            symbols_[symbol->name] = symbol;
    }
    std::map<std::string, std::set<Made>> collect() const {
        std::map<std::string, std::set<Made>> parts;
        for (const auto& [name, symbol] : symbols_)
            for (const auto* list : {&symbol->children, &symbol->up, &symbol->over, &symbol->down, &symbol->hit})
                walk(*list, parts);
        return parts;
    }

private:
    Made madeOf(const ArtNode& node) const {
        switch (node.kind) {
            case ArtNode::Kind::Container:
                return Made::Container;
            case ArtNode::Kind::Shape:
                return Made::Shape;
            case ArtNode::Kind::Text:
                return Made::Text;
            case ArtNode::Kind::Image:
                return Made::Image;
            case ArtNode::Kind::Instance:
                break;
        }
        const auto symbol = symbols_.find(node.symbol);
        if (symbol == symbols_.end()) return Made::Container;
        switch (symbol->second->kind) {
            case SymbolKind::MovieClip:
                return Made::MovieClip;
            case SymbolKind::SimpleButton:
                return Made::SimpleButton;
            case SymbolKind::Bitmap:
                return Made::Bitmap;
            case SymbolKind::Sprite:
                break;
        }
        return Made::Sprite;
    }
    void walk(const std::vector<ArtNode>& nodes, std::map<std::string, std::set<Made>>& parts) const {
        for (const auto& node : nodes) {
            if (!node.name.empty()) parts[node.name].insert(madeOf(node));
            walk(node.children, parts);
        }
    }

    std::map<std::string, std::shared_ptr<const SymbolDef>> symbols_;
};

struct Lookup {
    std::string kind, name, file;
    bool operator<(const Lookup& other) const {
        return std::tie(name, kind, file) < std::tie(other.name, other.kind, other.file);
    }
};

// The text of the call's last argument, from just after its opening parenthesis.
std::string lastArgument(const std::string& text, std::size_t from) {
    int depth = 1;
    std::size_t last = from;
    std::size_t at = from;
    for (; at < text.size() && depth > 0; ++at) {
        const char c = text[at];
        if (c == '(' || c == '[' || c == '{') ++depth;
        if (c == ')' || c == ']' || c == '}') --depth;
        if (c == ',' && depth == 1) last = at + 1;
    }
    std::string argument = text.substr(last, at - 1 - last);
    const auto first = argument.find_first_not_of(" \n");
    const auto end = argument.find_last_not_of(" \n");
    return first == std::string::npos ? std::string() : argument.substr(first, end - first + 1);
}

// A plain string literal's text, or nothing.
std::string literal(const std::string& argument) {
    if (argument.size() < 3 || argument.front() != '"' || argument.back() != '"') return {};
    const std::string inner = argument.substr(1, argument.size() - 2);
    return inner.find_first_of("\"\\ ") == std::string::npos ? inner : std::string();
}

// The template argument's last name: "platform::display::TextField" gives "TextField".
std::string kindAt(const std::string& text, std::size_t open, std::size_t close) {
    const std::string kind = text.substr(open, close - open);
    const auto colon = kind.rfind(':');
    return colon == std::string::npos ? kind : kind.substr(colon + 1);
}

void lookupsIn(const fs::path& file, std::set<Lookup>& out) {
    const std::string text = textOf(file);
    const std::string name = file.filename().string();
    for (auto at = text.find("part<"); at != std::string::npos; at = text.find("part<", at + 1)) {
        if (at > 0 && (std::isalnum(static_cast<unsigned char>(text[at - 1])) || text[at - 1] == '_')) continue;
        const auto close = text.find('>', at);
        if (close == std::string::npos || close + 1 >= text.size() || text[close + 1] != '(') continue;
        const std::string part = literal(lastArgument(text, close + 2));
        if (!part.empty()) out.insert({kindAt(text, at + 5, close), part, name});
    }
    const std::string byName = "getChildByName(";
    for (auto at = text.find(byName); at != std::string::npos; at = text.find(byName, at + 1)) {
        const std::string part = literal(lastArgument(text, at + byName.size()));
        if (part.empty()) continue;
        // Cast to a kind when the lookup is the whole argument of a dynamic_pointer_cast.
        std::string kind = "DisplayObject";
        const auto cast = text.rfind("dynamic_pointer_cast<", at);
        const auto close = cast == std::string::npos ? cast : text.find(">(", cast);
        if (close != std::string::npos && close < at &&
            text.substr(close + 2, at - close - 2).find_first_of(",;(){} ") == std::string::npos)
            kind = kindAt(text, cast + 21, close);
        out.insert({kind, part, name});
    }
}

TEST(RoomArtParts, EveryPartARoomsViewsLookUpIsInItsArtAsItsKind) {
    const fs::path source(BINGO_SOURCE_DIR);
    auto document = platform::xml::XmlDocument::parse(textOf(source / "assets/settings/game_setup.xml"));
    ASSERT_TRUE(document);
    BingoSettingsXML settings;
    settings.initialize(*document, "");
    const Value rooms = settings.getRooms();
    const auto fileOf = [&](const std::string& assetId) {
        return settings.getAssetById(assetId).get("res_url").toString();
    };
    int checked = 0;
    for (const auto& id : rooms.keys()) {
        const Value room = rooms.get(id);
        if (room.get("config").isNullish()) continue;
        const std::string config = room.get("config").toString();
        SCOPED_TRACE("room " + id + " (" + room.get("name").toString() + ")");
        std::string error;
        const auto configuration = platform::Json::parse(textOf(source / "assets" / fileOf(config)), &error);
        ASSERT_TRUE(configuration) << fileOf(config) << ": " << error;

        std::set<std::string> libraries{"art/room.json", "art/room_buycard.json"};
        for (const auto& asset : configuration->get("assets").elements())
            libraries.insert(fileOf(asset.get("id").toString()));
        // Rooms without a page of their own say "0".
        if (const std::string page = room.get("how_to_play").toString();
            page != "0" && !settings.getAssetById(page).isNullish())
            libraries.insert(fileOf(page));
        NamedParts art;
        for (const auto& file : libraries) {
            auto library = platform::art::ArtLibraryReader::read(textOf(source / "assets" / file), &error);
            ASSERT_TRUE(library) << file << ": " << error;
            art.add(*library);
        }
        const auto parts = art.collect();

        // The room's own packages: every class name of the configuration under roomextensions.
        std::set<fs::path> folders;
        const std::string text = platform::Json::stringify(*configuration);
        const std::string prefix = "com.torvik.bingo.roomextensions";
        for (auto at = text.find(prefix); at != std::string::npos; at = text.find(prefix, at + 1)) {
            const auto end = text.find_first_of(":\"", at);
            std::string package = text.substr(at + 11, end - at - 11);
            std::replace(package.begin(), package.end(), '.', '/');
            folders.insert(source / "src" / package);
        }
        std::set<Lookup> lookups;
        for (const auto& folder : folders) {
            ASSERT_TRUE(fs::is_directory(folder)) << folder;
            for (const auto& entry : fs::directory_iterator(folder))
                if (entry.path().extension() == ".cpp") lookupsIn(entry.path(), lookups);
        }
        for (const auto& lookup : lookups) {
            const auto kinds = accepted(lookup.kind);
            ASSERT_FALSE(kinds.empty()) << lookup.file << " looks up \"" << lookup.name << "\" as a " << lookup.kind
                                        << ", a kind this test does not know";
            const auto drawn = parts.find(lookup.name);
            bool found = false;
            if (drawn != parts.end())
                for (const Made made : drawn->second)
                    found = found || kinds.count(made) > 0;
            EXPECT_TRUE(found) << lookup.file << " looks up \"" << lookup.name << "\" as a " << lookup.kind
                               << (drawn == parts.end() ? ": no part of the room's art has the name"
                                                        : ": the room's art draws it as another kind");
        }
        ++checked;
    }
    EXPECT_GT(checked, 0) << "no room of the settings has a configuration";
}

}  // namespace
}  // namespace bingo
