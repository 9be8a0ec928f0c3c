/*
 * Adds the lobby's view and mediator class pairs to the end of the list it is given and returns
 * it, so pairs already collected are kept.
 */
#include "bingo/view/lobby/MediatorsListLobby.h"

#include "bingo/bootstrap/StartupClassNames.h"
#include "bingo/view/lobby/LobbyMediator.h"
#include "bingo/view/lobby/LobbySubMenuGpuView.h"
#include "bingo/view/lobby/LobbySubMenuMediator.h"
#include "bingo/view/lobby/LobbyTypeIcon.h"
#include "bingo/view/lobby/LobbyTypeIconMediator.h"
#include "bingo/view/lobby/LobbyView.h"
#include "platform/mvc/ClassRegistration.h"

// Registers the list under its startup name, which must stay the same as the one it is looked up
// by.
BINGO_REGISTER_CLASS(bingo::MediatorsListLobby, bingo::StartupClassNames::MediatorsListLobby)

namespace bingo {

using platform::mvc::ClassRef;

core::ViewMediatorPairs MediatorsListLobby::getList(core::ViewMediatorPairs list) {
    list.push_back({ClassRef::of<LobbyView>(), ClassRef::of<LobbyMediator>()});
    list.push_back({ClassRef::of<LobbySubMenuView>(), ClassRef::of<LobbySubMenuMediator>()});
    // createInstance makes this derived class, so it has a pair of its own with the same mediator
    // as its base.
    list.push_back({ClassRef::of<LobbySubMenuGpuView>(), ClassRef::of<LobbySubMenuMediator>()});
    list.push_back({ClassRef::of<LobbyTypeIcon>(), ClassRef::of<LobbyTypeIconMediator>()});
    return list;
}

}  // namespace bingo
