// The water library's entry point: the sound module loads this library at
// the first water and asks it for its player (see water_loop.h).

#include "sound/water_loop.h"
#include "sound/water_player.h"

extern "C" __attribute__((visibility("default"))) dromly::WaterLoop* dromly_create_water_loop(
    int version) {
    if (version != dromly::kWaterLoopVersion) return nullptr;
    return new dromly::WaterPlayer;
}
