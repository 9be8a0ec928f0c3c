/*
 * Chooses, builds and takes down the overlay for a bingo call. create() makes the object and hands
 * it its data; play() then builds the art through the subclass's createUI() before showing it, so
 * the data must be set by then.
 */
#include "bingo/view/room/card/bingowinanims/BingoWinAnimBase.h"

#include "bingo/view/room/card/bingowinanims/BadBingoFreezeAnim.h"
#include "bingo/view/room/card/bingowinanims/GoodBingoAnim.h"
#include "core/utils/UIUtils.h"
#include "platform/mvc/ClassRegistry.h"

namespace bingo {

std::shared_ptr<BingoWinAnimBase> BingoWinAnimBase::create(int type, const std::shared_ptr<VOBingoWinAnim>& vo,
                                                           const std::map<std::string, std::string>& classMap) {
    const char* key = type == TYPE_GOOD_BINGO ? "classBingoAnimGood" : "classBingoAnimBad";
    if (type != TYPE_GOOD_BINGO && type != TYPE_BAD_BINGO_FREEZE) return nullptr;
    std::shared_ptr<BingoWinAnimBase> anim;
    if (auto it = classMap.find(key); it != classMap.end()) {
        auto cls = platform::mvc::ClassRegistry::instance().find(it->second);
        if (cls && cls.canCreate()) anim = std::dynamic_pointer_cast<BingoWinAnimBase>(cls.create());
    }
    // An unmapped key, a class that can't be found or created, or one of another base all end here
    // with the default.
    if (!anim) {
        if (type == TYPE_GOOD_BINGO)
            anim = std::make_shared<GoodBingoAnim>();
        else
            anim = std::make_shared<BadBingoFreezeAnim>();
    }
    anim->setVO(vo);
    return anim;
}

void BingoWinAnimBase::play() {
    createUI();
    setVisible(true);
}

void BingoWinAnimBase::cleanUp() {
    // Resetting the pointer lets cleanUp() run again without handling the clip twice.
    if (_mainMc) {
        core::UIUtils::cleanUpDisplay(_mainMc);
        _mainMc.reset();
    }
    BingoView::cleanUp();
}

}  // namespace bingo
