#pragma once

namespace bingo {

// Every class that start-up wires by name. A package plugs in by registering its class under the
// name here, from the class's own .cpp:
//     BINGO_REGISTER_CLASS(CmdUIShowLobby, StartupClassNames::CmdUIShowLobby)
// Commands derive from core::BaseCommand, services and models from core::BaseActor, view tables
// from both platform::NativeObject and core::ViewMediatorsList, views from core::FlashSprite;
// all must be default-constructible. Until a name is registered start-up skips it with one log
// line.
struct StartupClassNames {
    // Commands of the pre-start-up table.
    static constexpr const char* CmdToggleGuestMode = "com.torvik.bingo.device.commands::CmdToggleGuestMode";
    static constexpr const char* CmdUserAnalytics = "com.torvik.bingo.platform.commands::CmdUserAnalytics";
    static constexpr const char* CmdAppSFSReconnect = "com.torvik.bingo.commands.app::CmdAppSFSReconnect";
    static constexpr const char* CmdGmCacheRoomSounds = "com.torvik.bingo.commands.room::CmdGmCacheRoomSounds";

    // Commands of the post-start-up table.
    static constexpr const char* CmdAssetLoadAir = "com.torvik.bingo.device.commands::CmdAssetLoadAir";
    static constexpr const char* CmdAssetCleanAir = "com.torvik.bingo.device.commands::CmdAssetCleanAir";
    static constexpr const char* CmdBackKeyHandler = "com.torvik.bingo.commands.app::CmdBackKeyHandler";
    static constexpr const char* CmdBingoUserFBLogin = "com.torvik.bingo.commands.app::CmdBingoUserFBLogin";
    static constexpr const char* CmdAppCheckLoginBonus = "com.torvik.bingo.commands.store::CmdAppCheckLoginBonus";
    static constexpr const char* CmdCheckAndTriggerAd = "com.torvik.bingo.commands.store::CmdCheckAndTriggerAd";
    static constexpr const char* CmdShowAd = "com.torvik.bingo.commands.store::CmdShowAd";
    static constexpr const char* CmdAppCheckRetentionBonus =
        "com.torvik.bingo.commands.store::CmdAppCheckRetentionBonus";
    static constexpr const char* CmdPlayerAddReward = "com.torvik.bingo.commands.store::CmdPlayerAddReward";
    static constexpr const char* CmdPlayerShowNotEnoughFunds =
        "com.torvik.bingo.commands.store::CmdPlayerShowNotEnoughFunds";
    static constexpr const char* CmdPlayerChangeStat = "com.torvik.bingo.commands.store::CmdPlayerChangeStat";
    static constexpr const char* CmdFloxLogger = "com.torvik.bingo.commands.app::CmdFloxLogger";
    static constexpr const char* CmdUIShowLobby = "com.torvik.bingo.commands.app::CmdUIShowLobby";
    static constexpr const char* UICommandAddRemoveHUD = "com.torvik.bingo.commands.app::UICommandAddRemoveHUD";
    static constexpr const char* CmdUIEnterRoom = "com.torvik.bingo.commands.room::CmdUIEnterRoom";
    static constexpr const char* CmdUICleanRoom = "com.torvik.bingo.commands.room::CmdUICleanRoom";
    static constexpr const char* CmdUIShowCollectionPopu = "com.torvik.bingo.commands.room::CmdUIShowCollectionPopu";
    static constexpr const char* CmdUIAdRmBuyCard = "com.torvik.bingo.commands.room::CmdUIAdRmBuyCard";
    static constexpr const char* CmdUIAdRmGameScreen = "com.torvik.bingo.commands.room::CmdUIAdRmGameScreen";
    static constexpr const char* CmdUIAdRmCardView = "com.torvik.bingo.commands.room::CmdUIAdRmCardView";
    static constexpr const char* CmdViralPost = "com.torvik.bingo.commands.store::CmdViralPost";
    static constexpr const char* CmdStorePurchaseCallback = "com.torvik.bingo.commands.store::CmdStorePurchaseCallback";
    static constexpr const char* CmdStoreMakePurchase = "com.torvik.bingo.commands.store::CmdStoreMakePurchase";
    static constexpr const char* CmdStoreOpenSalesPopup = "com.torvik.bingo.commands.store::CmdStoreOpenSalesPopup";
    static constexpr const char* CmdAppAssetsCache = "com.torvik.bingo.commands.app::CmdAppAssetsCache";

    // Services the pre-start-up map registers as singletons.
    static constexpr const char* FacebookService = "com.torvik.bingo.platform.services::FacebookService";
    static constexpr const char* FacebookAdapter = "com.torvik.bingo.platform.services::FacebookAdapter";
    static constexpr const char* BingoAirService = "com.torvik.bingo.platform.services::BingoAirService";
    // Registered for FBConnectorAir.
    static constexpr const char* FbConnectorAndroid = "com.torvik.bingo.platform.services::FbConnectorAndroid";

    // Native-extension services the chain starts, in this order (after RateAppService, which is ours).
    static constexpr const char* MobileDeviceService = "com.torvik.bingo.platform.services::MobileDeviceService";
    static constexpr const char* PushNotificationService =
        "com.torvik.bingo.platform.services::PushNotificationService";
    static constexpr const char* GoogleAnalyticsService = "com.torvik.bingo.platform.services::GoogleAnalyticsService";
    static constexpr const char* ANEServiceKochava = "com.torvik.bingo.platform.services::ANEServiceKochava";
    static constexpr const char* ANEServiceFlurry = "com.torvik.bingo.platform.services::ANEServiceFlurry";
    static constexpr const char* ANEServiceSuperSonic = "com.torvik.bingo.platform.services::ANEServiceSuperSonic";
    static constexpr const char* ANEServiceChartboost = "com.torvik.bingo.platform.services::ANEServiceChartboost";
    static constexpr const char* ANEServiceAdmob = "com.torvik.bingo.platform.services::ANEServiceAdmob";
    // The attribution service the login choice asks for the advertising id.
    static constexpr const char* ANEServiceAdjust = "com.torvik.bingo.platform.services::ANEServiceAdjust";

    // Post-start-up services: the billing service (mapped as itself and started at once) and the
    // game-server watchdog (started by the first screen).
    static constexpr const char* BillingServiceAndroid = "com.torvik.bingo.platform.services::BillingServiceAndroid";
    static constexpr const char* SFSConnectionMonitor = "com.torvik.bingo.services::SFSConnectionMonitor";

    // The first screen's services.
    static constexpr const char* RecosManager = "com.torvik.bingo.services::RecosManager";
    static constexpr const char* TutorialServiceValentine = "com.torvik.bingo.services::TutorialServiceValentine";
    static constexpr const char* LiveDebugger = "com.torvik.bingo.services::LiveDebugger";

    // View-to-mediator tables the chain maps, in this order, then the tutorial's.
    static constexpr const char* MediatorsListHUDView = "com.torvik.bingo.view.hud::MediatorsListHUDView";
    static constexpr const char* MediatorsListPopup = "com.torvik.bingo.view.popups::MediatorsListPopup";
    static constexpr const char* MediatorsListLobby = "com.torvik.bingo.view.lobby::MediatorsListLobby";
    static constexpr const char* MediatorsListAnims = "com.torvik.bingo.view.popups::MediatorsListAnims";
    static constexpr const char* MediatorsListTutorial = "com.torvik.bingo.view.tutorial::MediatorsListTutorial";

    // The report-issue button holder the chain puts on the viewport (a core::FlashSprite).
    static constexpr const char* HUDReportIssueBtn = "com.torvik.bingo.view.hud::HUDReportIssueBtn";
};

}  // namespace bingo
