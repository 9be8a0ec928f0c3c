#pragma once

#include <string>

#include "bingo/models/room/card/CellModel.h"

namespace bingo {

class SplRoom22CardModel;

// A cell of the lights room: the light colour hidden under its number, by value and by name.
class SplRoom22CellModel : public CellModel {
public:
    int lightColor() const { return _lightColor; }
    const std::string& color() const { return _color; }

private:
    friend class SplRoom22CardModel;
    void setLightColor(int value, std::string name) {
        _lightColor = value;
        _color = std::move(name);
    }

    int _lightColor = 5;
    std::string _color = "noColor";
};

}  // namespace bingo
