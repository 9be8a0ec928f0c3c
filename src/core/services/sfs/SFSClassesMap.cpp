/*
 * Registers the facade, connectors, lobbies and game rooms by their concrete classes, after the
 * base class's own mappings; the bingo classes stand beside the ones they derive from, not in
 * their place.
 */
#include "core/services/sfs/SFSClassesMap.h"

#include "core/services/sfs/SmartFoxConnector.h"

namespace core {

void SFSClassesMap::map(platform::mvc::Injector& injector) {
    ServicesMapBase::map(injector);
    injector.mapSingleton<SmartFoxConnector>();
    injector.mapClass<SFSProConnector>();
    injector.mapClass<BingoSFSProConnector>();
    injector.mapClass<SFSProLobby>();
    injector.mapClass<SFSProGameRoom>();
    injector.mapClass<BingoSFSProGameRoom>();
    injector.mapClass<BingoSFSProLobby>();
}

}  // namespace core
