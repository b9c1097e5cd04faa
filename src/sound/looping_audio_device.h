#pragma once
// A read-only device that hands out the same samples over and over, from the
// first one and with no gap at the seam, for an audio sink that pulls from it.
// Open it unbuffered, so that what it gives is exactly where the loop stands.

#include <cstdint>
#include <vector>

#include <QIODevice>

namespace dromly {

class LoopingAudioDevice : public QIODevice {
public:
    // `samples` are whole frames; with none the device has nothing to give.
    explicit LoopingAudioDevice(std::vector<std::uint8_t> samples, QObject* parent = nullptr);

    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override;

protected:
    qint64 readData(char* data, qint64 max_size) override;
    qint64 writeData(const char* data, qint64 size) override;

private:
    std::vector<std::uint8_t> samples_;
    std::size_t position_ = 0;  // < samples_.size() whenever samples_ is not empty
};

}  // namespace dromly
