#include "bingo/roomextensions/carnival/generic/CompBooster.h"

#include "bingo/roomextensions/carnival/CarnivalBoosterModel.h"
#include "core/events/GameEvent.h"
#include "core/utils/UIUtils.h"
#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::CompBooster, "com.torvik.bingo.roomextensions.carnival.generic::CompBooster")

namespace bingo {

void CompBooster::reset(CarnivalBoosterModel* model) {
    _model = model;
    if (_state == PowerupMeterModel::STATE_ACTIVE) {
        if (_iconAnim) {
            _iconAnim->setVisible(false);
            _iconAnim->setScale(1);
        }
        setLabel(LABEL_READY);
    }
    setState(nsViewSetterKey(), PowerupMeterModel::STATE_IDLE, 0);
    setLabel(LABEL_IDLE);
    if (auto self = shared_from_this()) core::UIUtils::enableDisplay(self, false, 0, 0, 0, 0);
}

void CompBooster::disableBooster(bool flag) {
    if (_hitArea) _hitArea->setMouseEnabled(!flag);
}

void CompBooster::dispatchCollect() {
    // The mediator places the free cell and empties the model; with no cell left to take it the
    // booster stays ready.
    dispatchEvent(std::make_shared<core::GameEvent>(USE_BOOSTER));
}

void CompBooster::startCoolDown() {
    setMaskValue(0);
}

}  // namespace bingo
