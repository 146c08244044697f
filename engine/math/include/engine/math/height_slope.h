#pragma once

namespace wz {

// How a height field rises at a point: the height `reach` further along x less the height `reach`
// back, and the same along z. The ground builders take their vertex normals from it.
template <typename Number>
struct HeightSlope {
  Number along_x;
  Number along_z;
};

// Samples `height` at the four points around (x, z), in the number type of the arguments, so that
// every builder keeps its own precision.
template <typename Number, typename HeightOf>
HeightSlope<Number> SampleHeightSlope(const HeightOf& height, Number x, Number z, Number reach) {
  return {static_cast<Number>(height(x + reach, z) - height(x - reach, z)),
          static_cast<Number>(height(x, z + reach) - height(x, z - reach))};
}

}  // namespace wz
