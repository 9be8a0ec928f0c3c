#pragma once

#include <memory>
#include <vector>

#include "bingo/roomextensions/special/generic/pathfinding/SplRoomPFCellView.h"
#include "core/utils/Tweener.h"
#include "platform/tween/Tween.h"

namespace bingo {

// A cell of the miner room: a cell hiding an axe shows it pulsing for a moment when it is dug.
class SplRoom09CellView : public SplRoomPFCellView {
public:
    static constexpr double AXE_DELAY = 0.5;

    ~SplRoom09CellView() override;

    void init(const LoadedClasses& loadedClasses, const std::shared_ptr<core::AssetsClassPool>& classPool,
              const std::shared_ptr<CellModel>& cellModel) override;
    void changeTextState(bool toDaub) override;
    bool hasAxe() const { return _hasAxe; }
    const platform::display::DisplayObjectPtr& axeHolder() const { return _axeHolder; }

    void cleanUp() override;

private:
    void showAxe();

    bool _hasAxe = false;
    platform::display::DisplayObjectPtr _axeHolder;
    std::vector<platform::tween::TweenPtr> _delays;
    std::shared_ptr<core::Tweener> _axeTween;
    std::shared_ptr<bool> _axeAlive = std::make_shared<bool>(true);
};

}  // namespace bingo
