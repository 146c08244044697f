#include "protocol/frame/frame.h"

#include <gtest/gtest.h>

#include <string>

namespace wz {
namespace {

std::vector<uint8_t> Body(std::initializer_list<uint8_t> bytes) { return bytes; }

std::vector<uint8_t> Frame(const std::vector<uint8_t>& body) { return *EncodeFrame(body); }

std::vector<uint8_t> Join(std::initializer_list<std::vector<uint8_t>> parts) {
  std::vector<uint8_t> all;
  for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

// A header by hand, for lengths and check bytes no sender would produce.
std::vector<uint8_t> RawHeader(uint16_t length, uint8_t even, uint8_t odd) {
  std::vector<uint8_t> header(TFrameHeader::kMagic.begin(), TFrameHeader::kMagic.end());
  header.push_back(static_cast<uint8_t>(length));
  header.push_back(static_cast<uint8_t>(length >> 8));
  header.push_back(even);
  header.push_back(odd);
  return header;
}

std::vector<std::vector<uint8_t>> Drain(FrameSplitter& splitter) {
  std::vector<std::vector<uint8_t>> bodies;
  while (auto body = splitter.Next()) bodies.emplace_back(body->begin(), body->end());
  return bodies;
}

TEST(Frame, CheckBytesXorEvenAndOddOffsets) {
  const CheckBytes check = ComputeCheckBytes(Body({0x01, 0x02, 0x03}));
  EXPECT_EQ(check.even, 0x02);
  EXPECT_EQ(check.odd, 0x02);
  const CheckBytes empty = ComputeCheckBytes({});
  EXPECT_EQ(empty.even, 0);
  EXPECT_EQ(empty.odd, 0);
}

TEST(Frame, EncodeWritesMagicLengthChecksThenBody) {
  const std::vector<uint8_t> frame = Frame(Body({0x01, 0x02, 0x03}));
  EXPECT_EQ(frame, Join({RawHeader(3, 0x02, 0x02), Body({0x01, 0x02, 0x03})}));
}

TEST(Frame, EncodeRefusesEmptyAndOverlongBodies) {
  EXPECT_FALSE(EncodeFrame({}).has_value());
  EXPECT_FALSE(EncodeFrame(std::vector<uint8_t>(65536, 1)).has_value());
  EXPECT_TRUE(EncodeFrame(std::vector<uint8_t>(65535, 1)).has_value());
}

TEST(FrameSplitter, DeliversSeveralFramesOfOneReadInOrder) {
  FrameSplitter splitter;
  splitter.Append(Join({Frame(Body({1, 2, 3, 4})), Frame(Body({5, 6, 7, 8, 9}))}));
  EXPECT_EQ(Drain(splitter), (std::vector<std::vector<uint8_t>>{{1, 2, 3, 4}, {5, 6, 7, 8, 9}}));
  EXPECT_EQ(splitter.BufferedBytes(), 0u);
}

TEST(FrameSplitter, DeliversAFrameSplitAtEveryPossiblePoint) {
  const std::vector<uint8_t> frame = Frame(Body({10, 20, 30, 40, 50}));
  for (size_t first = 1; first < frame.size(); ++first) {
    for (size_t second = first; second < frame.size(); ++second) {
      FrameSplitter splitter;
      splitter.Append(std::span(frame).first(first));
      EXPECT_TRUE(Drain(splitter).empty());
      splitter.Append(std::span(frame).subspan(first, second - first));
      EXPECT_TRUE(Drain(splitter).empty());
      splitter.Append(std::span(frame).subspan(second));
      EXPECT_EQ(Drain(splitter), (std::vector<std::vector<uint8_t>>{{10, 20, 30, 40, 50}}))
          << "split at " << first << " and " << second;
    }
  }
}

TEST(FrameSplitter, SkipsGarbageBeforeAndBetweenFrames) {
  const std::vector<uint8_t> garbage{'$', '_', 'Q', 0x00, 0xFF, '$'};
  FrameSplitter splitter;
  splitter.Append(Join({garbage, Frame(Body({1, 2, 3, 4})), garbage, garbage,
                        Frame(Body({9, 9, 9, 9}))}));
  EXPECT_EQ(Drain(splitter), (std::vector<std::vector<uint8_t>>{{1, 2, 3, 4}, {9, 9, 9, 9}}));
  EXPECT_EQ(splitter.DroppedFrames(), 0u);
}

TEST(FrameSplitter, KeepsAPartialMagicAcrossReads) {
  const std::vector<uint8_t> frame = Frame(Body({1, 2, 3, 4}));
  FrameSplitter splitter;
  splitter.Append(Join({std::vector<uint8_t>(50, 0xAA), std::vector(frame.begin(), frame.begin() + 4)}));
  EXPECT_TRUE(Drain(splitter).empty());
  EXPECT_LE(splitter.BufferedBytes(), 6u);
  splitter.Append(std::span(frame).subspan(4));
  EXPECT_EQ(Drain(splitter).size(), 1u);
}

struct BadFrameCase {
  std::string name;
  std::vector<uint8_t> bad;
};

class BadFrameThenGood : public testing::TestWithParam<BadFrameCase> {};

// A bad frame is dropped and the good frames already buffered behind it come out of the same
// extraction, without waiting for another read.
TEST_P(BadFrameThenGood, GoodFramesBehindItAreDeliveredAtOnce) {
  FrameSplitter splitter;
  splitter.Append(Join({GetParam().bad, Frame(Body({1, 2, 3, 4})), Frame(Body({5, 6, 7, 8}))}));
  EXPECT_EQ(Drain(splitter), (std::vector<std::vector<uint8_t>>{{1, 2, 3, 4}, {5, 6, 7, 8}}));
  EXPECT_EQ(splitter.DroppedFrames(), 1u);
  EXPECT_EQ(splitter.BufferedBytes(), 0u);
}

std::vector<uint8_t> FlippedBit() {
  std::vector<uint8_t> frame = Frame(Body({0x10, 0x20, 0x30, 0x40, 0x50}));
  frame.back() ^= 0x04;
  return frame;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadFrameThenGood,
    testing::Values(BadFrameCase{"FlippedBodyBit", FlippedBit()},
                    BadFrameCase{"ZeroLength", RawHeader(0, 0, 0)},
                    BadFrameCase{"LengthAboveLimit", Join({RawHeader(10001, 0, 0),
                                                           std::vector<uint8_t>(20, 7)})},
                    BadFrameCase{"WrongOddCheck", Join({RawHeader(2, 0x01, 0x03), Body({1, 2})})}),
    [](const testing::TestParamInfo<BadFrameCase>& info) { return info.param.name; });

TEST(FrameSplitter, AcceptsTheLongestBodyAndDropsOneByteMore) {
  FrameSplitter splitter;
  splitter.Append(Frame(std::vector<uint8_t>(kMaxBodyLength, 3)));
  ASSERT_EQ(Drain(splitter).size(), 1u);
  splitter.Append(Frame(std::vector<uint8_t>(kMaxBodyLength + 1, 3)));
  EXPECT_TRUE(Drain(splitter).empty());
  EXPECT_EQ(splitter.DroppedFrames(), 1u);
}

TEST(FrameSplitter, FindsAFrameThatStartsInsideAnOverlongHeader) {
  // A torn header whose length bytes are the start of the next real frame's magic.
  const std::vector<uint8_t> frame = Frame(Body({1, 2, 3, 4}));
  FrameSplitter splitter;
  splitter.Append(Join({std::vector(TFrameHeader::kMagic.begin(), TFrameHeader::kMagic.end()), frame}));
  EXPECT_EQ(Drain(splitter), (std::vector<std::vector<uint8_t>>{{1, 2, 3, 4}}));
}

TEST(FrameSplitter, WaitsForTheWholeBody) {
  const std::vector<uint8_t> frame = Frame(std::vector<uint8_t>(300, 5));
  FrameSplitter splitter;
  splitter.Append(std::span(frame).first(frame.size() - 1));
  EXPECT_TRUE(Drain(splitter).empty());
  EXPECT_EQ(splitter.DroppedFrames(), 0u);
  splitter.Append(std::span(frame).last(1));
  EXPECT_EQ(Drain(splitter).size(), 1u);
}

TEST(FrameSplitter, ResetForgetsAPartialFrame) {
  const std::vector<uint8_t> frame = Frame(Body({1, 2, 3, 4}));
  FrameSplitter splitter;
  splitter.Append(std::span(frame).first(8));
  splitter.Reset();
  EXPECT_EQ(splitter.BufferedBytes(), 0u);
  splitter.Append(std::span(frame).subspan(8));
  splitter.Append(frame);
  EXPECT_EQ(Drain(splitter), (std::vector<std::vector<uint8_t>>{{1, 2, 3, 4}}));
}

}  // namespace
}  // namespace wz
