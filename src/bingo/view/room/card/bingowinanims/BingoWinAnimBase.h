#pragma once

#include <map>
#include <memory>
#include <string>

#include "bingo/core/view/BingoView.h"
#include "bingo/vo/room/VOBingoWinAnim.h"
#include "platform/display/MovieClip.h"

namespace bingo {

// Base and factory of the overlays a card shows after a bingo call.
class BingoWinAnimBase : public BingoView {
public:
    static constexpr int TYPE_GOOD_BINGO = 0;
    static constexpr int TYPE_BAD_BINGO_FREEZE = 1;

    BingoWinAnimBase() { setVisible(false); }
    explicit BingoWinAnimBase(std::shared_ptr<VOBingoWinAnim> vo) : _vo(std::move(vo)) { setVisible(false); }

    // The room's class for the type, else the default one; null for any other type.
    static std::shared_ptr<BingoWinAnimBase> create(int type, const std::shared_ptr<VOBingoWinAnim>& vo,
                                                    const std::map<std::string, std::string>& classMap);

    virtual void play();
    void cleanUp() override;

    void setVO(std::shared_ptr<VOBingoWinAnim> vo) { _vo = std::move(vo); }
    const std::shared_ptr<VOBingoWinAnim>& vo() const { return _vo; }
    const std::shared_ptr<platform::display::MovieClip>& mainMc() const { return _mainMc; }

protected:
    virtual void createUI() {}

    std::shared_ptr<platform::display::MovieClip> _mainMc;
    std::shared_ptr<VOBingoWinAnim> _vo;
};

}  // namespace bingo
