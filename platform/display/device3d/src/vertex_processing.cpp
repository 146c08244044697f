#include "vertex_processing.h"

#include <algorithm>
#include <cmath>

namespace wz {

namespace {

float Clamp01(float v) { return std::min(1.0f, std::max(0.0f, v)); }

}  // namespace

ScreenVertex ProjectVertex(const ClipVertex& v, float vp_x, float vp_y, float vp_half_w,
                           float vp_half_h, float min_z, float z_range) {
  ScreenVertex s;
  s.inv_w = 1.0f / v.w;
  s.x = vp_x + (v.x * s.inv_w + 1.0f) * vp_half_w;
  s.y = vp_y + (1.0f - v.y * s.inv_w) * vp_half_h;
  s.z = min_z + v.z * s.inv_w * z_range;
  s.r = v.r;
  s.g = v.g;
  s.b = v.b;
  s.a = v.a;
  s.fog = v.fog;
  s.u_w = v.u * s.inv_w;
  s.v_w = v.v * s.inv_w;
  return s;
}

void TransformAndLight(std::span<const DeviceVertex> vertices, const VertexSetup& setup,
                       ClipVertex* out, uint8_t* outcodes) {
  const auto& m = setup.world_view_projection.m;
  const auto& wv = setup.world_view.m;
  const auto& w = setup.world.m;
  for (size_t i = 0; i < vertices.size(); ++i) {
    const DeviceVertex& in = vertices[i];
    const float px = in.position.x, py = in.position.y, pz = in.position.z;
    ClipVertex& c = out[i];
    c.x = px * m[0][0] + py * m[1][0] + pz * m[2][0] + m[3][0];
    c.y = px * m[0][1] + py * m[1][1] + pz * m[2][1] + m[3][1];
    c.z = px * m[0][2] + py * m[1][2] + pz * m[2][2] + m[3][2];
    c.w = px * m[0][3] + py * m[1][3] + pz * m[2][3] + m[3][3];
    c.u = in.tu;
    c.v = in.tv;

    if (setup.lighting) {
      const float wx = px * w[0][0] + py * w[1][0] + pz * w[2][0] + w[3][0];
      const float wy = px * w[0][1] + py * w[1][1] + pz * w[2][1] + w[3][1];
      const float wz = px * w[0][2] + py * w[1][2] + pz * w[2][2] + w[3][2];
      const float nx = in.normal.x * w[0][0] + in.normal.y * w[1][0] + in.normal.z * w[2][0];
      const float ny = in.normal.x * w[0][1] + in.normal.y * w[1][1] + in.normal.z * w[2][1];
      const float nz = in.normal.x * w[0][2] + in.normal.y * w[1][2] + in.normal.z * w[2][2];
      float r = setup.base.r, g = setup.base.g, b = setup.base.b;
      for (uint32_t li = 0; li < setup.light_count; ++li) {
        const VertexSetup::Light& light = setup.lights[li];
        float lx, ly, lz;
        float scale = 1.0f;
        if (light.type == LightType::kDirectional) {
          lx = light.to_light.x;
          ly = light.to_light.y;
          lz = light.to_light.z;
        } else {
          lx = light.position.x - wx;
          ly = light.position.y - wy;
          lz = light.position.z - wz;
          const float d = std::sqrt(lx * lx + ly * ly + lz * lz);
          if (d > light.range) continue;
          const float denominator =
              light.attenuation0 + light.attenuation1 * d + light.attenuation2 * d * d;
          scale = denominator > 0.0f ? 1.0f / denominator : 1.0f;
          if (d > 0.0f) {
            lx /= d;
            ly /= d;
            lz /= d;
          }
          if (light.type == LightType::kSpot) {
            const float rho = -(lx * light.direction.x + ly * light.direction.y +
                                lz * light.direction.z);
            if (rho <= light.cos_half_phi) continue;
            if (rho <= light.cos_half_theta) {
              const float t = (rho - light.cos_half_phi) /
                              (light.cos_half_theta - light.cos_half_phi);
              scale *= light.falloff == 1.0f ? t : std::pow(t, light.falloff);
            }
          }
        }
        const float lambert = std::max(0.0f, nx * lx + ny * ly + nz * lz);
        r += scale * (light.ambient.r + lambert * light.diffuse.r);
        g += scale * (light.ambient.g + lambert * light.diffuse.g);
        b += scale * (light.ambient.b + lambert * light.diffuse.b);
      }
      c.r = Clamp01(r) * 255.0f;
      c.g = Clamp01(g) * 255.0f;
      c.b = Clamp01(b) * 255.0f;
      c.a = Clamp01(setup.alpha) * 255.0f;
    } else {
      c.r = c.g = c.b = c.a = 255.0f;
    }

    if (setup.fog) {
      const float eye_z = px * wv[0][2] + py * wv[1][2] + pz * wv[2][2] + wv[3][2];
      const float span = setup.fog_end - setup.fog_start;
      c.fog = span != 0.0f ? Clamp01((setup.fog_end - eye_z) / span)
                           : (eye_z < setup.fog_end ? 1.0f : 0.0f);
    } else {
      c.fog = 1.0f;
    }

    uint8_t code = 0;
    if (!(std::isfinite(c.x) && std::isfinite(c.y) && std::isfinite(c.z) && std::isfinite(c.w) &&
          std::isfinite(c.u) && std::isfinite(c.v) && std::isfinite(c.r) && std::isfinite(c.g) &&
          std::isfinite(c.b) && std::isfinite(c.fog))) {
      code = kOutNotFinite;
    } else {
      const float guard = kGuardBand * c.w;
      if (c.x < -guard) code |= kOutLeft;
      if (c.x > guard) code |= kOutRight;
      if (c.y < -guard) code |= kOutBottom;
      if (c.y > guard) code |= kOutTop;
      if (c.z < 0.0f) code |= kOutNear;
      if (c.z > c.w) code |= kOutFar;
    }
    outcodes[i] = code;
  }
}

}  // namespace wz
