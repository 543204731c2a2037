/*
 * Draws the crab, snail and fence sprites and packs them into sheets. The creatures are built from
 * parts painted on their own transparent layers and outlined in ink before being pasted on, so
 * each part keeps its own outline and later parts cover earlier ones. Pupils, smile, cheeks and
 * the snail's eye marks go straight onto the finished sprite, after the outlines, so they get
 * none. The Build functions place the finished cells with Replace.
 */
#include "tools/imagegen/critters.h"

#include <cmath>
#include <numbers>

#include "tools/imagegen/raster.h"

namespace imagegen {

namespace {

// Copies `layer` onto `image`, outlined in ink first.
void Ink(Image& image, Image layer, const Palette& palette) {
  // Outline inks this by-value copy, not the caller's layer, and Paste then carries only its
  // opaque pixels, ink included, onto image.
  Outline(layer, palette["ink"], false);
  image.Paste(layer, 0, 0);
}

// One claw: a round hand with two fingers that open by `gap` radians.
void DrawClaw(Image& image, PointF wrist, double angle, double gap, const Palette& palette) {
  Image claw(image.width(), image.height());
  // The hand's centre sits 6 pixels from the wrist along angle, and each finger runs 11 pixels
  // from that centre, turned by +gap and -gap.
  const double hx = wrist.x + std::cos(angle) * 6, hy = wrist.y + std::sin(angle) * 6;
  FillEllipse(claw, hx, hy, 7, 6, palette["red"]);
  for (int side : {-1, 1}) {
    const double a = angle + side * gap;
    StrokeLine(claw, {hx, hy}, {hx + std::cos(a) * 11, hy + std::sin(a) * 11}, 2.6, palette["red"]);
  }
  FillEllipse(claw, hx - 2, hy - 2, 3, 2, palette["coral"]);
  Ink(image, claw, palette);
}

Image Crab(bool pinching, const Palette& palette) {
  constexpr double kCx = 32, kCy = 56;
  Image crab(64, 80);
  // Legs first, so the body covers their roots; each outlined on its own so
  // they stay apart, the outer ones behind.
  for (int i = 2; i >= 0; --i) {
    for (int side : {-1, 1}) {
      Image leg(64, 80);
      // Each pair of legs spreads 4 pixels further out: for i = 2 on the right the root is (48,
      // 64), the knee (59, 65) and the foot (61, 74).
      const double rx = kCx + side * (8 + i * 4), ry = kCy + 4 + i * 2;
      const double kx = kCx + side * (19 + i * 4), ky = kCy + 1 + i * 4;
      StrokeLine(leg, {rx, ry}, {kx, ky}, 1.5, palette["rust"]);
      StrokeLine(leg, {kx, ky}, {kx + side * 2, ky + 9}, 1.2, palette["rust"]);
      Ink(crab, leg, palette);
    }
  }
  // Arms up to the claws.
  const double lift = pinching ? 4 : 0;
  Image arms(64, 80);
  for (int side : {-1, 1}) {
    StrokeLine(arms, {kCx + side * 14, kCy - 4}, {kCx + side * 19, kCy - 18 - lift}, 2,
               palette["red"]);
  }
  Ink(crab, arms, palette);
  for (int side : {-1, 1}) {
    // The left claw's angle mirrors the right's -1.2 radians about the vertical, so both open
    // upward and outward alike; a gap of 0.05 nearly closes the fingers.
    const double angle = side > 0 ? -1.2 : -std::numbers::pi + 1.2;
    DrawClaw(crab, {kCx + side * 19, kCy - 20 - lift}, angle, pinching ? 0.05 : 0.42, palette);
  }
  // Body with a lit top and a darker belly.
  Image body(64, 80);
  FillEllipse(body, kCx, kCy, 20, 12, palette["rust"]);
  FillEllipse(body, kCx, kCy - 2, 19, 10, palette["red"]);
  FillEllipse(body, kCx - 5, kCy - 6, 7, 3, palette["coral"]);
  // Eye stalks.
  for (int side : {-1, 1}) {
    StrokeLine(body, {kCx + side * 6, kCy - 9}, {kCx + side * 7, kCy - 16}, 1.2, palette["red"]);
    FillEllipse(body, kCx + side * 7, kCy - 19, 4.2, 4.2, palette["white"]);
  }
  Ink(crab, body, palette);
  // Pupils to the right: this crab stands on the left and eyes its partner.
  for (int side : {-1, 1}) {
    // For side = 1 the pupil covers columns 40 and 41, rows 36 to 38, one pixel right of the eye's
    // centre at 39.
    FillRect(crab, static_cast<int>(kCx + side * 7) + 1, static_cast<int>(kCy - 20), 2, 3,
             palette["ink"]);
  }
  // A smile, wider while pinching.
  const int smile = pinching ? 4 : 3;
  for (int x = -smile; x <= smile; ++x) {
    // With smile = 3, columns -2 to 2 sit at y = 58 and the two ends at 57, one row higher, so the
    // corners turn up.
    const int y = static_cast<int>(kCy + 1 + (std::abs(x) < smile ? 1 : 0));
    crab.Set(static_cast<int>(kCx) + x, y, palette["ink"]);
  }
  // Blushing cheeks.
  FillRect(crab, static_cast<int>(kCx) - 11, static_cast<int>(kCy) - 1, 3, 2, palette["coral"]);
  FillRect(crab, static_cast<int>(kCx) + 8, static_cast<int>(kCy) - 1, 3, 2, palette["coral"]);
  return crab;
}

Image Snail(double head_out, const Palette& palette) {
  Image snail(48, 48);
  // The foot, from under the shell forward to the head.
  Image body(48, 48);
  // head_out runs from 0 to 1: at 0.5 the head's centre is at y = 36 and the feeler tips at 21, at
  // 1 they rise to 33 and 16; at 0 only the shell is drawn.
  if (head_out > 0) {
    FillEllipse(body, 26, 40, 18, 4, palette["sand"]);
    FillEllipse(body, 10, 33 + (1 - head_out) * 6, 5, 8, palette["sand"]);
    for (int side : {0, 1}) {
      const double tip_x = 5 + side * 6, tip_y = 16 + (1 - head_out) * 10;
      StrokeLine(body, {9.0 + side * 2, 28}, {tip_x, tip_y}, 1, palette["sand"]);
      FillEllipse(body, tip_x, tip_y, 2.5, 2.5, palette["sand"]);
    }
  }
  Ink(snail, body, palette);
  if (head_out > 0) {
    for (int side : {0, 1}) {
      const int tip_x = 5 + side * 6, tip_y = static_cast<int>(16 + (1 - head_out) * 10);
      snail.Set(tip_x - 1, tip_y, palette["ink"]);
      snail.Set(tip_x - 1, tip_y - 1, palette["ink"]);
    }
    snail.Set(6, 36, palette["ink"]);
    snail.Set(7, 37, palette["ink"]);
    snail.Set(8, 37, palette["ink"]);
    FillRect(snail, 11, 34, 2, 1, palette["pink"]);
  }
  // The shell, a spiral drawn as rings of a tightening curve.
  Image shell(48, 48);
  constexpr double kSx = 29, kSy = 26;
  FillEllipse(shell, kSx, kSy, 14, 13, palette["rose"]);
  FillEllipse(shell, kSx - 1, kSy - 1, 12.5, 11.5, palette["pink"]);
  // The radius falls linearly from 11.5 to about 1 over 4.2 pi, just over two turns; a 0.02 step
  // moves under a quarter pixel at the rim, so the curve has no gaps.
  for (double a = 0; a < 4.2 * std::numbers::pi; a += 0.02) {
    const double r = 11.5 * (1 - a / (4.6 * std::numbers::pi));
    const int x = static_cast<int>(std::lround(kSx + std::cos(a) * r));
    const int y = static_cast<int>(std::lround(kSy + std::sin(a) * r * 0.95));
    shell.Set(x, y, palette["rose"]);
  }
  FillEllipse(shell, kSx - 6, kSy - 7, 3, 2, palette["white"]);
  Ink(snail, shell, palette);
  return snail;
}

}  // namespace

Image BuildSplash(const Palette& palette) {
  Image sheet(128, 160);
  const Image rest = Crab(false, palette), pinch = Crab(true, palette);
  sheet.Replace(rest, 0, 0);
  // The right column is the mirror image, which also turns the pupils to face the crab on the
  // left.
  sheet.Replace(rest.FlippedHorizontally(), 64, 0);
  sheet.Replace(pinch, 0, 80);
  sheet.Replace(pinch.FlippedHorizontally(), 64, 80);
  return sheet;
}

Image BuildSnail(const Palette& palette) {
  Image sheet(144, 48);
  sheet.Replace(Snail(0, palette), 0, 0);
  sheet.Replace(Snail(0.5, palette), 48, 0);
  sheet.Replace(Snail(1, palette), 96, 0);
  return sheet;
}

Image BuildFence(const Palette& palette) {
  constexpr int kTop = 78, kPicket = 7, kPitch = 12, kGround = 118;
  Image fence(256, 128);
  Image wood(256, 128);
  // Every third picket, where x0 / 12 % 3 == 1 (x0 = 14, 50, ...), has its top at 80 instead of
  // 78, two pixels shorter.
  for (int x0 = 2; x0 < 256; x0 += kPitch) {
    const int height = kTop + ((x0 / kPitch) % 3 == 1 ? 2 : 0);
    FillPolygon(wood,
                {{x0 + 0.0, height + 3.0},
                 {x0 + kPicket / 2.0, height - 1.0},
                 {x0 + kPicket + 0.0, height + 3.0},
                 {x0 + kPicket + 0.0, kGround + 4.0},
                 {x0 + 0.0, kGround + 4.0}},
                palette["bone"]);
    FillRect(wood, x0 + kPicket - 2, height + 3, 2, kGround - height, palette["silver"]);
  }
  for (int rail_y : {88, 106}) {
    FillRect(wood, 0, rail_y, 256, 4, palette["sand"]);
    FillRect(wood, 0, rail_y + 3, 256, 1, palette["tan"]);
  }
  Outline(wood, palette["ink"], false);
  // Redraw the pickets' fronts over the rails, so the rails run behind them.
  Image fronts(256, 128);
  for (int x0 = 2; x0 < 256; x0 += kPitch) {
    FillRect(fronts, x0, 88, kPicket, 4, palette["bone"]);
    FillRect(fronts, x0, 106, kPicket, 4, palette["bone"]);
    FillRect(fronts, x0 + kPicket - 2, 88, 2, 4, palette["silver"]);
    FillRect(fronts, x0 + kPicket - 2, 106, 2, 4, palette["silver"]);
  }
  wood.Paste(fronts, 0, 0);
  fence.Paste(wood, 0, 0);
  // Grass along the foot, with tufts in front of the pickets and a few flowers.
  for (int x = 0; x < 256; ++x) {
    const int tuft = static_cast<int>(std::lround(2 + 2 * std::sin(x * 0.9) + std::sin(x * 2.3)));
    for (int y = kGround - tuft; y < 128; ++y) {
      // At x = 0 the tuft is 2, so the grass starts at y = 116 in lime, turns to leaf below it,
      // and a forest-coloured pixel at 115 caps it.
      Rgba c = y < kGround - tuft + 1 ? palette["lime"] : palette["leaf"];
      // The green dither grows from nothing at y = 122 to full at 127, where (127 - 122) / 5 = 1.
      if (y > 122 && Dither(x, y, (y - 122) / 5.0)) c = palette["green"];
      fence.Set(x, y, c);
    }
    fence.Set(x, kGround - tuft - 1, palette["forest"]);
  }
  constexpr int kFlowers[] = {20, 61, 103, 150, 196, 233};
  for (int i = 0; i < 6; ++i) {
    // Even flowers stand at y = 115 and odd ones at 118; the petal colour cycles white, gold, pink
    // every three.
    const int x = kFlowers[i], y = kGround - 3 + (i % 2) * 3;
    const Rgba petal =
        i % 3 == 0 ? palette["white"] : (i % 3 == 1 ? palette["gold"] : palette["pink"]);
    fence.Set(x, y - 1, petal);
    fence.Set(x - 1, y, petal);
    fence.Set(x + 1, y, petal);
    fence.Set(x, y + 1, petal);
    fence.Set(x, y, palette["orange"]);
  }
  return fence;
}

}  // namespace imagegen
