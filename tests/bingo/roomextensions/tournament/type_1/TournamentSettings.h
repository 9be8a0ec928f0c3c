#pragma once

#include <memory>
#include <string>

#include "bingo/classes/gamesettings/BingoSettingsXML.h"
#include "core/classes/gamesettings/GameSettingsXMLBase.h"
#include "platform/mvc/Injector.h"
#include "platform/xml/XmlDocument.h"

namespace bingo::testing {

// The room tests' settings with the tournament room "20" as shipped: five slabs from 0 to 1,600
// points, a 500-chip fee, three rounds; its configuration and art from the source tree.
inline std::string withTournamentRoom(std::string xml, const std::string& tmp = "") {
    const std::string room =
        R"(    <room id="20" name="Tournament" name_id="1020" unk_lvl="5" config="cfg_tournament" has_coll="1">
      <sfs_infs><sfs_inf id="1" sfs_id="room_20_tournament" no_cols="5" no_rows="5" chips="0" xp="5"/></sfs_infs>
      <patterns><pattern id="1" col_id="0" pat_id="1"/><pattern id="2" col_id="0" pat_id="2"/></patterns>
      <cinfos>
        <cinfo id="1" itm_map='{"1":"itm_1","2":"itm_2","3":"itm_3","13":"itm_13","14":"itm_14"}' itm_info='{"1":1,"2":1,"3":1,"13":1,"14":1}'
               level_info='{"rewards":{"0":{"1":500},"400":{"1":1500},"800":{"1":3000},"1200":{"1":5000,"2":10},"1600":{"1":8000,"2":25}},"chips":500,"rounds":3}'/>
      </cinfos>
    </room>
)";
    const std::string assets =
        R"(    <asset id="cfg_tournament" res_url="{src}/assets/rooms/tournament.json" type="json"/>
    <asset id="243" res_url="{src}/assets/art/tournament.json" type="art"/>
    <asset id="132" res_url="{src}/assets/art/tournament.json" className="TrnRoomType1_Tips" type="art"/>
)";
    xml.insert(xml.find("  </rooms>"), room);
    xml.insert(xml.find("  </assets>"), assets);
    for (const auto& [mark, path] : {std::pair<std::string, std::string>{"{src}", BINGO_SOURCE_DIR}, {"{tmp}", tmp}}) {
        for (auto at = xml.find(mark); at != std::string::npos; at = xml.find(mark, at))
            xml.replace(at, mark.size(), path);
    }
    return xml;
}

// Puts a settings document of that text in the place of the injected one.
inline std::shared_ptr<BingoSettingsXML> useSettings(platform::mvc::Injector& injector, const std::string& xml) {
    auto settings = std::make_shared<BingoSettingsXML>();
    settings->initialize(*platform::xml::XmlDocument::parse(xml), "");
    injector.unmap<BingoSettingsXML>();
    injector.unmap<core::GameSettingsXMLBase>();
    injector.mapValue(settings);
    injector.mapValue<core::GameSettingsXMLBase>(settings);
    return settings;
}

}  // namespace bingo::testing
