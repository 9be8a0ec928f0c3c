/*
 * Registers the HUD's view classes by name and supplies the table that pairs each of them with its
 * mediator class. The two halves belong together: a view listed in getList is also registered at
 * the top.
 */
#include "bingo/view/hud/MediatorsListHUDView.h"

#include "bingo/view/hud/HUDIconGift.h"
#include "bingo/view/hud/HUDIconGiftMediator.h"
#include "bingo/view/hud/HUDIconWithText.h"
#include "bingo/view/hud/HUDIconWithTextMediator.h"
#include "bingo/view/hud/HUDLeftMediator.h"
#include "bingo/view/hud/HUDLeftView.h"
#include "bingo/view/hud/HUDMediator.h"
#include "bingo/view/hud/HUDReportIssueBtn.h"
#include "bingo/view/hud/HUDReportIssueBtnMediator.h"
#include "bingo/view/hud/HUDRightMediator.h"
#include "bingo/view/hud/HUDRightView.h"
#include "bingo/view/hud/HUDTopMediator.h"
#include "bingo/view/hud/HUDTopView.h"
#include "bingo/view/hud/HUDView.h"
#include "bingo/view/hud/HUDXPProgress.h"
#include "bingo/view/hud/HUDXPProgressMediator.h"
#include "platform/mvc/ClassRegistration.h"

// The string is independent of the C++ name, so renaming a class does not change it, and code that
// finds the class by that string depends on it staying the same. The macros stand outside the
// namespace, which is why the types are written out in full. The experience bar's mediator is
// registered in its own source file instead.
BINGO_REGISTER_CLASS(bingo::MediatorsListHUDView, "com.torvik.bingo.view.hud::MediatorsListHUDView")
BINGO_REGISTER_CLASS(bingo::HUDView, "com.torvik.bingo.view.hud::HUDView")
BINGO_REGISTER_CLASS(bingo::HUDTopView, "com.torvik.bingo.view.hud::HUDTopView")
BINGO_REGISTER_CLASS(bingo::HUDLeftView, "com.torvik.bingo.view.hud::HUDLeftView")
BINGO_REGISTER_CLASS(bingo::HUDRightView, "com.torvik.bingo.view.hud::HUDRightView")
BINGO_REGISTER_CLASS(bingo::HUDIconWithText, "com.torvik.bingo.view.hud::HUDIconWithText")
BINGO_REGISTER_CLASS(bingo::HUDIconGift, "com.torvik.bingo.view.hud::HUDIconGift")
BINGO_REGISTER_CLASS(bingo::HUDXPProgress, "com.torvik.bingo.view.hud::HUDXPProgress")
BINGO_REGISTER_CLASS(bingo::HUDReportIssueBtn, "com.torvik.bingo.view.hud::HUDReportIssueBtn")

namespace bingo {

using platform::mvc::ClassRef;

// The base class gets the list first and the HUD's pairs are appended to what it returns, so pairs
// passed in by the caller have to come through the base call to be kept. The list is taken by
// value and moved on, so the caller's own copy is not altered; the result must be used.
core::ViewMediatorPairs MediatorsListHUDView::getList(core::ViewMediatorPairs list) {
    list = BingoViewMediaorsList::getList(std::move(list));
    list.push_back({ClassRef::of<HUDView>(), ClassRef::of<HUDMediator>()});
    list.push_back({ClassRef::of<HUDIconWithText>(), ClassRef::of<HUDIconWithTextMediator>()});
    list.push_back({ClassRef::of<HUDTopView>(), ClassRef::of<HUDTopMediator>()});
    list.push_back({ClassRef::of<HUDLeftView>(), ClassRef::of<HUDLeftMediator>()});
    list.push_back({ClassRef::of<HUDRightView>(), ClassRef::of<HUDRightMediator>()});
    list.push_back({ClassRef::of<HUDIconGift>(), ClassRef::of<HUDIconGiftMediator>()});
    list.push_back({ClassRef::of<HUDXPProgress>(), ClassRef::of<HUDXPProgressMediator>()});
    list.push_back({ClassRef::of<HUDReportIssueBtn>(), ClassRef::of<HUDReportIssueBtnMediator>()});
    return list;
}

}  // namespace bingo
