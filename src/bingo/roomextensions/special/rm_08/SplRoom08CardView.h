#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bingo/roomextensions/special/generic/SplRoomCardView.h"
#include "bingo/roomextensions/special/rm_08/SandBlock.h"
#include "core/utils/Tweener.h"
#include "core/view/animator/ScriptAnimator.h"
#include "platform/tween/Tween.h"

namespace bingo {

class SplRoom08CardModel;

// A card of the dig-blocks room: a miner under the card digs through four blocks, one dig for
// every marked cell, two or three for an axe; nuggets fly to the card's chest and count its
// weight; when the last block goes, a final nugget flies to the chest and the card claims bingo
// by itself. Its win shows the weight. Digs wait in a count and are dug one at a time.
class SplRoom08CardView : public SplRoomCardView {
public:
    static constexpr int MINER_FRAMES = 31;
    // One script frame a display frame at 24 a second.
    static constexpr double SWING_TIME = MINER_FRAMES / 24.0;
    static constexpr double WALK_TIME = 0.4;
    static constexpr double AXE_PULSE = 0.4;
    static constexpr double AXE_SHRINK = 0.3;

    SplRoom08CardView();
    ~SplRoom08CardView() override;

    void init(const std::shared_ptr<RoomModel>& roomModel, const std::shared_ptr<core::AssetsClassPool>& pool,
              const std::shared_ptr<CardModel>& cardModel) override;

    bool initialized() const { return _initialized; }
    int pendingDigsCount() const { return _pendingDigsCount; }
    int currentBlock() const { return _currentBlock; }
    bool digging() const { return _digging; }
    int nuggetCount() const { return _nuggetCount; }
    bool claimed() const { return _claimed; }
    const std::array<std::shared_ptr<SandBlock>, DigBlocksRules::BLOCKS>& blocks() const { return _blocks; }
    const std::shared_ptr<core::ScriptAnimator>& miner() const { return _miner; }
    // The icons (axes, nuggets) now over the card.
    std::size_t iconsShown() const { return _icons.size(); }
    // The weight the card shows ("3Lb").
    std::string poundText() const;

    void cleanUp() override;

protected:
    void performAfterCellMark(int cellId) override;
    void addWinAnim(int type, const std::shared_ptr<VOBingoWinAnim>& vo) override;

private:
    void resume(const SplRoom08CardModel& card);
    void addADig();
    void checkToDig();
    void blockDug();
    void walkMiner();
    void moveToChest(const platform::display::DisplayObjectPtr& icon, const std::function<void()>& onDone = {},
                     bool moveFast = false);
    void addNuggetForBingo();
    void pulseAxe(const platform::display::DisplayObjectPtr& icon, int bonus);
    std::shared_ptr<platform::display::MovieClip> newIcon(const char* key, int frame) const;
    const char* nuggetKey() const;
    platform::display::Point cellPoint(int cellId) const;
    void writePounds();
    void dropIcon(const platform::display::DisplayObjectPtr& icon);
    void keep(const std::shared_ptr<core::Tweener>& tween);

    std::shared_ptr<core::ScriptAnimator> _miner;
    double _configScale = 1;
    std::array<std::shared_ptr<SandBlock>, DigBlocksRules::BLOCKS> _blocks;
    int _pendingDigsCount = 0;
    int _currentBlock = 0;
    bool _digging = false;
    bool _initialized = false;
    bool _claimed = false;
    int _nuggetCount = 0;
    std::map<std::string, platform::Value> _loadedClasses;
    std::weak_ptr<SplRoom08CardModel> _cardModel;
    std::vector<platform::display::DisplayObjectPtr> _icons;
    std::vector<std::shared_ptr<core::Tweener>> _tweens;
    std::vector<platform::tween::TweenPtr> _delays;
    std::shared_ptr<bool> _viewAlive = std::make_shared<bool>(true);
};

}  // namespace bingo
