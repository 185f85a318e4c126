/*
 * Plays voices through SDL_mixer, which has its own numbered channels, unrelated to the music and
 * effects channels. Play decodes the clip or finds its chunk in the cache, lets SDL_mixer choose a
 * free channel and records voice and channel in voiceChannels_. The other calls translate the
 * voice through that map and do nothing when it has no channel. Open acquires the audio subsystem
 * and the device, and the destructor releases them.
 */
#include "platform/audio/SdlBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <string>

#include "platform/log/Log.h"

namespace Audio {

namespace {
// SDL_mixer takes whole-number volumes from 0 to MIX_MAX_VOLUME (128), so 0.5 becomes 64; values
// outside 0..1 are clamped first.
int MixVolume(float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

// The ALSA library writes its own lines to stderr when there is no sound card (eight of them for one
// failed open). Its error handler is replaced, when the library is on the machine, so that they are
// counted instead and the log has one line about them.
std::atomic<int> soundLibraryErrors{0};

extern "C" void CountSoundLibraryError(const char*, int, const char*, int, const char*, ...) { ++soundLibraryErrors; }

void QuietSoundLibrary() {
    // The initialiser of a static runs once per process, so opening the device again neither
    // reloads the library nor sets the handler again.
    static const bool done = [] {
        // Loaded once and kept, so that the audio driver's own load finds it with the handler set.
        void* library = dlopen("libasound.so.2", RTLD_NOW | RTLD_GLOBAL);
        if (!library) return true;
        using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
        using SetHandler = int (*)(Handler);
        if (auto set = reinterpret_cast<SetHandler>(dlsym(library, "snd_lib_error_set_handler"))) {
            set(&CountSoundLibraryError);
        }
        return true;
    }();
    (void)done;
}

void LogSoundLibraryErrors() {
    // The exchange reads and clears the count in one step, so a later open starts from zero.
    if (const int n = soundLibraryErrors.exchange(0); n > 0) {
        Engine::Log::Warning("The sound library reported " + std::to_string(n) +
                             " errors while opening the audio device (not shown)");
    }
}
}  // namespace

std::unique_ptr<SdlBackend> SdlBackend::Open() {
    QuietSoundLibrary();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        soundLibraryErrors = 0;
        Engine::Log::Warning(std::string("No audio device, playing silently: ") + SDL_GetError());
        return nullptr;
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        // The line below says it all.
        soundLibraryErrors = 0;
        Engine::Log::Warning(std::string("No audio device, playing silently: ") + Mix_GetError());
        // Undoes the successful SDL_InitSubSystem above, since no object exists whose destructor
        // would do it.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    LogSoundLibraryErrors();
    // SDL_mixer starts with 8 channels. With 32, that many voices can sound at once; beyond that
    // Mix_PlayChannel finds no free channel and Play drops the new sound.
    Mix_AllocateChannels(32);
    return std::unique_ptr<SdlBackend>(new SdlBackend());
}

SdlBackend::~SdlBackend() {
    // Channels are halted first so that none still reads a chunk being freed, and the chunks go
    // before the mixer closes.
    Mix_HaltChannel(-1);
    for (auto& [key, entry] : chunks_)
        if (entry.second) Mix_FreeChunk(entry.second);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// The cache is keyed by the clip's address and also holds a shared pointer to it, so the address
// cannot be reused by another clip while the entry exists. A failed decode is cached as null, so a
// broken clip is tried and logged once.
Mix_Chunk* SdlBackend::ChunkOf(const std::shared_ptr<const Clip>& clip) {
    auto it = chunks_.find(clip.get());
    if (it != chunks_.end()) return it->second.second;
    SDL_RWops* rw = SDL_RWFromConstMem(clip->Bytes().data(), static_cast<int>(clip->Bytes().size()));
    // The 1 hands rw over to SDL_mixer, which closes it whether or not decoding succeeds.
    Mix_Chunk* chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
    if (!chunk) Engine::Log::Warning("Cannot decode sound " + clip->Name() + ": " + Mix_GetError());
    chunks_[clip.get()] = {clip, chunk};
    return chunk;
}

int SdlBackend::ChannelOf(int voice) const {
    auto it = voiceChannels_.find(voice);
    return it == voiceChannels_.end() ? -1 : it->second;
}

void SdlBackend::Play(int voice, const std::shared_ptr<const Clip>& clip, Channel, float volume, bool loop) {
    Stop(voice);
    if (!clip) return;
    Mix_Chunk* chunk = ChunkOf(clip);
    if (!chunk) return;
    // The first -1 asks for any free channel. The last argument counts repeats: 0 plays once, -1
    // loops without end.
    const int ch = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (ch < 0) return;
    Mix_Volume(ch, MixVolume(volume));
    // SDL_mixer gives a channel out again once its sound has ended. If voice 3 finished on channel
    // 0 and voice 7 now gets channel 0, the entry for 3 must go, or stopping voice 3 would silence
    // voice 7.
    for (auto it = voiceChannels_.begin(); it != voiceChannels_.end();) {
        it = it->second == ch ? voiceChannels_.erase(it) : std::next(it);
    }
    voiceChannels_[voice] = ch;
}

void SdlBackend::Stop(int voice) {
    const int ch = ChannelOf(voice);
    if (ch >= 0) Mix_HaltChannel(ch);
    voiceChannels_.erase(voice);
}

void SdlBackend::Pause(int voice) {
    if (const int ch = ChannelOf(voice); ch >= 0) Mix_Pause(ch);
}

void SdlBackend::Resume(int voice) {
    if (const int ch = ChannelOf(voice); ch >= 0) Mix_Resume(ch);
}

void SdlBackend::SetVolume(int voice, float volume) {
    if (const int ch = ChannelOf(voice); ch >= 0) Mix_Volume(ch, MixVolume(volume));
}

bool SdlBackend::IsPlaying(int voice) const {
    const int ch = ChannelOf(voice);
    // Mix_Playing also reports a paused channel as playing, so the pause is asked for separately.
    return ch >= 0 && Mix_Playing(ch) && !Mix_Paused(ch);
}

}  // namespace Audio
