/*
 * Listens for winner events and turns each into a row of the winners list. onRegister() prepares
 * the view before it adds the listener, because the view ignores rows pushed before its init().
 * For each event pictureOf() picks or builds a picture address and passes it through
 * WinnerPictureAddress::vet(), so a refused picture reaches the row as an empty string.
 */
#include "bingo/view/room/gamescreen/WinnersListMediator.h"

#include <sstream>

#include "bingo/classes/gamesettings/BingoSettingsXML.h"
#include "bingo/models/player/BingoPlayer.h"
#include "bingo/view/room/gamescreen/WinnerPictureAddress.h"
#include "core/events/sfs/BingoSFSEvent.h"
#include "core/models/AppParams.h"
#include "core/services/assetsloader/AssetsClassPool.h"
#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::WinnersListMediator, "com.torvik.bingo.view.room.gamescreen::WinnersListMediator")

namespace bingo {

using platform::Value;

void WinnersListMediator::onRegister() {
    BingoMediator::onRegister();
    _winners = std::dynamic_pointer_cast<WinnersListView>(_view);
    if (!_winners) return;
    _winners->init(getInjectedInstance<core::AssetsClassPool>());
    _winnerListener = addEventListener(core::BingoSFSEvent::GAME_WINNER, [this](platform::events::Event& e) {
        auto* event = dynamic_cast<core::GameEvent*>(&e);
        if (!event || !_winners) return;
        const Value& data = event->eventData()->data();
        const Value name = data.get("usr_name");
        // The rank is moved up by one: a game_rank of 0 is shown as rank 1.
        _winners->push(data.get("game_rank").toInt() + 1, name.isNullish() ? std::string() : name.toString(),
                       pictureOf(data));
    });
}

// The winner's own usr_pic comes first. Without one the address is built from the graph parameter
// and the network id, so id 77 gives that parameter followed by "77/picture"; if either is missing
// there is no picture.
std::string WinnersListMediator::pictureOf(const Value& winner) const {
    const Value picture = winner.get("usr_pic");
    std::string address = picture.isString() ? picture.toString() : std::string();
    auto params = getInjectedInstance<core::AppParams>();
    const Value graphParam = params ? params->getParam(BingoPlayer::GRAPH_URL_PARAM) : Value();
    const std::string graph = graphParam.isNullish() ? std::string() : graphParam.toString();
    if (address.empty()) {
        const Value networkId = winner.get("net_usr_id");
        if (graph.empty() || networkId.isNullish() || networkId.toString().empty()) return {};
        address = graph + networkId.toString() + "/picture";
    }
    // This first entry is empty when the graph parameter is unset or not http or https; vet()
    // skips empty entries.
    std::vector<std::string> hosts{WinnerPictureAddress::hostOf(graph)};
    if (params) {
        std::stringstream list(params->getString(PIC_HOSTS_PARAM).isNullish()
                                   ? std::string()
                                   : params->getString(PIC_HOSTS_PARAM).toString());
        for (std::string host; std::getline(list, host, ',');)
            hosts.push_back(host);
    }
    auto settings = getInjectedInstance<BingoSettingsXML>();
    // Without settings the folder is empty, and vet() then refuses bot pictures.
    const std::string bots = settings ? settings->getAbsUrl("bots/") : std::string();
    return WinnerPictureAddress::vet(address, hosts, bots).value_or(std::string());
}

void WinnersListMediator::cleanUp() {
    // The listener's callback holds a bare this, so it is removed before the view is let go.
    removeEventListener(_winnerListener);
    _winnerListener = 0;
    _winners.reset();
    BingoMediator::cleanUp();
}

}  // namespace bingo
