#include "engine/audio.h"

#include <SDL.h>

#include <cstdio>

#include "engine/content_file.h"

namespace gam {

Audio::Audio(const Config& config) : config_(config) {
  Mix_OpenAudio(config_.frequency, config_.format, config_.channels, config_.chunk_size);
  if (char* base = SDL_GetBasePath()) {
    base_path_ = base;
    SDL_free(base);
  }
}

Audio::~Audio() {
  // Nothing may still be playing a sample when it is freed.
  Mix_HaltChannel(-1);
  Mix_HaltMusic();
  for (auto& [path, chunk] : chunks_) Mix_FreeChunk(chunk);
  for (auto& [path, music] : music_) Mix_FreeMusic(music);
  Mix_CloseAudio();
}

std::string Audio::FullPath(const std::string& name) const {
  return base_path_ + "content/" + name;
}

Mix_Chunk* Audio::LoadChunk(const std::string& name) {
  const std::string path = FullPath(name);
  if (auto it = chunks_.find(path); it != chunks_.end()) return it->second;
  // Only an ordinary file of sane size reaches the mixer: it reads whatever it
  // is given, a pipe for ever and a device until memory runs out.
  SDL_RWops* file = OpenContentFile(path);
  Mix_Chunk* chunk = file ? Mix_LoadWAV_RW(file, 1) : nullptr;
  if (chunk == nullptr)
    std::fprintf(stderr, "Couldn't load sample %s: %s\n", path.c_str(), SDL_GetError());
  chunks_.emplace(path, chunk);
  return chunk;
}

Mix_Music* Audio::LoadMusic(const std::string& name) {
  const std::string path = FullPath(name);
  if (auto it = music_.find(path); it != music_.end()) return it->second;
  // The stream stays open while the music plays and closes with it.
  SDL_RWops* file = OpenContentFile(path);
  Mix_Music* music = file ? Mix_LoadMUS_RW(file, 1) : nullptr;
  if (music == nullptr)
    std::fprintf(stderr, "Couldn't load music %s: %s\n", path.c_str(), SDL_GetError());
  music_.emplace(path, music);
  return music;
}

void Audio::PlaySample(const std::string& name) {
  Mix_PlayChannelTimed(-1, LoadChunk(name), 0, -1);
}

void Audio::PlayMusic(const std::string& name, bool loop) {
  // Compared by name, and only while the mixer still plays: a finished track,
  // or one whose fade-out has begun, starts again.
  if (name == current_track_ && Mix_PlayingMusic() == 1) return;
  Mix_Music* music = LoadMusic(name);
  // The mixer refuses a missing track without touching what plays, which
  // would leave the previous screen's music running under this one.
  if (music == nullptr) {
    StopMusic();
    return;
  }
  Mix_FadeInMusic(music, loop ? -1 : 0, config_.music_fade_ms);
  current_track_ = name;
}

void Audio::StopMusic() {
  Mix_FadeOutMusic(config_.music_fade_ms);
  current_track_.clear();
}

}  // namespace gam
