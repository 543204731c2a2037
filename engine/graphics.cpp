#include "engine/graphics.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "engine/content_file.h"
#include "engine/overloaded.h"

namespace gam {

namespace {

// A 0..1 factor as a modulation byte; out-of-range values clamp (NaN counts as 0).
Uint8 Byte(double v) {
  if (!(v > 0.0)) return 0;
  if (v > 1.0) return 255;
  return static_cast<Uint8>(RoundHalfAway(v * 255.0));
}

void SetDrawColor(SDL_Renderer* renderer, uint32_t colour) {
  SDL_SetRenderDrawColor(renderer, (colour >> 24) & 0xFF, (colour >> 16) & 0xFF,
                         (colour >> 8) & 0xFF, colour & 0xFF);
}

SDL_Rect ToSdl(Graphics::Rect r) { return SDL_Rect{r.x, r.y, r.w, r.h}; }

}  // namespace

const Graphics::DrawParams& Graphics::DrawParams::Default() {
  static constinit const DrawParams default_params{};
  return default_params;
}

Graphics::DrawCommand::~DrawCommand() {
  std::visit(internal::overloaded{
                 [this](std::string name) { graphics->Blit(name, src, dst, params); },
                 [this](SDL_Texture* texture) {
                   graphics->Blit(texture, src, dst, params);
                   graphics->ReleaseTexture(texture);
                 },
             },
             image);
}

Graphics::DrawCommand&& Graphics::DrawCommand::SetColor(uint32_t colour) && {
  params.red = ((colour >> 24) & 0xFF) / 255.0;
  params.green = ((colour >> 16) & 0xFF) / 255.0;
  params.blue = ((colour >> 8) & 0xFF) / 255.0;
  params.alpha = (colour & 0xFF) / 255.0;
  return std::move(*this);
}

Graphics::Graphics(const Config& config) : config_(config) {
  const Uint32 window_flags =
      config_.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_RESIZABLE | SDL_WINDOW_OPENGL
                         : SDL_WINDOW_RESIZABLE | SDL_WINDOW_OPENGL;
  window_ =
      SDL_CreateWindow(config_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                       config_.scale * config_.width, config_.scale * config_.height, window_flags);
  const Uint32 renderer_flags = config_.vsync ? SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC
                                              : SDL_RENDERER_ACCELERATED;
  renderer_ = SDL_CreateRenderer(window_, -1, renderer_flags);
  SetUpRenderer();
}

Graphics::Graphics(const Config& config, SDL_Window* window, SDL_Renderer* renderer)
    : config_(config), window_(window), renderer_(renderer) {
  SetUpRenderer();
}

void Graphics::SetUpRenderer() {
  // Set before any texture exists, so images and render targets alike keep
  // their hard pixel edges when the logical screen is scaled up.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
  SDL_RenderSetLogicalSize(renderer_, config_.width, config_.height);
  SDL_RenderSetIntegerScale(renderer_, config_.integer_scale ? SDL_TRUE : SDL_FALSE);
  // Fades are translucent rectangles drawn over the frame.
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  if (char* base = SDL_GetBasePath()) {
    base_path_ = base;
    SDL_free(base);
  }
}

Graphics::~Graphics() {
  for (auto& [path, texture] : images_) {
    if (texture != nullptr) SDL_DestroyTexture(texture);
  }
  for (SDL_Texture* texture : composition_targets_) SDL_DestroyTexture(texture);
  if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
  if (window_ != nullptr) SDL_DestroyWindow(window_);
}

SDL_Texture* Graphics::TakeCompositionTarget() {
  if (!spare_composition_targets_.empty()) {
    SDL_Texture* texture = spare_composition_targets_.back();
    spare_composition_targets_.pop_back();
    return texture;
  }
  // ARGB8888, the renderers' own order, takes the software renderer's fast
  // blending path, several times faster than RGBA8888 (translucent pixels may
  // round a level or two differently).
  SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                           SDL_TEXTUREACCESS_TARGET, config_.width, config_.height);
  if (texture == nullptr) return nullptr;
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  composition_targets_.insert(texture);
  return texture;
}

void Graphics::ReleaseTexture(SDL_Texture* texture) {
  if (texture == nullptr) return;
  if (composition_targets_.contains(texture)) {
    spare_composition_targets_.push_back(texture);
  } else {
    SDL_DestroyTexture(texture);
  }
}

void Graphics::SetFullscreen(bool on) {
  if (on == config_.fullscreen) return;
  config_.fullscreen = on;
  SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  SetWindowSize();
}

void Graphics::SetWindowSize() {
  SDL_SetWindowSize(window_, config_.scale * config_.width, config_.scale * config_.height);
  SDL_SetWindowMinimumSize(window_, config_.width, config_.height);
}

SDL_Texture* Graphics::LoadImage(const std::string& name) {
  const std::string path = base_path_ + "content/" + name;
  if (auto found = images_.find(path); found != images_.end()) return found->second;
  // Checked before the decoder sees it: a pipe, a device, a huge file or a PNG
  // of absurd size counts as a file that failed to load.
  SDL_RWops* file = OpenContentImage(path);
  const std::string::size_type dot = name.rfind('.');
  const std::string type = dot == std::string::npos ? std::string() : name.substr(dot + 1);
  SDL_Surface* surface = file ? IMG_LoadTyped_RW(file, 1, type.c_str()) : nullptr;
  SDL_Texture* texture = nullptr;
  if (surface == nullptr) {
    std::fprintf(stderr, "Unable to load %s: %s\n", name.c_str(), SDL_GetError());
  } else {
    texture = SDL_CreateTextureFromSurface(renderer_, surface);
    SDL_FreeSurface(surface);
  }
  images_.emplace(path, texture);
  return texture;
}

void Graphics::Blit(SDL_Texture* texture, Rect src, Rect dst, const DrawParams& params) {
  if (texture == nullptr) return;
  // A translucent blit blends, so one of no opacity at all changes no pixel
  // (the still landscape's cross-fade, for one).
  if (params.alpha != 1.0 && Byte(params.alpha) == 0) return;
  if (params.scale != 1.0) {
    const double e = params.scale - 1.0;
    const double a = dst.w * e;
    const double b = dst.h * e;
    dst = {dst.x - RoundHalfAway(0.5 * a), dst.y - RoundHalfAway(0.5 * b), dst.w + RoundHalfAway(a),
           dst.h + RoundHalfAway(b)};
  }
  if (params.alpha != 1.0) {
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureAlphaMod(texture, Byte(params.alpha));
  }
  SDL_SetTextureColorMod(texture, Byte(params.red), Byte(params.green), Byte(params.blue));
  dst.x += params.offset.x;
  dst.y += params.offset.y;

  const SDL_Rect sdl_src = ToSdl(src);
  const SDL_Rect sdl_dst = ToSdl(dst);
  const SDL_Point center = {params.center.x, params.center.y};
  int flip = SDL_FLIP_NONE;
  if (params.flip_horizontal) flip |= SDL_FLIP_HORIZONTAL;
  if (params.flip_vertical) flip |= SDL_FLIP_VERTICAL;
  SDL_RenderCopyEx(renderer_, texture, &sdl_src, &sdl_dst, params.angle, &center,
                   static_cast<SDL_RendererFlip>(flip));

  // The texture is shared through the cache: the next blit of the same image
  // must start unmodulated.
  if (params.alpha != 1.0) SDL_SetTextureAlphaMod(texture, 255);
  if (params.red != 1.0 || params.green != 1.0 || params.blue != 1.0) {
    SDL_SetTextureColorMod(texture, 255, 255, 255);
  }
}

void Graphics::Blit(const std::string& name, Rect src, Rect dst, const DrawParams& params) {
  Blit(LoadImage(name), src, dst, params);
}

void Graphics::Blit(const std::string& name) {
  SDL_Texture* texture = LoadImage(name);
  if (texture == nullptr) return;
  SDL_RenderCopy(renderer_, texture, nullptr, nullptr);
}

void Graphics::Clear(uint32_t colour) {
  SetDrawColor(renderer_, colour);
  SDL_RenderClear(renderer_);
}

void Graphics::DrawRect(Point p1, Point p2, uint32_t colour, bool filled) {
  // Drawing blends, so a fully transparent rectangle changes no pixel; screens
  // draw their idle fade like that every frame, and on the software renderer
  // a full-screen blend costs a sizeable part of the frame.
  if ((colour & 0xFF) == 0) return;
  SetDrawColor(renderer_, colour);
  const SDL_Rect rect = {p1.x, p1.y, p2.x - p1.x, p2.y - p1.y};
  if (filled) {
    SDL_RenderFillRect(renderer_, &rect);
  } else {
    SDL_RenderDrawRect(renderer_, &rect);
  }
}

void Graphics::SetColor(uint32_t colour) { SetDrawColor(renderer_, colour); }

void Graphics::DrawPixel(Point p, uint32_t colour) {
  SetDrawColor(renderer_, colour);
  SDL_RenderDrawPoint(renderer_, p.x, p.y);
}

void Graphics::DrawLine(Point p1, Point p2, uint32_t colour) {
  SetDrawColor(renderer_, colour);
  DrawLinePrim(p1, p2);
}

void Graphics::DrawLinePrim(Point p1, Point p2) {
  std::vector<SDL_Point> points;
  const int dx = p1.x - p2.x;
  const int dy = p1.y - p2.y;
  if (std::abs(dx) > std::abs(dy)) {
    // Mostly horizontal: one point per column.
    const Point start = p1.x < p2.x ? p1 : p2;
    const Point end = p1.x < p2.x ? p2 : p1;
    const double slope = static_cast<double>(end.y - start.y) / (end.x - start.x);
    for (int k = 0; start.x + k <= end.x; ++k) {
      points.push_back({start.x + k, RoundHalfAway(start.y + k * slope)});
    }
  } else {
    // Mostly vertical (diagonals too): one point per row.
    const Point start = p2.y < p1.y ? p2 : p1;
    const Point end = p2.y < p1.y ? p1 : p2;
    const double slope =
        end.y == start.y ? 0.0 : static_cast<double>(end.x - start.x) / (end.y - start.y);
    for (int k = 0; start.y + k <= end.y; ++k) {
      points.push_back({RoundHalfAway(start.x + k * slope), start.y + k});
    }
  }
  SDL_RenderDrawPoints(renderer_, points.data(), static_cast<int>(points.size()));
}

void Graphics::DrawCircle(Point centre, int radius, uint32_t colour, bool filled) {
  SetDrawColor(renderer_, colour);
  if (radius < 0) return;
  const int cx = centre.x;
  const int cy = centre.y;
  int x = radius;
  int y = 0;
  int err = 0;
  // Midpoint circle: each step covers one point of every octant.
  while (y <= x) {
    if (filled) {
      SDL_RenderDrawLine(renderer_, cx - x, cy + y, cx + x, cy + y);
      SDL_RenderDrawLine(renderer_, cx - y, cy + x, cx + y, cy + x);
      SDL_RenderDrawLine(renderer_, cx - x, cy - y, cx + x, cy - y);
      SDL_RenderDrawLine(renderer_, cx - y, cy - x, cx + y, cy - x);
    } else {
      const SDL_Point octants[8] = {
          {cx + x, cy + y}, {cx + y, cy + x}, {cx - y, cy + x}, {cx - x, cy + y},
          {cx - x, cy - y}, {cx - y, cy - x}, {cx + y, cy - x}, {cx + x, cy - y},
      };
      SDL_RenderDrawPoints(renderer_, octants, 8);
    }
    y += 1;
    err += 2 * y + 1;
    if (err >= x) {
      x -= 1;
      err += 1 - 2 * x;
    }
  }
}

void Graphics::DrawTriangle(Point p1, Point p2, Point p3, uint32_t colour, bool filled) {
  SetDrawColor(renderer_, colour);
  if (!filled) {
    DrawLinePrim(p1, p2);
    DrawLinePrim(p2, p3);
    DrawLinePrim(p3, p1);
    return;
  }
  Point v[3] = {p1, p2, p3};
  std::stable_sort(v, v + 3, [](Point a, Point b) { return a.y < b.y; });
  const Point top = v[0];
  const Point mid = v[1];
  const Point low = v[2];
  if (mid.y == low.y) {
    DrawTriangleTop(top, mid, low);
  } else if (top.y == mid.y) {
    // The flat-topped half leaves its flat row to the half above it; with no
    // such half the row is drawn here, or the triangle would lose its top edge.
    DrawLinePrim(top, mid);
    DrawTriangleBottom(top, mid, low);
  } else {
    // Split at the middle vertex's row into a flat-bottomed and a flat-topped half.
    const Point cut = {top.x + (low.x - top.x) * (mid.y - top.y) / (low.y - top.y), mid.y};
    DrawTriangleTop(top, mid, cut);
    DrawTriangleBottom(mid, cut, low);
  }
}

void Graphics::DrawTriangleTop(Point apex, Point b1, Point b2) {
  if (apex.y > b1.y) return;
  // A zero-height triangle never steps, so its slopes are never used.
  const double s1 = b1.y == apex.y ? 0.0 : static_cast<double>(b1.x - apex.x) / (b1.y - apex.y);
  const double s2 = b2.y == apex.y ? 0.0 : static_cast<double>(b2.x - apex.x) / (b2.y - apex.y);
  double x1 = apex.x;
  double x2 = apex.x;
  for (int y = apex.y; y <= b1.y; ++y) {
    DrawLinePrim({RoundHalfAway(x1), y}, {RoundHalfAway(x2), y});
    x1 += s1;
    x2 += s2;
  }
}

void Graphics::DrawTriangleBottom(Point t1, Point t2, Point apex) {
  if (t2.y >= apex.y) return;
  const double s1 = static_cast<double>(apex.x - t2.x) / (apex.y - t2.y);
  const double s2 = t1.y == apex.y ? 0.0 : static_cast<double>(apex.x - t1.x) / (apex.y - t1.y);
  double x1 = apex.x;
  double x2 = apex.x;
  // The flat row itself belongs to the upper half.
  for (int y = apex.y; y > t2.y; --y) {
    DrawLinePrim({RoundHalfAway(x1), y}, {RoundHalfAway(x2), y});
    x1 -= s1;
    x2 -= s2;
  }
}

void Graphics::EnableClipping(Rect rect) {
  const SDL_Rect clip = ToSdl(rect);
  SDL_RenderSetClipRect(renderer_, &clip);
}

void Graphics::EnableClipping(Point p1, Point p2) {
  EnableClipping(Rect{p1.x, p1.y, p2.x - p1.x, p2.y - p1.y});
}

void Graphics::DisableClipping() { SDL_RenderSetClipRect(renderer_, nullptr); }

bool Graphics::ClippingEnabled() const { return SDL_RenderIsClipEnabled(renderer_) == SDL_TRUE; }

}  // namespace gam
