// libFuzzer on one reader: GRAVELWYN_READER=frames gravelwyn-fuzz CORPUS_FOLDER [libFuzzer's options]
#include <fstream>

#include "engine/scene/Engine.h"
#include "tests/soak/Readers.h"

namespace {

// Set once during initialization, before any input is run; it points into a static vector and so
// stays valid.
const gw::Reader* reader;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  static gw::Engine engine({});
  static const std::vector<gw::Reader> readers = gw::AllReaders();
  const char* name = std::getenv("GRAVELWYN_READER");
  const auto found = std::ranges::find(readers, name ? name : "", &gw::Reader::name);
  // Without a known reader or a further argument, lists the names and exits.
  if (found == readers.end() || *argc < 2) {
    for (const gw::Reader& known : readers) fmt::print("{}\n", known.name);
    std::exit(0);
  }
  reader = &*found;

  // The folder must come before any options. libFuzzer reads it after this function, so the
  // samples become seeds.
  const std::filesystem::path corpus = (*argv)[1];
  for (size_t i = 0; i < reader->samples.size(); ++i)
    std::ofstream(corpus / fmt::format("sample{}", i)) << reader->samples[i];
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  gw::Feed(*reader, {reinterpret_cast<const char*>(data), size});
  return 0;
}
