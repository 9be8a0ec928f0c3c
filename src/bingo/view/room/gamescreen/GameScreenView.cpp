/*
 * Builds the round's screen in three layers: backdrops at the bottom, components above them, the
 * home button on top. init creates the layers, has createComponents fill one slot per id, and only
 * then shifts the side columns by the full-screen offset. Later calls find their component by type
 * id through getComponent and pass the work on, doing nothing when the slot holds another class.
 * The game-over banner runs as a tween chain, and its callback is shared with cleanUp so that it
 * runs from one place or the other.
 */
#include "bingo/view/room/gamescreen/GameScreenView.h"

#include <cmath>
#include <exception>
#include <utility>

#include "bingo/core/assets/AssetsKeys.h"
#include "bingo/core/assets/FontsEmbed.h"
#include "bingo/core/layout/UILayout.h"
#include "bingo/core/layout/UILayoutKeys.h"
#include "bingo/core/view/BingoViewPort.h"
#include "bingo/events/BingoGameEvent.h"
#include "bingo/models/player/BingoPlayer.h"
#include "bingo/view/popups/PopupByName.h"
#include "bingo/view/room/card/CardView.h"
#include "bingo/view/room/gamescreen/CardsComponent.h"
#include "bingo/view/room/gamescreen/NumberCallingView.h"
#include "bingo/view/room/gamescreen/NumberChartView.h"
#include "bingo/vo/popups/PopupVOSettings.h"
#include "bingo/vo/room/VOPlayGameSound.h"
#include "core/classes/gamesettings/LocaleXML.h"
#include "core/services/assetsloader/AssetsClassPool.h"
#include "core/utils/Guard.h"
#include "core/utils/Log.h"
#include "core/utils/Tweener.h"
#include "platform/art/ArtClass.h"
#include "platform/display/DropShadowFilter.h"
#include "platform/display/GlowFilter.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/TextField.h"
#include "platform/host/Host.h"
#include "platform/mvc/ClassRegistration.h"
#include "platform/mvc/ClassRegistry.h"

BINGO_REGISTER_CLASS(bingo::GameScreenView, "com.torvik.bingo.view.room.gamescreen::GameScreenView")

namespace bingo {

using namespace platform::display;
using platform::Value;

void GameScreenView::init(const std::shared_ptr<core::AssetsClassPool>& classPool, int cardCount,
                          const std::shared_ptr<core::LocaleXML>& locale,
                          const std::shared_ptr<BingoViewPort>& viewPort, const std::shared_ptr<BingoPlayer>& player) {
    _localXml = locale;
    // Set before the components exist: createComponents widens the cards' backdrop by it, and a
    // component can ask for it through its parents during its own init.
    _fullScreenOffset = viewPort ? static_cast<int>(viewPort->offsetForFullScreen().x) : 0;

    _bgContainer = std::make_shared<core::FlashSprite>();
    _bgContainer->setEnabled(false);
    _bgContainer->setCacheAsBitmap(true);
    addChild(_bgContainer);
    _compContainer = std::make_shared<core::FlashSprite>();
    addChild(_compContainer);

    if (auto cls = classPool ? classPool->getAsset(AssetsKeys::HUD_HOME) : nullptr) _homeButton = cls->create();
    if (_homeButton) {
        // The button sits at three tenths of the HUD position, so the fallback of 20, 20 puts it
        // at 6, 6.
        const auto at = UILayout::getPos(UILayoutKeys::HUD_ICON_TOP_LEFT).value_or(Point{20, 20});
        _homeButton->setX(0.3 * at.x);
        _homeButton->setY(0.3 * at.y);
        // The HUD's icon is drawn for the HUD's row; here it sits in the ball caller's corner.
        _homeButton->setScaleX(HOME_BUTTON_SCALE);
        _homeButton->setScaleY(HOME_BUTTON_SCALE);
        _homeListener = _homeButton->addEventListener(MouseEvent::CLICK, [this](platform::events::Event&) {
            if (auto request = PopupByName::request("com.torvik.bingo.view.popups::PopupSettings",
                                                    std::make_shared<PopupVOSettings>(true))) {
                dispatchContextEvent(request);
            }
        });
        // Hidden for a player whose experience is exactly 1; with no player given it stays visible
        // unless the subclass flag hides it.
        _homeButton->setVisible(!_hideHomeButton && !(player && player->xp() == 1));
        addChild(_homeButton);
    }

    createComponents(classPool, cardCount, locale);

    // With an offset of -100, slots 0 to 2 and the home button move 100 to the left and slots 4 to
    // 6 move 100 to the right. Slot 3 stays, as its backdrop was already widened. Each backdrop is
    // shifted separately because it is not a child of its component.
    const int f = _fullScreenOffset;
    if (_homeButton) _homeButton->setX(_homeButton->x() + f);
    for (std::size_t slot = 0; slot < _components.size(); ++slot) {
        auto& component = _components[slot];
        if (!component || slot == 3) continue;
        const int shift = slot < 3 ? f : -f;
        component->setX(component->x() + shift);
        if (auto bg = component->bgShape()) bg->setX(bg->x() + shift);
    }
}

// The row holds four numbers per slot: x, y, width and height. Without a row every value reads as
// 0, so the components stand at the origin and no backdrop is drawn.
std::vector<double> GameScreenView::getComponentsPositions() const {
    auto row = UILayout::getValues(UILayoutKeys::GAME_COMPONENTS_SHAPES);
    return row ? *row : std::vector<double>{};
}

std::vector<int> GameScreenView::getComponentsIds() const {
    return {0, 1, 2, 3, 4, 5, 6};
}

platform::mvc::ClassRef GameScreenView::getComponentClass(int id) const {
    // Indexed by component id, so the order must match the COMP_ constants.
    static const char* const names[] = {"NumberCallingView", "RoomInfoView",          "ChatAndWinnersView",
                                        "CardsComponent",    "powerup::PowerupMeter", "RoomCollectionButtonsView",
                                        "NumberChartView"};
    auto& registry = platform::mvc::ClassRegistry::instance();
    if (id >= 0 && id < SLOT_COUNT) {
        std::string name = names[id];
        const std::string package = "com.torvik.bingo.view.room.gamescreen";
        // The meter lives in a sub-package, joined with a dot: "powerup::PowerupMeter" becomes
        // "com.torvik.bingo.view.room.gamescreen.powerup::PowerupMeter". The other names are
        // joined with "::".
        name = name.rfind("powerup::", 0) == 0 ? package + "." + name : package + "::" + name;
        if (auto cls = registry.find(name)) return cls;
    }
    // Any other id gets a plain component.
    return {};
}

void GameScreenView::createComponents(const std::shared_ptr<core::AssetsClassPool>& pool, int cardCount,
                                      const std::shared_ptr<core::LocaleXML>& locale) {
    const auto ids = getComponentsIds();
    const auto positions = getComponentsPositions();
    const double f = std::abs(static_cast<double>(_fullScreenOffset));
    _components.assign(ids.size(), nullptr);
    for (std::size_t k = 0; k < ids.size(); ++k) {
        auto cls = getComponentClass(ids[k]);
        auto made = cls ? std::dynamic_pointer_cast<GameScreenComponent>(cls.create()) : nullptr;
        // A plain component stands in when the class is not registered or is of another kind. The
        // slot stays filled and can be found by its id, while the typed getters return null for
        // it.
        if (!made) made = std::make_shared<GameScreenComponent>();
        made->setType(ids[k]);
        // Attached before init, so that fullScreenOffset can already walk up to this screen.
        _compContainer->addChild(made);
        auto at = [&](std::size_t i) { return i < positions.size() ? positions[i] : 0.0; };
        // The position has to be set before the backdrop is drawn, because drawBgShape copies it.
        made->setX(at(4 * k));
        made->setY(at(4 * k + 1));
        // The cards' backdrop grows on both sides: with an offset of 100 either way, a width of
        // 600 becomes 800 and starts 100 further left. This test and those below go by the slot's
        // place in the list, not by its id.
        if (k == 3) {
            made->drawBgShape(nsViewSetterKey(), at(4 * k + 2) + 2 * f, at(4 * k + 3));
            if (auto bg = made->bgShape()) bg->setX(bg->x() - f);
        } else {
            made->drawBgShape(nsViewSetterKey(), at(4 * k + 2), at(4 * k + 3));
        }
        if (auto bg = made->bgShape()) _bgContainer->addChild(bg);
        // Stored before init, so that getComponent already finds the component while it sets
        // itself up.
        _components[k] = made;
        if (k == 3)
            made->init(nsViewSetterKey(), pool, {cardCount, nullptr});
        else if (k == 4)
            made->init(nsViewSetterKey(), pool, {0, locale});
        else if (k != 6)
            made->init(nsViewSetterKey(), pool);
    }
}

// Searches by type id rather than by index, so a subclass may order its ids differently. A miss is
// logged and gives null, as does a call after clean-up, when the list is empty.
std::shared_ptr<GameScreenComponent> GameScreenView::getComponent(int id) const {
    for (const auto& component : _components)
        if (component && component->type() == id) return component;
    core::Log::logError(std::string(UNKNOWN_COMPONENT) + std::to_string(id));
    return nullptr;
}

NumberCallingView* GameScreenView::numberCallingView() {
    return dynamic_cast<NumberCallingView*>(getComponent(COMP_NUMBER_CALLING).get());
}

CardsComponent* GameScreenView::cardsComponent() const {
    return dynamic_cast<CardsComponent*>(getComponent(COMP_CARDS_VIEW).get());
}

INumberChart* GameScreenView::numberChart() {
    return dynamic_cast<NumberChartView*>(getComponent(COMP_NUMBER_CHART).get());
}

std::shared_ptr<CardView> GameScreenView::getCard(int cardId) const {
    auto* cards = cardsComponent();
    return cards ? cards->getCard(cardId) : nullptr;
}

void GameScreenView::addCard(int index, const std::shared_ptr<BingoView>& card) {
    auto view = std::dynamic_pointer_cast<CardView>(card);
    auto* cards = cardsComponent();
    // A negative index is refused before the cast, which would turn -1 into a huge unsigned
    // number.
    if (cards && view && index >= 0) cards->addCard(static_cast<unsigned>(index), view);
}

void GameScreenView::alignCards() {
    if (auto* cards = cardsComponent()) cards->alignCards();
}

void GameScreenView::newNumberCall(const std::shared_ptr<VONumberCalling>& call) {
    core::Guard::reported([&] {
        auto* caller = numberCallingView();
        auto* cards = cardsComponent();
        // Without a calling view the chart is not marked either. A missing cards component only
        // makes the card count 0.
        if (!caller || !call) return;
        caller->push(call, cards ? cards->totalCards() : 0);
        if (auto* chart = numberChart()) chart->select(call->value());
    });
}

// Shows the text as a banner that pops up, holds and fades, then calls done. The steps last 0.4 +
// 0.15 + 1 + 0.2 = 1.75 in all.
void GameScreenView::showGameOver(const std::string& text, std::function<void()> done) {
    const double s = UILayout::getNum(UILayoutKeys::OVERALL_SCALE);
    auto field = FontsEmbed::getText(FontsEmbed::CHANGA_ONE);
    TextFormat format(FontsEmbed::CHANGA_ONE, 69 * s, 0x33CCFF, true);
    format.align = TextFormatAlign::Center;
    format.letterSpacing = 7 * s;
    field->setDefaultTextFormat(format);
    field->setAutoSize(TextFieldAutoSize::Left);
    field->setText(text);
    field->setTextFormat(format);
    field->setFilters({std::make_shared<GlowFilter>(0xFFFFFF, 1, 6 * s, 6 * s, 8),
                       std::make_shared<GlowFilter>(0x000000, 1, 4 * s, 4 * s, 6),
                       std::make_shared<DropShadowFilter>(4 * s, 90, 0x000000, 0.8),
                       std::make_shared<GlowFilter>(0x33CCFF, 0.8, 16 * s, 16 * s, 2)});
    auto banner = std::make_shared<core::FlashSprite>();
    // Centres the text on the banner's origin, so that scaling the banner grows it around its
    // middle.
    field->setX(-field->width() / 2);
    field->setY(-field->height() / 2);
    banner->addChild(field);
    const auto centre = UILayout::getPos(UILayoutKeys::RESOLUTION).value_or(Point{1024, 768});
    banner->setX(centre.x / 2);
    banner->setY(centre.y / 2);
    banner->setEnabled(false);
    banner->setAlpha(0);
    banner->setScale(0.22);
    addChild(banner);
    dispatchContextEvent(std::make_shared<BingoGameEvent>(
        BingoGameEvent::PLAY_SOUND, std::make_shared<VOPlayGameSound>(VOPlayGameSound::GAME_END_ROUNDOVER)));

    // The chain's callback holds the banner weakly, so it does not keep the sprite alive by
    // itself.
    std::weak_ptr<core::FlashSprite> weak = banner;
    // The callback sits in a shared holder that is emptied when it is taken. Whichever comes
    // first, the chain's end or cleanUp, runs it, and the other finds nothing.
    auto pending = std::make_shared<std::function<void()>>(std::move(done));
    auto chain = std::make_shared<core::Tweener>(banner, platform::Callback([weak, pending] {
                                                     if (auto sprite = weak.lock()) sprite->cleanUp();
                                                     if (auto run = std::exchange(*pending, nullptr)) run();
                                                 }));
    auto step = [](double scale, std::optional<double> alpha) {
        Value vars = Value::object();
        vars.set("scaleX", scale);
        vars.set("scaleY", scale);
        if (alpha) vars.set("alpha", *alpha);
        return vars;
    };
    // Grows from 0.22 to 1.2 while fading in, then settles at 1. The third step repeats the scale
    // of 1 and so serves as the hold; the last one shrinks and fades the banner before it is
    // removed.
    chain->push(0.4, step(1.2, 1));
    chain->push(0.15, step(1, std::nullopt));
    chain->push(1, step(1, std::nullopt));
    chain->push(0.2, step(0.5, 0.3));
    chain->start();
    if (_banner) _banner->cleanUp();
    _banner = chain;
    _bannerDone = pending;
}

void GameScreenView::cleanUp() {
    *_alive = false;
    // The chain is stopped before its callback is taken over below.
    if (_banner) _banner->cleanUp();
    _banner.reset();
    // The round's end waits on the banner: a screen that goes first ends it on the next turn,
    // once whatever removes the screen has finished.
    if (auto done = _bannerDone ? std::exchange(*_bannerDone, nullptr) : nullptr) {
        if (auto* host = platform::host::Host::current())
            host->defer(std::move(done));
        else
            done();
    }
    _bannerDone.reset();
    if (_homeButton && _homeListener) _homeButton->removeEventListener(_homeListener);
    _homeListener = 0;
    // Runs ahead of the base clean-up, since each component also takes its backdrop out of this
    // screen's layer.
    for (auto& component : _components)
        if (component) component->cleanUp();
    _components.clear();
    BingoView::cleanUp();
}

}  // namespace bingo
