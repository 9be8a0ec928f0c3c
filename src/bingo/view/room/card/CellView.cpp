/*
 * Draws one card cell on four stacked layers and keeps its daub state and waiting booster in step.
 * init must come first, since it loads the layout offsets and art that the other methods use. A
 * booster placed by playPlaceAnim waits in _tempPowId until daub is called with DAUB_TYPE_CALLED,
 * which clears it and plays its collect animation. Free cells skip that wait and are marked as
 * soon as they are placed. _powDisplay holds the current booster animation, which the next one
 * replaces.
 */
#include "bingo/view/room/card/CellView.h"

#include "bingo/core/layout/UILayout.h"
#include "bingo/core/layout/UILayoutKeys.h"
#include "bingo/view/AnimScripts.h"
#include "bingo/view/room/card/CardView.h"
#include "bingo/view/room/card/PowerupEmbeddedAssets.h"
#include "core/events/sound/SoundPlayEvent.h"
#include "core/utils/Guard.h"
#include "core/utils/UIUtils.h"
#include "core/view/animator/ScriptAnimator.h"
#include "platform/art/ArtClass.h"
#include "platform/display/TextField.h"
#include "platform/mvc/ClassRegistration.h"
#include "rules/models/room/powerup/PowerupTypes.h"

BINGO_REGISTER_CLASS(bingo::CellView, "com.torvik.bingo.view.room.card::CellView")

namespace bingo {

using namespace platform::display;

namespace {

std::string replaceFirst(std::string text, const std::string& what, const std::string& with) {
    auto at = text.find(what);
    if (at != std::string::npos) text.replace(at, what.size(), with);
    return text;
}

double artScale() {
    return UILayout::getNum(UILayoutKeys::OVERALL_SCALE);
}

}  // namespace

CellView::CellView()
    : _bottomLayer(std::make_shared<core::FlashSprite>()),
      _middleUpLayer(std::make_shared<core::FlashSprite>()),
      _middleLayer(std::make_shared<core::FlashSprite>()),
      _topLayer(std::make_shared<core::FlashSprite>()) {
    // Later children draw on top, so this order sets the depth: dauber and waiting boosters,
    // winning light, number, then free-cell art and the touch area. Despite its name,
    // _middleUpLayer lies below _middleLayer.
    addChild(_bottomLayer);
    addChild(_middleUpLayer);
    addChild(_middleLayer);
    addChild(_topLayer);
    _bottomLayer->setEnabled(false);
    _middleLayer->setEnabled(false);
}

unsigned CellView::getLayoutPosKey() const {
    return UILayoutKeys::GAME_CELL_VIEW;
}

// Gives 0 for an index the layout row lacks, so a short row means no offset. Indexes 0 and 1 place
// the dauber, 4 and 5 offset placed boosters, 6 and 7 offset the collect animation.
double CellView::pos(std::size_t index) const {
    return index < _positions.size() ? _positions[index] : 0;
}

DisplayObjectPtr CellView::makeArt(const std::string& key) const {
    auto it = _loadedClasses.find(key);
    if (it != _loadedClasses.end()) {
        if (auto cls = it->second.native<platform::art::ArtClass>()) return cls->create();
    }
    // An entry that is absent or holds no ArtClass falls through to the pool, and the result is
    // null when the pool has nothing either.
    auto cls = _classPool ? _classPool->getAsset(key) : nullptr;
    return cls ? cls->create() : nullptr;
}

void CellView::init(const LoadedClasses& loadedClasses, const std::shared_ptr<core::AssetsClassPool>& classPool,
                    const std::shared_ptr<CellModel>& cellModel) {
    core::Guard::reported([&] {
        _classPool = classPool;
        _loadedClasses = loadedClasses;
        _id = cellModel->id();
        _cardId = cellModel->cardId();
        auto row = UILayout::getValues(getLayoutPosKey());
        _positions = row ? *row : std::vector<double>{};

        _textDisplay = std::dynamic_pointer_cast<DisplayObjectContainer>(makeArt("numberCell"));
        // The number art is required: the throw skips the rest of the setup, touch area included,
        // while a missing dauber is tolerated.
        if (!_textDisplay) throw std::runtime_error("no number art");
        _middleLayer->addChild(_textDisplay);
        _value = cellModel->value();
        _textDisplay->setCacheAsBitmap(true);
        _textDisplay->setMouseEnabled(false);
        _textDisplay->setMouseChildren(false);

        addTouchArea();

        _dauber = makeArt("dauber");
        if (_dauber) {
            _dauber->setX(pos(0));
            _dauber->setY(pos(1));
        }
        // These cells start out marked. The mark event is sent from inside init, so a listener
        // added afterwards has to read daubState instead. _positions must be filled by now because
        // the icon is placed with it.
        if (cellModel->powerupValue() == CellModel::VALUE_FREE_CELL ||
            cellModel->powerupValue() == CellModel::VALUE_EXCLUDED_CELL) {
            placePowerup(PowerupTypes::BSTR_FCLL1);
        }
    });
}

void CellView::addTouchArea() {
    auto cells = UILayout::getValues(UILayoutKeys::GAME_CELLS_POSITION);
    // Elements 2 and 3 are read, so a row of fewer than four values falls back to 52.4 by 52.2.
    // The 2-unit inset on each side then gives a 48.4 by 48.2 touch area.
    double w = cells && cells->size() > 3 ? (*cells)[2] : 52.4, h = cells && cells->size() > 3 ? (*cells)[3] : 52.2;
    auto area = std::make_shared<Sprite>();
    area->graphics().beginFill(0x0000FF, 0.02);
    area->graphics().drawRect(2, 2, w - 4, h - 4);
    area->graphics().endFill();
    area->setButtonMode(true);
    area->setUseHandCursor(true);
    area->setCacheAsBitmap(true);
    _topLayer->addChild(area);
    // Only the touch area takes the cell's taps: art that reaches past the cell (a booster still
    // falling into place) must not steal a tap meant for a neighbour.
    setHitArea(area);
}

void CellView::lightWinning(core::nsViewSetter) {
    if (_winningLight) return;
    auto cells = UILayout::getValues(UILayoutKeys::GAME_CELLS_POSITION);
    const double w = cells && cells->size() > 3 ? (*cells)[2] : 52.4;
    const double h = cells && cells->size() > 3 ? (*cells)[3] : 52.2;
    const double s = UILayout::getNum(UILayoutKeys::OVERALL_SCALE);
    // Between the daub and the number: a gold wash with a deeper gold edge, light enough that the
    // daub shows through it.
    _winningLight = std::make_shared<Shape>();
    _winningLight->graphics().lineStyle(3 * s, 0xE09A00, 1);
    _winningLight->graphics().beginFill(0xFFC933, 0.55);
    _winningLight->graphics().drawRoundRect(3 * s, 3 * s, w - 6 * s, h - 6 * s, 14 * s, 14 * s);
    _winningLight->graphics().endFill();
    _winningLight->setMouseEnabled(false);
    _middleUpLayer->addChild(_winningLight);
}

void CellView::playDaubSound() {
    dispatchContextEvent(std::make_shared<core::SoundPlayEvent>("4"));
}

void CellView::daub(int state) {
    // Set before setTextState, which reads it to pick the clip's frame and to decide on the mark
    // event.
    _daubState = state;
    playDaubSound();
    setTextState();
    if (_dauber) {
        if (state == DAUB_TYPE_UNDAUBD) {
            if (_dauber->parent()) _dauber->parent()->removeChild(_dauber);
        } else {
            _bottomLayer->addChild(_dauber);
        }
    }
    // Only a called daub collects; an uncalled one leaves the booster waiting. The id is cleared
    // first, so a repeated daub does not collect it twice. The mark event went out earlier, while
    // waitingBooster still gave the id.
    if (state == DAUB_TYPE_CALLED && _tempPowId != 0) {
        int booster = _tempPowId;
        _tempPowId = 0;
        playCollectAnim(booster);
    }
    // Written after the frame change, as the new frame may show a different text field.
    setText(_value);
}

void CellView::setText(int number) {
    if (!_textDisplay) return;
    if (auto field = std::dynamic_pointer_cast<TextField>(_textDisplay->getChildByName("txt"))) {
        field->setText(std::to_string(number));
    }
}

void CellView::setTextState() {
    if (auto clip = std::dynamic_pointer_cast<MovieClip>(_textDisplay)) {
        // Both daubed states share frame 2; the difference is that only DAUB_TYPE_CALLED is
        // reported to listeners.
        clip->gotoAndStop(_daubState == DAUB_TYPE_UNDAUBD ? 1 : 2);
    }
    if (_daubState == DAUB_TYPE_CALLED) dispatchMarkEvent();
}

// Sets the state itself, so a direct call marks the cell without a daub; the dauber and number art
// stay as they are.
void CellView::dispatchMarkEvent() {
    _daubState = DAUB_TYPE_CALLED;
    dispatchEvent(std::make_shared<platform::events::Event>(CELL_MARKED));
}

void CellView::playXPAnim(int xp, bool plain) {
    // An xp of 25 gives "+25" when plain and "+25XP" otherwise.
    std::string text = replaceFirst(plain ? "+%n%" : "+%n%XP", "%n%", std::to_string(xp));
    // The text grows with the card it rises from.
    double cardScale = 1;
    // The walk stops at the nearest CardView and uses that object's own scale; with no card above
    // the cell the scale stays 1.
    for (const auto* at = parent(); at; at = at->parent())
        if (dynamic_cast<const CardView*>(at)) {
            cardScale = at->scaleX();
            break;
        }
    core::UIUtils::addFlyingText(text, std::nullopt, 1, "Changa One", 0x910000, 26, std::nullopt,
                                 artScale() * cardScale);
}

std::shared_ptr<DisplayObjectContainer> CellView::powerupArt(const std::string& key, int iconId,
                                                             double iconScale) const {
    auto artClass = PowerupEmbeddedAssets::getAsset(key);
    auto art = artClass ? std::dynamic_pointer_cast<DisplayObjectContainer>(artClass->create()) : nullptr;
    if (!art) return nullptr;
    if (auto mc = std::dynamic_pointer_cast<DisplayObjectContainer>(art->getChildByName("mc"))) {
        mc->removeChildren();
        if (auto iconClass = PowerupEmbeddedAssets::getIcon(iconId)) {
            auto icon = iconClass->create();
            icon->setScaleX(iconScale);
            icon->setScaleY(iconScale);
            mc->addChild(icon);
        }
    }
    return art;
}

void CellView::playCollectAnim(int boosterId) {
    cleanPowerupTransitionAnim();
    playPowDaubSound(boosterId);
    auto art = powerupArt(PowerupEmbeddedAssets::KEY_COLLECT_TYPE_1, boosterId, 1);
    if (!art) return;
    auto animator = std::make_shared<core::ScriptAnimator>(art, platform::Value(AnimScripts::POW_COLLCET),
                                                           AnimScripts::POW_COLLCET_FRAMES, artScale());
    animator->setX(pos(0) + pos(6));
    animator->setY(pos(1) + pos(7));
    _topLayer->addChild(animator);
    _powDisplay = animator;
    std::weak_ptr<DisplayObject> shown = animator;
    std::weak_ptr<DisplayObject> self = weak_from_this();
    core::UIUtils::playScriptAnim(animator, 0, platform::Callback([this, shown, self] {
                                      // The callback holds weak references: the first check keeps
                                      // it off a destroyed cell, the second keeps it from dropping
                                      // a newer animation that has taken over _powDisplay
                                      // meanwhile.
                                      if (self.expired()) return;
                                      if (_powDisplay == shown.lock()) _powDisplay.reset();
                                  }),
                                  true, "", 1.5);
}

void CellView::playPowDaubSound(int boosterId) {
    if (boosterId == PowerupTypes::BSTR_CHEST)
        dispatchContextEvent(std::make_shared<core::SoundPlayEvent>("6"));
    else if (boosterId == PowerupTypes::BSTR_COINS)
        dispatchContextEvent(std::make_shared<core::SoundPlayEvent>("5"));
}

void CellView::playPlaceAnim(int boosterId, const platform::Callback& callback) {
    // A marked cell takes no booster, but the callback still runs so that a caller waiting on it
    // can go on.
    if (_daubState == DAUB_TYPE_CALLED) {
        if (callback) callback.call();
        return;
    }
    if (PowerupTypes::isFreeCell(boosterId)) {
        _tempPowId = PowerupTypes::BSTR_FCLL1;
        cleanPowerupTransitionAnim();
        auto art = powerupArt(PowerupEmbeddedAssets::KEY_PLACE_TYPE_FREE_CELL, PowerupTypes::BSTR_FCLL1, 1.1);
        setEnabled(false);
        // The cell is marked before the animation starts, so another booster arriving meanwhile
        // ends at the check above. The events below go out without waiting for the animation,
        // CELL_MARKED before FREECELL_DAUB.
        _daubState = DAUB_TYPE_CALLED;
        if (art) {
            auto animator =
                std::make_shared<core::ScriptAnimator>(art, platform::Value(AnimScripts::POW_FREECELL_PLACE),
                                                       AnimScripts::POW_FREECELL_PLACE_FRAMES, artScale());
            animator->setX(pos(0) + pos(4));
            animator->setY(pos(1) + pos(5));
            _topLayer->addChild(animator);
            _powDisplay = animator;
            core::UIUtils::playScriptAnim(animator, 0, callback, false, "", 2);
        } else if (callback) {
            callback.call();
        }
        dispatchMarkEvent();
        dispatchEvent(std::make_shared<platform::events::Event>(FREECELL_DAUB));
        return;
    }
    if (boosterId == PowerupTypes::BSTR_NONE || boosterId == PowerupTypes::BSTR_DCINS ||
        boosterId == PowerupTypes::BSTR_BLOCK) {
        return;
    }
    // Recorded before the art is looked up, so a booster without art still waits for its daub and
    // is collected then.
    _tempPowId = boosterId;
    cleanPowerupTransitionAnim();
    auto art = powerupArt(PowerupEmbeddedAssets::KEY_PLACE_TYPE_1, boosterId, 1);
    if (!art) {
        if (callback) callback.call();
        return;
    }
    auto animator = std::make_shared<core::ScriptAnimator>(art, platform::Value(AnimScripts::POW_PLACE),
                                                           AnimScripts::POW_PLACE_FRAMES, artScale());
    animator->setX(pos(0) + pos(4));
    animator->setY(pos(1) + pos(5));
    _bottomLayer->addChild(animator);
    _powDisplay = animator;
    animator->gotoAndStop(1);
    core::UIUtils::playScriptAnim(animator, 0, callback, false, "", 1);
}

// Marks the cell as free at once, without animation, whatever id is passed and even when the icon
// is missing. Unlike playPlaceAnim it sets neither _tempPowId nor _powDisplay, so
// cleanPowerupTransitionAnim leaves the icon in place.
void CellView::placePowerup(int boosterId) {
    (void)boosterId;
    if (_daubState == DAUB_TYPE_CALLED) return;
    if (auto iconClass = PowerupEmbeddedAssets::getIcon(PowerupTypes::BSTR_FCLL1)) {
        auto icon = iconClass->create();
        icon->setScaleX(1.1);
        icon->setScaleY(1.1);
        // The icon is drawn about its centre: put that centre where a top-left icon would have it.
        icon->setX(pos(0) + pos(4));
        icon->setY(pos(1) + pos(5));
        _topLayer->addChild(icon);
    }
    setEnabled(false);
    _daubState = DAUB_TYPE_CALLED;
    dispatchMarkEvent();
}

bool CellView::hasLuckyNum() const {
    return _tempPowId == PowerupTypes::BSTR_INSTB;
}

// Does nothing when no animation is held, so callers need no check before starting a new one.
void CellView::cleanPowerupTransitionAnim() {
    if (!_powDisplay) return;
    if (auto animator = std::dynamic_pointer_cast<core::ScriptAnimator>(_powDisplay)) animator->cleanUp();
    if (_powDisplay->parent()) _powDisplay->parent()->removeChild(_powDisplay);
    _powDisplay.reset();
}

}  // namespace bingo
