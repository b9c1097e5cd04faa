// The sound tests run with no sound server, whatever the machine has, so that
// they see what a player without one (and CI) gets.

#include <QCoreApplication>

#include <gtest/gtest.h>

#include "platform/sound_module.h"
#include "private_user_folders.h"

int main(int argc, char** argv) {
    // An address where no server listens; an explicit address also keeps the
    // sound library from starting a server of its own.
    qputenv("PULSE_SERVER", "unix:/nonexistent/dromly-sound-tests/native");
    // Only the event-sound service's PulseAudio backend: a sound card on the
    // machine would otherwise let its ALSA backend play.
    qputenv("CANBERRA_DRIVER", "pulse");
    QCoreApplication app(argc, argv);
    dromly::SoundModule::SetDefaultFile(QStringLiteral(DROMLY_SOUND_MODULE_FILE));
    ::testing::InitGoogleTest(&argc, argv);
    dromly::test::UsePrivateUserFolders();
    return RUN_ALL_TESTS();
}
