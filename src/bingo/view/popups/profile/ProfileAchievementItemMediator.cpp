/*
 * On registration, creates an instance of the achievement slot art from the class pool and passes
 * it to the row's init.
 */
#include "bingo/view/popups/profile/ProfileAchievementItemMediator.h"

#include "bingo/view/popups/profile/ProfileAchievementItem.h"
#include "core/services/assetsloader/AssetsClassPool.h"
#include "platform/art/ArtClass.h"
#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::ProfileAchievementItemMediator,
                     "com.torvik.bingo.view.popups.profile::ProfileAchievementItemMediator")

namespace bingo {

void ProfileAchievementItemMediator::onRegister() {
    BingoMediator::onRegister();
    auto row = std::dynamic_pointer_cast<ProfileAchievementItem>(_view);
    auto pool = getInjectedInstance<core::AssetsClassPool>();
    auto art = pool ? pool->getAsset("popupAchievementSlot") : nullptr;
    // If the pool or the art class is missing, init is not called. Art that is not a MovieClip
    // reaches init as null, and init returns without changing the row.
    if (row && art) row->init(std::dynamic_pointer_cast<platform::display::MovieClip>(art->create()));
}

}  // namespace bingo
