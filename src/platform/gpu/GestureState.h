/*
 * The stages of a gesture; PanGesture returns to Possible after Ended or Failed.
 */
#pragma once

namespace platform::gpu {

enum class GestureState { Possible, Began, Changed, Ended, Cancelled, Failed };

}  // namespace platform::gpu
