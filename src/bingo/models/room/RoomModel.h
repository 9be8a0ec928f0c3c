#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "bingo/core/models/BingoModel.h"
#include "bingo/models/room/card/CardModel.h"
#include "bingo/models/room/patterns/PatternsModel.h"
#include "bingo/models/room/powerup/PowerupMeterModel.h"
#include "core/ns/nsModelSetter.h"
#include "platform/display/DisplayObject.h"
#include "platform/mvc/ClassRef.h"

namespace core {
class LocaleXML;
}

namespace bingo {

class AppMemory;

// The room being entered or played: its settings, its classes, the player's cards of the round,
// the numbers called, the power-up meter and the winning patterns.
class RoomModel : public BingoModel, private core::nsModelSetter::Open {
public:
    static constexpr const char* CLASS_ROOM_MODEL = "classRoomModel";
    static constexpr const char* CLASS_ROOM_VIEW = "classRoomView";
    static constexpr const char* CLASS_GAME_SCREEN_VIEW = "classGameScreenView";
    static constexpr const char* CLASS_CARD_MODEL = "classCardModel";
    static constexpr const char* CLASS_CARD_VIEW = "classCardView";
    static constexpr const char* CLASS_CELL_MODEL = "classCellModel";
    static constexpr const char* CLASS_CELL_VIEW = "classCellView";
    static constexpr const char* CLASS_BINGO_ANIM_GOOD = "classBingoAnimGood";
    static constexpr const char* CLASS_BINGO_ANIM_BAD = "classBingoAnimBad";
    static constexpr const char* CLASS_BUY_CARD = "classBuyCard";
    static constexpr const char* CLASS_POPUP_GAME_SUMMARY = "classPopupGameSummary";
    static constexpr const char* CLASS_POPUP_SUMMARY = "classPopupGameSummary";
    static constexpr const char* CLASS_POPUP_COLLECTION = "classPopupCollection";
    static constexpr const char* CLASS_QSBINGO = "classQSBingo";
    static constexpr int TYPE_REGULAR = 0;
    static constexpr int TYPE_SPECIAL = 1;
    static constexpr int TYPE_TOURNAMENT_TYPE_1 = 2;
    // Times in a row a room whose art fails to load is entered again before the player is shown
    // the error instead.
    static constexpr int MAX_ASSET_REENTRIES = 2;
    static constexpr const char* ERROR_LOADING_ASSETS = "Error in loading room assets.";

    // The classes a room uses unless its configuration names others, by their qualified names.
    static const std::map<std::string, std::string>& defaultClassNames();

    RoomModel();

    void mapModels(platform::mvc::Injector& injector) const;
    void unMapModels(platform::mvc::Injector& injector) const;
    virtual platform::mvc::ClassRef boosterModelClass() const;

    virtual void init(const std::string& roomId, const platform::Value& settingsRoom, const platform::Value& config);
    virtual void showBuyCard();

    // The class the room uses under key; null when the key has no class or names an unknown one.
    platform::mvc::ClassRef getClass(const std::string& key) const;
    const std::map<std::string, std::string>& classMap() const { return classMap_; }
    // Art classes loaded for this room by key (native art classes).
    const std::map<std::string, platform::Value>& loadedClasses() const { return loadedClasses_; }
    // A new display object of the class loaded under key; none when nothing was loaded under it.
    platform::display::DisplayObjectPtr getLoadedAsset(const std::string& key) const;

    const std::shared_ptr<PowerupMeterModel>& powerup() const { return powerup_; }
    const std::shared_ptr<PatternsModel>& patterns() const { return patterns_; }
    int cardsBought() const { return cardsBought_; }

    void cleanCurrentGameData(core::nsModelSetter);
    void setCalledNumbers(core::nsModelSetter, const platform::Value& numbers = platform::Value());
    void setDaubCount(core::nsModelSetter, int count) { daubCount_ = count; }
    void setNewNumberCall(core::nsModelSetter, int number);
    bool hasNumberCalled(int number) const;
    std::vector<int> calledNumbers() const { return calledNumbers_; }
    int daubCount() const { return daubCount_; }
    int rowCount() const { return 5; }
    bool hasHowToPlayPopup() const { return hasHowToPlayPopup_; }
    bool flyingXPEnabled() const { return flyingXPEnabled_; }
    virtual std::vector<std::vector<int>> getNumberChartData(const platform::Value& data = platform::Value()) const;
    virtual int getLayoutPosKeys(int layoutKey) const { return layoutKey; }

    // Appends a card made of the room's card class when index is the next free one; false when
    // it is not, or when the record cannot make a card (logged).
    bool addCard(core::nsModelSetter, unsigned index, const platform::Value& cardData);
    const std::vector<std::shared_ptr<CardModel>>& cards() const { return cards_; }

    const std::string& id() const { return id_; }
    const platform::Value& xmlSFSData() const { return xmlSFSData_; }
    const platform::Value& xmlData() const { return xmlData_; }
    const platform::Value& config() const { return config_; }
    int roomType() const { return roomType_; }
    int numCols() const { return xmlSFSData_.get("no_cols").toInt(); }
    int numRows() const { return xmlSFSData_.get("no_rows").toInt(); }
    int xp() const { return xmlSFSData_.get("xp").toInt(); }
    std::string xmlId() const { return textOf(xmlData_.get("id")); }
    std::string name() const { return textOf(xmlData_.get("name")); }

    void setUserActiveGameStatus(core::nsModelSetter, bool active) { userIsInActiveGame_ = active; }
    bool userIsInActiveGame() const { return userIsInActiveGame_; }
    bool isPlaying() const { return isPlaying_; }
    bool isCarnival() const { return isCarnival_; }
    bool showHowToPlay = false;
    bool showResetPopup = true;
    bool roomEntered = false;
    const std::shared_ptr<core::LocaleXML>& localeXml() const { return localeXml_; }

    void cleanUp() override;

protected:
    void addModelClassToMap(platform::mvc::ClassRef cls, platform::mvc::ClassRef using_ = {});
    virtual void addAssetsListToBeLoaded() {}

    int roomType_ = TYPE_REGULAR;
    bool flyingXPEnabled_ = true;
    bool hasHowToPlayPopup_ = false;
    bool isPlaying_ = false;
    bool isCarnival_ = false;
    std::vector<std::string> assetIds_;
    std::vector<std::vector<std::string>> assetLinkages_;
    std::vector<std::vector<std::string>> assetKeys_;

private:
    static std::string textOf(const platform::Value& v) { return v.isNullish() ? std::string() : v.toString(); }
    // False after logging when the configuration names a class that is not known.
    bool applyConfig(const platform::Value& config);
    void startLoads();
    void loadAssets();
    // The room's art did not arrive: report it, upload the log, and enter the room again, or
    // show the error once the room has failed MAX_ASSET_REENTRIES times in a row.
    void assetsFailed(const std::string& reason);
    // Failed loads in a row per room id, for the app's whole run.
    std::map<std::string, int>& assetFailures();

    std::string id_;
    platform::Value xmlData_ = platform::Value(nullptr);
    platform::Value xmlSFSData_ = platform::Value(nullptr);
    platform::Value config_ = platform::Value::object();
    std::map<std::string, std::string> classMap_;
    std::map<std::string, platform::Value> loadedClasses_;
    int pendingLoads_ = 0;
    bool loadFailed_ = false;
    std::vector<std::pair<platform::mvc::ClassRef, platform::mvc::ClassRef>> modelClasses_;
    std::vector<std::shared_ptr<CardModel>> cards_;
    std::vector<int> calledNumbers_;
    int daubCount_ = 0;
    int cardsBought_ = 0;
    std::shared_ptr<PowerupMeterModel> powerup_;
    std::shared_ptr<PatternsModel> patterns_;
    bool userIsInActiveGame_ = false;
    std::shared_ptr<core::LocaleXML> localeXml_;
    std::shared_ptr<AppMemory> memory_;
    std::vector<platform::events::ListenerId> listeners_;
};

}  // namespace bingo
