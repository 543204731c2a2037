#ifndef ENGINE_AUDIO_H_
#define ENGINE_AUDIO_H_

#include <SDL_mixer.h>

#include <cstdint>
#include <string>
#include <unordered_map>

namespace gam {

// Samples and music by file name under "content/" beside the executable. Each
// file is loaded once, on first use, and kept until the audio is destroyed; a
// failed load is remembered too, so it is reported once and never retried.
class Audio {
 public:
  struct Config {
    int frequency = 22050;  // Hz
    int channels = 2;
    int chunk_size = 1024;  // sample frames
    uint16_t format = AUDIO_S16LSB;
    int music_fade_ms = 500;
  };

  explicit Audio(const Config& config);
  ~Audio();
  Audio(const Audio&) = delete;
  Audio& operator=(const Audio&) = delete;

  Mix_Chunk* LoadChunk(const std::string& name);
  Mix_Music* LoadMusic(const std::string& name);
  void PlaySample(const std::string& name);
  // A track that is already playing under the same name plays on untouched.
  void PlayMusic(const std::string& name, bool loop);
  void StopMusic();

 private:
  std::string FullPath(const std::string& name) const;

  Config config_;
  std::unordered_map<std::string, Mix_Chunk*> chunks_;  // owned; null = failed load
  std::unordered_map<std::string, Mix_Music*> music_;   // owned; null = failed load
  std::string current_track_;
  std::string base_path_;  // ends in a separator, or empty
};

}  // namespace gam

#endif  // ENGINE_AUDIO_H_
