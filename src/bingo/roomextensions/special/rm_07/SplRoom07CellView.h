#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "bingo/view/room/card/CellView.h"
#include "core/utils/Tweener.h"
#include "core/view/animator/KeyframeScript.h"
#include "core/view/animator/ScriptArtPool.h"
#include "platform/tween/Tween.h"

namespace bingo {

// A cell of the bomb room: shows the icon of an armed bomb or of the detonator with its count,
// and plays the detonation and the blasts that pass over it. Its art classes come from this room
// entry's loaded classes and its scripts from the card, so nothing outlives the room.
class SplRoom07CellView : public CellView {
public:
    static constexpr int STATE_DET_NOT_ACTIVE = 0;
    static constexpr int STATE_DET_USED = 10;
    static constexpr int STATE_BOMB_HIDDEN = 0;
    static constexpr int STATE_BOMB_ACTIVE = 1;
    static constexpr int STATE_BOMB_USED = 2;
    static constexpr int SCRIPT_DET_FRM = 31;
    static constexpr int SCRIPT_BLAST_FRM = 16;
    static constexpr const char* REGISTER_DETONATOR = "SplRoom07CellView.registerDetonator";

    ~SplRoom07CellView() override;

    void init(const LoadedClasses& loadedClasses, const std::shared_ptr<core::AssetsClassPool>& classPool,
              const std::shared_ptr<CellModel>& cellModel) override;
    // The detonation and blast keyframes, read once by the room entry.
    void setScripts(core::KeyframeScript::Shared detonation, core::KeyframeScript::Shared blast);
    void daub(int state) override;

    void setToDetonator() { _cellType = 4; }
    void setDetonatorTimer(int count);
    void addDetonatorDisplay();
    void clearBomb();
    void detonate(const std::function<void()>& onDone);
    void blast(double delay);

    bool isBombCell() const { return _cellType >= 1 && _cellType <= 3; }
    bool hasBomb() const { return isBombCell() && _state == STATE_BOMB_ACTIVE && !_spent; }
    bool spent() const { return _spent; }
    int cellType() const { return _cellType; }
    int state() const { return _state; }
    bool detonated() const { return _detonated; }
    const platform::display::DisplayObjectPtr& stateDisplay() const { return _stateDisplay; }

    void cleanUp() override;

private:
    void showIcon(const platform::Value& cls, bool popIn);
    void removeIcon();
    // A script animation of the art class over the cell at (x, y), removed at its end.
    void playOnCell(const platform::Value& cls, const core::KeyframeScript::Shared& script, double x, double y,
                    double step, const std::function<void()>& onDone);
    double configScale() const;

    int _cellType = 0;
    int _state = 0;
    bool _detonated = false;
    bool _spent = false;
    platform::display::DisplayObjectPtr _stateDisplay;
    platform::Value _iconDet, _iconBombC, _iconBombH, _iconBombV, _animDet, _animBlast;
    core::KeyframeScript::Shared _scriptDet, _scriptBlast;
    // Delayed blasts and icon pop-ins: all end at clean-up.
    std::vector<platform::tween::TweenPtr> _delays;
    std::vector<std::shared_ptr<core::Tweener>> _tweeners;
    // The art of blasts and detonations played here, for the next ones.
    core::ScriptArtPool _artPool;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace bingo
