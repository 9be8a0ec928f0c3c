#pragma once

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "bingo/view/room/IGameScreen.h"
#include "bingo/view/room/gamescreen/GameScreenComponent.h"

namespace bingo {

class RoomModel;

// The board of every callable number; a called number shows a disc in its column's colour, or in
// the room's own chart colour when its configuration gives one.
class NumberChartView : public GameScreenComponent, public INumberChart {
public:
    static constexpr const char* GENERATE_CELLS = "NumberChartView.generateCells";

    using GameScreenComponent::init;
    void init(core::nsViewSetter, const std::shared_ptr<core::AssetsClassPool>& pool,
              const std::shared_ptr<RoomModel>& room);
    void generateCells(const std::vector<std::vector<int>>& columns);
    void select(int number) override;
    // The marker of the cell in column, row; null outside the chart.
    std::shared_ptr<core::FlashSprite> marker(std::size_t column, std::size_t row) const;
    std::uint32_t discColor(std::size_t column) const;

protected:
    std::optional<std::pair<std::size_t, std::size_t>> getCellIndices(int number) const;
    std::shared_ptr<core::FlashSprite> makeMarker(int number, std::size_t column) const;

    platform::display::DisplayObjectPtr _chart;
    std::shared_ptr<core::FlashSprite> _markers;
    std::vector<double> _positions = {5, 12, 7, 28, 33.7, 29.7};
    std::vector<std::vector<int>> _columns;
    std::vector<std::vector<std::shared_ptr<core::FlashSprite>>> _cells;
    std::optional<std::uint32_t> _roomColor;
};

}  // namespace bingo
