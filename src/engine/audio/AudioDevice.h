#pragma once

#include <memory>

namespace vantor {

class AudioSource;

/// Makes the playing sources heard. Without a sound device it says so once and does nothing.
class AudioDevice {
public:
    AudioDevice();
    ~AudioDevice();

    /// Once a frame: starts, stops and sets the volume of whatever differs from the sources.
    void Update();
    void SetPaused(bool paused);

private:
    struct State;

    void Stream(const AudioSource* source);
    void Mix(const AudioSource& source);

    std::unique_ptr<State> state;
};

} // namespace vantor
