/*
 * Assembles the list that pairs popup views with their mediators. getList sends the incoming list
 * through the base popups, appends the two tables held here and finishes with the intro and ad
 * lists. The tables hold class names as text, so the popups need no include here; the names are
 * resolved at run time by MediatorsByName::append, which passes over those it cannot find.
 */
#include "bingo/view/popups/MediatorsListPopup.h"

#include "bingo/view/popups/BingoPopup.h"
#include "bingo/view/popups/BingoPopupMediator.h"
#include "bingo/view/popups/MediatorsByName.h"
#include "bingo/view/popups/MediatorsListPopupAds.h"
#include "bingo/view/popups/MediatorsListPopupIntros.h"
#include "platform/mvc/ClassRegistration.h"

// These names have the same form as the table rows, package and class joined by "::". Lookups go
// by this text, so a change of spelling has to be made in both places.
BINGO_REGISTER_CLASS(bingo::MediatorsListPopup, "com.torvik.bingo.view.popups::MediatorsListPopup")
BINGO_REGISTER_CLASS(bingo::BingoPopup, "com.torvik.bingo.view.popups::BingoPopup")
BINGO_REGISTER_CLASS(bingo::BingoPopupMediator, "com.torvik.bingo.view.popups::BingoPopupMediator")

namespace bingo {

namespace {

// The view comes first and the mediator second. Both are plain strings, so swapped or misspelt
// names still compile; a misspelt one shows up only as a skipped row in the log.
std::vector<MediatorsByName::Row> ownRows() {
    // Row keeps bare pointers; string literals live for the whole run, so the rows stay valid
    // after this function returns.
    return {
        {"com.torvik.bingo.view.popups::PopupGameSummary", "com.torvik.bingo.view.popups::PopupGameSummaryMediator"},
        {"com.torvik.bingo.view.popups::PopupPattern", "com.torvik.bingo.view.popups::PopupPatternMediator"},
        {"com.torvik.bingo.view.popups::PopupSettings", "com.torvik.bingo.view.popups::PopupSettingsMediator"},
        {"com.torvik.bingo.view.popups::PopupLevelup", "com.torvik.bingo.view.popups::PopupLevelupMediator"},
        {"com.torvik.bingo.view.popups::PopupLoginBonus", "com.torvik.bingo.view.popups::PopupLoginBonusMediator"},
        {"com.torvik.bingo.view.popups::PopupRetentionBonus",
         "com.torvik.bingo.view.popups::PopupRetentionBonusMediator"},
        {"com.torvik.bingo.view.popups::PopupReportIssue", "com.torvik.bingo.view.popups::PopupReportIssueMediator"},
        {"com.torvik.bingo.view.popups::PopupAskToRate", "com.torvik.bingo.view.popups::PopupAskToRateMediator"},
    };
}

// The store, sales, collection and gift popups, in the order of their own tables.
std::vector<MediatorsByName::Row> economyRows() {
    // Mediator names are written out in full because they do not all follow the view's name:
    // PopupGifts goes with PopupMediatorGifts. The two profile item views have rows of their own
    // beside the popups that share their package.
    return {
        {"com.torvik.bingo.view.popups.store::PopupStore", "com.torvik.bingo.view.popups.store::PopupStoreMediator"},
        {"com.torvik.bingo.view.popups.store::PopupBoostersInfo",
         "com.torvik.bingo.view.popups.store::PopupBoostersInfoMediator"},
        {"com.torvik.bingo.view.popups.sales::PopupSales", "com.torvik.bingo.view.popups.sales::PopupSalesMediator"},
        {"com.torvik.bingo.view.popups.sales::PopupSalesDirectBuy",
         "com.torvik.bingo.view.popups.sales::PopupSalesDirectBuyMediator"},
        {"com.torvik.bingo.view.popups.sales::PopupSalesLaunchStore",
         "com.torvik.bingo.view.popups.sales::PopupSalesLaunchStoreMediator"},
        {"com.torvik.bingo.view.popups.profile::PopupCollection",
         "com.torvik.bingo.view.popups.profile::PopupCollectionMediator"},
        {"com.torvik.bingo.view.popups.profile::ProfileCollectionItem",
         "com.torvik.bingo.view.popups.profile::ProfileCollectionItemMediator"},
        {"com.torvik.bingo.view.popups.profile::PopupAchievements",
         "com.torvik.bingo.view.popups.profile::PopupAchievementsMediator"},
        {"com.torvik.bingo.view.popups.profile::ProfileAchievementItem",
         "com.torvik.bingo.view.popups.profile::ProfileAchievementItemMediator"},
        {"com.torvik.bingo.view.popups.gifts::PopupGifts", "com.torvik.bingo.view.popups.gifts::PopupMediatorGifts"},
        {"com.torvik.bingo.view.popups.gifts::PopupGiftTabAccepting",
         "com.torvik.bingo.view.popups.gifts::PopupGiftTabAcceptingMediator"},
        {"com.torvik.bingo.view.popups.gifts::PopupGiftTabSending",
         "com.torvik.bingo.view.popups.gifts::PopupGiftTabSendingMediator"},
        {"com.torvik.bingo.view.popups.gifts::PopupGiftInviteFriendsSelector",
         "com.torvik.bingo.view.popups.gifts::PopupGiftInviteFriendsSelectorMediator"},
    };
}

}  // namespace

core::ViewMediatorPairs MediatorsListPopup::getList(core::ViewMediatorPairs list) {
    // The list is moved into each getList and must be taken back from the result, as a moved-from
    // list has no dependable content.
    list = MediatorsListBasePopups::getList(std::move(list));
    // append, by contrast, adds to the list in place, so the rows of this table land after
    // whatever the base returned and before the economy rows.
    MediatorsByName::append(list, ownRows());
    MediatorsByName::append(list, economyRows());
    list = MediatorsListPopupIntros().getList(std::move(list));
    return MediatorsListPopupAds().getList(std::move(list));
}

}  // namespace bingo
