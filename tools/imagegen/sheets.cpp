/*
 * Loads the palette and every sprite source from one directory, then assembles each PNG sheet in
 * memory and returns them with their file names and alpha flags. The palette comes first because
 * every SpriteFile resolves its grid characters through it. Grid packs equally sized named sprites
 * into cells, Cut splits a larger sprite back into cells, and Worm and Titles compose their sheets
 * by hand. A missing sprite or a wrong size throws, so no partly built set of sheets is returned.
 */
#include "tools/imagegen/sheets.h"

#include <stdexcept>

#include "tools/imagegen/critters.h"
#include "tools/imagegen/fonts.h"
#include "tools/imagegen/landscape.h"
#include "tools/imagegen/palette.h"
#include "tools/imagegen/sprite_file.h"

namespace imagegen {

namespace {

// Lays out named sprites of one size as a sheet, row by row; "" leaves a cell empty.
Image Grid(const SpriteFile& sprites, int cell_width, int cell_height, int columns,
           const std::vector<std::string>& names) {
  // Rounds up: 14 input icons in 7 columns give 2 rows and a 112x32 sheet, and 10 veggies in 4
  // columns give 3 rows with the last two cells left empty.
  const int rows = static_cast<int>((names.size() + columns - 1) / columns);
  Image sheet(cell_width * columns, cell_height * rows);
  for (size_t i = 0; i < names.size(); ++i) {
    if (names[i].empty()) continue;
    const Image& sprite = sprites[names[i]];
    // Every named sprite must match the cell exactly, because its position is computed from the
    // cell size alone.
    if (sprite.width() != cell_width || sprite.height() != cell_height) {
      throw std::runtime_error("sprite " + names[i] + " is not " + std::to_string(cell_width) +
                               "x" + std::to_string(cell_height));
    }
    // Cell i goes to column i % columns and row i / columns, so veggie 5 lands at (16, 16).
    sheet.Replace(sprite, static_cast<int>(i % columns) * cell_width,
                  static_cast<int>(i / columns) * cell_height);
  }
  return sheet;
}

// Cuts a sprite into cells of the given size, row by row.
std::vector<Image> Cut(const Image& sprite, int cell_width, int cell_height) {
  std::vector<Image> cells;
  // A 16x32 head gives 2 cells and a 64x32 body gives 8, the top row first.
  for (int y = 0; y < sprite.height(); y += cell_height) {
    for (int x = 0; x < sprite.width(); x += cell_width) {
      cells.push_back(sprite.Crop(x, y, cell_width, cell_height));
    }
  }
  return cells;
}

Image Worm(const SpriteFile& worm) {
  // The head column and the body are drawn whole in the source and cut into
  // the 16x16 cells the game moves about separately.
  const std::vector<Image> head = Cut(worm["head"], 16, 16);
  const std::vector<Image> body = Cut(worm["body"], 16, 16);
  if (head.size() != 2 || body.size() != 8)
    throw std::runtime_error("woym: head 16x32, body 64x32");
  // Row by row the 64x64 sheet holds the head's top cell and three eye cells, then the head's
  // bottom cell and three mouth cells, then two rows of body; the pointers stay valid because
  // head, body and the SpriteFile all outlive the loop.
  const Image* cells[16] = {&head[0],
                            &worm["eyes open"],
                            &worm["eyes half"],
                            &worm["eyes shut"],
                            &head[1],
                            &worm["mouth open"],
                            &worm["mouth wide"],
                            &worm["mouth quiet"],
                            &body[0],
                            &body[1],
                            &body[2],
                            &body[3],
                            &body[4],
                            &body[5],
                            &body[6],
                            &body[7]};
  Image sheet(64, 64);
  for (int i = 0; i < 16; ++i) {
    if (cells[i]->width() != 16 || cells[i]->height() != 16) {
      throw std::runtime_error("woym: every overlay is 16x16");
    }
    // Cell 6, the wide mouth, lands at (32, 16).
    sheet.Replace(*cells[i], i % 4 * 16, i / 4 * 16);
  }
  return sheet;
}

Image Titles(const SpriteFile& large_glyphs, const SpriteFile& veggies, const Palette& p) {
  Image sheet(224, 192);
  // Four headings stacked 48 pixels apart, at y 0, 48, 96 and 144, fill the 224x192 sheet, each
  // with its own four palette colours and number.
  sheet.Replace(RenderHeading(large_glyphs, p, "Brindlow",
                              {p["cream"], p["gold"], p["orange"], p["rust"], 2.5}),
                0, 0);
  // The game's name flanked by two of its veggies.
  sheet.Paste(veggies["carrot"], 6, 9);
  // At x 202 a 16-pixel veggie ends at 218, leaving the same 6 pixels of margin as the carrot on
  // the left; Grid has already checked the 16x16 size while building veggies.png earlier in
  // BuildSheets.
  sheet.Paste(veggies["tomato"], 202, 9);
  sheet.Replace(
      RenderHeading(large_glyphs, p, "Options", {p["ice"], p["sky"], p["blue"], p["night"], 0}), 0,
      48);
  sheet.Replace(RenderHeading(large_glyphs, p, "Tutorial",
                              {p["lime"], p["leaf"], p["green"], p["forest"], 0}),
                0, 96);
  sheet.Replace(
      RenderHeading(large_glyphs, p, "You Win!", {p["pink"], p["coral"], p["red"], p["wine"], 1.5}),
      0, 144);
  return sheet;
}

}  // namespace

std::vector<Sheet> BuildSheets(const std::filesystem::path& dir) {
  // All sources load before any sheet is built, so a missing file or bad line anywhere stops the
  // run before any drawing starts.
  const Palette p = Palette::FromFile(dir / "palette.txt");
  const SpriteFile glyphs = SpriteFile::FromFile(dir / "smallfont.txt", p);
  const SpriteFile large_glyphs = SpriteFile::FromFile(dir / "largefont.txt", p);
  const SpriteFile veggies = SpriteFile::FromFile(dir / "veggies.txt", p);
  const SpriteFile cursor = SpriteFile::FromFile(dir / "cursor.txt", p);
  const SpriteFile inputs = SpriteFile::FromFile(dir / "inputs.txt", p);
  const SpriteFile ui = SpriteFile::FromFile(dir / "ui.txt", p);
  const SpriteFile worm = SpriteFile::FromFile(dir / "woym.txt", p);
  const std::filesystem::path day_cycle = dir / "daycycle.txt";

  // The speech sheet is composed directly: the bubble at the origin and its tail at x 24 of a
  // 32x24 image.
  Image speech(32, 24);
  speech.Replace(ui["speech"], 0, 0);
  speech.Replace(ui["speech tail"], 24, 0);

  // The order of this vector is the order in which main writes the files and passes them to the
  // contact sheet.
  std::vector<Sheet> sheets;
  sheets.push_back({"anarchist.png", BuildLargeFont(large_glyphs, p), true});
  sheets.push_back({"smallfont.png", BuildSmallFont(glyphs, p), true});
  sheets.push_back(
      {"inputs.png",
       Grid(inputs, 16, 16, 7,
            {"key up", "key right", "key down", "key left", "key a", "key b", "key start", "pad up",
             "pad right", "pad down", "pad left", "pad a", "pad b", "pad start"}),
       true});
  sheets.push_back({"pointer.png", Grid(ui, 16, 16, 1, {"pointer"}), true});
  sheets.push_back({"cursor.png",
                    Grid(cursor, 16, 16, 4,
                         {"cursor", "cursor blink", "marker", "", "right", "left", "up", "down"}),
                    true});
  sheets.push_back({"veggies.png",
                    Grid(veggies, 16, 16, 4,
                         {"carrot", "tomato", "eggplant", "corn", "broccoli", "mushroom", "radish",
                          "peapod", "stone", "stump"}),
                    true});
  sheets.push_back({"dirt.png", Grid(ui, 48, 48, 1, {"dirt"}), true});
  sheets.push_back({"box.png", Grid(ui, 24, 24, 1, {"box"}), true});
  sheets.push_back({"speech.png", speech, true});
  sheets.push_back({"splash.png", BuildSplash(p), true});
  sheets.push_back({"hills.png", BuildHills(day_cycle, p), true});
  // The sky is the only sheet marked without alpha, so it is written as RGB.
  sheets.push_back({"sky.png", BuildSky(day_cycle, p), false});
  sheets.push_back({"sun.png", BuildSun(p), true});
  sheets.push_back({"titles.png", Titles(large_glyphs, veggies, p), true});
  sheets.push_back({"fence.png", BuildFence(p), true});
  sheets.push_back({"snail.png", BuildSnail(p), true});
  sheets.push_back({"woym.png", Worm(worm), true});
  return sheets;
}

}  // namespace imagegen
