#pragma once

#include <memory>

#include "bingo/view/room/card/CellView.h"
#include "platform/display/Shape.h"

namespace bingo {

// A cell of a walker card. Besides the usual looks it has the waiting look (closed number art
// under a translucent overlay) for a marked cell the walker has not dug yet, and the dug look.
// Booster animations on the top layer stay invisible; taps still reach it.
class SplRoomPFCellView : public CellView {
public:
    static constexpr std::uint32_t DEFAULT_WAIT_COLOR = 0x333333;

    explicit SplRoomPFCellView(std::uint32_t waitColor = DEFAULT_WAIT_COLOR);
    ~SplRoomPFCellView() override;

    void init(const LoadedClasses& loadedClasses, const std::shared_ptr<core::AssetsClassPool>& classPool,
              const std::shared_ptr<CellModel>& cellModel) override;
    // true: the dug look (after a short fade); false: the waiting look.
    virtual void changeTextState(bool toDaub);
    bool waiting() const;
    bool dug() const { return _dug; }

    void cleanUp() override;

protected:
    void showNumberFrame(int frame);

    std::shared_ptr<platform::display::Shape> _tempUI;
    std::uint32_t _tempUIColor;
    bool _dug = false;
    std::shared_ptr<bool> _cellAlive = std::make_shared<bool>(true);
};

}  // namespace bingo
