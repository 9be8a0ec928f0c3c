#pragma once

#include <algorithm>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "bingo/commands/room/CmdUIAdRmBuyCard.h"
#include "bingo/commands/room/CmdUIAdRmCardView.h"
#include "bingo/commands/room/CmdUIAdRmGameScreen.h"
#include "bingo/commands/room/CmdUICleanRoom.h"
#include "bingo/commands/room/CmdUIEnterRoom.h"
#include "bingo/commands/room/CmdUIShowCollectionPopu.h"
#include "bingo/events/AssetsCacheEvent.h"
#include "bingo/events/BingoRoomEvent.h"
#include "bingo/events/BingoUIEvent.h"
#include "bingo/events/LoggerEvent.h"
#include "bingo/support/PlayerFixture.h"
#include "bingo/support/RoomLibraries.h"
#include "bingo/support/RoomStandIns.h"
#include "bingo/vo/room/EnterRoomEventVO.h"
#include "core/commands/assets/AssetClassesLoaderCommand.h"
#include "core/commands/assets/AssetLoadCommand.h"
#include "core/commands/assets/LoadAssetByIdCommand.h"
#include "core/events/assets/AssetClassesLoaderVO.h"
#include "core/events/assets/LoadAssetEvent.h"
#include "core/events/popup/PopupCreateEvent.h"
#include "core/events/sound/SoundPlayEventCustom.h"
#include "core/services/assetsloader/AssetLoader.h"
#include "core/services/assetsloader/AssetsClassPool.h"
#include "platform/net/HttpClient.h"
#include "platform/net/ResourceFetcher.h"
#include "support/TempFolder.h"

namespace bingo::testing {

// The settings of the room tests: classic room "1" with the stand-in views' configuration and a
// room "5" without one, room "6" whose configuration each test writes, the special rooms "7", "13", "9",
// "11" and "14" with their own, the shared art libraries and the offline modes ({src} is the source tree, {tmp} the
// test's folder).
inline const char* kRoomSettingsXml = R"(<settings>
  <json>
    <room_json path="rooms,room" elem_type="parent" elem_is_single="0" json_fields="">
      <cinfos elem_type="parent" elem_is_single="1" json_fields="">
        <cinfo elem_type="leaf" elem_is_single="0" json_fields="itm_map,itm_info,level_info"/>
      </cinfos>
    </room_json>
  </json>
  <rooms>
    <room id="1" name="Classic Garden" name_id="1001" has_coll="1" config="cfg_classic" rm_voice_id="voice_test"
          rm_bg_id="bg_room" bg_snd_id="snd_bg_garden">
      <sfs_infs><sfs_inf id="1" sfs_id="room_1_card4" no_cols="5" no_rows="5" xp="1"/></sfs_infs>
      <patterns>
        <pattern id="1" col_id="1" pat_id="1"/><pattern id="2" col_id="2" pat_id="2"/>
        <pattern id="3" col_id="3" pat_id="3"/><pattern id="4" col_id="1" pat_id="4"/>
      </patterns>
      <cinfos>
        <cinfo id="1" mast_level="3" rset_level="1" itm_map='{"1":"itm_1","2":"itm_2","3":"itm_3"}' itm_info='{"1":1,"2":1,"3":1}'
               level_info='{"1":{"rwd_info":{"1":500},"man_itm":3},"2":{"rwd_info":{"2":5},"man_itm":3},"3":{"rwd_info":{"6":25},"man_itm":3}}'/>
      </cinfos>
    </room>
    <room id="5" name="Plain Hall" name_id="1005">
      <sfs_infs><sfs_inf id="1" sfs_id="room_5_card4" no_cols="5" no_rows="5" xp="1"/></sfs_infs>
      <patterns><pattern id="1" col_id="1" pat_id="1"/></patterns>
    </room>
    <room id="7" name="Treasure Walk" name_id="1007" unk_lvl="5" config="cfg_rm_07">
      <sfs_infs><sfs_inf id="1" sfs_id="room_7_special" no_cols="5" no_rows="5" xp="3"/></sfs_infs>
      <patterns><pattern id="1" col_id="1" pat_id="1"/></patterns>
    </room>
    <room id="8" name="Blast Party" name_id="1008" config="cfg_rm_08" how_to_play="218">
      <sfs_infs><sfs_inf id="1" sfs_id="room_8_special" no_cols="5" no_rows="5" xp="3"/></sfs_infs>
      <patterns><pattern id="1" col_id="1" pat_id="1"/></patterns>
    </room>
    <room id="13" name="Gem Blingo" name_id="1013" unk_lvl="9" config="cfg_rm_03">
      <sfs_infs><sfs_inf id="1" sfs_id="room_13_special" no_cols="5" no_rows="5" xp="3"/></sfs_infs>
      <patterns><pattern id="1" col_id="1" pat_id="1"/></patterns>
    </room>
    <room id="9" name="Gold Rush" name_id="1009" config="cfg_rm_09" how_to_play="234">
      <sfs_infs><sfs_inf id="1" sfs_id="room_9_special" no_cols="5" no_rows="5" xp="3"/></sfs_infs>
      <patterns><pattern id="1" col_id="1" pat_id="1"/></patterns>
    </room>
    <room id="11" name="Sleigh Road" name_id="1011" config="cfg_rm_11" how_to_play="237">
      <sfs_infs><sfs_inf id="1" sfs_id="room_11_special" no_cols="5" no_rows="5" xp="3"/></sfs_infs>
      <patterns><pattern id="1" col_id="1" pat_id="1"/></patterns>
    </room>
    <room id="14" name="Sky Rockets" name_id="1014" config="cfg_rm_14" how_to_play="242" has_coll="1">
      <sfs_infs><sfs_inf id="1" sfs_id="room_14_special" no_cols="4" no_rows="4" xp="3"/></sfs_infs>
      <patterns><pattern id="1" col_id="1" pat_id="5"/></patterns>
      <cinfos>
        <cinfo id="1" mast_level="3" rset_level="1" itm_map='{"1":"itm_1","2":"itm_2","3":"itm_3","4":"itm_4","5":"itm_5"}' itm_info='{"1":1,"2":1,"3":1,"4":1,"5":1}'
               level_info='{"1":{"rwd_info":{"1":500},"man_itm":5,"itm_cnt":2},"2":{"rwd_info":{"1":1000},"man_itm":5,"itm_cnt":3},"3":{"rwd_info":{"1":2000},"man_itm":5,"itm_cnt":4}}'/>
      </cinfos>
    </room>
    <room id="19" name="Pearl Diver" name_id="1019" config="cfg_rm_19" how_to_play="1119" has_coll="1">
      <sfs_infs><sfs_inf id="1" sfs_id="room_19_special" no_cols="4" no_rows="5" xp="3" extra='{"req_coins":12}'/></sfs_infs>
      <patterns><pattern id="1" col_id="1" pat_id="5"/></patterns>
      <cinfos>
        <cinfo id="1" mast_level="3" rset_level="1" itm_map='{"1":"itm_1"}' itm_info='{"1":1}'
               level_info='{"1":{"rwd_info":{"1":500},"man_itm":1,"itm_cnt":5},"2":{"rwd_info":{"1":1000},"man_itm":1,"itm_cnt":8},"3":{"rwd_info":{"1":2000},"man_itm":1,"itm_cnt":12}}'/>
      </cinfos>
    </room>
    <room id="21" name="Say Cheese!" name_id="1021" config="cfg_rm_20" how_to_play="1121" has_coll="1">
      <sfs_infs><sfs_inf id="1" sfs_id="room_21_special" no_cols="4" no_rows="5" xp="3"/></sfs_infs>
      <patterns><pattern id="1" col_id="1" pat_id="5"/></patterns>
      <cinfos>
        <cinfo id="1" mast_level="1" rset_level="0" itm_map='{"1":"itm_1"}' itm_info='{"1":1}'
               level_info='{"1":{"rwd_info":{"1":3000},"man_itm":1,"itm_cnt":30}}'/>
      </cinfos>
    </room>
    <room id="15" name="Destination Bingo" name_id="1015" config="cfg_rm_15" how_to_play="htp_rm_15" has_coll="1">
      <sfs_infs><sfs_inf id="1" sfs_id="room_15_special" no_cols="4" no_rows="4" xp="3" extra='{"req_city":3}'/></sfs_infs>
      <patterns><pattern id="1" col_id="1" pat_id="5"/></patterns>
      <cinfos>
        <cinfo id="1" mast_level="3" rset_level="1" itm_map='{"1":"itm_1","2":"itm_2","3":"itm_3","4":"itm_4","5":"itm_5","6":"itm_6","7":"itm_7","8":"itm_8","9":"itm_9","10":"itm_10","11":"itm_11","12":"itm_12","13":"itm_13","14":"itm_14","15":"itm_15","16":"itm_16","17":"itm_17","18":"itm_18","19":"itm_19","20":"itm_20","21":"itm_21"}' itm_info='{"1":1,"2":1,"3":1,"4":1,"5":1,"6":1,"7":1,"8":1,"9":1,"10":1,"11":1,"12":1,"13":1,"14":1,"15":1,"16":1,"17":1,"18":1,"19":1,"20":1,"21":1}'
               level_info='{"1":{"rwd_info":{"1":750},"man_itm":7,"itm_cnt":1,"itm_info":{"1":1,"2":1,"3":1,"4":1,"5":1,"6":1,"7":1}},"2":{"rwd_info":{"1":1500},"man_itm":14,"itm_cnt":1,"itm_info":{"1":1,"2":1,"3":1,"4":1,"5":1,"6":1,"7":1,"8":1,"9":1,"10":1,"11":1,"12":1,"13":1,"14":1}},"3":{"rwd_info":{"1":3000},"man_itm":21,"itm_cnt":1,"itm_info":{"1":1,"2":1,"3":1,"4":1,"5":1,"6":1,"7":1,"8":1,"9":1,"10":1,"11":1,"12":1,"13":1,"14":1,"15":1,"16":1,"17":1,"18":1,"19":1,"20":1,"21":1}}}'/>
      </cinfos>
    </room>
    <room id="18" name="Bingo Tales" name_id="1018" config="cfg_rm_18" how_to_play="htp_rm_18" has_coll="1">
      <sfs_infs><sfs_inf id="1" sfs_id="room_18_special" no_cols="4" no_rows="5" xp="3" extra='{"start_num":20}'/></sfs_infs>
      <patterns><pattern id="1" col_id="1" pat_id="1"/></patterns>
      <cinfos>
        <cinfo id="1" mast_level="3" rset_level="1" itm_map='{"1":"itm_1"}' itm_info='{"1":1}'
               level_info='{"1":{"rwd_info":{"1":600},"man_itm":1,"itm_cnt":5},"2":{"rwd_info":{"1":1200},"man_itm":1,"itm_cnt":10},"3":{"rwd_info":{"1":2500},"man_itm":1,"itm_cnt":30}}'/>
      </cinfos>
    </room>
    <room id="27" name="Twinkle Lights" name_id="1027" config="cfg_rm_22" how_to_play="1127" has_coll="1">
      <sfs_infs><sfs_inf id="1" sfs_id="room_27_special" no_cols="5" no_rows="5" xp="3" extra='{"req_light":3}'/></sfs_infs>
      <patterns><pattern id="1" col_id="1" pat_id="1"/></patterns>
      <cinfos>
        <cinfo id="1" mast_level="3" rset_level="1" itm_map='{"1":"itm_1"}' itm_info='{"1":1}'
               level_info='{"1":{"rwd_info":{"1":500},"man_itm":1,"itm_cnt":3},"2":{"rwd_info":{"1":1000},"man_itm":1,"itm_cnt":5},"3":{"rwd_info":{"1":2000},"man_itm":1,"itm_cnt":8}}'/>
      </cinfos>
    </room>
    <room id="28" name="Trick or Treat" name_id="1028" config="cfg_rm_16" how_to_play="1128" has_coll="1">
      <sfs_infs><sfs_inf id="1" sfs_id="room_28_special" no_cols="5" no_rows="5" xp="3" extra='{"req_basket":2}'/></sfs_infs>
      <patterns><pattern id="1" col_id="1" pat_id="1"/></patterns>
      <cinfos>
        <cinfo id="1" mast_level="3" rset_level="1" itm_map='{"1":"itm_1"}' itm_info='{"1":1}'
               level_info='{"1":{"rwd_info":{"1":500},"man_itm":1,"itm_cnt":5},"2":{"rwd_info":{"1":1000},"man_itm":1,"itm_cnt":10},"3":{"rwd_info":{"1":2000},"man_itm":1,"itm_cnt":15}}'/>
      </cinfos>
    </room>
    <room id="24" name="Sweethearts" name_id="1024" unk_lvl="3" config="cfg_romance_2014" how_to_play="100" has_coll="1">
      <sfs_infs><sfs_inf id="1" sfs_id="room_24_special" no_cols="5" no_rows="4" xp="3" extra='{"daubsPerCharacter":4}'/></sfs_infs>
      <patterns><pattern id="1" col_id="4" pat_id="1"/></patterns>
      <cinfos>
        <cinfo id="1" mast_level="3" rset_level="1" itm_map='{"4":"itm_4"}' itm_info='{"4":1}'
               level_info='{"1":{"rwd_info":{"1":500},"man_itm":1,"itm_cnt":5},"2":{"rwd_info":{"1":1000},"man_itm":1,"itm_cnt":10},"3":{"rwd_info":{"1":2000},"man_itm":1,"itm_cnt":15}}'/>
      </cinfos>
    </room>
    <room id="105" name="Lucky Reels" name_id="1005" config="cfg_rm_05" how_to_play="165" has_coll="1">
      <sfs_infs><sfs_inf id="1" sfs_id="room_5_special" no_cols="5" no_rows="5" xp="3"/></sfs_infs>
      <patterns><pattern id="1" col_id="1" pat_id="1"/></patterns>
      <cinfos>
        <cinfo id="1" mast_level="3" rset_level="1" itm_map='{"1":"itm_1","2":"itm_2","3":"itm_3","4":"itm_4","5":"itm_5"}' itm_info='{"1":1,"2":1,"3":1,"4":1,"5":1}'
               level_info='{"1":{"rwd_info":{"1":500},"man_itm":5,"itm_cnt":2},"2":{"rwd_info":{"1":1000},"man_itm":5,"itm_cnt":3},"3":{"rwd_info":{"1":2000},"man_itm":5,"itm_cnt":4}}'/>
      </cinfos>
    </room>
    <room id="117" name="Sundae Scoops" name_id="1017" config="cfg_rm_13" how_to_play="ast_rm_13_how_to_play" has_coll="1">
      <sfs_infs><sfs_inf id="1" sfs_id="room_17_special" no_cols="5" no_rows="5" xp="3" extra='{"req_cone":3}'/></sfs_infs>
      <patterns><pattern id="1" col_id="1" pat_id="1"/></patterns>
      <cinfos>
        <cinfo id="1" mast_level="3" rset_level="1" itm_map='{"1":"itm_1","2":"itm_2"}' itm_info='{"2":1}'
               level_info='{"1":{"rwd_info":{"1":1000},"man_itm":1,"itm_cnt":4,"itm_info":{"2":4},"sublvl_info":[3,4,3,5,4,6],"sublvl_rwd":{"3":{"rwd_info":{"1":100}},"4":{"rwd_info":{"1":150}}}},"2":{"rwd_info":{"1":2000},"man_itm":1,"itm_cnt":5,"itm_info":{"2":5}},"3":{"rwd_info":{"1":3000},"man_itm":1,"itm_cnt":6,"itm_info":{"2":6}}}'/>
      </cinfos>
    </room>
    <room id="6" name="Configured Hall" name_id="1006" config="cfg_table">
      <sfs_infs><sfs_inf id="1" sfs_id="room_6_card4" no_cols="5" no_rows="5" xp="1"/></sfs_infs>
      <patterns><pattern id="1" col_id="1" pat_id="1"/></patterns>
    </room>
  </rooms>
  <patterns>
    <pattern id="1" patterns="0,1,2,3,4"/><pattern id="2" patterns="0,5,10,15,20"/>
    <pattern id="3" patterns="0,6,12,18,24"/><pattern id="4" patterns="4,8,12,16,20"/>
    <pattern id="5" patterns="0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15"/>
  </patterns>
  <assets>
    <asset id="22" res_url="{src}/assets/art/room.json" type="art"/>
    <asset id="23" res_url="{src}/assets/art/room_buycard.json" type="art"/>
    <asset id="200" res_url="{src}/assets/offline/offlineModes.json" type="json"/>
    <asset id="cfg_classic" res_url="{src}/tests/bingo/commands/room/rooms/classic.json" type="json"/>
    <asset id="cfg_table" res_url="{tmp}/table.json" type="json"/>
    <asset id="cfg_rm_07" res_url="{src}/assets/rooms/rm_07.json" type="json"/>
    <asset id="203" res_url="{src}/assets/art/rm_07.json" type="art"/>
    <asset id="cfg_rm_03" res_url="{src}/assets/rooms/rm_03.json" type="json"/>
    <asset id="146" res_url="{src}/assets/art/rm_03.json" type="art"/>
    <asset id="cfg_rm_08" res_url="{src}/assets/rooms/rm_08.json" type="json"/>
    <asset id="217" res_url="{src}/assets/art/rm_08.json" type="art"/>
    <asset id="cfg_rm_09" res_url="{src}/assets/rooms/rm_09.json" type="json"/>
    <asset id="233" res_url="{src}/assets/art/rm_09.json" type="art"/>
    <asset id="cfg_rm_11" res_url="{src}/assets/rooms/rm_11.json" type="json"/>
    <asset id="236" res_url="{src}/assets/art/rm_11.json" type="art"/>
    <asset id="cfg_rm_14" res_url="{src}/assets/rooms/rm_14.json" type="json"/>
    <asset id="241" res_url="{src}/assets/art/rm_14.json" type="art"/>
    <asset id="242" res_url="{src}/assets/art/rm_14.json" className="SplRm14_HowToPlay" type="art"/>
    <asset id="cfg_rm_19" res_url="{src}/assets/rooms/rm_19.json" type="json"/>
    <asset id="1019" res_url="{src}/assets/art/rm_19.json" type="art"/>
    <asset id="1119" res_url="{src}/assets/art/rm_19.json" className="SplRm19_HowToPlay" type="art"/>
    <asset id="cfg_rm_20" res_url="{src}/assets/rooms/rm_20.json" type="json"/>
    <asset id="1021" res_url="{src}/assets/art/rm_20.json" type="art"/>
    <asset id="1121" res_url="{src}/assets/art/rm_20.json" className="SplRm20_HowToPlay" type="art"/>
    <asset id="cfg_rm_15" res_url="{src}/assets/rooms/rm_15.json" type="json"/>
    <asset id="art_rm_15" res_url="{src}/assets/art/rm_15.json" type="art"/>
    <asset id="htp_rm_15" res_url="{src}/assets/art/rm_15.json" className="SplRm15_HowToPlay" type="art"/>
    <asset id="cfg_rm_18" res_url="{src}/assets/rooms/rm_18.json" type="json"/>
    <asset id="art_rm_18" res_url="{src}/assets/art/rm_18.json" type="art"/>
    <asset id="htp_rm_18" res_url="{src}/assets/art/rm_18.json" className="SplRm18_HowToPlay" type="art"/>
    <asset id="101" res_url="{src}/assets/art/chart_60.json" type="art"/>
    <asset id="cfg_rm_05" res_url="{src}/assets/rooms/rm_05.json" type="json"/>
    <asset id="163" res_url="{src}/assets/art/rm_05.json" type="art"/>
    <asset id="165" res_url="{src}/assets/art/rm_05.json" className="SplRm5_HowToPlay" type="art"/>
    <asset id="cfg_rm_13" res_url="{src}/assets/rooms/rm_13.json" type="json"/>
    <asset id="ast_rm_13" res_url="{src}/assets/art/rm_13.json" type="art"/>
    <asset id="ast_rm_13_how_to_play" res_url="{src}/assets/art/rm_13.json" className="SplRm13_HowToPlay" type="art"/>
    <asset id="cfg_rm_22" res_url="{src}/assets/rooms/rm_22.json" type="json"/>
    <asset id="1027" res_url="{src}/assets/art/rm_22.json" type="art"/>
    <asset id="1127" res_url="{src}/assets/art/rm_22.json" className="SplRm22_HowToPlay" type="art"/>
    <asset id="cfg_rm_16" res_url="{src}/assets/rooms/rm_16.json" type="json"/>
    <asset id="1028" res_url="{src}/assets/art/rm_16.json" type="art"/>
    <asset id="1128" res_url="{src}/assets/art/rm_16.json" className="SplRm16_HowToPlay" type="art"/>
    <asset id="cfg_romance_2014" res_url="{src}/assets/rooms/romance_2014.json" type="json"/>
    <asset id="92" res_url="{src}/assets/art/romance_2014.json" type="art"/>
    <asset id="100" res_url="{src}/assets/art/romance_2014.json" className="Spl2014Rom_HowToPlay" type="art"/>
    <asset id="voice_test" res_url="voices/test" type="voice"/>
    <asset id="bg_room" res_url="{src}/tests/bingo/commands/room/rooms/background.json" className="RoomBgTest" type="art"/>
  </assets>
  <rewards><reward id="1" name_id="3001"/><reward id="2" name_id="3002"/></rewards>
</settings>)";

// A started context with the room's commands bound as the start-up binds them, the asset loader
// on the source tree, a stand-in for the art-library cache and records of what the room asks for.
class RoomFixture : public PlayerFixture {
protected:
    // The order matters: the base creates the context, injector and player, the settings are
    // replaced before the player's data arrives, and the listeners are added before the commands.
    // The loader and pool come last and are ready before the test body runs.
    void SetUp() override {
        PlayerFixture::SetUp();
        (void)kStandInsRegistered;
        // The base SetUp has already mapped its own settings object. This new one replaces it in
        // the fixture's member, so tests reading settings see the room document. The locale is not
        // replaced, so of the rooms listed only name_id 1001 has a text.
        settings = std::make_shared<BingoSettingsXML>();
        std::string xml = kRoomSettingsXml;
        // The document is copied into a string because the literal cannot be edited. {src} becomes
        // the source tree and {tmp} this test's own folder, which already exists since members are
        // constructed before SetUp runs.
        for (const auto& [mark, path] :
             {std::pair<std::string, std::string>{"{src}", BINGO_SOURCE_DIR}, {"{tmp}", folder.path().string()}}) {
            // Replaces each occurrence, not just the first. With a source tree at /work,
            // "{src}/assets/art/room.json" becomes "/work/assets/art/room.json".
            for (auto at = xml.find(mark); at != std::string::npos; at = xml.find(mark, at))
                xml.replace(at, mark.size(), path);
        }
        settings->initialize(*platform::xml::XmlDocument::parse(xml), "");
        // The old mapping is removed first so that the type leads to the new object. The same
        // object is then mapped under GameSettingsXMLBase, for core code that knows only the base
        // type.
        injector().unmap<BingoSettingsXML>();
        injector().mapValue(settings);
        injector().mapValue<core::GameSettingsXMLBase>(settings);
        // Runs after the settings swap, so lookups made from here on find the room document. Level
        // 3 lies below the unk_lvl of rooms 7 and 13 (5 and 9) and equals that of room 24, so
        // changing it shifts the player against all three.
        player->initData(key, parse(R"({"user_info": {"name": "Player", "xp": 420, "level": 3, "boosters": 4,
            "keys": 1, "net_usr_id": "fb3"}, "soloBingo": {}, "show_rat_pp_at_lvl": "1"})"));

        // The records come first, so that they see each event before the commands it runs.
        auto bus = context->eventDispatcher();
        // No command is bound to this event here, so this listener is what answers a library
        // request.
        bus->addEventListener(AssetsCacheEvent::CACHE, [this](platform::events::Event& e) { cacheLibrary(e); });
        bus->addEventListener(core::SoundPlayEventCustom::PLAY, [this](platform::events::Event& e) {
            auto& play = static_cast<core::SoundPlayEventCustom&>(e);
            std::string url = play.vo()->url();
            // Keeps the file name without folder or extension: "voices/test/b_12.mp3" has its last
            // slash at 11 and ".mp3" at 16, so four characters from 12 give "b_12". A url without
            // a slash also works, because npos + 1 wraps to 0 and the length comes out as the
            // position of ".mp3". Without ".mp3" the rest of the name is kept.
            voices.push_back(url.substr(url.rfind('/') + 1, url.find(".mp3") - url.rfind('/') - 1));
            // Reports the sound as finished at once, inside the dispatch. The name is stored
            // before this call, so if the callback plays another sound, voices still holds them in
            // the order they were asked for.
            if (answerSounds && play.callback()) play.callback().call({});
        });
        // Keeps the whole value object, so a test can inspect what a popup was asked to show; the
        // trail below notes only that the event happened.
        bus->addEventListener(core::PopupCreateEvent::CREATE, [this](platform::events::Event& e) {
            popups.push_back(static_cast<core::PopupCreateEvent&>(e).vo());
        });
        // Only the types listed here reach the trail. ENTER_ROOM and REMOVE_CARDS_VIEWS have
        // commands bound below but are not listed, so a test cannot count them with trailCount. To
        // check a further event, add its type here.
        for (const char* type :
             {BingoUIEvent::CLEAN_ROOM, BingoUIEvent::ADD_HUD, BingoUIEvent::REMOVE_HUD, BingoRoomEvent::ADD_BUY_CARD,
              BingoRoomEvent::REMOVE_BUY_CARD, BingoRoomEvent::ADD_GAMESCREEN, BingoRoomEvent::REMOVE_GAMESCREEN,
              BingoRoomEvent::ADD_CARDS_VIEWS, BingoUIEvent::SHOW_POPUP_COLLECTION,
              BingoUIEvent::ACTION_COMPLETE_ROOM_ENTER, core::PopupCreateEvent::CREATE, "LoggerEvent.logEvent",
              "SmartFoxConnectorEvent.enterRoom", "BingoSFSEvent.acjRoomJoin", "BingoSFSEvent.joinGame",
              "BingoSFSEvent.gameSummamry", "RecoEvent.askRating"}) {
            bus->addEventListener(type, [this](platform::events::Event& e) {
                // One listener serves all the listed types, so the cast picks out log events.
                // Those are stored under their own name with a "log:" prefix, and any other event
                // under its type. Searching the trail for "LoggerEvent.logEvent" therefore does
                // not find a LoggerEvent.
                auto* logged = dynamic_cast<LoggerEvent*>(&e);
                trail.push_back(logged ? "log:" + logged->eventName() : e.type());
            });
        }
        auto& commands = *context->commandMap();
        using platform::mvc::ClassRef;
        // Entering, cleaning and showing the collection each have a command of their own. These
        // are bound after the recording listeners, so a trail entry for an event precedes the
        // entries caused by its command.
        commands.mapEvent(BingoUIEvent::ENTER_ROOM, ClassRef::of<CmdUIEnterRoom>(), ClassRef::of<BingoUIEvent>());
        commands.mapEvent(BingoUIEvent::CLEAN_ROOM, ClassRef::of<CmdUICleanRoom>(), ClassRef::of<BingoUIEvent>());
        commands.mapEvent(BingoUIEvent::SHOW_POPUP_COLLECTION, ClassRef::of<CmdUIShowCollectionPopu>(),
                          ClassRef::of<BingoUIEvent>());
        // Here and in the next two loops, one command class takes both the add and the remove
        // event of a pair, so a change to such a command affects both directions.
        for (const char* type : {BingoRoomEvent::ADD_BUY_CARD, BingoRoomEvent::REMOVE_BUY_CARD})
            commands.mapEvent(type, ClassRef::of<CmdUIAdRmBuyCard>(), ClassRef::of<BingoRoomEvent>());
        for (const char* type : {BingoRoomEvent::ADD_GAMESCREEN, BingoRoomEvent::REMOVE_GAMESCREEN})
            commands.mapEvent(type, ClassRef::of<CmdUIAdRmGameScreen>(), ClassRef::of<BingoRoomEvent>());
        for (const char* type : {BingoRoomEvent::ADD_CARDS_VIEWS, BingoRoomEvent::REMOVE_CARDS_VIEWS})
            commands.mapEvent(type, ClassRef::of<CmdUIAdRmCardView>(), ClassRef::of<BingoRoomEvent>());
        // These three carry the loading. cacheLibrary depends on the LOAD_CLASSES binding: without
        // it, the request it dispatches would reach no command, and the room would go on waiting
        // for its library.
        commands.mapEvent(core::LoadAssetEvent::LOAD_BY_URL, ClassRef::of<core::AssetLoadCommand>());
        commands.mapEvent(core::LoadAssetEvent::LOAD_BY_ASSET_ID, ClassRef::of<core::LoadAssetByIdCommand>());
        commands.mapEvent(core::LoadAssetEvent::LOAD_CLASSES, ClassRef::of<core::AssetClassesLoaderCommand>());
        injector().mapSingleton<core::AssetLoader>();
        // Built on the fixture's own http client, the one runUntil polls, so replies are taken in
        // while the test turns the loop.
        auto fetcher = std::make_shared<platform::net::ResourceFetcher>(http);
        // The two roots are the same paths that were put in for {src} and {tmp}, so both shipped
        // assets and files written by the test can be read.
        fetcher->setLocalRoots({BINGO_SOURCE_DIR, folder.path()});
        // The loader is a singleton, so the instance given the fetcher here is the one the loading
        // commands receive later.
        injector().getInstance<core::AssetLoader>()->setFetcher(fetcher);
        injector().mapSingleton<core::AssetsClassPool>();
        // The test keeps the same pool that injected code gets, so it can look up classes
        // directly, and cacheLibrary can fill it for the room.
        pool = injector().getInstance<core::AssetsClassPool>();

        // Both counters start at zero here, so they cover only what happens after this point.
        // Comparing them shows whether the loading overlays put up were also taken down.
        overlaysUp = count(BingoEvent::LOADING_ANIMATION_ADD);
        overlaysDown = count(BingoEvent::LOADING_ANIMATION_REMOVE);
    }
    // Undoes the room before the base tears down the context, because cleaning still needs the
    // bus, the injector and the bound commands. It runs for every test, so CLEAN_ROOM must also
    // cope with a room that was never entered or is already cleaned.
    void TearDown() override {
        // The hook is static and outlives the fixture. It is cleared first so that a function set
        // by one test, which may refer to that test's locals, is not called during cleaning or by
        // the next test.
        StandInGameScreen::onBall = nullptr;
        dispatch(std::make_shared<BingoUIEvent>(BingoUIEvent::CLEAN_ROOM));
        // The tween engine is shared by the whole process, so tweens still running would otherwise
        // carry over into the next test. This comes after cleaning so that tweens started by the
        // cleaning are stopped too.
        platform::tween::TweenEngine::shared().killAll();
        PlayerFixture::TearDown();
    }

    // Starts the entry by dispatching the event that CmdUIEnterRoom is bound to. Work that waits
    // on the virtual clock or on the http client goes on only when the loop is turned, so follow
    // this with runUntil before checking the result.
    void enter(const std::string& roomType, int roomId = -1, bool returnToLobby = true) {
        dispatch(std::make_shared<BingoUIEvent>(BingoUIEvent::ENTER_ROOM,
                                                std::make_shared<EnterRoomEventVO>(roomType, roomId, returnToLobby)));
    }
    // Turns the loop on the virtual clock, step by step, until the condition holds.
    bool runUntil(const std::function<bool()>& done, int steps = 400, int stepMs = 10) {
        // The condition is tested before each step, so one that already holds costs no time. The
        // defaults allow 400 steps of 10 ms, that is 4 seconds of virtual time. Each step first
        // runs the timers that have come due and then polls the network.
        for (int i = 0; i < steps && !done(); ++i) {
            host.advance(stepMs);
            http.poll();
        }
        // Asks once more, so a condition met by the very last step still counts. It is also
        // evaluated again after success, so it should have no side effects.
        return done();
    }
    // Matches the whole entry, so a log event has to be given with its "log:" prefix. The count
    // runs from SetUp onward, not from the latest enter.
    std::size_t trailCount(const std::string& type) const {
        return static_cast<std::size_t>(std::count(trail.begin(), trail.end(), type));
    }
    std::shared_ptr<RoomView> roomView() { return injector().getInstance<RoomView>(); }
    std::shared_ptr<RoomModel> roomModel() { return injector().getInstance<RoomModel>(); }
    StandInGameScreen* gameScreen() {
        auto view = roomView();
        return view ? dynamic_cast<StandInGameScreen*>(view->gameScreenView().get()) : nullptr;
    }

    // What the application shell's library cache does: the library's classes into the pool.
    void cacheLibrary(platform::events::Event& e) {
        // The cast relies on this handler being attached to AssetsCacheEvent::CACHE alone.
        auto& request = static_cast<AssetsCacheEvent&>(e);
        const int type = request.popupType();
        cacheRequests.push_back(type);
        // The request has been recorded by now, but its callback is dropped for good. Switching
        // answerLibraries on later does not answer it; a new request is needed.
        if (!answerLibraries) return;
        const auto callback = request.callback();
        // Any type other than TYPE_ROOM is treated as the buy-card library. The ids must match the
        // art assets 22 and 23 in the settings document.
        const std::string id = type == AssetsCacheEvent::TYPE_ROOM ? "22" : "23";
        std::vector<std::string> names, keys;
        // Splits each pair into the class name looked up in the library and the key it gets in the
        // pool. The two lists stay in step, since the reply is matched to the keys by position.
        for (const auto& [linkage, key] : type == AssetsCacheEvent::TYPE_ROOM ? roomLibrary() : buyCardLibrary()) {
            names.push_back(linkage);
            keys.push_back(key);
        }
        // The first key stands for the whole library, so the list must not be empty. If that class
        // is already pooled, the callback runs at once, inside the dispatch, and nothing is
        // loaded. Two requests for the room library, the second made after the first has loaded,
        // thus leave two entries in cacheRequests but one in librariesLoaded.
        if (pool->getAsset(keys.front())) {
            if (callback) callback->call({});
            return;
        }
        // Copied by value, with an empty callback standing in when none was given, because the
        // reply may arrive after the request event is gone.
        auto cb = callback ? *callback : platform::Callback();
        dispatch(std::make_shared<core::LoadAssetEvent>(
            core::LoadAssetEvent::LOAD_CLASSES, std::make_shared<core::AssetClassesLoaderVO>(id, names),
            platform::Callback([this, cb, keys, id](const platform::Value&, const platform::Value& classes) {
                // The classes come in the order of names, so index i belongs to keys[i]. An entry
                // that holds no art class is skipped and its key stays unset. The pool is filled
                // before the requester is called back, so that the requester finds the classes
                // there.
                for (std::size_t i = 0; i < keys.size(); ++i)
                    if (auto cls = classes.at(i).native<platform::art::ArtClass>()) pool->setAsset(keys[i], cls);
                // Noted before the callback runs, so code triggered by it already sees the load as
                // done.
                librariesLoaded.push_back(id);
                if (cb) cb.call({});
            })));
    }

    // The configuration of room "6" for this test.
    void writeTableConfig(const std::string& text) { std::ofstream(folder.path() / "table.json") << text; }

    // Holds table.json, the configuration of room "6". The file does not exist until
    // writeTableConfig is called, so call that before entering the room.
    testsupport::TempFolder folder;
    platform::net::HttpClient http;
    std::shared_ptr<core::AssetsClassPool> pool;
    // Off: the library cache never answers.
    bool answerLibraries = true;
    // Off: no sound ever finishes playing.
    bool answerSounds = true;
    // Types of all library requests in order, including repeats and those left unanswered.
    std::vector<int> cacheRequests;
    // Asset ids, "22" or "23", of libraries that were really loaded; requests met from the pool
    // add nothing.
    std::vector<std::string> librariesLoaded;
    std::vector<std::string> voices;
    std::vector<std::shared_ptr<core::PopupCreateEventVO>> popups;
    // Event types and "log:" names in the order they were dispatched, for checking the sequence as
    // well as the counts.
    std::vector<std::string> trail;
    std::shared_ptr<int> overlaysUp;
    std::shared_ptr<int> overlaysDown;
};

}  // namespace bingo::testing
