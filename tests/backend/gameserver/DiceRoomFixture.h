#pragma once

#include "ExtraRoomSettings.h"
#include "ThemedRoundFixture.h"

namespace bingo::testing {

// A themed round in the dice-match room Lucky Dice.
class DiceRoomFixture : public ThemedRoundFixture {
protected:
    // The settings give the room id "6"; here that id is the configured hall's.
    ExtraRoomSettings room60{
        R"(    <room id="60" name="Lucky Dice" name_id="1006" config="cfg_rm_06" how_to_play="175" has_coll="1">
      <sfs_infs><sfs_inf id="1" sfs_id="room_6_special" no_cols="5" no_rows="5" xp="3"/></sfs_infs>
      <patterns><pattern id="1" col_id="1" pat_id="1"/></patterns>
      <cinfos>
        <cinfo id="1" mast_level="3" rset_level="1" itm_map='{"1":"itm_1","2":"itm_2","3":"itm_3","4":"itm_4","5":"itm_5","6":"itm_6"}' itm_info='{"1":1,"2":1,"3":1,"4":1,"5":1,"6":1}'
               level_info='{"1":{"rwd_info":{"1":500},"man_itm":6,"itm_cnt":2},"2":{"rwd_info":{"1":1000},"man_itm":6,"itm_cnt":3}}'/>
      </cinfos>
    </room>
)",
        R"(    <asset id="cfg_rm_06" res_url="{src}/assets/rooms/rm_06.json" type="json"/>
    <asset id="173" res_url="{src}/assets/art/rm_06.json" type="art"/>
    <asset id="175" res_url="{src}/assets/art/rm_06.json" className="SplRm6_HowToPlay" type="art"/>
)"};
};

}  // namespace bingo::testing
