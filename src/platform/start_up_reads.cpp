#include "start_up_reads.h"

#include <algorithm>
#include <atomic>
#include <fontconfig/fontconfig.h>
#include <malloc.h>
#include <pthread.h>

#include "game/celebration_strips.h"
#include "game/data_files.h"
#include "idle_thread.h"
#include "picture_file.h"
#include "player_language.h"

namespace dromly {
namespace {

std::atomic<StartUpReads*> current{nullptr};

}  // namespace

StartUpReads::StartUpReads(std::vector<File> files, std::function<int()> expectedScale)
    : expectedScale_(std::move(expectedScale)) {
    entries_.reserve(files.size());
    for (File& file : files) entries_.push_back({std::move(file), {}, 0, false});
    // Only on a core nothing else wants: the toolkit's own start-up and the
    // display server it waits on go first.
    thread_ = std::make_unique<IdleThread>([this] { Run(); });
    current.store(this);
}

StartUpReads::~StartUpReads() {
    StartUpReads* self = this;
    current.compare_exchange_strong(self, nullptr);
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    thread_.reset();
}

StartUpReads* StartUpReads::Current() {
    return current.load();
}

std::vector<StartUpReads::File> StartUpReads::StartingLook() {
    std::vector<File> files;
    for (int i = 0; i < kPictureCount; ++i) {
        const auto id = static_cast<PictureId>(i);
        if (ShownOnlyInCelebration(id)) continue;  // checked by the window, read when shown
        files.push_back(
            {PictureFileInLanguage(QString::fromUtf8(StartingFile(id))), ListedSize(id)});
    }
    return files;
}

void StartUpReads::SetScale(int scale) {
    {
        const std::lock_guard lock(mutex_);
        if (scale_ != 0) return;
        scale_ = scale;
    }
    changed_.notify_all();
}

void StartUpReads::AwaitFonts() {
    std::unique_lock lock(mutex_);
    if (!fontsReady_) thread_->RunAtNormalPriority();
    changed_.wait(lock, [this] { return fontsReady_; });
}

std::optional<PictureRead> StartUpReads::Take(const QString& file, PictureSize size, int scale) {
    SetScale(scale);
    std::unique_lock lock(mutex_);
    if (scale != scale_) return std::nullopt;
    for (Entry& entry : entries_) {
        const bool same = entry.file.name == file && entry.file.size.width == size.width &&
                          entry.file.size.height == size.height;
        if (!same || entry.taken) continue;
        if (entry.readAt != scale) thread_->RunAtNormalPriority();
        changed_.wait(lock, [&entry, scale] { return entry.readAt == scale; });
        entry.taken = true;
        return std::move(entry.read);
    }
    return std::nullopt;
}

bool StartUpReads::AllReadAt(int scale) {
    const std::lock_guard lock(mutex_);
    return std::ranges::all_of(entries_,
                               [scale](const Entry& e) { return e.taken || e.readAt == scale; });
}

StartUpReads::Entry* StartUpReads::AwaitWork(int expected, int* scale) {
    std::unique_lock lock(mutex_);
    for (;;) {
        if (stopping_) return nullptr;
        *scale = scale_ != 0 ? scale_ : expected;
        if (*scale != 0)
            for (Entry& entry : entries_)
                if (!entry.taken && entry.readAt != *scale) return &entry;
        // All read at the scale told: nothing more to come.
        if (scale_ != 0) return nullptr;
        changed_.wait(lock);
    }
}

void StartUpReads::Run() {
    pthread_setname_np(pthread_self(), "dromly-reads");
    // Parsing the font configuration's files is the toolkit's first font
    // step; done here it costs the window nothing, and the toolkit's own
    // call then finds it done.
    FcInit();
    {
        const std::lock_guard lock(mutex_);
        fontsReady_ = true;
    }
    changed_.notify_all();
    const int expected = expectedScale_ ? expectedScale_() : 0;
    int scale = 0;
    while (Entry* entry = AwaitWork(expected, &scale)) {
        // Only this thread writes an entry's picture, and the window reads it
        // only once it is marked read at the window's scale.
        PictureRead read;
        read.image = ReadPictureAtScale(entry->file.name, entry->file.size, scale, &read.problem);
        {
            const std::lock_guard lock(mutex_);
            entry->read = std::move(read);
            entry->readAt = scale;
        }
        changed_.notify_all();
    }
    // What the reads let go of (the files' bytes, any picture read for the
    // wrong scale) lies free in this thread's part of the heap, which the C
    // library keeps: given back to the system.
    malloc_trim(0);
}

}  // namespace dromly
