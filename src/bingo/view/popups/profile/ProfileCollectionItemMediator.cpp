/*
 * On registration, creates an instance of the collection slot art from the class pool and passes
 * it to the cell's init.
 */
#include "bingo/view/popups/profile/ProfileCollectionItemMediator.h"

#include "bingo/view/popups/profile/ProfileCollectionItem.h"
#include "core/services/assetsloader/AssetsClassPool.h"
#include "platform/art/ArtClass.h"
#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::ProfileCollectionItemMediator,
                     "com.torvik.bingo.view.popups.profile::ProfileCollectionItemMediator")

namespace bingo {

void ProfileCollectionItemMediator::onRegister() {
    BingoMediator::onRegister();
    auto cell = std::dynamic_pointer_cast<ProfileCollectionItem>(_view);
    auto pool = getInjectedInstance<core::AssetsClassPool>();
    if (!cell || !pool) return;
    auto art = pool->getAsset("popupCollectionSlot");
    // A missing class or art of another type is passed as null; init then returns at once, leaving
    // the cell without art and its whenReady callback still pending.
    cell->init(art ? std::dynamic_pointer_cast<platform::display::MovieClip>(art->create()) : nullptr);
}

}  // namespace bingo
