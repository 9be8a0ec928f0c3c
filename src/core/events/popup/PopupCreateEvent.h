#pragma once

#include <memory>

#include "core/events/GameEvent.h"
#include "core/events/popup/PopupCreateEventVO.h"

namespace core {

// Asks for a popup; CommandPopupCreate builds it and hands it to the popup controller.
class PopupCreateEvent : public GameEvent {
public:
    static constexpr const char* CREATE = "PopupCreateEvent.create";

    explicit PopupCreateEvent(std::shared_ptr<PopupCreateEventVO> vo) : GameEvent(CREATE, std::move(vo)) {}

    std::shared_ptr<PopupCreateEventVO> vo() const { return eventDataAs<PopupCreateEventVO>(); }
};

}  // namespace core
