#ifndef SCREENS_GAME_SCREEN_H_
#define SCREENS_GAME_SCREEN_H_

#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio.h"
#include "engine/graphics.h"
#include "engine/input.h"
#include "engine/screen.h"
#include "engine/spritemap.h"
#include "engine/text.h"
#include "puzzle/garden.h"
#include "screens/garden_renderer.h"
#include "screens/hills.h"
#include "screens/layer.h"
#include "screens/menu.h"
#include "screens/moving_text.h"
#include "screens/options_screen.h"
#include "screens/song_rotation.h"
#include "screens/toast.h"
#include "screens/transitions.h"
#include "state/game_state.h"
#include "state/progress.h"

namespace brindlow {

// The play screen: one run of fifteen generated levels. A state machine
// sequences each level's intro, the settling of the new board, play, the
// solved pause and the outro, and around them the pause menu, the options
// sub-screen and the fades at a continued start and at quitting. It counts
// the run's moves and mishaps, keeps the suspended game up to date, shows
// hints, the timer and the victory words, and plays its own songs.
//
// Everything goes through Update and Draw, so the screen runs headless; the
// accessors let tests and tools see where it stands.
class GameScreen : public gam::Screen {
 public:
  enum class State : int {
    Settling = 0,         // a new board grows in
    Playing = 1,          // moves accepted; the run clock runs
    Paused = 2,           // the pause menu is up and the board hidden
    LevelSolved = 3,      // victory words; waiting for the player to go on
    GameWon = 4,          // leaving for the win screen
    ResumeFadeIn = 5,     // a continued run clears from black
    Quitting = 6,         // darkening, then back to the title
    LevelIntro = 7,       // the new board slides in
    LevelOutro = 8,       // the solved board slides out
    OptionsOpening = 9,   // the paused board slides up
    OptionsClosing = 10,  // and back down
    OptionsOpen = 11,     // the options sub-screen runs alone
  };

  static constexpr int kLevelCount = 15;
  // The longest run the suspended game's milliseconds can hold, in seconds;
  // the clock stops there.
  static constexpr double kMaxRunTime = 2147483.647;
  // Seconds each victory word takes to fly in.
  static constexpr double kMessageTime = 0.4;
  static constexpr std::array<std::string_view, 8> kNouns = {
      "Produce", "Crops", "Vegetables", "Plants", "Harvest", "Goods", "Plants", "Flora"};
  static constexpr std::array<std::string_view, 7> kVerbs = {
      "Organized", "Sorted", "Arranged", "Ordered", "Grouped", "Marshalled", "Placed"};
  static constexpr const std::array<SongRotation::Song, 10>& kRandomSongList = SongRotation::kSongs;
  // Now-playing notices kept at once: the one showing and those waiting.
  static constexpr std::size_t kMaxToasts = 3;
  // How long the front notice shows, in seconds.
  static constexpr double kToastTime = Toast::kLifetime;

  // Levels 1 to `level` of the run `seed` (a level outside 1..15 is brought
  // into it); starts in no particular state, which the other two set.
  GameScreen(GameState state, unsigned long seed, int level);
  // A new run: its seed is the next draw of the state's engine.
  explicit GameScreen(GameState state);
  // A continued run at the saved level; the state already holds the saved
  // time and counters.
  GameScreen(GameState state, const Progress& progress);
  ~GameScreen() override;
  GameScreen(const GameScreen&) = delete;
  GameScreen& operator=(const GameScreen&) = delete;

  bool Update(gam::Input& input, gam::Audio& audio, double dt) override;
  void Draw(gam::Graphics& graphics) const override;
  gam::Screen* NextScreen() const override;
  // Empty: the screen plays songs of its own.
  std::string GetMusicTrack() const override;

  // "M:SS" for a run time in seconds, minutes without a bound.
  static std::string TimerText(double time);

  State state() const { return state_; }
  const Garden& garden() const { return garden_; }
  const GameState& game_state() const { return game_state_; }
  double run_time() const { return time_; }
  double solved_time() const { return solved_time_; }
  unsigned long seed() const { return seed_; }
  const std::deque<Toast>& toasts() const { return toasts_; }
  const std::vector<MovingText>& texts() const { return texts_; }
  const Menu& pause_menu() const { return pause_menu_; }
  const SongRotation& songs() const { return songs_; }
  const Slide& slide() const { return slide_; }
  const Fade& fade() const { return fade_; }
  const OptionsScreen* options_screen() const { return options_screen_.get(); }
  bool has_moved() const { return has_moved_; }
  bool has_slid() const { return has_slid_; }
  bool pad_icons() const { return pad_icons_; }
  // The board hidden behind "Paused" and the pause menu.
  bool PausedLook() const;
  // The board's top-left pixel.
  Point GetGardenPos() const;
  // The cell under a position, if it is on the board.
  std::optional<Point> GetTileAtMousePos(gam::Input::Pos pos) const;

 private:
  struct SeededState {
    GameState state;
    unsigned long seed;
  };
  // Draws the run seed before the state is handed on, so the kept copy
  // continues after that draw.
  static SeededState DrawRunSeed(GameState& state);
  explicit GameScreen(SeededState seeded);

  // Levels and states (game_screen.cpp).
  bool Step(gam::Input& input, gam::Audio& audio, double dt);
  void AdvanceClock(double dt);
  void GenerateNextLevel();
  void SolveLevel(gam::Audio& audio);
  void NextLevel();
  void FinishOutro();
  void PauseGame(gam::Audio& audio);
  void ResumeGame(gam::Audio& audio);
  void ShowOptions();
  void CloseOptions();
  void QuitGame();

  // Input, counters and saving (game_screen_input.cpp).
  void HandleInput(gam::Input& input, gam::Audio& audio);
  void HandleLeft(gam::Input& input, gam::Audio& audio);
  void HandleRight(gam::Input& input, gam::Audio& audio);
  void HandleUp(gam::Input& input, gam::Audio& audio);
  void HandleDown(gam::Input& input, gam::Audio& audio);
  void HandleDirection(gam::Input& input, gam::Audio& audio, Direction pressed);
  void HandleA(gam::Input& input, gam::Audio& audio);
  void HandleB(gam::Input& input, gam::Audio& audio);
  void HandleStart(gam::Input& input, gam::Audio& audio);
  void HandleMouseMove(gam::Input::Pos pos);
  void HandleMouseClick(gam::Input& input, gam::Audio& audio);
  void Move(gam::Input& input, gam::Audio& audio, Direction direction);
  void MoveCursor(gam::Input& input, gam::Audio& audio, Direction direction);
  void SlideTileAtCursor(gam::Input& input, gam::Audio& audio);
  void MoveMenuCursorUp(gam::Input& input, gam::Audio& audio);
  void MoveMenuCursorDown(gam::Input& input, gam::Audio& audio);
  void ExitPauseMenu(gam::Audio& audio);
  void Bonk(gam::Input& input, gam::Audio& audio);
  void AddWaffle(gam::Audio& audio);
  void Broken(gam::Audio& audio, int count);
  void CheckForWaffle(gam::Audio& audio, Direction direction);
  void SaveProgress();
  void SetCursorToMousePosIfValid(gam::Input::Pos pos);

  // Drawing (game_screen_draw.cpp).
  void DrawGame(gam::Graphics& graphics) const;
  void DrawHints(gam::Graphics& graphics) const;
  void DrawHint(gam::Graphics& graphics, std::string_view text, int icon) const;
  void DrawTimer(gam::Graphics& graphics) const;
  void AddVictoryWords();

  // Songs and notices (game_screen_songs.cpp).
  void ServiceSongs(gam::Audio& audio, double dt);
  SongRotation::Song GetNextSong();
  void NextSong(gam::Audio& audio);
  void QueueToast(std::string_view title);
  void AgeToasts(double dt);

  GameState game_state_;  // counters are counted here directly
  Hills hills_;
  gam::Text font_{"anarchist.png", 8, 16};
  gam::Text small_font_{"smallfont.png", 6, 8};
  gam::SpriteMap inputs_{"inputs.png", 7, 16, 16};  // keyboard row, then controller row
  unsigned long seed_;                              // fits in 32 bits; the saved run keeps those
  std::mt19937 level_rng_;                          // one draw per generated level
  std::mt19937 misc_rng_;                           // songs, sample variants and victory words
  SongRotation songs_;                              // holds the last song chosen
  State state_ = State::Settling;
  Garden garden_;
  GardenRenderer renderer_;
  Direction last_direction_ = Direction::Left;  // of the last counted move
  bool has_last_direction_ = false;
  double time_;                    // run clock, seconds; runs only while Playing
  double solved_time_ = 0.0;       // seconds in LevelSolved
  std::vector<MovingText> texts_;  // victory words; they point at font_
  std::deque<Toast> toasts_;       // the front one shows
  bool pad_icons_ = false;         // hints show controller icons
  bool has_moved_ = false;         // hides the move hint
  bool has_slid_ = false;          // hides the slide hint
  Fade fade_;
  Slide slide_;
  Layer layer_;
  Menu pause_menu_;
  std::unique_ptr<OptionsScreen> options_screen_;  // only while the options are up
};

}  // namespace brindlow

#endif  // SCREENS_GAME_SCREEN_H_
