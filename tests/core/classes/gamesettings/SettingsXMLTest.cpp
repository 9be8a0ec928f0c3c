/*
 * Covers how a settings document turns into a Value tree and what is done to that tree afterwards.
 * XMLUtils builds the tree, then GameSettingsXMLBase applies the document's defaults and json
 * sections to it, and the lookups for rooms, master info and lobbies read the result. Most tests
 * share the kRooms document, whose records include paths and JSON that fail on purpose. Failures
 * are checked through the log trace, from an offset taken before the step under test. LocaleXML is
 * covered as a second kind of document, one that applies no defaults.
 */
#include "core/classes/gamesettings/GameSettingsXMLBase.h"
#include "core/classes/gamesettings/LocaleXML.h"
#include "rules/classes/gamesettings/XMLUtils.h"
#include "support/TestKeys.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "core/utils/Log.h"

using core::GameSettingsXMLBase;
using core::LocaleXML;
namespace Log = core::Log;
using core::XMLUtils;
using platform::Value;
using platform::xml::XmlDocument;

namespace {

// The text must be well-formed: a failed EXPECT does not stop the test, and the callers
// dereference the result at once.
std::shared_ptr<XmlDocument> doc(const std::string& text) {
    auto parsed = XmlDocument::parse(text);
    EXPECT_TRUE(parsed) << text;
    return parsed;
}

std::unique_ptr<GameSettingsXMLBase> settings(const std::string& text, const std::string& base = "") {
    auto s = std::make_unique<GameSettingsXMLBase>();
    s->initialize(*doc(text), base);
    return s;
}

// The offset is the length of the trace before the step under test, so the same message logged by
// an earlier test does not count.
bool logged(const std::string& needle, std::size_t since) {
    return Log::logTraces().find(needle, since) != std::string::npos;
}

TEST(XMLUtils, ChildrenWithIdsGatherByIdOthersReplace) {
    // The last room has neither id nor attributes. It replaces the map that held rooms 1 and 2,
    // which leaves a container without keys.
    Value tree = XMLUtils::parseEntireXMLToObject(
        doc("<r a='1'><room id='1' n='x'/><room id='2'/><info v='1'/><info v='2'/>text<room/></r>")->root());
    EXPECT_EQ(tree.get("a").toString(), "1");
    Value rooms = tree.get("room");
    EXPECT_EQ(rooms.keys(), (std::vector<std::string>{})) << "a later room without id replaces the map";
    // Without the trailing room the map survives and is keyed by id, while the second info still
    // replaces the first.
    tree = XMLUtils::parseEntireXMLToObject(
        doc("<r><room id='1' n='x'/><room id='2'/><info v='1'/><info v='2'/></r>")->root());
    EXPECT_EQ(tree.get("room").keys(), (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(tree.get("room").get("1").get("n").toString(), "x");
    EXPECT_EQ(tree.get("info").get("v").toString(), "2") << "only the second one without id stays";
}

TEST(XMLUtils, DeepDocumentsAreCutNotCrashed) {
    std::string text;
    for (int i = 0; i < 5000; ++i)
        text += "<e>";
    for (int i = 0; i < 5000; ++i)
        text += "</e>";
    auto parsed = XmlDocument::parse(text);
    ASSERT_TRUE(parsed);
    Value tree = XMLUtils::parseEntireXMLToObject(parsed->root());
    int depth = 0;
    // Each round steps one element deeper. The 5000 nested elements must stop being containers
    // after exactly MAX_DEPTH levels.
    for (Value v = tree; v.isContainer(); v = v.get("e"))
        ++depth;
    EXPECT_EQ(depth, XMLUtils::MAX_DEPTH);
}

TEST(XMLUtils, GetParsedDataWalksThePathAndLogsMissingSteps) {
    Value tree = XMLUtils::parseEntireXMLToObject(doc("<r><a><b c='1'/></a></r>")->root());
    // An empty path returns the tree itself, not a copy.
    EXPECT_TRUE(XMLUtils::getParsedData(tree, {}).sameReference(tree));
    EXPECT_EQ(XMLUtils::getParsedData(tree, {"a", "b", "c"}).toString(), "1");
    auto since = Log::logTraces().size();
    EXPECT_TRUE(XMLUtils::getParsedData(tree, {"a", "x", "c"}).isNull());
    // The message names the step that failed and then the rest of the path from there: a was
    // found, so only x,c is listed.
    EXPECT_TRUE(logged("XMLUtils.getParsedData, element \"x\" doesn't exist. Params :x,c", since));
    EXPECT_TRUE(XMLUtils::getParsedData(tree, {"a", "b", "zz"}).isNull());
    EXPECT_TRUE(logged("element \"zz\" doesn't exist. Params :zz", since));
    // A null tree takes a different route from a missing key and has its own message.
    EXPECT_TRUE(XMLUtils::getParsedData(Value(nullptr), {"k"}).isNull());
    EXPECT_TRUE(logged("XMLUtils.getParsedData - Error k", since));
}

// The defaults and json sections each mix records that apply with one whose path leads nowhere.
// Room 1 has an empty unk_lvl and valid JSON, room 2 has its own color and malformed JSON, and
// room 3 has nothing but its id, so it shows the plain defaults.
const char* kRooms = R"(<settings>
  <defaults>
    <room_defaults path="rooms,room" elem_type="leaf" elem_is_single="0" unk_lvl="7" color="red"/>
    <broken path="nothing,here" elem_type="leaf" elem_is_single="1" x="1"/>
    <info_defaults path="masterinfo" elem_type="leaf" elem_is_single="1" mode="classic"/>
    <nested path="rooms,room" elem_type="parent" elem_is_single="0">
      <sfs_infs elem_type="parent" elem_is_single="1">
        <sfs_inf elem_type="leaf" elem_is_single="0" xp="1" no_cols="5"/>
      </sfs_infs>
    </nested>
  </defaults>
  <json>
    <rooms_json path="rooms,room" elem_type="leaf" elem_is_single="0" json_fields="data, extra"/>
    <missing_json path="nope" elem_type="leaf" elem_is_single="1" json_fields="a"/>
  </json>
  <masterinfo version="17" rate="2.5"/>
  <rooms>
    <room id="1" unk_lvl="" data='{"k":[1,2]}'><sfs_infs><sfs_inf id="1" sfs_id="r1" xp="4"/></sfs_infs></room>
    <room id="2" color="blue" data='{broken'><sfs_infs><sfs_inf id="1" sfs_id="r2"/></sfs_infs></room>
    <room id="3"/>
  </rooms>
</settings>)";

TEST(SettingsXML, DefaultsFillMissingFieldsAndAMissingPathSkipsOnlyItsRecord) {
    auto since = Log::logTraces().size();
    auto s = settings(kRooms);
    Value rooms = s->getRooms();
    // Only an absent field is filled: room 1 has unk_lvl="" and keeps it, while room 3 has none
    // and gets 7.
    EXPECT_EQ(rooms.get("1").get("unk_lvl").toString(), "") << "a present field keeps its value";
    EXPECT_EQ(rooms.get("3").get("unk_lvl").toString(), "7");
    EXPECT_EQ(rooms.get("1").get("color").toString(), "red");
    EXPECT_EQ(rooms.get("2").get("color").toString(), "blue");
    EXPECT_TRUE(logged("GameSettingsBase.applyDefaults, element \"nothing\" doesn't exist.", since));
    // The masterinfo record stands after the one with the missing path, so this value shows that
    // the pass went on.
    EXPECT_EQ(s->getMasterInfo("mode").toString(), "classic") << "records after the missing one apply";
    // The parent record reaches through sfs_infs, a single element, to sfs_inf, whose entries are
    // keyed by id; that is why the lookup ends in "1".
    Value sfs1 = rooms.get("1").get("sfs_infs").get("sfs_inf").get("1");
    EXPECT_EQ(sfs1.get("xp").toString(), "4");
    EXPECT_EQ(sfs1.get("no_cols").toString(), "5") << "nested defaults reach sub-elements";
    // Room 1 states xp="4" and keeps it, while room 2 states none and gets the default 1.
    EXPECT_EQ(rooms.get("2").get("sfs_infs").get("sfs_inf").get("1").get("xp").toString(), "1");
    // Both sections are instructions for the parse and are gone from the tree once it is done.
    EXPECT_FALSE(s->getSettingsRoot().has("defaults"));
    EXPECT_FALSE(s->getSettingsRoot().has("json"));
}

TEST(SettingsXML, JsonFieldsAreDecodedAndMalformedOnesBecomeEmptyMaps) {
    auto since = Log::logTraces().size();
    auto s = settings(kRooms);
    Value rooms = s->getRooms();
    // The string {"k":[1,2]} has become a map, so k is an array of two.
    EXPECT_EQ(rooms.get("1").get("data").get("k").length(), 2u);
    Value broken = rooms.get("2").get("data");
    // A field that cannot be decoded ends up as an empty map and not as its raw string, so readers
    // can treat it like a decoded one.
    EXPECT_TRUE(broken.isObject());
    EXPECT_TRUE(broken.keys().empty());
    EXPECT_TRUE(logged("Utilities.jsonObject, Error in converting jsonString :\"{broken\"", since));
    EXPECT_FALSE(rooms.get("3").has("data")) << "rooms without the field are left alone";
    EXPECT_TRUE(logged("GameSettingsBase.applyJsons, element \"nope\" doesn't exist.", since));
}

// Keeps the defaults section, which the parse drops once applied, to look at what the pass did.
class KeepsDefaults : public GameSettingsXMLBase {
public:
    Value defaults;

protected:
    void applyDefaults() override {
        // This has to be read before the base pass runs, since the section is no longer in the
        // settings after the parse.
        defaults = settings_.get(ELEM_DEFAULTS);
        GameSettingsXMLBase::applyDefaults();
    }
};

TEST(SettingsXML, ADefaultsRecordAppliedInsideItselfIsRefused) {
    const struct {
        const char* path;
        // The cases aim the record at its own child, at itself, and at all children of defaults,
        // of which it is one. Copying sub into any of these would make the record grow while it is
        // being read.
        const char* single;
    } cases[] = {{"defaults,d,sub", "1"}, {"defaults,d", "1"}, {"defaults", "0"}};
    for (const auto& c : cases) {
        auto since = Log::logTraces().size();
        KeepsDefaults s;
        s.initialize(*doc(std::string("<s><rooms><room id='1'/></rooms><defaults><d path='") + c.path +
                          "' elem_type='parent' elem_is_single='" + c.single +
                          "'><sub elem_type='leaf' x='1'/></d>"
                          "<e path='rooms,room' elem_type='leaf' elem_is_single='0' color='red'/></defaults></s>"),
                     "");
        // A sub inside sub would mean that the record had been copied into its own child.
        Value sub = s.defaults.get("d").get("sub");
        EXPECT_FALSE(sub.has("sub")) << c.path;
        EXPECT_TRUE(logged("SettingsXML.applyDefault.copy, the defaults record for path \"" + std::string(c.path) +
                               "\" points inside itself",
                           since))
            << c.path;
        EXPECT_EQ(s.getRooms().get("1").get("color").toString(), "red") << "the other records still apply";
    }
}

// A step that fails inside a pass (here the log output, made to throw on one line) ends that
// record or that pass; it is reported and the document stays usable.
TEST(SettingsXML, AFailureInsideAPassEndsOnlyThatPartAndIsReported) {
    const struct {
        const char* failingLine;
        // These two flags say what is still expected to work once the line has thrown: the
        // masterinfo default, and the decoding of room 2.
        bool laterDefaultsApply;
        bool jsonDecoded;
    } cases[] = {
        {"element \"nothing\" doesn't exist", false, true},
        {"Utilities.jsonObject", true, false},
    };
    for (const auto& c : cases) {
        auto since = Log::logTraces().size();
        const std::string failing = c.failingLine;
        // The text is captured by value, so the closure does not depend on a local of this loop
        // while Log holds it.
        Log::setDebugOutput([failing](const std::string& line) {
            if (line.find(failing) != std::string::npos) throw std::runtime_error("log output failed");
        });
        auto s = settings(kRooms);
        // The output is reset before the checks, so that no later log line can throw outside the
        // parse.
        Log::setDebugOutput(nullptr);
        EXPECT_TRUE(logged("std::runtime_error: log output failed", since)) << failing;
        // The throw on the missing path leaves the defaults pass, so the masterinfo record behind
        // it is not applied. The json pass still runs afterwards.
        EXPECT_EQ(s->getMasterInfo("mode").toString() == "classic", c.laterDefaultsApply) << failing;
        // When the decoding error itself throws, room 2 does not get its empty map and data is not
        // an object.
        EXPECT_EQ(s->getRooms().get("2").get("data").isObject(), c.jsonDecoded) << failing;
        // Room 1 comes before the malformed field, so its data is decoded in both cases.
        EXPECT_TRUE(s->getRooms().get("1").get("data").isObject()) << failing;
        EXPECT_FALSE(s->getSettingsRoot().has("defaults")) << failing;
    }

    // A failure while one defaults record is copied ends only that record.
    Log::setDebugOutput([](const std::string& line) {
        // This line is logged while a record is being copied. A throw there costs just that
        // record, and the rooms record after it still applies, unlike the throw on a missing path.
        if (line.find("points inside itself") != std::string::npos) throw std::runtime_error("log output failed");
    });
    KeepsDefaults s;
    s.initialize(*doc("<s><rooms><room id='1'/></rooms><defaults><d path='defaults,d' elem_type='leaf' "
                      "elem_is_single='1' x='1'/><e path='rooms,room' elem_type='leaf' elem_is_single='0' "
                      "color='red'/></defaults></s>"),
                 "");
    Log::setDebugOutput(nullptr);
    EXPECT_EQ(s.getRooms().get("1").get("color").toString(), "red");
}

TEST(SettingsXML, LookupsBeforeParsingAndAfterCleanUpGiveNull) {
    GameSettingsXMLBase s;
    // Nothing has been parsed yet, so lookups must answer null without relying on a tree.
    EXPECT_TRUE(s.getSettings("rooms").isNull());
    EXPECT_TRUE(s.getRoomById("1").isNull());
    auto parsed = settings(kRooms);
    EXPECT_TRUE(parsed->getSettings().sameReference(parsed->getSettingsRoot()));
    parsed->cleanUp();
    EXPECT_TRUE(parsed->getRooms().isNull());
    // Cleaning up drops the data but not the mark that a document was parsed.
    EXPECT_TRUE(parsed->initialized());
}

TEST(GameSettingsXMLBase, ParsesOnlyTheFirstDocument) {
    auto s = settings(kRooms, "http://a/");
    // The second call changes neither the rooms nor the base URL.
    s->initialize(*doc("<settings><rooms><room id='9'/></rooms></settings>"), "http://b/");
    EXPECT_TRUE(s->getRoomById("9").isNull());
    EXPECT_EQ(s->getBaseUrl(), "http://a/");
}

TEST(GameSettingsXMLBase, RoomAvailabilityFollowsTheLobbyList) {
    auto s = settings(kRooms);
    auto since = Log::logTraces().size();
    // Without a lobby list no room counts as available, even though rooms 2 and 3 have level 7 by
    // default; the lookup logs an error and answers with an empty list.
    EXPECT_TRUE(s->getUnlockingRooms(7).empty());
    EXPECT_TRUE(logged("Error in fetching lobbyroomList in Command class : ", since));
    // The lobby list holds game-server ids, which are matched against sfs_id and not against the
    // room id.
    s->setLobbies(testkeys::Keys::model(), Value::array({"r1", "r2"}));
    EXPECT_EQ(s->getUnlockingRooms(0), (std::vector<std::string>{"1"})) << "an empty unk_lvl counts as 0";
    EXPECT_EQ(s->getUnlockingRooms(7), (std::vector<std::string>{"2"})) << "room 3 has no game-server id";
    // The next level in use above 0 is 7, and room 2 is the one there with a listed id.
    EXPECT_EQ(s->getNextUnlockingRooms(0), (std::vector<std::string>{"2"}));
    // At level 6 only room 1, with level 0, is within reach. At 7 rooms 2 and 3 are too, and the
    // later one is returned, although room 3 has no game-server id.
    EXPECT_EQ(s->getLastUnlockedRoom(6).toString(), "1");
    EXPECT_EQ(s->getLastUnlockedRoom(7).toString(), "3");
    EXPECT_EQ(s->getRoomBySFSId("r2").get("id").toString(), "2");
    EXPECT_TRUE(s->getRoomBySFSId("r9").isNull());
    // The number comes from the rate attribute of masterinfo; a name that is not there gives NaN,
    // not 0.
    EXPECT_DOUBLE_EQ(s->getAppDataNumber("rate"), 2.5);
    EXPECT_TRUE(std::isnan(s->getAppDataNumber("none")));
    EXPECT_EQ(s->getAssetVersionByUrl("any"), 1) << "no version table at all";
}

TEST(LocaleXML, TextsByIdAndTheLocaleName) {
    LocaleXML locale;
    EXPECT_EQ(locale.msg("1"), "");
    locale.initialize(
        *doc(R"(<locale><defaults><d path="texts,text" elem_type="leaf" elem_is_single="0" text="DEFAULT"/></defaults>
        <texts><text id="1" text="Hello %nm%"/><text id="2"/></texts></locale>)"));
    EXPECT_EQ(locale.msg("1"), "Hello %nm%");
    auto since = Log::logTraces().size();
    // The document does carry a defaults section with text="DEFAULT", so an empty answer proves
    // that it was not applied.
    EXPECT_EQ(locale.msg("2"), "") << "the locale document has no defaults pass";
    EXPECT_EQ(locale.msg("404"), "");
    EXPECT_TRUE(logged("element \"404\" doesn't exist.", since));
    EXPECT_EQ(locale.locale(), "EN");
    EXPECT_TRUE(locale.getLocaleInfo("font").isNull());
}

}  // namespace
