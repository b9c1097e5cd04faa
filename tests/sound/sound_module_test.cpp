#include "platform/sound_module.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "platform/sound_backend.h"
#include "platform/wave_image.h"

namespace dromly {
namespace {

struct Unusable {
    const char* what;
    QString file;
    const char* said;  // a part of the line on stderr
};

// Every way a module can be unusable leaves the game silent, told in one line
// on stderr that names the file, however often the game then asks. The line
// names the file the game looked for and no other the loader might guess.
TEST(SoundModule, AnUnusableModuleIsOneLineOnStderrAndNoBackend) {
    QTemporaryDir dir;
    const QString garbage = dir.filePath(QStringLiteral("garbage.so"));
    QFile file(garbage);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(4096, '\x7f'));
    file.close();
    const Unusable cases[] = {
        {"missing", dir.filePath(QStringLiteral("dromly-sound.so")), "cannot be loaded"},
        {"not a library", garbage, "cannot be loaded"},
        {"no entry point", QStringLiteral(DROMLY_STAND_IN_WITHOUT_ENTRY), "no entry point"},
        {"another version", QStringLiteral(DROMLY_STAND_IN_OLD_VERSION), "another version"},
    };
    for (const Unusable& c : cases) {
        SoundModule module(c.file);
        testing::internal::CaptureStderr();
        EXPECT_EQ(module.Backend(), nullptr) << c.what;
        EXPECT_EQ(module.Backend(), nullptr) << c.what;
        EXPECT_EQ(module.LoadedBackend(), nullptr) << c.what;
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << c.what << ": " << said;
        EXPECT_NE(said.find(c.file.toStdString()), std::string::npos) << c.what << ": " << said;
        EXPECT_NE(said.find(c.said), std::string::npos) << c.what << ": " << said;
        const std::string guess = "lib" + QFileInfo(c.file).fileName().toStdString();
        EXPECT_EQ(said.find(guess), std::string::npos) << c.what << ": " << said;
    }
}

// The real module, with no sound server (see the test main): it loads with
// no word of ours, its sounds fail at once, and the water it was asked for
// stays wanted, held and let go, while the server is looked for again, until
// it is stopped.
TEST(SoundModule, TheBuiltModuleLoadsOnlyWhenAskedAndServes) {
    SoundModule module(QStringLiteral(DROMLY_SOUND_MODULE_FILE));
    EXPECT_EQ(module.LoadedBackend(), nullptr);
    testing::internal::CaptureStderr();
    SoundBackend* backend = module.Backend();
    ASSERT_NE(backend, nullptr);
    EXPECT_EQ(module.LoadedBackend(), backend);
    EXPECT_FALSE(backend->PlayEvent("bell"));
    WaveImage image;
    image.format = {SampleKind::Signed16, 1, 22050};
    image.samples.assign(2000, 0x10);
    backend->StartLoop(image, "water");
    EXPECT_FALSE(backend->IsLooping());
    EXPECT_TRUE(backend->HasLoop());
    // Long enough for the first tries again to fail.
    std::this_thread::sleep_for(std::chrono::milliseconds(800));
    backend->SuspendLoop();
    backend->ResumeLoop();
    EXPECT_TRUE(backend->HasLoop());
    EXPECT_FALSE(backend->IsLooping());
    backend->StopLoop();
    EXPECT_FALSE(backend->HasLoop());
    backend->StartLoop(image, "water");  // the next water, and the module goes with it running
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(said.find("dromly:"), std::string::npos) << said;
}

}  // namespace
}  // namespace dromly
