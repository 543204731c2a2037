#include "tools/imagegen/png_writer.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <stdexcept>
#include <vector>

namespace imagegen {

namespace {

// libpng reports errors by longjmp, so this part holds nothing that needs a
// destructor: the caller owns the file and the pixel rows.
bool Encode(FILE* file, int width, int height, bool alpha, png_bytep* rows) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (!png) return false;
  png_infop info = png_create_info_struct(png);
  if (!info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_init_io(png, file);
  png_set_compression_level(png, 9);
  png_set_IHDR(png, info, width, height, 8, alpha ? PNG_COLOR_TYPE_RGBA : PNG_COLOR_TYPE_RGB,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_set_rows(png, info, rows);
  png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace

void WritePng(const std::filesystem::path& path, const Image& image, bool alpha) {
  const int channels = alpha ? 4 : 3;
  std::vector<png_byte> pixels(static_cast<size_t>(image.width()) * image.height() * channels);
  size_t i = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      Rgba c = image.At(x, y);
      pixels[i++] = c.r;
      pixels[i++] = c.g;
      pixels[i++] = c.b;
      if (alpha) pixels[i++] = c.a;
    }
  }
  std::vector<png_bytep> rows(image.height());
  for (int y = 0; y < image.height(); ++y) {
    rows[y] = pixels.data() + static_cast<size_t>(y) * image.width() * channels;
  }

  // Written beside the target and renamed over it, so an interrupted run never
  // leaves a short file that a later build would take as up to date.
  std::filesystem::path temp = path;
  temp += ".part";
  FILE* file = std::fopen(temp.c_str(), "wb");
  if (!file) throw std::runtime_error("cannot write " + temp.string());
  bool ok = Encode(file, image.width(), image.height(), alpha, rows.data());
  ok = std::fclose(file) == 0 && ok;
  if (!ok) {
    std::filesystem::remove(temp);
    throw std::runtime_error("cannot encode " + path.string());
  }
  std::filesystem::rename(temp, path);
}

}  // namespace imagegen
