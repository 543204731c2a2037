/*
 * Holds the entries, the selection and the pointer's glide. SetSelection starts a glide from
 * wherever the pointer is drawn now, and PointerPos interpolates it with GlidePos from
 * pointer_time, which the owner advances. IndexForPos is the hit test that Click uses before it
 * selects the entry and runs it through Activate.
 */
#include "screens/menu.h"

#include <cmath>

namespace brindlow {

Menu::Menu(gam::Graphics::Point origin, gam::Sprite pointer, gam::Text font)
    : origin(origin),
      pointer(std::move(pointer)),
      pointer_from(origin),
      pointer_to(origin),
      font(std::move(font)) {}

void Menu::AddEntry(std::string label, std::function<void()> function) {
  // Wraps an action that takes no arguments to fit the audio-taking signature; the audio is
  // ignored.
  entries.push_back(
      {std::move(label), [function = std::move(function)](gam::Audio&) { function(); }});
}

void Menu::Reset() {
  selection = 0;
  pointer_from = origin;
  pointer_to = origin;
  // A pointer_time equal to kGlideTime means the glide is over, so the pointer rests at the
  // origin.
  pointer_time = kGlideTime;
}

bool Menu::SetSelection(int index) {
  if (!IndexValid(index)) return false;
  // Read before the selection changes, so a glide that is interrupted halfway continues from where
  // the pointer was last drawn.
  const gam::Graphics::Point here = PointerPos();
  selection = index;
  pointer_from = here;
  pointer_to = {origin.x, origin.y + kRowHeight * index};
  pointer_time = 0.0;
  return true;
}

int Menu::IndexForPos(gam::Input::Pos position) const {
  const int dy = position.y - origin.y;
  if (dy < 0) return -1;
  // With a row height of 16, dy = 35 falls in row 2.
  const int row = dy / kRowHeight;
  if (row >= static_cast<int>(entries.size())) return -1;
  const int left = origin.x + kLabelIndent;
  // Both edges count, so an empty label is still hit on its left edge.
  const int right = left + kCharWidth * static_cast<int>(entries[row].label.size());
  if (position.x < left || position.x > right) return -1;
  return row;
}

bool Menu::IndexValid(int index) const {
  return index >= 0 && index < static_cast<int>(entries.size());
}

void Menu::Activate(gam::Audio& audio) {
  if (!IndexValid(selection)) return;
  // A copy, so an action that changes the menu cannot pull the function out
  // from under itself.
  const std::function<void(gam::Audio&)> action = entries[selection].action;
  action(audio);
}

bool Menu::Click(gam::Input::Pos position, gam::Audio& audio) {
  const int index = IndexForPos(position);
  if (index < 0) return false;
  // Clicking the entry that is already selected does not restart its glide.
  if (index != selection) SetSelection(index);
  Activate(audio);
  return true;
}

gam::Graphics::Point Menu::PointerPos() const {
  return GlidePos(pointer_from, pointer_to, pointer_time, kGlideTime);
}

void Menu::Draw(gam::Graphics& graphics) const {
  const int line_height = font.glyphs().tile_height;
  for (size_t i = 0; i < entries.size(); ++i) {
    font.Draw(graphics, entries[i].label, origin.x + kLabelIndent,
              origin.y + static_cast<int>(i) * line_height, gam::Text::Alignment::Left);
  }
  const gam::Graphics::Point at = PointerPos();
  pointer.Draw(graphics, at.x, at.y);
}

}  // namespace brindlow
