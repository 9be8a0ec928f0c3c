/*
 * Builds the HUD view on registration, then decides from player data, app parameters and settings
 * which optional icons appear. The view must be initialised first, because each later step works
 * on its columns, which can be null when no view port is available or the view data turns the
 * sides off. The sales check runs once at the start and again after each SALE_BOUGHT event.
 */
#include "bingo/view/hud/HUDMediator.h"

#include "bingo/classes/gamesettings/BingoSettingsXML.h"
#include "bingo/events/SalesEvent.h"
#include "bingo/view/hud/HUDView.h"
#include "core/GameEnvironment.h"
#include "core/models/AppParams.h"
#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::HUDMediator, "com.torvik.bingo.view.hud::HUDMediator")

namespace bingo {

using platform::Value;

namespace {

std::shared_ptr<core::ViewPort> currentViewPort() {
    auto env = core::GameEnvironment::current();
    return env ? env->getNative<core::ViewPort>(core::GameEnvironment::KEY_VIEWPORT) : nullptr;
}

}  // namespace

void HUDMediator::onRegister() {
    BingoMediator::onRegister();
    _hud = std::dynamic_pointer_cast<HUDView>(_view);
    if (!_hud) return;
    _hud->init(getInjectedInstance<core::AssetsClassPool>(), currentViewPort(), getInjectedInstance<BingoPlayer>());
    initWatchAdButtons();
    if (_hud->left()) _hud->left()->hideIcon(HUDLeftView::ICON_TUTORIAL);
    _saleListener = addEventListener(SalesEvent::SALE_BOUGHT, [this](platform::events::Event&) { checkSalesIcon(); });
    checkSalesIcon();
    initPromoButton();
}

void HUDMediator::initWatchAdButtons() {
    auto player = getInjectedInstance<BingoPlayer>();
    auto params = getInjectedInstance<core::AppParams>();
    auto settings = getInjectedInstance<BingoSettingsXML>();
    // Adverts need show_ads to be exactly 1; a missing player, parameter or settings object leaves
    // the column as built.
    if (!player || !params || !settings || player->getData("show_ads").toInt() != 1) return;
    Value ads = params->getParam("ads_chartBoost");
    if (!ads.isObject() || ads.get("hud_icon_asset").isNullish()) return;
    Value trigger = ads.get("events").get("hud_icon_credits");
    if (!trigger.isObject()) return;
    // Reaching the configured level is enough: with 5 configured, a level 5 player gets the
    // buttons.
    if (player->level() < trigger.get("data").get("level").toInt()) return;
    _hud->initWatchAdBtn(settings->getAbsUrl(ads.get("hud_icon_asset").toString()));
}

void HUDMediator::checkSalesIcon() {
    auto player = getInjectedInstance<BingoPlayer>();
    if (!_hud || !_hud->right()) return;
    Value offers = player ? player->getData("popup_data") : Value(nullptr);
    // This check can just hide the icon; offers that arrive later do not bring it back from here.
    if (!offers.isArray() || offers.length() == 0) _hud->right()->hideIcon(HUDRightView::ICON_SALES);
}

void HUDMediator::initPromoButton() {
    auto player = getInjectedInstance<BingoPlayer>();
    auto params = getInjectedInstance<core::AppParams>();
    auto settings = getInjectedInstance<BingoSettingsXML>();
    if (!player || !params || !settings) return;
    Value promo = params->getParam("promo_room");
    if (!promo.isObject() || promo.get("room_type").isNullish()) return;
    Value room = settings->getRoomBySFSId(promo.get("room_type").toString());
    // Unlike the advert gate, the level must be exceeded: with 5 configured, the room shows from
    // level 6.
    if (!room.isContainer() || player->level() <= promo.get("level").toInt()) return;
    // A missing title or description becomes empty text.
    auto text = [&](const char* key) { return promo.get(key).isNullish() ? std::string() : promo.get(key).toString(); };
    _hud->initPromoBtn(room.get("pro_icn_id").toString(), text("desc"), text("title"));
}

void HUDMediator::onRemove() {
    removeEventListener(_saleListener);
    _saleListener = 0;
    BingoMediator::onRemove();
}

}  // namespace bingo
