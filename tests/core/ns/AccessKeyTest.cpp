#include <string>
#include <type_traits>

#include "core/models/GamePlayer.h"
#include "core/ns/nsGameEnvSetter.h"
#include "core/ns/nsInternalEvents.h"
#include "core/ns/nsModelSetter.h"
#include "core/ns/nsTorvik.h"
#include "core/ns/nsVOSetter.h"
#include "core/ns/nsViewSetter.h"

namespace core {
namespace {

// Outside code cannot make a key; only a class that opens the namespace can.
static_assert(!std::is_default_constructible_v<nsGameEnvSetter>);
static_assert(!std::is_default_constructible_v<nsModelSetter>);
static_assert(!std::is_default_constructible_v<nsVOSetter>);
static_assert(!std::is_default_constructible_v<nsViewSetter>);
static_assert(!std::is_default_constructible_v<nsTorvik>);
static_assert(!std::is_default_constructible_v<nsInternalEvents>);

// A guarded operation cannot be called without the key, and can be with it; the key passes on
// by copy, so a holder can hand it to the operations it calls.
using SetSignature = decltype(&GamePlayer::setUserSignature);
static_assert(!std::is_invocable_v<SetSignature, GamePlayer&, const std::string&>);
static_assert(std::is_invocable_v<SetSignature, GamePlayer&, nsModelSetter, const std::string&>);
static_assert(std::is_copy_constructible_v<nsModelSetter>);

}  // namespace
}  // namespace core
