#ifndef ENGINE_GRAPHICS_H_
#define ENGINE_GRAPHICS_H_

#include <SDL.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <variant>
#include <vector>

namespace gam {

namespace internal {

// Makes the aggregate that holds it impossible to copy or move without giving
// it a constructor of its own (which would end brace initialisation).
struct NoCopy {
  NoCopy() = default;
  NoCopy(const NoCopy&) = delete;
  NoCopy& operator=(const NoCopy&) = delete;
};

}  // namespace internal

// The nearest integer, halves away from zero: how eased positions, scaled
// sizes and colour bytes are rounded throughout.
inline int RoundHalfAway(double v) { return static_cast<int>(std::lround(v)); }

// The window, the renderer and the image cache. Everything is drawn on a fixed
// logical screen that SDL scales to the window. Colours are packed 0xRRGGBBAA.
class Graphics {
 public:
  struct Config {
    bool fullscreen = true;  // desktop fullscreen
    bool vsync = true;
    bool integer_scale = true;
    int scale = 1;  // window size as a multiple of the logical size
    std::string title;
    int width = 0;  // logical pixels; whoever builds a configuration sets both
    int height = 0;
  };

  // Laid out like SDL_Point and SDL_Rect.
  struct Point {
    int x;
    int y;
  };
  struct Rect {
    int x;
    int y;
    int w;
    int h;
  };

  struct DrawParams {
    double alpha = 1.0;
    double angle = 0.0;     // degrees, clockwise
    double scale = 1.0;     // about the destination's centre
    Point center = {0, 0};  // rotation centre, from the destination's top-left corner
    bool flip_horizontal = false;
    bool flip_vertical = false;
    double red = 1.0;
    double green = 1.0;
    double blue = 1.0;
    Point offset = {0, 0};  // added to the destination after scaling

    static const DrawParams& Default();
  };

  // A blit that happens when the command is destroyed, so the caller can still
  // move, fade or tint it. Returned by value and never copied: a copy would
  // draw twice and free an owned texture twice.
  struct DrawCommand {
    Graphics* graphics;
    // An image of the content folder by name, or a texture the command owns and
    // destroys after drawing.
    std::variant<std::string, SDL_Texture*> image;
    Rect src;
    Rect dst;
    DrawParams params;
    [[no_unique_address]] internal::NoCopy no_copy_ = {};

    ~DrawCommand();
    // Sets the colour factors and opacity from a packed colour.
    DrawCommand&& SetColor(uint32_t colour) &&;
  };

  explicit Graphics(const Config& config);
  // Draws through a window and renderer made elsewhere and owns them from now
  // on; tests use it for a software renderer on the headless video driver,
  // which cannot open the OpenGL window of the other constructor.
  Graphics(const Config& config, SDL_Window* window, SDL_Renderer* renderer);
  ~Graphics();
  Graphics(const Graphics&) = delete;
  Graphics& operator=(const Graphics&) = delete;

  // Cheap when nothing changes, so it may be called every frame.
  void SetFullscreen(bool on);
  void SetWindowSize();

  // The texture of content/<name>, loaded on first use; null when it failed to
  // load, which is reported once and never retried.
  SDL_Texture* LoadImage(const std::string& name);
  void Blit(SDL_Texture* texture, Rect src, Rect dst, const DrawParams& params);
  void Blit(const std::string& name, Rect src, Rect dst, const DrawParams& params);
  // The whole image over the whole render target.
  void Blit(const std::string& name);

  void Clear(uint32_t colour);
  // p2 is the corner just outside the rectangle.
  void DrawRect(Point p1, Point p2, uint32_t colour, bool filled);

  void SetColor(uint32_t colour);
  void DrawPixel(Point p, uint32_t colour);
  void DrawLine(Point p1, Point p2, uint32_t colour);
  // In the current colour; both end points are drawn.
  void DrawLinePrim(Point p1, Point p2);
  void DrawCircle(Point centre, int radius, uint32_t colour, bool filled);
  void DrawTriangle(Point p1, Point p2, Point p3, uint32_t colour, bool filled);
  // Scanline halves of a filled triangle, in the current colour: a flat edge
  // from b1 to b2 below the apex, and a flat edge from t1 to t2 above it.
  void DrawTriangleTop(Point apex, Point b1, Point b2);
  void DrawTriangleBottom(Point t1, Point t2, Point apex);
  void EnableClipping(Rect rect);
  void EnableClipping(Point p1, Point p2);
  void DisableClipping();
  bool ClippingEnabled() const;

  // width and height are the logical screen size.
  const Config& config() const { return config_; }
  SDL_Window* window() const { return window_; }
  // Screens draw into render-target textures of their own through it.
  SDL_Renderer* renderer() const { return renderer_; }
  // Expires when the graphics goes, taking the renderer and every texture made
  // on it along: whoever keeps a texture of its own from frame to frame checks
  // this before destroying it.
  std::weak_ptr<const int> lifetime() const { return lifetime_; }

  // Logical-size render targets for composing text and boxes off-screen. A
  // command that owns one hands it back after its blit, and the next
  // composition takes it again, so drawing a text makes no new texture. Null
  // when none can be made.
  SDL_Texture* TakeCompositionTarget();
  // Keeps a composition target for reuse; any other texture is destroyed.
  void ReleaseTexture(SDL_Texture* texture);
  // Composition targets made so far, in use or spare.
  std::size_t composition_target_count() const { return composition_targets_.size(); }

 private:
  void SetUpRenderer();

  Config config_;
  std::unordered_map<std::string, SDL_Texture*> images_;  // by full path; null = failed load
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::string base_path_;  // ends in a separator, or empty
  std::shared_ptr<const int> lifetime_ = std::make_shared<const int>(0);
  std::unordered_set<SDL_Texture*> composition_targets_;  // owned
  std::vector<SDL_Texture*> spare_composition_targets_;   // the ones not in use
};

}  // namespace gam

#endif  // ENGINE_GRAPHICS_H_
