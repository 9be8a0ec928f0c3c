/*
 * Names the stages a pointer passes through, shared by touches and stage input.
 */
#pragma once

namespace platform::gpu {

enum class TouchPhase { Hover, Began, Moved, Stationary, Ended };

}  // namespace platform::gpu
