#ifndef SCREENS_MENU_H_
#define SCREENS_MENU_H_

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio.h"
#include "engine/graphics.h"
#include "engine/input.h"
#include "engine/sprite.h"
#include "engine/text.h"
#include "screens/transitions.h"

namespace brindlow {

// A vertical list of text entries with a pointer that glides to the selected
// one. The owning screen reads the input, plays the sounds, advances
// `pointer_time` while it is below kGlideTime and runs the selected action;
// the menu only keeps the selection and draws.
class Menu {
 public:
  struct Entry {
    std::string label;
    std::function<void(gam::Audio&)> action;
  };

  static constexpr double kGlideTime = kPointerGlideTime;
  static constexpr int kRowHeight = 16;
  static constexpr int kLabelIndent = 16;  // from the origin to each label
  static constexpr int kCharWidth = 8;     // per label byte, for the hit test

  // `origin` is the pointer's column and the top of the first row.
  Menu(gam::Graphics::Point origin, gam::Sprite pointer, gam::Text font);

  template <typename T>
  void AddEntry(std::string label, T* object, void (T::*function)(gam::Audio&)) {
    entries.push_back(
        {std::move(label), [object, function](gam::Audio& audio) { (object->*function)(audio); }});
  }
  template <typename T>
  void AddEntry(std::string label, T* object, void (T::*function)()) {
    entries.push_back(
        {std::move(label), [object, function](gam::Audio&) { (object->*function)(); }});
  }
  void AddEntry(std::string label, std::function<void()> function);

  // The first entry, with the pointer at rest on it.
  void Reset();
  // Starts a glide to `index` from wherever the pointer is now; false, with
  // nothing changed, when there is no such entry.
  bool SetSelection(int index);
  // The entry whose label covers the position, or -1.
  int IndexForPos(gam::Input::Pos position) const;
  bool IndexValid(int index) const;
  // Runs the selected entry's action; nothing when the menu is empty.
  void Activate(gam::Audio& audio);
  // A click at `position`: the entry under it becomes the selection and runs,
  // so the entry run is always the one clicked, whatever keys selected since
  // the mouse last moved. False, with nothing run, off every label.
  bool Click(gam::Input::Pos position, gam::Audio& audio);
  // Top-left corner of the pointer, on its glide or at rest.
  gam::Graphics::Point PointerPos() const;

  void Draw(gam::Graphics& graphics) const;

  gam::Graphics::Point origin;
  gam::Sprite pointer;
  gam::Graphics::Point pointer_from;
  gam::Graphics::Point pointer_to;
  double pointer_time = kGlideTime;  // seconds since the glide began
  int selection = 0;
  std::vector<Entry> entries;
  gam::Text font;
};

}  // namespace brindlow

#endif  // SCREENS_MENU_H_
