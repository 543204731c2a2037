#ifndef ENGINE_CONTENT_FILE_H_
#define ENGINE_CONTENT_FILE_H_

#include <SDL.h>

#include <cstdint>
#include <string>

namespace gam {

// The game's content files are a few hundred kilobytes each; nothing near
// these limits is one of them.
inline constexpr std::int64_t kMaxContentBytes = 64 << 20;
// Per side, for an image's declared size; the largest image is 1024 x 896.
inline constexpr std::uint32_t kMaxImageSide = 4096;

// A content file opened for SDL's loaders, which read whatever they are given:
// a pipe would block them for good, a device would be read until memory runs
// out. Only an ordinary file of at most kMaxContentBytes is opened; anything
// else gives null, with the reason in SDL_GetError(). The caller hands the
// stream to a loader that closes it.
SDL_RWops* OpenContentFile(const std::string& path);

// The same for an image, and a PNG must also declare a size of at most
// kMaxImageSide by kMaxImageSide in its header: the decoder would otherwise
// try to make room for whatever it declares.
SDL_RWops* OpenContentImage(const std::string& path);

}  // namespace gam

#endif  // ENGINE_CONTENT_FILE_H_
