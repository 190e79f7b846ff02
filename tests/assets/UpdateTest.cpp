/*
 * Runs downloads and content updates against a web server on the loopback address and compares the
 * files on disk, the log and Content with what was served. The fixture serves one generated text,
 * pack, for any path under /tables/ and a catalogue that Offer writes. The flags cutsOff and
 * ignoresRange make the server misbehave while a test runs. RunUpdater collects the log of one
 * update from start to finish, and lastRange keeps the Range header of the latest table request.
 */
#include "assets/update/AddressableUpdater.h"
#include "assets/update/HttpRequestSDK.h"
#include "engine/io/Application.h"
#include "engine/io/Content.h"
#include "engine/io/Files.h"
#include "tests/support/LoopbackHttp.h"

namespace gw {
namespace {

class Update : public LoopbackHttpTest {
 protected:
  Update() {
    // Counting upwards gives text without a short period, so a download resumed at a wrong offset
    // would not compare equal.
    for (int i = 0; pack.size() < 200'000; ++i) pack += std::to_string(i);
    http.Get("/catalog.json", [this](const auto&, auto& response) { response.set_content(catalog, "text/plain"); });
    http.Get("/tables/.*", [this](const httplib::Request& request, httplib::Response& response) {
      lastRange = request.get_header_value("Range");
      // With no ranges left the library answers with the whole body, although the client asked for
      // a part.
      if (ignoresRange) const_cast<httplib::Request&>(request).ranges.clear();
      response.set_content_provider(pack.size(), "text/plain", [this](size_t at, size_t size, httplib::DataSink& sink) {
        // Read once, so that the bytes sent and the result agree even if a test flips the flag
        // meanwhile. Returning false ends the response after half of the bytes.
        const bool cut = cutsOff;
        sink.write(pack.data() + at, cut ? size / 2 : size);
        return !cut;
      });
    });
    base = Serve();
    Content::Instance().SetFolder(folder / "shipped");
    WriteFileAtomically(folder / "shipped/tables/新 表.json", "old");
  }

  // Whether the download reported a whole file.
  bool Download(const std::string& path) {
    bool finished = false;
    HttpDownloadItem item(base + path, folder);
    item.StartDownload([&] { finished = true; });
    // Waits for the requests rather than for the callback, because a failed download does not call
    // it.
    Await([] { return InFlight::Requests() == 0; });
    return finished;
  }

  void Offer(std::string_view path, std::string_view bytes) {
    // Size and hash describe the given bytes, while the server sends pack whatever was offered.
    // Offering other bytes therefore makes a catalogue that the download cannot satisfy.
    catalog =
        fmt::format(R"({{"files":[{{"path":"{}","size":{},"sha256":"{}"}}]}})", path, bytes.size(), Sha256(bytes));
  }

  void RunUpdater() {
    bool finished = false;
    log.clear();
    const auto updater = Node::Create("Updater")->AddComponent<AddressableUpdater>();
    updater->contentUrl = base;
    updater->onFinished = [&] { finished = true; };
    EXPECT_TRUE(Await([&] { return finished; }));
    // The updater has removed itself by the time it reports, which empties this reference.
    EXPECT_FALSE(updater);
  }

  const std::filesystem::path folder = Application::DataFolder();
  std::string base, pack, catalog, lastRange, log;
  std::atomic<bool> cutsOff = false, ignoresRange = false;
  // Declared last and so destroyed first: no message can reach log after its end.
  Log::Subscription logger{[this](LogType, std::string_view message, std::string_view) { log += message; }};
};

TEST_F(Update, ADownloadCutOffHalfwayKeepsTheOldFileAndResumesToTheRightBytes) {
  WriteFileAtomically(folder / "pack.bin", "old");
  cutsOff = true;
  // The slash in the query must not become part of the file name, which stays pack.bin.
  EXPECT_FALSE(Download("/tables/pack.bin?from=a/b"));
  EXPECT_EQ(ReadFile(folder / "pack.bin"), "old");

  cutsOff = false;
  EXPECT_TRUE(Download("/tables/pack.bin"));
  // The first attempt left half of pack in the temporary file, so the second asks for the rest
  // from that byte on.
  EXPECT_EQ(lastRange, fmt::format("bytes={}-", pack.size() / 2));
  EXPECT_TRUE(ReadFile(folder / "pack.bin") == pack);
  EXPECT_FALSE(std::filesystem::exists(folder / "pack.temp"));
}

TEST_F(Update, ADownloadStartsOverWhenTheRangeIsIgnoredAndFailsOnAnErrorPage) {
  WriteFileAtomically(folder / "pack.temp", "");
  // Larger than 32 bits can count, so an offset cut to 32 bits would show in the Range header.
  std::filesystem::resize_file(folder / "pack.temp", 5'000'000'000);
  ignoresRange = true;
  EXPECT_TRUE(Download("/tables/pack.bin"));
  EXPECT_EQ(lastRange, "bytes=5000000000-");
  EXPECT_TRUE(ReadFile(folder / "pack.bin") == pack);

  EXPECT_FALSE(Download("/absent.bin"));
  EXPECT_FALSE(Download("/tables/.."));
  EXPECT_FALSE(std::filesystem::exists(folder / "absent.bin"));
}

TEST_F(Update, NewContentTakesOverOnlyWhenItIsWholeAndRight) {
  const std::string path = "tables/新 表.json";
  const auto expectOldContent = [&] {
    RunUpdater();
    EXPECT_EQ(Content::Instance().Read(path), "old");
    EXPECT_THAT(log, testing::AllOf(testing::HasSubstr("下载失败"), testing::Not(testing::HasSubstr("下载完成"))));
  };
  // Size and hash are right here, which leaves the path that climbs out of the folder as the
  // reason to refuse.
  Offer("tables/../../escape", pack);
  expectOldContent();
  // The catalogue promises 14 bytes and the server sends more than 200,000.
  Offer(path, "something else");
  expectOldContent();
  Offer(path, pack);
  cutsOff = true;
  expectOldContent();

  cutsOff = false;
  RunUpdater();
  // The retry went on from what the cut download had left behind.
  EXPECT_NE(lastRange, "");
  EXPECT_THAT(log, testing::HasSubstr("下载完成！"));
  EXPECT_TRUE(Content::Instance().Read(path) == pack);
  // Listed once, though the same name was shipped and then downloaded.
  EXPECT_THAT(Content::Instance().List("tables", ".json"), testing::ElementsAre(path));
  RunUpdater();
  EXPECT_THAT(log, testing::HasSubstr("检查是否有更新0"));
}

TEST_F(Update, TheInstallerIsSavedInTheDataFolder) {
  Node::Create("Installer")->AddComponent<HttpRequestSDK>()->BaseUrl = base + "/tables/game.apk";
  EXPECT_TRUE(Await([&] { return log.ends_with("DownloadFinish！！！"); }));
  EXPECT_TRUE(ReadFile(folder / "game.apk") == pack);

  // The last byte count below a unit, the first ones of two units, and a size past the largest
  // unit, which gives an empty text.
  const std::map<int64_t, std::string> texts{{1023, "1023B"}, {1024, "1KB"}, {1 << 30, "1G"}, {1LL << 40, ""}};
  for (const auto& [bytes, text] : texts) EXPECT_EQ(HttpRequestSDK::CurrentLength(bytes), text);
}

}  // namespace
}  // namespace gw
