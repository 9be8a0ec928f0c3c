/*
 * Passes the injected settings and art pool to a newly registered lobby tab, which then requests
 * its picture; any other view is left alone.
 */
#include "bingo/view/lobby/LobbyTypeIconMediator.h"

#include "bingo/classes/gamesettings/BingoSettingsXML.h"
#include "bingo/view/lobby/LobbyTypeIcon.h"
#include "core/services/assetsloader/AssetsClassPool.h"

namespace bingo {

void LobbyTypeIconMediator::onRegister() {
    BingoMediator::onRegister();
    if (auto tab = std::dynamic_pointer_cast<LobbyTypeIcon>(_view))
        tab->init(getInjectedInstance<BingoSettingsXML>(), getInjectedInstance<core::AssetsClassPool>());
}

}  // namespace bingo
