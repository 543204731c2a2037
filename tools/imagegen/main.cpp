// imagegen: turns the readable picture sources of assets/images (palette, pixel
// grids, drawing parameters) into the game's PNG sheets.
//
//   imagegen <source dir> <output dir> [--contact-sheet <file.png>]
//
// The contact sheet shows every sheet at twice its size on a checkerboard, for
// looking at the whole set at once while working on it.

#include <exception>
#include <filesystem>
#include <iostream>
#include <string>

#include "tools/imagegen/contact_sheet.h"
#include "tools/imagegen/png_writer.h"
#include "tools/imagegen/sheets.h"

int main(int argc, char** argv) {
  if (argc != 3 && !(argc == 5 && std::string(argv[3]) == "--contact-sheet")) {
    std::cerr << "usage: imagegen <source dir> <output dir> [--contact-sheet <file.png>]\n";
    return 2;
  }
  try {
    const std::filesystem::path output = argv[2];
    std::filesystem::create_directories(output);
    const std::vector<imagegen::Sheet> sheets = imagegen::BuildSheets(argv[1]);
    for (const imagegen::Sheet& sheet : sheets) {
      imagegen::WritePng(output / sheet.file, sheet.image, sheet.alpha);
    }
    if (argc == 5) imagegen::WritePng(argv[4], imagegen::ContactSheet(sheets), false);
  } catch (const std::exception& e) {
    std::cerr << "imagegen: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
