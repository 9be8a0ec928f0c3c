/*
 * Appends the tutorial's view classes to the list of view and mediator pairs, all with the same
 * mediator class. The steps differ only in their view, so a new step needs an entry here but no
 * mediator of its own.
 */
#include "bingo/view/tutorial/MediatorsListTutorial.h"

#include "bingo/bootstrap/StartupClassNames.h"
#include "bingo/view/tutorial/TutStep_0_EnterRoom.h"
#include "bingo/view/tutorial/TutStep_0_SwitchLobby.h"
#include "bingo/view/tutorial/TutStep_1_BuyCard.h"
#include "bingo/view/tutorial/TutStep_2_NumberCalling.h"
#include "bingo/view/tutorial/TutStep_3_Daubs.h"
#include "bingo/view/tutorial/TutStep_3_FirstDaub.h"
#include "bingo/view/tutorial/TutStep_4_BoosterUse.h"
#include "bingo/view/tutorial/TutStep_5_Bingo.h"
#include "bingo/view/tutorial/TutStep_6_Collection.h"
#include "bingo/view/tutorial/TutStep_7_HomeBtn.h"
#include "bingo/view/tutorial/TutorialStepMediator.h"
#include "platform/mvc/ClassRegistration.h"

// The name comes from the shared StartupClassNames constant, so the registration follows any
// change made there.
BINGO_REGISTER_CLASS(bingo::MediatorsListTutorial, bingo::StartupClassNames::MediatorsListTutorial)

namespace bingo {

// Takes the list by value and returns the extended copy. Pairs already in it stay in front and are
// not checked for duplicates, so passing the result in again would add the steps twice.
core::ViewMediatorPairs MediatorsListTutorial::getList(core::ViewMediatorPairs list) {
    using platform::mvc::ClassRef;
    const ClassRef mediator = ClassRef::of<TutorialStepMediator>();
    for (const ClassRef& view :
         {ClassRef::of<TutorialStep>(), ClassRef::of<TutStep_0_SwitchLobby>(), ClassRef::of<TutStep_0_EnterRoom>(),
          ClassRef::of<TutStep_1_BuyCard>(), ClassRef::of<TutStep_2_NumberCalling>(),
          ClassRef::of<TutStep_3_FirstDaub>(), ClassRef::of<TutStep_3_Daubs>(), ClassRef::of<TutStep_4_BoosterUse>(),
          ClassRef::of<TutStep_5_Bingo>(), ClassRef::of<TutStep_6_Collection>(), ClassRef::of<TutStep_7_HomeBtn>()})
        list.push_back({view, mediator});
    return list;
}

}  // namespace bingo
