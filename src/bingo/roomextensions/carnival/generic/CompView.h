#pragma once

#include <memory>
#include <string>
#include <vector>

#include "bingo/view/room/gamescreen/GameScreenComponent.h"

namespace bingo {

class RoomModel;

// Base of the carnival screen's components: each builds its art from one of the room's art
// classes once its mediator hands it the room model, and fills its texts from the locale.
class CompView : public GameScreenComponent {
public:
    CompView();

    virtual void initCarnivalComponents(const std::shared_ptr<RoomModel>& roomModel) { (void)roomModel; }
    void setLocalXml(const std::shared_ptr<core::LocaleXML>& locale) { _locale = locale; }
    // For each locale id the text field "txt" of the art's child of the same place in fields, or
    // the art's own "txt" when no fields are given.
    void setUpTextFields(const std::vector<std::string>& fields, const std::vector<std::string>& localeIds);
    const platform::display::DisplayObjectPtr& art() const { return _art; }

protected:
    // The room's art under key, placed at (x, y) times the scale; false when the room has none.
    bool addArt(const RoomModel& roomModel, const std::string& key, double x, double y);
    platform::display::DisplayObjectPtr artChild(const std::string& name) const;
    static void writeText(const platform::display::DisplayObjectPtr& holder, const std::string& text);

    platform::display::DisplayObjectPtr _art;
    double _scale = 1;
    std::shared_ptr<core::LocaleXML> _locale;
};

}  // namespace bingo
