/*
 * Supplies the two XML texts that ModelsFixture parses and hands to BingoSettingsXML and
 * LocaleXML. The documents are joined by id: a room's pat_id points into the top-level patterns
 * list, and name_id of rooms and rewards points into the locale's texts. Not every reference
 * resolves: room 1's third pattern names pat_id 9, which the list lacks. Reward 7 has no ast_id,
 * and room 2 has no cinfos. Renumbering an entry therefore means checking both documents.
 */
#pragma once

namespace bingo::testing {

// The documents the models read: rewards, patterns, a classic room with patterns and a
// collection, and the texts they name.
inline const char* kSettingsXml = R"(<settings>
  <json>
    <room_json path="rooms,room" elem_type="parent" elem_is_single="0" json_fields="">
      <cinfos elem_type="parent" elem_is_single="1" json_fields="">
        <cinfo elem_type="leaf" elem_is_single="0" json_fields="itm_map,itm_info,level_info"/>
      </cinfos>
    </room_json>
  </json>
  <rooms>
    <room id="1" name="Classic Garden" name_id="1001" has_coll="1">
      <sfs_infs><sfs_inf id="1" sfs_id="room_1_card4" no_cols="5" no_rows="5" xp="2"/></sfs_infs>
      <patterns>
        <pattern id="1" col_id="1" pat_id="1"/>
        <pattern id="2" col_id="2" pat_id="3"/>
        <pattern id="3" col_id="14" pat_id="9"/>
      </patterns>
      <cinfos>
        <cinfo id="1" mast_level="3" rset_level="1" itm_map='{"1":"itm_1","2":"itm_2"}' itm_info='{"1":1,"2":1}'
               level_info='{"1":{"rwd_info":{"1":500},"man_itm":2},"2":{"rwd_info":{"2":5},"man_itm":2},"3":{"rwd_info":{"6":25},"man_itm":2}}'/>
      </cinfos>
    </room>
    <room id="2" name="Lucky Hall" name_id="1002" has_coll="0">
      <sfs_infs><sfs_inf id="1" sfs_id="room_2_card4" no_cols="5" no_rows="5" xp="1"/></sfs_infs>
      <patterns><pattern id="1" col_id="1" pat_id="8"/></patterns>
    </room>
  </rooms>
  <rewards>
    <reward id="1" name_id="3001" ast_id="ast_rwd_chips"/>
    <reward id="2" name_id="3002" ast_id="ast_rwd_coins"/>
    <reward id="3" name_id="3003" ast_id="ast_rwd_boosters"/>
    <reward id="4" name_id="3004" ast_id="ast_rwd_keys"/>
    <reward id="6" name_id="3006" ast_id="ast_rwd_coll"/>
    <reward id="7" name_id="3007"/>
  </rewards>
  <patterns>
    <pattern id="1" patterns="0,1,2,3,4"/>
    <pattern id="3" patterns="0,6,12,18,24"/>
    <pattern id="8" patterns="-1"/>
  </patterns>
</settings>)";

// Has a text for each reward's name_id and for room 1, but none for room 2's name_id 1002. Text 28
// is a template whose %n% and %nm% marks are still unfilled here.
inline const char* kLocaleXml = R"(<locale>
  <texts>
    <text id="28" text="%n% %nm% for you"/>
    <text id="1001" text="Classic Garden"/>
    <text id="3001" text="Chips"/>
    <text id="3002" text="Coins"/>
    <text id="3003" text="Boosters"/>
    <text id="3004" text="Keys"/>
    <text id="3006" text="Collection Bonus"/>
    <text id="3007" text="XP"/>
  </texts>
</locale>)";

}  // namespace bingo::testing
