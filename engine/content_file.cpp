/*
 * Opens content files as SDL streams only when they are ordinary files within a size limit, and
 * for images also checks a PNG's declared width and height before any decoder sees it. Every
 * refusal closes the descriptor, sets the SDL error and returns null.
 */
#include "engine/content_file.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "engine/ordinary_file.h"

namespace gam {
namespace {

constexpr unsigned char kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

// Most significant byte first: bytes 0, 0, 1, 0 give 256.
std::uint32_t BigEndian32(const unsigned char* bytes) {
  return (std::uint32_t{bytes[0]} << 24) | (std::uint32_t{bytes[1]} << 16) |
         (std::uint32_t{bytes[2]} << 8) | std::uint32_t{bytes[3]};
}

// A PNG begins with its signature and then the IHDR chunk, whose first eight
// bytes are the width and the height. Other formats pass unchecked.
bool CheckPngSize(int fd) {
  // Eight signature bytes, the IHDR length and type, then width and height.
  unsigned char header[24];
  // pread leaves the file position at the start, where the loader will read.
  const ssize_t n = ::pread(fd, header, sizeof header, 0);
  if (n < static_cast<ssize_t>(sizeof kPngSignature) ||
      std::memcmp(header, kPngSignature, sizeof kPngSignature) != 0) {
    // Short or non-PNG files are left for the loader to judge.
    return true;
  }
  if (n < static_cast<ssize_t>(sizeof header) || std::memcmp(header + 12, "IHDR", 4) != 0) {
    SDL_SetError("PNG without its header");
    return false;
  }
  const std::uint32_t width = BigEndian32(header + 16);
  const std::uint32_t height = BigEndian32(header + 20);
  if (width == 0 || height == 0 || width > kMaxImageSide || height > kMaxImageSide) {
    SDL_SetError("image size %u x %u out of range", static_cast<unsigned>(width),
                 static_cast<unsigned>(height));
    return false;
  }
  return true;
}

SDL_RWops* Open(const std::string& path, bool image) {
  const internal::OrdinaryFile opened = internal::OpenOrdinaryFile(path.c_str());
  if (opened.fd < 0) {
    if (opened.not_ordinary) {
      SDL_SetError("not an ordinary file");
    } else {
      SDL_SetError("Couldn't open %s: %s", path.c_str(), std::strerror(opened.error));
    }
    return nullptr;
  }
  const int fd = opened.fd;
  if (opened.size > kMaxContentBytes) {
    SDL_SetError("file too large (%lld bytes)", static_cast<long long>(opened.size));
    ::close(fd);
    return nullptr;
  }
  if (image && !CheckPngSize(fd)) {
    ::close(fd);
    return nullptr;
  }
  // From here the descriptor belongs to the FILE, and SDL_TRUE makes the stream close the FILE in
  // turn.
  FILE* file = ::fdopen(fd, "rb");
  if (file == nullptr) {
    SDL_SetError("%s", std::strerror(errno));
    ::close(fd);
    return nullptr;
  }
  SDL_RWops* stream = SDL_RWFromFP(file, SDL_TRUE);
  // fclose also closes the descriptor.
  if (stream == nullptr) std::fclose(file);
  return stream;
}

}  // namespace

SDL_RWops* OpenContentFile(const std::string& path) { return Open(path, false); }

SDL_RWops* OpenContentImage(const std::string& path) { return Open(path, true); }

}  // namespace gam
