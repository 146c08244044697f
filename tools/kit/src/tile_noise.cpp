#include "tools/kit/tile_noise.h"

#include <cmath>

namespace wz::tools {

namespace {
double Smooth(double t) { return t * t * (3 - 2 * t); }
}  // namespace

TileNoise::TileNoise(KitRandom random, int period) : period_(period < 1 ? 1 : period) {
  // Octaves reach up to 16 times the base period.
  const int side = period_ * 16;
  values_.resize(static_cast<size_t>(side) * side);
  for (double& v : values_) v = random.Unit();
}

double TileNoise::Lattice(int x, int y, int wrap) const {
  const int side = period_ * 16;
  x %= wrap;
  y %= wrap;
  if (x < 0) x += wrap;
  if (y < 0) y += wrap;
  x %= side;
  y %= side;
  if (x < 0) x += side;
  if (y < 0) y += side;
  return values_[static_cast<size_t>(y) * side + x];
}

double TileNoise::At(double x, double y, int wrap) const {
  const double fx = std::floor(x);
  const double fy = std::floor(y);
  const int ix = static_cast<int>(fx);
  const int iy = static_cast<int>(fy);
  const double tx = Smooth(x - fx);
  const double ty = Smooth(y - fy);
  const double a = Lattice(ix, iy, wrap) + (Lattice(ix + 1, iy, wrap) - Lattice(ix, iy, wrap)) * tx;
  const double b = Lattice(ix, iy + 1, wrap) + (Lattice(ix + 1, iy + 1, wrap) - Lattice(ix, iy + 1, wrap)) * tx;
  return a + (b - a) * ty;
}

double TileNoise::At(double x, double y) const { return At(x, y, period_); }

double TileNoise::Fractal(double x, double y, int octaves) const {
  double sum = 0;
  double weight = 0.5;
  double total = 0;
  double scale = 1;
  for (int o = 0; o < octaves && o < 5; ++o) {
    sum += At(x * scale, y * scale, period_ * static_cast<int>(scale)) * weight;
    total += weight;
    weight *= 0.5;
    scale *= 2;
  }
  return sum / total;
}

}  // namespace wz::tools
