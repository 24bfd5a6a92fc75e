// Beep: a short sine tone queued on the SDL audio device, opened on the first
// tone. Where no device opens the tone is skipped silently.
#include "platform/sound.h"

#include <SDL.h>
#include <dlfcn.h>

#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

#include "platform/seams.h"
#include "platform/system.h"

namespace {

platform::BeepSink& BeepSinkSlot() {
    static platform::BeepSink sink;
    return sink;
}

struct AudioState {
    bool tried = false;
    bool initedHere = false;
    SDL_AudioDeviceID device = 0;
    int rate = 0;
};

AudioState& Audio() {
    static AudioState state;
    return state;
}

void IgnoreAlsaError(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/,
                     const char* /*format*/, ...) {}

// Without a sound card ALSA writes its failed configuration to standard
// error, eight lines at every start. Its error handler is global to the
// library, which SDL loads under the same name: a silent one is set first,
// and this handle keeps the library, and so the handler, loaded.
void SilenceAlsa() {
    static const bool silenced = [] {
        void* alsa = dlopen("libasound.so.2", RTLD_NOW);
        if (alsa == nullptr) {
            return false;
        }
        using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
        using SetHandler = int (*)(Handler);
        auto* set = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler"));
        return set != nullptr && set(&IgnoreAlsaError) == 0;
    }();
    (void)silenced;
}

bool OpenAudio() {
    auto& audio = Audio();
    if (audio.tried) {
        return audio.device != 0;
    }
    audio.tried = true;
    SilenceAlsa();
    if (!SDL_WasInit(SDL_INIT_AUDIO)) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            return false;
        }
        audio.initedHere = true;
    }
    SDL_AudioSpec want{};
    want.freq = 48000;
    want.format = AUDIO_S16SYS;
    want.channels = 1;
    want.samples = 1024;
    SDL_AudioSpec have{};
    audio.device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (audio.device == 0) {
        return false;
    }
    audio.rate = have.freq;
    SDL_PauseAudioDevice(audio.device, 0);
    return true;
}

// A sine at a quarter of full scale, with 2 ms ramps so it starts and ends
// without a click.
std::vector<Sint16> Tone(int rate, DWORD frequency, DWORD duration) {
    const auto count = static_cast<std::size_t>(static_cast<std::uint64_t>(rate) * duration / 1000);
    const double ramp = rate * 0.002;
    std::vector<Sint16> samples(count);
    for (std::size_t i = 0; i < count; ++i) {
        const double edge = std::min<double>({1.0, (i + 1) / ramp, (count - i) / ramp});
        const double phase = 2 * std::numbers::pi * frequency * static_cast<double>(i) / rate;
        samples[i] = static_cast<Sint16>(std::lround(8191.0 * edge * std::sin(phase)));
    }
    return samples;
}

}  // namespace

namespace platform {

BeepSink SetBeepSink(BeepSink sink) { return std::exchange(BeepSinkSlot(), std::move(sink)); }

void CloseSound() {
    auto& audio = Audio();
    if (audio.device != 0) {
        // Bounded wait: a device that stopped consuming must not hang the exit.
        for (int i = 0; i < 100 && SDL_GetQueuedAudioSize(audio.device) > 0; ++i) {
            SDL_Delay(10);
        }
        // The last buffer taken from the queue is still being played.
        SDL_Delay(50);
        SDL_CloseAudioDevice(audio.device);
    }
    if (audio.initedHere) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    audio = AudioState{};
}

}  // namespace platform

BOOL Beep(DWORD frequency, DWORD duration) {
    auto& sink = BeepSinkSlot();
    if (sink) {
        sink(frequency, duration);
        return TRUE;
    }
    if (!OpenAudio() || frequency == 0) {
        return TRUE;
    }
    const auto samples = Tone(Audio().rate, frequency, duration);
    SDL_QueueAudio(Audio().device, samples.data(),
                   static_cast<Uint32>(samples.size() * sizeof(Sint16)));
    return TRUE;
}
