#pragma once

#include "bingo/view/room/card/CellView.h"

namespace bingo {

// A duck-hunt cell: a hidden target or a plain cell. Once daubed it shows the hit or the miss
// mark and sounds it; its top layer is see-through.
class SplRoom10CellView : public CellView {
public:
    static constexpr const char* SOUND_HIT = "75";
    static constexpr const char* SOUND_MISS = "76";

    void init(const LoadedClasses& loadedClasses, const std::shared_ptr<core::AssetsClassPool>& classPool,
              const std::shared_ptr<CellModel>& cellModel) override;
    bool isTarget() const { return _isTarget; }

protected:
    void setTextState() override;
    void playDaubSound() override;

private:
    bool _isTarget = false;
};

}  // namespace bingo
