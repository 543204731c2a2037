#include <SDL_mixer.h>

#include <string>

#include "screens/game_screen.h"

namespace brindlow {

void GameScreen::ServiceSongs(gam::Audio& audio, double dt) {
  if (songs_.Due(dt, Mix_PlayingMusic() == 1)) NextSong(audio);
}

SongRotation::Song GameScreen::GetNextSong() { return songs_.Choose(misc_rng_); }

void GameScreen::NextSong(gam::Audio& audio) {
  // Only a song that really plays is announced; one that cannot start (a
  // missing file, no audio device) is retried after a pause.
  const SongRotation::Song song = GetNextSong();
  const bool started = songs_.Start(song, [&audio](std::string_view file) {
    audio.PlayMusic(std::string(file), false);
    return Mix_PlayingMusic() == 1;
  });
  if (started) QueueToast(song.first);
}

void GameScreen::QueueToast(std::string_view title) {
  // Keeps the notice on show and drops the oldest waiting one: songs that
  // ended before their notice came up are not worth announcing.
  if (toasts_.size() >= kMaxToasts) toasts_.erase(toasts_.begin() + 1);
  toasts_.emplace_back("& " + std::string(title) + " &");
}

void GameScreen::AgeToasts(double dt) {
  if (toasts_.empty()) return;
  Toast& front = toasts_.front();
  front.time += dt;
  if (!(front.time <= kToastTime)) toasts_.pop_front();
}

}  // namespace brindlow
