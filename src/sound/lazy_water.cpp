#include "sound/lazy_water.h"

#include <cstdio>
#include <dlfcn.h>

namespace dromly {
namespace {

// The folder this library was loaded from, with its final slash.
std::string OwnFolder() {
    Dl_info info{};
    if (!dladdr(reinterpret_cast<void*>(&OwnFolder), &info) || !info.dli_fname) return {};
    const std::string self = info.dli_fname;
    const std::size_t slash = self.rfind('/');
    return slash == std::string::npos ? std::string() : self.substr(0, slash + 1);
}

void SayWhySilent(const std::string& file, const char* why, const char* detail = "") {
    std::fprintf(stderr, "dromly: no water sound: %s %s%s\n", file.c_str(), why, detail);
}

}  // namespace

LazyWater::LazyWater(std::string file) : file_(std::move(file)) {}

// The player goes first; the library itself stays, as the toolkit's
// multimedia part keeps state of its own until the program's end.
LazyWater::~LazyWater() = default;

void LazyWater::Start(const WaveImage& image) {
    if (!tried_) Load();
    if (loop_) loop_->Start(image);
}

void LazyWater::Stop() {
    if (loop_) loop_->Stop();
}

void LazyWater::Suspend() {
    if (loop_) loop_->Suspend();
}

void LazyWater::Resume() {
    if (loop_) loop_->Resume();
}

void LazyWater::Load() {
    tried_ = true;
    if (file_.empty()) file_ = OwnFolder() + DROMLY_WATER_MODULE_NAME;
    // Every symbol bound now, so that a broken library fails here.
    void* library = dlopen(file_.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
    if (!library) {
        const char* error = dlerror();
        SayWhySilent(file_, "cannot be loaded: ", error ? error : "");
        return;
    }
    const auto create = reinterpret_cast<WaterLoopFactory>(dlsym(library, kWaterLoopFactoryName));
    if (!create) {
        SayWhySilent(file_, "has no entry point ", kWaterLoopFactoryName);
        return;
    }
    loop_.reset(create(kWaterLoopVersion));
    if (!loop_) SayWhySilent(file_, "was built for another version of the game");
}

}  // namespace dromly
