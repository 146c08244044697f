// Every game of a room computes the ball path for itself, so the terrain and obstacle answers
// must come out bit for bit the same on every machine and in every build. This course is built
// in code and its answers are kept here as stored bit patterns; any change of arithmetic shows.
#include <gtest/gtest.h>

#include <bit>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/files/image_writer.h"
#include "engine/geometry/fixtures/course_builder.h"
#include "engine/geometry/obstacles.h"
#include "engine/geometry/terrain_queries.h"

namespace wz {
namespace {

// A 16 x 16 keyed picture of a tree: a crown narrowing to the top and a trunk.
MemoryTexture TreeTexture() {
  constexpr uint8_t kKey = 0;
  const std::vector<PaletteEntry> palette = {{0, 0, 0, 0}, {30, 140, 40, 0}, {20, 60, 90, 0}};
  std::vector<uint8_t> pixels(16 * 16, kKey);
  for (int y = 0; y < 11; ++y) {
    for (int x = 7 - y / 2 - 1; x <= 8 + y / 2 + 1; ++x) pixels[y * 16 + x] = 1;
  }
  for (int y = 11; y < 16; ++y) {
    pixels[y * 16 + 7] = 2;
    pixels[y * 16 + 8] = 2;
  }
  PaletteImage image = *MakePaletteImage(16, 16, kKey, palette, pixels);
  EXPECT_EQ(DecodeImage(image), kImageOk);
  return TextureFromImage(image);
}

MeshModel GoldenCourse() {
  MeshModel c;
  const uint16_t tree = AddMaterial(c, "T007tree.bmp");
  AddGroundPatch(c, "TEE01", -10, -30, 10, -10, 5, [](double, double) { return 1.25; });
  AddGroundPatch(c, "GRE01", -18, 205, 22, 245, 4,
                 [](double x, double z) { return 7.5 + 0.02 * x - 0.01 * (z - 225.0); });
  AddGroundPatch(c, "BNK01", 22, 170, 37, 190, 5, [](double x, double z) {
    return 8.6 + 0.004 * ((x - 29.5) * (x - 29.5) + (z - 180.0) * (z - 180.0));
  });
  AddGroundPatch(c, "WTR01", -52, 95, -28, 125, 6, [](double, double) { return 8.0; });
  AddGroundPatch(c, "FWY01", -45, -10, 20, 210, 7.5,
                 [](double x, double z) { return 1.3 + 0.028 * z + 0.0015 * x * x; });
  AddGroundPatch(c, "ROU01", -120, -60, 120, 320, 12.5,
                 [](double x, double z) { return 1.0 + 0.025 * z + 0.002 * x * x; });
  AddGroundPatch(c, "OOB01", -200, -100, 200, 700, 40, [](double, double) { return 0.5; });
  AddGroundPatch(c, "BAK01", -200, 690, 200, 700, 100, [](double, double) { return 30.0; });
  AddTreeQuad(c, "RST01E", 30, 120, 0, 7, 11, tree);
  AddTreeQuad(c, "SST02", -30, 150, 4.5, 6, 10, tree);
  return c;
}

std::string Bits(float f) {
  char text[16];
  std::snprintf(text, sizeof text, "%08x", std::bit_cast<uint32_t>(f));
  return text;
}

std::string Bits(const Vector3& v) { return Bits(v.x) + "," + Bits(v.y) + "," + Bits(v.z); }

class GoldenCourseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    course_ = GoldenCourse();
    ASSERT_TRUE(BuildTerrainGrid(collision_, course_));
    ASSERT_TRUE(BuildObstacles(collision_, course_));
    texels_.Set(0, TreeTexture());
  }

  std::string Query(Vector3 p) {
    Vector3 normal;
    uint16_t group = 0xFFFF;
    const bool found = QueryTerrain(collision_, course_, p, normal, group);
    if (!found) return "Q -";
    return "Q " + Bits(p) + " " + Bits(normal) + " " + std::to_string(group);
  }

  std::string Drop(Vector3 p) {
    return DropToTerrain(collision_, course_, p) ? "D " + Bits(p.y) : "D -";
  }

  std::string Trace(const Vector3& from, const Vector3& to) {
    Vector3 hit;
    Vector3 normal;
    uint16_t group = 0xFFFF;
    if (!TraceTerrain(collision_, course_, from, to, hit, normal, group)) return "T -";
    return "T " + Bits(hit) + " " + Bits(normal) + " " + std::to_string(group);
  }

  std::string Obstacle(const Vector3& from, const Vector3& to) {
    Vector3 hit;
    Vector3 normal;
    char letter = 0;
    if (!TestObstacleHit(collision_, course_, texels_, from, to, hit, normal, letter)) {
      return "O -";
    }
    return "O " + Bits(hit) + " " + Bits(normal) + " " + std::string(1, letter);
  }

  MeshModel course_;
  CourseCollision collision_;
  MemoryTexels texels_;
};

TEST_F(GoldenCourseTest, AnswersMatchTheStoredBits) {
  const std::vector<std::string> actual = {
      // On the grid line x = 0, on the fairway's triangle edge of equal x.
      Query(Vector3(0.0f, 9.0f, 100.0f)),
      Query(Vector3(3.75f, 0.0f, 50.0f)),
      Query(Vector3(10.0f, 0.0f, 30.0f)),
      Query(Vector3(-17.3f, 0.0f, 61.7f)),
      Query(Vector3(29.5f, 0.0f, 180.0f)),
      Query(Vector3(-40.0f, 0.0f, 110.0f)),
      Query(Vector3(0.0f, 0.0f, 225.0f)),
      Query(Vector3(1.33f, 0.0f, 232.1f)),
      Query(Vector3(-100.0f, 0.0f, 300.0f)),
      Query(Vector3(180.0f, 0.0f, 650.0f)),
      Query(Vector3(0.0f, 0.0f, -20.0f)),
      Query(Vector3(250.0f, 0.0f, 0.0f)),
      Drop(Vector3(30.0f, 0.0f, 120.0f)),
      Drop(Vector3(-44.9f, 50.0f, 209.9f)),
      Drop(Vector3(119.99f, 0.0f, -59.99f)),
      Trace(Vector3(0.0f, 40.0f, 150.0f), Vector3(5.0f, -5.0f, 180.0f)),
      Trace(Vector3(-60.0f, 30.0f, 20.0f), Vector3(60.0f, 0.0f, 260.0f)),
      Trace(Vector3(-30.0f, 10.0f, 100.0f), Vector3(-45.0f, 0.0f, 115.0f)),
      Trace(Vector3(5.0f, 15.0f, 190.0f), Vector3(2.0f, 5.0f, 230.0f)),
      Trace(Vector3(26.0f, 14.0f, 172.0f), Vector3(30.0f, 6.0f, 184.0f)),
      Trace(Vector3(0.0f, 2.25f, -20.0f), Vector3(0.1f, 1.0f, -19.9f)),
      Trace(Vector3(-150.0f, 60.0f, 400.0f), Vector3(150.0f, 55.0f, 600.0f)),
      Trace(Vector3(190.0f, 3.0f, 10.0f), Vector3(230.0f, -3.0f, 20.0f)),
      Obstacle(Vector3(30.5f, 12.0f, 117.0f), Vector3(30.5f, 12.0f, 123.0f)),
      Obstacle(Vector3(33.0f, 16.5f, 117.0f), Vector3(33.2f, 16.0f, 123.0f)),
      Obstacle(Vector3(29.0f, 8.0f, 117.5f), Vector3(31.0f, 7.5f, 122.0f)),
      Obstacle(Vector3(-30.2f, 9.0f, 147.0f), Vector3(-30.0f, 9.5f, 153.0f)),
      Obstacle(Vector3(-30.2f, 9.0f, 148.0f), Vector3(-30.0f, 9.5f, 153.0f)),
      Obstacle(Vector3(-32.0f, 13.9f, 148.5f), Vector3(-32.0f, 13.9f, 153.0f)),
      Obstacle(Vector3(30.5f, 12.0f, 110.0f), Vector3(30.5f, 12.0f, 125.0f)),
  };
  const std::vector<std::string> expected = {
      "Q 00000000,40833333,42c80000 bcb83383,3f7fd5c3,bce53a6a 4",
      "Q 40700000,402f8000,42480000 bcb83383,3f7fd5c3,bce53a6a 4",
      "Q 41200000,4013c290,41f00000 bd380fc9,3f7fa425,bce50df5 4",
      "Q c18a6666,405fa57a,4276cccd 3d89df53,3f7f51b5,bce4c417 4",
      "Q 41ec0000,410a0000,43340000 bca3ad29,3f7fbe91,bd23ad29 2",
      "Q c2200000,41000000,42dc0000 80000000,3f800000,80000000 3",
      "Q 00000000,40f00000,43610000 bca3cc8f,3f7fef9f,3c23cc8f 1",
      "Q 3faa3d71,40ee9447,4368199a bca3cc8f,3f7fef9f,3c23cc8f 1",
      "Q c2c80000,41e4999a,43960000 3eca336d,3f6b1e08,bcbc1806 5",
      "Q 43340000,3f000000,44228000 80000000,3f800000,80000000 6",
      "Q 00000000,3fa00000,c1a00000 80000000,3f800000,80000000 0",
      "Q -",
      "D 40b9999a",
      "D 41233cb9",
      "D 41e25d2f",
      "T 40708ae3,40c58f03,432c8d07 3c383c66,bf7fe22f,3ce5458d 4",
      "T 41bf64e5,41104d93,433bd937 bd236a92,bf7f5644,3d751fa8 2",
      "T c2040000,41000000,42ce0000 00000000,bf800000,00000000 3",
      "T 40321cfb,40f385a3,435b8f4b 3ca3cc85,bf7fef9f,bc23cc85 1",
      "T 41e57ec2,410a04f8,43340f89 00000000,bf7ff2e6,3ca3ced0 2",
      "T 3da3d70a,3fa00000,c19f5c29 00000000,bf800000,00000000 0",
      "T -",
      "T -",
      "O 41f40000,41400000,42f00000 00000000,00000000,bf800000 E",
      "O -",
      "O 41f0e38e,40f71c72,42f00000 00000000,00000000,bf800000 E",
      "O -",
      "O c1f0f5c3,41133333,43160000 00000000,00000000,bf800000 2",
      "O -",
      "O -",
  };
  std::string listing;
  for (const std::string& line : actual) listing += "      \"" + line + "\",\n";
  EXPECT_EQ(actual, expected) << "answers now:\n" << listing;
}

}  // namespace
}  // namespace wz
