// Libraries that stand where the sound module should be but cannot serve:
// one without the entry point, one built for another version of the game.
namespace dromly {
class SoundBackend;
}

#ifdef DROMLY_STAND_IN_OLD_VERSION
extern "C"
    __attribute__((visibility("default"))) dromly::SoundBackend* dromly_create_sound_backend(int) {
    return nullptr;
}
#else
extern "C" __attribute__((visibility("default"))) int dromly_something_else() {
    return 1;
}
#endif
