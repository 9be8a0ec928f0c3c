#pragma once

#include <memory>

#include "bingo/core/view/BingoView.h"
#include "core/ns/nsViewSetter.h"
#include "platform/display/Shape.h"

namespace core {
class AssetsClassPool;
class LocaleXML;
}  // namespace core

namespace bingo {

// What the game screen hands a slot beside the class pool: the cards slot its card count, the
// meter slot the locale.
struct GameScreenComponentData {
    int cardCount = 0;
    std::shared_ptr<core::LocaleXML> locale;
};

// Base of the game screen's components: its type id and the translucent backdrop the screen
// draws for it in its own backdrop layer.
class GameScreenComponent : public BingoView, protected core::nsViewSetter::Open {
public:
    using InitData = GameScreenComponentData;

    int type() const { return _type; }
    void setType(int id) { _type = id; }
    const std::shared_ptr<platform::display::Shape>& bgShape() const { return _bgShape; }
    virtual void drawBgShape(core::nsViewSetter, double width, double height);
    virtual void init(core::nsViewSetter, const std::shared_ptr<core::AssetsClassPool>& pool,
                      const InitData& extra = {});
    void cleanUp() override;
    // The full-screen offset of the game screen the component stands on; 0 off a screen.
    int fullScreenOffset() const;

protected:
    // A new display object of the pool's class under key; null when the pool has none.
    static platform::display::DisplayObjectPtr createArt(const std::shared_ptr<core::AssetsClassPool>& pool,
                                                         const char* key);

    int _type = -1;
    std::shared_ptr<platform::display::Shape> _bgShape;
};

}  // namespace bingo
