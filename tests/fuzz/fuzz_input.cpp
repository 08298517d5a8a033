// Fuzz target: the bytes are written as an input data file after the tag line
// and LGO runs on it in a private temporary directory.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/lgo.h"

namespace {

bool Write_All(const char* path, const void* data, size_t size) {
  FILE* f = std::fopen(path, "wb");
  if (f == nullptr) return false;
  const bool ok = std::fwrite(data, 1, size, f) == size;
  return std::fclose(f) == 0 && ok;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  char dir[] = "/tmp/nelvo_fuzz_XXXXXX";
  if (mkdtemp(dir) == nullptr || chdir(dir) != 0) std::abort();
  const char names[] = "in.dat\nout.lp9o\nout.lp9p\nout.lp9r\n";
  if (!Write_All("NAMES.DAT", names, sizeof names - 1)) std::abort();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string text = "NELVOP9\n";
  text.append(reinterpret_cast<const char*>(data), size);
  if (!Write_All("in.dat", text.data(), text.size())) std::abort();
  nelvo::Run_LGO(0, 1);
  return 0;
}
