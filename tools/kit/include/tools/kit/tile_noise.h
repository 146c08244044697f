#pragma once

#include <vector>

#include "tools/kit/kit_random.h"

namespace wz::tools {

// Smooth value noise that repeats every `period` lattice cells in both directions, so textures
// built from it tile without seams. Octaves double the frequency and halve the weight.
class TileNoise {
 public:
  TileNoise(KitRandom random, int period);

  // In [0, 1]; x and y in lattice cells.
  double At(double x, double y) const;
  double Fractal(double x, double y, int octaves) const;

 private:
  double At(double x, double y, int wrap) const;
  double Lattice(int x, int y, int wrap) const;

  int period_;
  std::vector<double> values_;
};

}  // namespace wz::tools
