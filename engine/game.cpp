#include "engine/game.h"

#include <utility>

namespace gam {

namespace internal {

double ElapsedSeconds(uint32_t from_ticks, uint32_t to_ticks) {
  return static_cast<uint32_t>(to_ticks - from_ticks) / 1000.0;
}

}  // namespace internal

namespace {

constexpr uint32_t kFrameClearColour = 0x000000FF;  // opaque black

Game::Config DefaultConfig(std::string title, int width, int height) {
  Game::Config config;
  config.graphics.title = std::move(title);
  config.graphics.width = width;
  config.graphics.height = height;
  return config;
}

}  // namespace

Game::Game(const Config& config) : config_(config) { Init(); }

Game::Game(std::string title, int width, int height)
    : Game(DefaultConfig(std::move(title), width, height)) {}

void Game::Init() {
  SDL_Init(SDL_INIT_EVERYTHING);
  // Controllers keep working while another window has the focus.
  SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
  SDL_DisableScreenSaver();
  input_.Init();
}

Game::~Game() {
  SDL_EnableScreenSaver();
  // Everything that still calls SDL or the mixer goes before SDL_Quit; the
  // input only frees its own containers afterwards.
  audio_.reset();
  graphics_.reset();
  screen_.reset();
  SDL_Quit();
}

void Game::Start(Screen* first) {
  graphics_ = std::make_unique<Graphics>(config_.graphics);
  audio_ = std::make_unique<Audio>(config_.audio);
  last_ticks_ = SDL_GetTicks();
  SetScreen(first);
}

bool Game::Step() {
  // A quit request ends the loop before the frame is timed or drawn.
  if (!input_.Process()) return false;
  if (screen_ == nullptr) return false;
  const uint32_t now = SDL_GetTicks();
  const double dt = internal::ElapsedSeconds(last_ticks_, now);
  screen_->CountFrame(dt);
  if (screen_->Update(input_, *audio_, dt)) {
    graphics_->Clear(kFrameClearColour);
    screen_->Draw(*graphics_);
    SDL_RenderPresent(graphics_->renderer());
  } else {
    // Nothing is presented: the display keeps the previous frame.
    SetScreen(screen_->NextScreen());
  }
  last_ticks_ = now;
  return screen_ != nullptr;
}

void Game::Loop(Screen* first) {
  Start(first);
  while (Step()) {
  }
}

void Game::SetScreen(Screen* screen) {
  // The successor is in place before the old screen's destructor runs.
  std::unique_ptr<Screen> old = std::exchange(screen_, std::unique_ptr<Screen>(screen));
  old.reset();
  if (screen_ == nullptr) return;
  // Before Start there is no audio or graphics to hand the screen yet.
  if (audio_ != nullptr) {
    const std::string track = screen_->GetMusicTrack();
    if (track.empty()) {
      audio_->StopMusic();
    } else {
      audio_->PlayMusic(track, true);
    }
  }
  if (graphics_ != nullptr) screen_->Loader(*graphics_);
}

void Game::BindKey(SDL_Scancode scancode, Input::Button button) {
  input_.BindKey(scancode, button);
}

void Game::BindPad(SDL_GameControllerButton button, Input::Button bound) {
  input_.BindPad(button, bound);
}

void Game::BindAxis(int axis, Input::Button negative, Input::Button positive) {
  input_.BindAxis(axis, negative, positive);
}

}  // namespace gam
