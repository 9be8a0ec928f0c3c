#pragma once

#include "bingo/view/room/card/CellView.h"

namespace bingo {

// A duck-hunt cell: a hidden target or a plain cell. Which it is shows once the card reveals it
// (after the back end's word on its mark): the daubed cell then shows the hit or the miss mark
// and sounds it. Its top layer is see-through.
class SplRoom10CellView : public CellView {
public:
    static constexpr const char* SOUND_HIT = "75";
    static constexpr const char* SOUND_MISS = "76";

    void init(const LoadedClasses& loadedClasses, const std::shared_ptr<core::AssetsClassPool>& classPool,
              const std::shared_ptr<CellModel>& cellModel) override;
    bool isTarget() const { return _isTarget; }
    bool revealed() const { return _revealed; }
    // The cell is a target or a plain cell; its mark and sound follow at its next daub.
    void reveal(bool target);
    // What the card data holds of the cell: 1 in its hidden set for a target the back end has
    // shown (a resumed game's marked cells).
    bool markedAsTarget() const { return _dealtTarget; }

protected:
    void setTextState() override;
    void playDaubSound() override;

private:
    bool _dealtTarget = false;
    bool _isTarget = false;
    bool _revealed = false;
};

}  // namespace bingo
