/*
 * Holds the encoder, the decoder and the framing to fixed bytes, so that a change to the format
 * shows up. Records are checked in both directions, and malformed input must end in an exception.
 * The frame tests cut one stream at every step size and expect the same frames each time.
 */
#include "proto/Wire.h"

#include <gtest/gtest.h>

#include <limits>

#include "proto/Frame.h"
#include "proto/Message.h"
#include "proto/Protocol.pb.h"

namespace gw::pb {
namespace {

// Built from a range, so zero bytes are kept and do not end the string.
std::string Bytes(std::initializer_list<uint8_t> bytes) { return {bytes.begin(), bytes.end()}; }

template <Record T>
void ExpectWire(const T& record, std::initializer_list<uint8_t> bytes) {
  EXPECT_EQ(Encode(record), Bytes(bytes)) << record;
  EXPECT_EQ(Decode<T>(Bytes(bytes)), record);
}

TEST(Wire, RecordsMatchBytesWorkedOutByHand) {
  ExpectWire(PlayerBaseDataServer{}, {});
  // The key 0xA5 0x01 is 165, which is field 20 with wire type 5. The bits of 12.5 are 0x41480000,
  // written lowest byte first.
  ExpectWire(PlayerBaseDataServer{.totalRenMinBi = 12.5f}, {0xA5, 0x01, 0x00, 0x00, 0x48, 0x41});
  ExpectWire(PlayerBaseDataServer{.callTotalNums = {1, 2, 3}}, {0xC2, 0x01, 3, 1, 2, 3});
  // 300 is 2 * 128 + 44, so the low seven bits go first as 0xAC with the continuation bit, then 2.
  ExpectWire(PlayerHeroData{.heroLv = 300}, {0x80, 0x01, 0xAC, 0x02});
  ExpectWire(G2C_GetResTime{.isKuaTian = true}, {0x10, 0x01});
  // A record that is present but empty is still written, with length 0, unlike a number at its
  // default.
  ExpectWire(G2C_GetResTime{.playerBase = PlayerBaseDataServer{}}, {0x0A, 0x00});
  ExpectWire(C2G_HeroUpLevel{.type = HeroUpLevelType::UpLevel}, {0x10, 0x02});
  ExpectWire(C2G_EquipLock{.equipId = int64_t{1} << 35}, {0x08, 0x80, 0x80, 0x80, 0x80, 0x80, 0x01});
  // A negative number is extended to 64 bits before it is written, which takes ten bytes.
  ExpectWire(C2G_ShopBuyItem{.shopId = -1}, {0x08, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01});
  ExpectWire(G2C_GetPlayerRechageList{.awardStr = {"a", ""}}, {0x1A, 1, 'a', 0x1A, 0});
  ExpectWire(G2C_GetPlayerTechData{.playerTechList = {{7, 1}, {}}}, {0x0A, 4, 0x08, 7, 0x10, 1, 0x0A, 0});
  ExpectWire(G2C_HeartBeat{.rpcId = 5, .error = 210006, .message = "x"},
             {0xD0, 0x05, 5, 0xD8, 0x05, 0xD6, 0xE8, 0x0C, 0xE2, 0x05, 1, 'x'});
}

TEST(Wire, ReadsWhatAnotherEncoderMayWrite) {
  EXPECT_EQ(Decode<PlayerItemData>(Bytes({0x2A, 2, 'h', 'i', 0x30, 1})), PlayerItemData{.lock = 1});  // Unknown field.
  EXPECT_EQ(Decode<PlayerItemData>(Bytes({0x0A, 1, 9, 0x30, 1})), PlayerItemData{.lock = 1});  // Wrong wire type.
  EXPECT_EQ(Decode<G2C_GetServerConfig>(Bytes({0x08, 10, 0x0A, 1, 3})).constInt, (std::vector{10, 3}));  // Unpacked.
}

TEST(Wire, BrokenBytesAndAbsentRecordsThrow) {
  // In order: field number 0, a missing value, an unfinished number, a length past the end, a
  // broken inner record, an unknown wire type, a group end without a start, a huge length, and
  // 60000 nested group starts, which must not exhaust the stack.
  for (const std::string& bytes :
       {Bytes({0x00}), Bytes({0x10}), Bytes({0x10, 0x80}), Bytes({0x0A, 5, 0x08}), Bytes({0x0A, 1, 0x08}),
        Bytes({0x0F}), Bytes({0x0C}), Bytes({0x0A, 0xFF, 0xFF, 0xFF, 0xFF, 0x1F}), std::string(60000, 0x0B)}) {
    EXPECT_THROW(Decode<G2C_GetResTime>(bytes), DecodeError);
  }
  // New messages take the next free opcodes, so the unknown one is the highest.
  EXPECT_THROW(Message::Decode(std::numeric_limits<uint16_t>::max(), ""), DecodeError);
  EXPECT_THROW(Decode<G2C_GetResTime>("").playerBase->money = 1, std::runtime_error);
}

TEST(Wire, EveryRequestIsFollowedByItsAnswer) {
  static_assert(std::is_same_v<C2G_HeroUpStatLevel::Response, G2C_HeroUpStarLevel>);
  static_assert(!Request<M2C_CreateUnits> && !Request<Frame_ClickMap> && Answer<G2C_ChangeExpGoin>);
  // The range has no gaps: each opcode in it must create a message that reports the same number.
  for (uint16_t opcode = 101; opcode <= 337; ++opcode) {
    const auto message = Message::Create(opcode);
    ASSERT_EQ(message->opcode, opcode);
    if (std::string_view(message->typeName).starts_with("C2G_")) {
      EXPECT_EQ(message->kind, Message::Kind::Request) << message->typeName;
    }
  }
}

TEST(Frame, ArrivesSplitOrGlued) {
  // The size 5 covers the two opcode bytes and the three bytes of the body, but not itself.
  const std::string heartbeat = Bytes({5, 0, 179, 0, 0xD0, 0x05, 0x05});
  EXPECT_EQ(WriteFrame(C2G_HeartBeat{.rpcId = 5}), heartbeat);

  // The middle frame has size 2, so it is an opcode without a body: 0x0151 is 337.
  const std::string stream = heartbeat + Bytes({2, 0, 0x51, 0x01}) + heartbeat;
  const std::vector<Frame> expected = {{179, heartbeat.substr(4)}, {337, ""}, {179, heartbeat.substr(4)}};
  // Steps run from single bytes to the whole stream at once, so a frame arrives in pieces or
  // together with others. The inner loop drains the reader after each piece.
  for (size_t step = 1; step <= stream.size(); ++step) {
    FrameReader reader;
    std::vector<Frame> frames;
    for (size_t offset = 0; offset < stream.size(); offset += step) {
      reader.Append(stream.substr(offset, step));
      while (const auto frame = reader.Next()) frames.push_back(*frame);
    }
    EXPECT_EQ(frames, expected) << step;
  }
}

TEST(Frame, SizeHasLimits) {
  // 65533 bytes and the opcode's two make 65535, the most that a two-byte size can say.
  EXPECT_TRUE(WriteFrame(101, std::string(65533, 'x')).starts_with(Bytes({0xFF, 0xFF, 101, 0})));
  EXPECT_THROW(WriteFrame(101, std::string(65534, 'x')), std::length_error);
  // A size below 2 leaves no room for the opcode.
  for (const uint8_t size : {0, 1}) {
    FrameReader reader;
    reader.Append(Bytes({size, 0}));
    EXPECT_THROW(reader.Next(), FrameError);
  }
}

}  // namespace
}  // namespace gw::pb
