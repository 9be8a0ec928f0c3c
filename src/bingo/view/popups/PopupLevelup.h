#pragma once

#include <memory>
#include <string>

#include "bingo/view/popups/BingoPopup.h"
#include "bingo/vo/popups/PopupVOLevelup.h"
#include "core/ns/nsGameEnvSetter.h"

namespace bingo {

// Congratulates on a new level and shows its reward and what it means for the rooms: the room
// it unlocks with a button to enter it, the level of the next room, or that none is left. Levels
// 50 and 100 list the whole reward. Opening it past the offline levels ends the offline mode.
class PopupLevelup : public BingoPopup, private core::nsGameEnvSetter::Open {
public:
    // The highest level that plays against the local game server.
    static constexpr int OFFLINE_MODE_LEVEL = 4;
    static constexpr int SPECIAL_LEVELS[] = {50, 100};
    static bool isSpecialLevel(int level);

    // Builds and shows the popup once its library is in the class pool.
    void init();
    void cleanUp() override;
    // A button closed the popup: the level-up advert is due once it has gone.
    bool adTriggerDue() const { return _adTriggerDue; }

protected:
    void closeBtnClickListener(platform::events::Event& event) override;

private:
    std::shared_ptr<PopupVOLevelup> data() const { return std::dynamic_pointer_cast<PopupVOLevelup>(_vo); }
    void buildOrdinary(const PopupVOLevelup& vo);
    void buildSpecial(const PopupVOLevelup& vo);
    void loadPicture(const std::string& assetId, bool roomUnlocked);
    void logTutorial(const std::string& step);
    bool isEnterButton(const platform::events::Event& event) const;

    std::shared_ptr<platform::display::DisplayObject> _picture;
    std::shared_ptr<platform::display::DisplayObject> _enterRoomBtn;
    bool _callbackDone = false;
    bool _adTriggerDue = false;
};

}  // namespace bingo
