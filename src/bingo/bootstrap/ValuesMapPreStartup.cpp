/*
 * Adds the start-up documents and the local store to the injector, after the values of the base
 * map.
 */
#include "bingo/bootstrap/ValuesMapPreStartup.h"

#include "bingo/classes/gamesettings/BingoSettingsXML.h"
#include "core/classes/gamesettings/LocaleXML.h"
#include "core/data/LocalSavedData.h"
#include "platform/mvc/Injector.h"

namespace bingo {

void ValuesMapPreStartup::map(platform::mvc::Injector& target) {
    ValuesMapBase::map(target);
    auto settings = std::make_shared<BingoSettingsXML>();
    // One object is mapped under both types, so settings loaded through either are seen through
    // the other.
    target.mapValue<core::GameSettingsXMLBase>(settings);
    target.mapValue<BingoSettingsXML>(settings);
    target.mapValue<core::LocaleXML>(std::make_shared<core::LocaleXML>());
    target.mapValue<core::LocalSavedData>(std::make_shared<core::LocalSavedData>());
}

}  // namespace bingo
