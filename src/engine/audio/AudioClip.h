#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace Reelmoor {

// A mono sound. Its length is known at once; its samples are made when first asked for, on any thread.
class AudioClip {
public:
    static constexpr int SampleRate = 32000;
    using Samples = std::vector<std::int16_t>;

    AudioClip(std::string name, float seconds, std::function<Samples()> render)
        : name(std::move(name)), seconds(seconds), render(std::move(render))
    {
    }

    const std::string& Name() const { return name; }
    float Seconds() const { return seconds; }

    const Samples& Data() const
    {
        std::call_once(rendered, [this] {
            samples = Render();
            isReady = true;
        });
        return samples;
    }
    // Whether Data would return at once.
    bool IsReady() const { return isReady; }
    // The samples made afresh and not kept.
    Samples Render() const { return render(); }

private:
    std::string name;
    float seconds;
    std::function<Samples()> render;
    mutable std::once_flag rendered;
    mutable Samples samples;
    mutable std::atomic<bool> isReady = false;
};

using SharedClip = std::shared_ptr<const AudioClip>;

} // namespace Reelmoor
