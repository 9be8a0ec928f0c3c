// The real settings document against what the real program can reach: every asset it names
// answers through the app's own chain (the shipped pack, the packed folder, else the served
// folder: assets/, with the music the build generates under sounds/) with a readable file, every
// art asset's library defines the class the settings name, and every id the settings or the game
// asks for has its record. Fixture libraries in other tests cannot catch a missing file; this can.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "bingo/classes/gamesettings/BingoSettingsXML.h"
#include "bingo/commands/app/CmdUIShowLobby.h"
#include "bingo/commands/room/CmdGmCacheRoomSounds.h"
#include "bingo/commands/room/CmdUIAdRmCardView.h"
#include "bingo/commands/room/VoiceSet.h"
#include "bingo/device/assets/Assets.h"
#include "bingo/device/commands/CmdAssetLoadAir.h"
#include "bingo/platform/BingoPlatform.h"
#include "bingo/roomextensions/special/rm_03/SplRoom03CardMediator.h"
#include "bingo/roomextensions/special/rm_07/SplRoom07CardMediator.h"
#include "bingo/root/BingoMirlo_Android.h"
#include "bingo/view/anim/AnimCollectionComplete.h"
#include "bingo/view/popups/BingoPopup.h"
#include "platform/art/ArtClass.h"
#include "platform/art/ArtLibraryReader.h"
#include "platform/art/ClassSpace.h"
#include "platform/art/ImageDecoder.h"
#include "platform/display/BitmapData.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/render/PngEncoder.h"
#include "platform/value/Json.h"
#include "platform/xml/XmlDocument.h"
#include "rules/models/room/powerup/PowerupTypes.h"

namespace bingo {
namespace {

namespace fs = std::filesystem;
using platform::Value;

const std::string kBase = "http://127.0.0.1:9/files/";

std::vector<std::uint8_t> bytesOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::shared_ptr<BingoSettingsXML> realSettings() {
    const auto bytes = bytesOf(fs::path(BINGO_SOURCE_DIR) / "assets/settings/game_setup.xml");
    auto settings = std::make_shared<BingoSettingsXML>();
    settings->initialize(*platform::xml::XmlDocument::parse(std::string(bytes.begin(), bytes.end())), kBase);
    return settings;
}

// Where the chain finds a URL without a network: the pack, the packed folder, else the file the
// back end serves for it.
struct Found {
    std::string source;  // "pack", "packed" or "served"; empty when nothing answers
    fs::path file;
};

Found find(const std::string& url) {
    const std::string name = CmdAssetLoadAir::fileNameOf(url);
    if (Assets::getAsset(name)) return {"pack", {}};
    const fs::path app = fs::path(BINGO_SOURCE_DIR) / BingoPlatform::appFolder;
    std::error_code ec;
    if (auto packed = CmdAssetLoadAir::resolveUnder(app / CmdAssetLoadAir::PACKED_AST_FOLDER, name);
        packed && fs::is_regular_file(*packed, ec))
        return {"packed", *packed};
    if (url.rfind(kBase, 0) != 0) return {};
    const std::string path = url.substr(kBase.size());
    const fs::path relative = fs::path(path.substr(0, path.find('?'))).lexically_normal();
    if (fs::is_regular_file(fs::path(BINGO_SOURCE_DIR) / "assets" / relative, ec))
        return {"served", fs::path(BINGO_SOURCE_DIR) / "assets" / relative};
    // The back end serves the build's generated music under sounds/.
    if (!relative.empty() && *relative.begin() == "sounds" &&
        fs::is_regular_file(fs::path(BINGO_BINARY_DIR) / relative, ec))
        return {"served", fs::path(BINGO_BINARY_DIR) / relative};
    return {};
}

bool voicePackBuilt() {
    return Assets::getAsset("female_new_1/b1.mp3") != nullptr;
}

bool looksLikeMp3(const std::vector<std::uint8_t>& bytes) {
    if (bytes.size() < 128) return false;
    const bool id3 = bytes[0] == 'I' && bytes[1] == 'D' && bytes[2] == '3';
    const bool frame = bytes[0] == 0xFF && (bytes[1] & 0xE0) == 0xE0;
    return id3 || frame;
}

// Why a non-sound asset is unusable, or nothing.
std::string artProblem(const Value& asset, const Found& found) {
    const std::string type = asset.get("type").toString();
    const auto bytes = bytesOf(found.file);
    if (type == "image") {
        std::string error;
        return platform::art::ImageDecoder::isImage(bytes) && platform::art::ImageDecoder::decode(bytes, &error)
                   ? std::string()
                   : "not a readable picture " + error;
    }
    const std::string text(bytes.begin(), bytes.end());
    if (type == "json") return platform::Json::parse(text) ? std::string() : "not JSON";
    std::string error;
    auto library = platform::art::ArtLibraryReader::read(text, &error);
    if (!library) return "not an art library: " + error;
    const Value className = asset.get("className");
    if (className.isNullish()) return {};
    // Art loaded by asset id is asked for under the device's art-scale suffix; a font library's
    // class by its plain name.
    const std::string name = className.toString() + (type == "font" ? "" : "_2x");
    return library->find(name) ? std::string() : "defines no class " + name;
}

TEST(SettingsAssets, EveryPictureDocumentAndArtLibraryIsServedAndDefinesItsClass) {
    auto settings = realSettings();
    const Value assets = settings->getSettings("assets", "asset");
    ASSERT_FALSE(assets.keys().empty());
    std::vector<std::string> problems;
    for (const auto& id : assets.keys()) {
        const Value asset = assets.get(id);
        const std::string type = asset.get("type").toString();
        if (type == "sound" || type == "voice") continue;
        const std::string url = settings->getAbsUrl(asset.get("res_url").toString());
        const Found found = find(url);
        if (found.source.empty() || found.file.empty()) {
            problems.push_back(id + " (" + url + "): nothing answers");
            continue;
        }
        if (const std::string problem = artProblem(asset, found); !problem.empty())
            problems.push_back(id + " (" + found.file.string() + "): " + problem);
    }
    EXPECT_TRUE(problems.empty()) << ::testing::PrintToString(problems);
}

TEST(SettingsAssets, EverySoundFileAndEveryVoiceLineOfEveryRoomIsAnswered) {
    if (!voicePackBuilt()) GTEST_SKIP() << "the build generated no voice pack (espeak-ng, sox or lame missing)";
    auto settings = realSettings();
    const Value assets = settings->getSettings("assets", "asset");
    std::vector<std::string> problems;
    for (const auto& id : assets.keys()) {
        const Value asset = assets.get(id);
        if (asset.get("type").toString() != "sound") continue;
        const std::string url = settings->getAbsUrl(asset.get("res_url").toString());
        const Found found = find(url);
        if (found.source.empty())
            problems.push_back(id + " (" + url + "): nothing answers");
        else if (found.source != "pack" && !looksLikeMp3(bytesOf(found.file)))
            problems.push_back(id + " (" + found.file.string() + "): not an MP3 file");
    }
    // Voice lines are asked for by the room's voice set, one file per name.
    const Value rooms = settings->getRooms();
    for (const auto& roomId : rooms.keys()) {
        const auto voices = VoiceSet::ofRoom(*settings, roomId);
        if (!voices) {
            problems.push_back("room " + roomId + ": no voice set");
            continue;
        }
        for (const auto& name : CmdGmCacheRoomSounds::soundNames()) {
            if (find(voices->fileOf(name)).source.empty())
                problems.push_back("room " + roomId + ": voice line " + voices->fileOf(name));
        }
    }
    EXPECT_TRUE(problems.empty()) << ::testing::PrintToString(problems);
}

// The lobby asks for an update instead of entering a room of a newer build; every room the
// settings list must open in this one.
TEST(SettingsAssets, EveryRoomOpensInThisBuild) {
    auto settings = realSettings();
    const Value rooms = settings->getRooms();
    ASSERT_FALSE(rooms.keys().empty());
    for (const auto& id : rooms.keys()) {
        const Value room = rooms.get(id);
        EXPECT_LE(room.get("build_version").toInt(), BingoMirlo_Android::ROOMS_BUILD_VERSION)
            << room.get("name").toString();
    }
}

// Room entry shows the child "bg" of the room's background behind the game screen: it must fill
// the whole 2048 x 1536 stage. The pictures land in the build folder to be looked at.
TEST(SettingsAssets, EveryRoomBackgroundFillsTheStage) {
    auto settings = realSettings();
    const Value rooms = settings->getRooms();
    std::set<std::string> backgrounds;
    for (const auto& id : rooms.keys())
        backgrounds.insert(rooms.get(id).get("rm_bg_id").toString());
    ASSERT_GE(backgrounds.size(), 4u);
    for (const auto& id : backgrounds) {
        SCOPED_TRACE(id);
        const Value asset = settings->getAssetById(id);
        const auto bytes = bytesOf(fs::path(BINGO_SOURCE_DIR) / "assets" / asset.get("res_url").toString());
        platform::art::ClassSpace space;
        auto library = platform::art::ArtLibraryReader::read(std::string(bytes.begin(), bytes.end()));
        ASSERT_TRUE(library);
        space.define(library);
        auto cls = space.getDefinition(asset.get("className").toString() + "_2x");
        ASSERT_TRUE(cls);
        auto art = std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(cls->create());
        auto bg = art ? art->getChildByName("bg") : nullptr;
        ASSERT_TRUE(bg);
        platform::display::BitmapData picture(2048, 1536, true, 0x00000000);
        picture.draw(*bg);
        platform::render::PngEncoder::save(picture, std::string(BINGO_BINARY_DIR) + "/room_" + id + ".png");
        for (const auto& [x, y] :
             std::vector<std::pair<int, int>>{{0, 0}, {2047, 0}, {0, 1535}, {2047, 1535}, {1024, 768}})
            EXPECT_EQ(picture.getPixel32(x, y) >> 24, 0xFFu) << "transparent at " << x << ", " << y;
    }
}

TEST(SettingsAssets, EveryAssetAndSoundIdThatIsAskedForHasItsRecord) {
    auto settings = realSettings();
    std::vector<std::string> problems;
    auto needAsset = [&](const std::string& who, const Value& id) {
        if (!id.isNullish() && !settings->getAssetById(id.toString()).isObject())
            problems.push_back(who + " names the missing asset " + id.toString());
    };
    auto needSound = [&](const std::string& who, const std::string& id) {
        if (!settings->getSound(id).isObject()) problems.push_back(who + " plays the missing sound " + id);
    };
    const Value rooms = settings->getRooms();
    for (const auto& id : rooms.keys()) {
        const Value room = rooms.get(id);
        for (const char* field :
             {"lby_icn_lck_id", "lby_icn_unl_id", "pro_icn_id", "rm_bg_id", "rm_voice_id", "config"})
            needAsset("room " + id + " " + field, room.get(field));
        needSound("room " + id, room.get("bg_snd_id").toString());
    }
    for (const auto& [section, record] : std::vector<std::pair<std::string, std::string>>{
             {"sounds", "sound"}, {"items", "item"}, {"rewards", "reward"}, {"fonts", "font"}}) {
        const Value records = settings->getSettings(section, record);
        for (const auto& id : records.keys())
            needAsset(record + " " + id, records.get(id).get("ast_id"));
    }
    const Value lobbies = settings->getSettings("lobbys", "lobby");
    for (const auto& id : lobbies.keys())
        needAsset("lobby " + id, lobbies.get(id).get("icn_id"));

    // The sounds the game plays by id: the count-down tick, daub, the coins and chest boosters,
    // the summary's count and chest, a booster ready, and those the classes name.
    std::set<std::string> played{"1",
                                 "4",
                                 "5",
                                 "6",
                                 "7",
                                 "11",
                                 "17",
                                 BingoPopup::SOUND_OPEN,
                                 CmdUIShowLobby::LOBBY_SOUND_ID,
                                 AnimCollectionComplete::SOUND_ID,
                                 CmdUIAdRmCardView::SOUND_CARD_BOOSTERS,
                                 SplRoom03CardMediator::SOUND_BLAST,
                                 SplRoom07CardMediator::SOUND_DETONATE,
                                 SplRoom07CardMediator::SOUND_BLAST};
    for (const auto& [booster, sound] : PowerupTypes::SOUND_IDS)
        played.insert(sound);
    for (const auto& id : played)
        needSound("the game", id);
    EXPECT_TRUE(problems.empty()) << ::testing::PrintToString(problems);
}

}  // namespace
}  // namespace bingo
